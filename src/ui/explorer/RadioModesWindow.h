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
    void MemoSatelliteClick(const std::string& satelliteName, const std::string& catalogNumber,
                            const data::SatRadioInfo& info, bool silent = false);
    // The radio data as last accepted by OK (or as given to MemoSatelliteClick).
    const data::SatRadioInfo& info() const { return info_; }
    const std::string& satelliteName() const { return name_; }

    // OK: checks every field; on success hides the window, emits radioInfoAccepted and,
    // when "Save info" is ticked, writes the section.
    void BitBtnOKInfoSatClick();
    // Cancel: discards the edits and hides the window.
    void BitBtnCancelInfoSatClick();
    // Writes a satellite's radio data into Orvantis.dat when "Save info" is ticked (the
    // mode list of the main window uses it too); shows "Can't create Orvantis.dat" on
    // failure. True when written.
    bool SaveInfoSat(const std::string& satelliteName, const std::string& catalogNumber,
                     const data::SatRadioInfo& info);
    bool saveInfoTicked() const;

signals:
    // The radio data the user accepted, before they are written: the main window stores
    // them in the explorer's slot and presses ButtonVisiSat.
    void radioInfoAccepted(const orv::data::SatRadioInfo& info);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the window's close button discard the edits as Cancel does.
    void reject() override;

private:
    void retranslateUi() override;
    void fillFields();
    void attitudeTyped(QLineEdit* field, bool latitude);
    void EditAlatChange();
    void EditALonChange();
    void focusCell(int row, int column);

    data::SatInfoFile& radioFile_;
    QString programDirectory_;
    std::string name_;
    std::string catalogNumber_;
    data::SatRadioInfo info_;

    QTableWidget* StringGridModeFreq;
    QLabel* LabelAlat;
    QLineEdit* EditAlat;
    QLabel* LabelALon;
    QLineEdit* EditALon;
    QLabel* LabelMA;
    std::array<QLineEdit*, 8> EditMA{};
    std::array<QLineEdit*, 8> EditMode{};
    QCheckBox* CheckBoxSaveInfo;
    QPushButton* BitBtnOKInfoSat;
    QPushButton* BitBtnCancelInfoSat;
};

} // namespace orv::ui
