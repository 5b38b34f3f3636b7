#pragma once
// The main window: menus, views and quitting. It composes the settings panel where the user
// enters the station and picks satellites (SettingsPanel), the pass table of up to 15
// satellites (PassTableView) and the explorer view of one satellite's pass (ExplorerView);
// each talks to the window through its host and signals. Settings come from and go back to
// Orvantis.ini through the configuration record, of which the settings panel keeps its part.
//
// Each concern of the window has its file: MainWindow.cpp (construction, language, views,
// quitting), MainMenus (the menu bar), MainWindowSettingsPanel.cpp (the settings panel's host,
// the Settings command), MainWindowPassTable.cpp (building the pass table, its part of the
// cycle), MainWindowExplorer.cpp (the explorer view's host), MainWindowConfiguration.cpp
// (settings), RotatorLink.cpp, ServerLink.cpp, MapLink.cpp, HfBeamLink.cpp, MoonSunLink.cpp,
// MainWindowSchedule.cpp, MainWindowWeb.cpp and MainWindowSafeguards.cpp;
// the DX window attaches through dx/MainWindowDxHost and the radio through
// radio/MainWindowRadioHost. A window that follows the live pass connects to cycle()'s
// secondElapsed() or minuteElapsed().

#include "data/configuration.h"
#include "data/radio_info.h"
#include "data/sat_info_files.h"
#include "data/sat_info_keeper.h"
#include "engine/clock.h"
#include "engine/pass.h"
#include "engine/satellite_group.h"
#include "rotator/rotator_framework.h"
#include "rotator/steering.h"
#include "ui/explorer/ExplorerView.h"
#include "ui/main/OneSecondCycle.h"
#include "ui/main/PassTableView.h"
#include "ui/main/SettingsPanel.h"
#include "ui/schedule/ScheduleHost.h"

#include <QMainWindow>
#include <QString>
#include <QTranslator>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace orv::data {
class SecretStore;
} // namespace orv::data

namespace orv::rotator {
class MonotonicClock;
}

namespace orv::server {
class PositionItem;
struct MoonLineFields;
} // namespace orv::server

