#pragma once
// The extra-information window: the radio modes of the explorer's satellite, its antenna
// attitude and its mode schedule over the orbit phase, checked on OK and stored in
// Orvantis.dat.

#include "ui/dialogs/SecondaryWindow.h"

#include "data/radio_info.h"
#include "data/sat_info_files.h"

#include <QString>

#include <array>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orv::ui {

class RadioModesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 6;

    // radioFile is the main window's copy of Orvantis.dat, updated by every write.
    RadioModesWindow(data::SatInfoFile& radioFile, QString programDirectory, QWidget* parent = nullptr);

    // Fills the window with a satellite's radio data and shows it, or only refreshes the
    // fields when silent is set.
    void showSatellite(const std::string& satelliteName, const std::string& catalogNumber,
                       const data::SatRadioInfo& info, bool silent = false);
    // The radio data as last accepted by OK (or as given to showSatellite).
    const data::SatRadioInfo& info() const { return info_; }
    const std::string& satelliteName() const { return name_; }

    // OK: checks every field; on success hides the window, emits radioInfoAccepted and,
    // when "Save info" is ticked, writes the section.
    void acceptChanges();
    // Cancel: discards the edits and hides the window.
    void discardChanges();
    // Writes a satellite's radio data into Orvantis.dat when "Save info" is ticked (the
    // mode list of the main window uses it too); shows "Can't create Orvantis.dat" on
    // failure. True when written.
    bool saveRadioInfo(const std::string& satelliteName, const std::string& catalogNumber,
                       const data::SatRadioInfo& info);
    bool saveInfoTicked() const;

signals:
    // The radio data the user accepted, before they are written: the explorer stores
    // them in its slot and computes the pass again.
    void radioInfoAccepted(const orv::data::SatRadioInfo& info);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the window's close button discard the edits as Cancel does.
    void reject() override;

private:
    void retranslateUi() override;
    void fillFields();
    void attitudeTyped(QLineEdit* field, bool latitude);
    void attitudeLatitudeTyped();
    void attitudeLongitudeTyped();
    void focusCell(int row, int column);

    data::SatInfoFile& radioFile_;
    QString programDirectory_;
    std::string name_;
    std::string catalogNumber_;
    data::SatRadioInfo info_;

    QTableWidget* modeTable_;
    QLabel* attitudeLatitudeLabel_;
    QLineEdit* attitudeLatitudeField_;
    QLabel* attitudeLongitudeLabel_;
    QLineEdit* attitudeLongitudeField_;
    QLabel* scheduleLabel_;
    std::array<QLineEdit*, 8> schedulePhaseFields_{};
    std::array<QLineEdit*, 8> scheduleModeFields_{};
    QCheckBox* saveBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

} // namespace orv::ui
