#pragma once
// The main window's menu bar: File, Settings, Group (the satellite groups, Moon, Sun and
// the HF beam), Language, Options, Window and Help, with the hidden Moon command. The
// window wires each item to its command; the items belong to the window, which finds
// them by their object names (MainMenusNames.h).

#include "data/configuration.h"
#include "engine/satellite_group.h"

#include <QObject>

#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace orv::ui {

class MainMenus : public QObject {
    Q_OBJECT

public:
    explicit MainMenus(QMainWindow& window);

    void retranslate();

    // File.
    QMenu* fileMenu() const { return fileMenu_; }
    QAction* updateElements() const { return updateElements_; }
    QAction* rename() const { return rename_; }
    QAction* saveListing() const { return saveListing_; }
    QAction* noChecksum() const { return noChecksum_; }
    QAction* noConfirm() const { return noConfirm_; }
    QAction* quit() const { return quit_; }
    QAction* settings() const { return settings_; }

    // Group: one item per satellite group (1 to satelliteGroupCount), then the Moon, Sun and
    // HF beam windows.
    QMenu* groupMenu() const { return groupMenu_; }
    QAction* groupItem(int group) const { return groupItems_.at(static_cast<std::size_t>(group)); }
    QAction* moon() const { return moon_; }
    QAction* sun() const { return sun_; }
    QAction* hfBeam() const { return hfBeam_; }

    QAction* languageItem(data::Language language) const;
    // The language whose item is checked.
    data::Language checkedLanguage() const;

    // Options and Window, shown with the explorer view.
    QAction* startDate() const { return startDate_; }
    QAction* utcTime() const { return utcTime_; }
    QAction* clock24h() const { return clock24h_; }
    QAction* normalView() const { return normalView_; }
    QAction* reducedView() const { return reducedView_; }
    void setViewMenusShown(bool shown);
    // The Options and Window menus, the start date and the saving of the listing follow the
    // explorer view.
    void explorerShown(bool shown);

    // Help.
    QAction* gettingStarted() const { return gettingStarted_; }
    QAction* help() const { return help_; }
    QAction* about() const { return about_; }
    QAction* releaseCheck() const { return releaseCheck_; }
    // The hidden command (no menu, a shortcut) that shows or hides the Moon window's redraw
    // button.
    QAction* moonRedrawButton() const { return moonRedrawButton_; }

signals:
    void languageChosen(data::Language language);
    void groupChosen(int group);

private:
    void buildFileMenu(QMainWindow& window);
    void buildGroupMenu(QMainWindow& window);
    void buildLanguageMenu(QMainWindow& window);
    void buildViewMenus(QMainWindow& window);
    void buildHelpMenu(QMainWindow& window);

    QMenu* fileMenu_ = nullptr;
    QAction* updateElements_ = nullptr;
    QAction* rename_ = nullptr;
    QAction* saveListing_ = nullptr;
    QAction* noChecksum_ = nullptr;
    QAction* noConfirm_ = nullptr;
    QAction* quit_ = nullptr;
    QAction* settings_ = nullptr;
    QMenu* groupMenu_ = nullptr;
    std::array<QAction*, satelliteGroupCount + 1> groupItems_{};
    QAction* moon_ = nullptr;
    QAction* sun_ = nullptr;
    QAction* hfBeam_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QAction* deutsch_ = nullptr;
    QAction* english_ = nullptr;
    QAction* spanish_ = nullptr;
    QAction* french_ = nullptr;
    QAction* italian_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QAction* startDate_ = nullptr;
    QAction* utcTime_ = nullptr;
    QAction* clock24h_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* normalView_ = nullptr;
    QAction* reducedView_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* gettingStarted_ = nullptr;
    QAction* help_ = nullptr;
    QAction* about_ = nullptr;
    QAction* releaseCheck_ = nullptr;
    QAction* moonRedrawButton_ = nullptr;
};

} // namespace orv::ui