namespace orv::ui {

class QuestionDialog;
class ElementAgeMarks;
class MainMenus;
class DegreeConverter;
class AntennaPanel;
class FullTurnAlarm;
class RotatorEventsQt;
class HfBeamLink;
class MoonSunLink;
class MapWindow;
class ServerPanel;
struct MapFeed;
struct MapHost;
class MainWindowDxHost;
class DxWindow;
class WebLink;
class DayScheduleWindow;
class FramePlacement;

// What the main window needs from the program around it.
struct ProgramContext {
    QString programDirectory;    // absolute; made the current directory
    data::StartFiles startFiles; // taken before any window exists
    data::SecretStore* secrets = nullptr;
    // The sample element file of a first start could not be copied (a full disk).
    bool sampleCopyFailed = false;
    Clock* clock = &Clock::instance();
    // The system's daylight-saving state now: 0 unknown, 1 standard, 2 daylight. Empty:
    // the system time zone at the clock's time.
    std::function<int()> daylightState;
    // The computer's offset of local time from UTC now, in hours (daylight saving
    // included); nothing when unknown. Empty: the system's zone at the clock's time.
    std::function<std::optional<long double>()> systemUtcOffsetHours;
    // The rotator's links and the pause between its writes. Null: the system's serial,
    // parallel-port and program links, and a pause that keeps the windows alive.
    rotator::LinkSet* rotatorLinks = nullptr;
    rotator::Waiter* rotatorWaiter = nullptr;
    // The ports found at start. Empty: the system's serial ports, parallel ports and access.
    std::function<std::vector<std::string>()> serialPorts;
    std::function<rotator::DetectedParallelPorts()> parallelPorts;
    std::function<bool(const rotator::DetectedParallelPorts&)> parallelAccess;
    // The position item on the session bus; null: the lines go to the TCP clients only.
    server::PositionItem* positionItem = nullptr;
};

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(ProgramContext context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The yes/no dialog created with the other windows.
    void setDialog(QuestionDialog* dialog) { dialog_ = dialog; }
    // Called once every window of the program exists.
    void markStartupComplete() { startupComplete_ = true; }

    // Commands of the window (menu items, buttons and the hidden commands others press).
    // The Settings command: the settings panel replaces the pass table.
    void showSettings();
    // The settings panel shown for editing: the cycle, the alarms and the rotator stop.
    void enterSettings();
    // The pass table of the active group's satellites, searched again, and the cycle started.
    void buildPassTable();
    // Quit, after the question unless the user turned it off.
    void quit();
    // The quit asked from outside (a signal, the desktop session): no question.
    void quitWithoutQuestion() { runQuitSequence(false); }
    void chooseGroup(int groupIndex);
    void chooseNormalView();
    void chooseReducedView();
    // The picture of the explorer view: normal and reduced view in turn.
    void switchReducedView();
    void setLanguage(data::Language language);

    // The map button of the explorer view: opens the map, or hides it when it is shown.
    void toggleMap();
    // The explorer view: the listing, the live values, the pass navigation, the Doppler box.
    ExplorerView& explorer() const { return *explorer_; }
    // The settings panel: the station, the alarms, the groups and their satellites.
    SettingsPanel& settingsPanel() const { return *settings_; }

    // The one-second cycle: windows connect to its signals to follow the live pass.
    OneSecondCycle& cycle();
    const OneSecondCycle& cycle() const;

    // State the other windows and the tests read.
    const QString& currentLanguage() const { return currentLanguage_; }
    bool initialisationShown() const;
    bool passTableShown() const;
    bool buildingPassTable() const { return buildingPassTable_; }
    bool quitting() const { return quitting_; }
    bool minuteChanged() const;
    bool utcShown() const;
    // The pass table: the clock and a row per slot, counted down every second.
    PassTableView& passTable() const { return *passTable_; }
    const data::SatRadioInfo& radioInfo(int slot) const {
        return radioInfo_.at(static_cast<std::size_t>(slot));
    }
    const ElementSet& elementSet(int slot) const {
        return search_.elements.at(static_cast<std::size_t>(slot));
    }
    DateTime calculationDate(int slot) const {
        return search_.calculationDate.at(static_cast<std::size_t>(slot));
    }
    MapWindow* mapWindow() const { return mapWindow_; }
    DxWindow* dxWindow() const;
    // What the map reads at each of its ticks.
    MapFeed mapFeed() const;
    DegreeConverter* convWindow() const { return convWindow_; }
    WebLink* webLink() const { return webLink_; }
    DayScheduleWindow* scheduleWindow() const { return scheduleWindow_; }
    rotator::RotatorFramework& rotator() { return *rotator_; }
    // Who steers the rotator now: satellite tracking, the Sun, the Moon or the HF heading.
    rotator::Steering& steering() { return *steering_; }
    HfBeamLink& hfBeam() { return *hfBeam_; }
    MoonSunLink& moonSun() { return *moonSun_; }
    AntennaPanel* antennaPanel() const { return antennaPanel_; }
    ServerPanel* serverPanel() const { return serverPanel_; }
    // The Moon window's position line of this second, for the server's clients.
    void publishMoonLine(const server::MoonLineFields& fields);
    FullTurnAlarm* alarmWindow() const { return alarmWindow_; }
    const PassInfo& passInfo(int slot) const { return passes_.at(static_cast<std::size_t>(slot)); }
    const SatelliteGroups& groups() const { return settings_->groups(); }
    const std::optional<RenameProposal>& renameProposal() const { return renameProposal_; }
    const QString& helpFile() const { return helpFile_; }
    // The row pitch of the pass table and the scale of the layout (1 at the reference size).
    int rowPitch() const { return rowPitch_; }
    double displayScale() const { return scale_; }
    int passTableBaseHeight() const { return baseHeight_; }
    int passTableBaseWidth() const { return baseWidth_; }
    int scaled(int pixels) const;
    // The configuration as the windows show it now (what the next quit writes).
    data::Configuration collectConfiguration();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Construction (each part builds its own controls in its file).
    void createSettingsPanel();
    void createPassTable();
    void createExplorerView();
    void connectControls();
    void retranslateUi();
    void computeScale();
    void activateLayouts();
    void measurePassTableView();

    // Settings (MainWindowConfiguration.cpp).
    void loadConfiguration();
    void applyConfiguration();
    void decideStart();
    void writeConfiguration();
    bool runQuitSequence(bool ask = true);
    int daylightStateNow() const;
    std::optional<long double> computerUtcOffsetHours() const;
    // A stored offset that disagrees with the computer's: said once, the computer's value offered.
    void offerComputerUtcOffset();
    int configurationFormatVersion() const;

    // The settings panel accepted the station (MainWindowSettingsPanel.cpp): the passes are searched.
    void exploreStation(const Station& station);

    // Pass table (MainWindowPassTable.cpp) and the views (MainWindow.cpp).
    void buildPassTableOnceStarted();
    void showDateTime();
    // The reason shown on a row whose satellite SGP4 cannot place.
    void showModelError(int slot, Sgp4Error error);
    // The pass table keeps the pass found for a slot and shows its row.
    void keepPass(int slot, PassInfo pass);
    // The explorer's satellite is in view, as its row says.
    bool explorerRowInView() const;
    void showInitialisationView();
    void showPassTableView();
    void rememberPassTableView();
    void rememberInitialisationView();
    void showReducedView();
    void closeUnlessExploring();
    void showGroupCaption();
    // The clock and the time labels follow the UTC and 24-hour items.
    void followUtcChoice();
    void refreshClock();
    // Before the Group menu opens: the place and size of the view shown are kept.
    void rememberShownView();

    // Controls of windows that come with their own work: each is wired to its command.
    void openRenameWindow();
    void showDegreeConverter();
    void openDownloadWindow();
    void updateElements();
    void createWebLink();
    void createScheduleWindow();
    void closeScheduleForRebuild();
    void reopenScheduleAfterRebuild();
    void BitBtnAntenneClick();
    void SpeedButtonTrackClick();
    void CheckBoxOverlapClick(bool checked);
    void LabelTrackDblClick();
    void createRotator();
    void applyRotatorConfiguration();
    void BitBtnServerClick();
    void createServer();
    void publishPosition();
    void SpeedButton24hClick();
    void SpeedButtonParkClick();

    // The explorer view's host (MainWindowExplorer.cpp): its place in the window.
    void placeExplorerView(bool wasShown);
    void explorerClosed();
    void rememberExplorerView();
    void createDxHost();
    MapHost mapHost();

    // Steps of the one-second cycle (pass table and explorer view files).
    void countDown(bool minuteChanged);
    void searchEndedPasses();

    // Keeping the user's data through unreadable files and unknown screens (MainWindowSafeguards.cpp).
    void fitPlacementReadFromFile(const data::Configuration& defaults);
    void placePassTableView(int baseHeight);
    void reportSampleCopy();

    // The rotator (RotatorLink.cpp): stopped when the pass shown changes, fed with the live position.
    void stopTrackingAndRotators();
    void handOverToRotator(const LiveFix& fix);

    ProgramContext context_;
    QuestionDialog* dialog_ = nullptr;
    data::Configuration config_;
    data::SatInfoFile radioFile_;
    data::SatInfoFile notesFile_;
    PassSearch search_;
    std::array<PassInfo, orv::slotCount + 1> passes_;
    QTranslator translator_;
    QString currentLanguage_;
    QString helpFile_;
    std::optional<RenameProposal> renameProposal_;

    bool startupComplete_ = false;
    bool buildingPassTable_ = false;
    bool quitting_ = false;
    bool confirmingQuit_ = false;
    bool elementFileRead_ = false;
    bool passEnded_ = false;
    std::array<data::SatRadioInfo, orv::slotCount + 1> radioInfo_{};
    SettingsPanel* settings_ = nullptr;
    PassTableView* passTable_ = nullptr;
    // The age of the elements where the user looks.
    std::unique_ptr<ElementAgeMarks> ageMarks_;
    ExplorerView* explorer_ = nullptr;
    MapWindow* mapWindow_ = nullptr; // created at the first click on the map button
    std::unique_ptr<MainWindowDxHost> dx_;
    DegreeConverter* convWindow_ = nullptr;
    WebLink* webLink_ = nullptr;
    bool rebuildAfterDownload_ = false; // "Update elements" from the pass table builds it again
    std::unique_ptr<ScheduleHost> scheduleHost_;
    DayScheduleWindow* scheduleWindow_ = nullptr;
    bool reopenSchedule_ = false; // the 24-hour chart closed while the table is built again
    // The rotator: its system links and pause when none were given, then the framework.
    std::unique_ptr<rotator::LinkSet> systemLinks_;
    std::unique_ptr<rotator::MonotonicClock> waitClock_;
    std::unique_ptr<rotator::Waiter> systemWaiter_;
    std::unique_ptr<RotatorEventsQt> rotatorEvents_;
    std::unique_ptr<rotator::RotatorFramework> rotator_;
    std::unique_ptr<rotator::Steering> steering_;
    std::unique_ptr<HfBeamLink> hfBeam_;
    std::unique_ptr<MoonSunLink> moonSun_;
    AntennaPanel* antennaPanel_ = nullptr;
    ServerPanel* serverPanel_ = nullptr;
    FullTurnAlarm* alarmWindow_ = nullptr;
    int rememberedDaylightState_ = -1;

    double scale_ = 1;
    int rowPitch_ = 13;
    int baseWidth_ = 260;
    int baseHeight_ = 350;
    int shownBaseHeight_ = 350; // base height for the rows the explorer showed
    QSize normalSize_;          // the explorer view's size while the reduced view is shown
    QSize reducedSize_;         // the reduced view's size once the user left it
    FramePlacement* framePlacement_;

    MainMenus* menus_ = nullptr;
    QTimer* startupTimer_;
    OneSecondCycle* cycle_;
};

} // namespace orv::ui
