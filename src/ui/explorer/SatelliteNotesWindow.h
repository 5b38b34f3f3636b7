#pragma once
// The information window: the user's free notes about the explorer's satellite, read
// from Orvantis.nfo when shown and written back when hidden.

#include "ui/dialogs/SecondaryWindow.h"

#include "data/sat_info_files.h"

#include <QString>

#include <string>

class QPlainTextEdit;

namespace orv::ui {

class SatelliteNotesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 6;

    // notesFile is the main window's copy of Orvantis.nfo, updated by every write.
    SatelliteNotesWindow(data::SatInfoFile& notesFile, QString programDirectory, QWidget* parent = nullptr);

    // The satellite whose notes the window shows. While the window is shown, the notes
    // of the previous satellite are saved first (when modified) and the new ones read.
    void setSatellite(const std::string& name, const std::string& catalogNumber);
    const std::string& satelliteName() const { return name_; }
    bool modified() const { return modified_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void loadNotes();
    void saveNotesIfModified();
    void retranslateUi() override;

    data::SatInfoFile& notesFile_;
    QString programDirectory_;
    std::string name_;
    std::string catalogNumber_;
    bool modified_ = false;
    bool loading_ = false;

    QPlainTextEdit* notesField_;
};

} // namespace orv::ui
