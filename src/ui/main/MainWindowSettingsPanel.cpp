// The main window's side of the settings panel (SettingsPanel): what the panel reads and
// changes in the window, the Settings command that shows it, the station it accepts, and
// the Group menu that switches groups.

#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"

#include "ui/antenna/AntennaPanel.h"
#include "ui/dialogs/DegreeConverter.h"
#include "ui/main/HfBeamLink.h"
#include "ui/main/MainMenus.h"
#include "ui/main/MoonSunLink.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/server/ServerPanel.h"
#include "ui/web/WebLink.h"

#include <QAction>

namespace orv::ui {

using namespace mainwindow;

// The panel is given pointers to the window's renames, radio file and notes file, so it works on
// them in place. Its callbacks let it drive the Group menu, the group captions and a station
// rebuild through the window.
void MainWindow::createSettingsPanel() {
    SettingsPanel::Host host;
    host.renames = &config_.renames;
    host.radioFile = &radioFile_;
    host.notesFile = &notesFile_;
    host.programDirectory = context_.programDirectory;
    host.clock = context_.clock;
    host.checkChecksums = [this] { return !menus_->noChecksum()->isChecked(); };
    host.configurationFormatVersion = [this] { return configurationFormatVersion(); };
    host.startupComplete = [this] { return startupComplete_; };
    host.groupCaptionShown = [this](int group, const QString& caption) {
        menus_->groupItem(group)->setText(caption);
    };
    host.enableGroupMenu = [this](int group, bool enabled) { menus_->groupItem(group)->setEnabled(enabled); };
    host.checkGroupMenu = [this](int group, bool checked) { menus_->groupItem(group)->setChecked(checked); };
    host.activeCaptionChanged = [this] { showGroupCaption(); };
    host.showPanel = [this] { showSettings(); };
    host.elementFileRead = [this](const QString& path, const std::optional<data::ElementAge>& age) {
        webLink_->elementFileRead(path, age);
    };
    host.renameSatellite = [this](const RenameProposal& proposal) {
        renameProposal_ = proposal;
        openRenameWindow();
    };
    // An accepted station goes to exploreStation, which rebuilds the whole pass table.
    host.stationAccepted = [this](const Station& station) { exploreStation(station); };
    settings_ = new SettingsPanel(std::move(host), centralWidget());
    connect(settings_, &SettingsPanel::converterRequested, this, &MainWindow::showDegreeConverter);
    // Each service the panel asks for is passed to the window's own command for it.
    connect(settings_, &SettingsPanel::serviceRequested, this, [this](SettingsPanel::Service service) {
        switch (service) {
        case SettingsPanel::Service::Antenna:
            BitBtnAntenneClick();
            break;
        case SettingsPanel::Service::Server:
            BitBtnServerClick();
            break;
        case SettingsPanel::Service::Download:
            openDownloadWindow();
            break;
        }
    });
}

// Refused while the table is being built. The pass-table view is remembered only when the plain
// table is visible: no explorer slot, no clicked line, no explorer view and no initialisation
// view. A settings or explorer layout therefore never overwrites it.
void MainWindow::showSettings() {
    if (buildingPassTable_) return;
    if (explorer_->slot() == 0 && explorer_->clickedLine() == -1 && !explorer_->shown() &&
        !initialisationShown() && isVisible())
        rememberPassTableView();
    menus_->sun()->setChecked(false);
    menus_->hfBeam()->setEnabled(false);
    menus_->hfBeam()->setChecked(false);
    hfBeam_->hideWindow();
    moonSun_->hideWindows();
    menus_->saveListing()->setEnabled(false);
    explorer_->forgetSlot();
    enterSettings();
}

// The cycle, the alarm, tracking and the rotators stop before the rows are blanked, so nothing
// updates the table while settings are edited. All rows are then shown blank and the view menus
// hidden.
void MainWindow::enterSettings() {
    cycle_->stop();
    menus_->rename()->setEnabled(true);
    explorer_->forgetSlot();
    passTable_->stopAlarm();
    stopTrackingAndRotators();
    explorer_->hideDependentWindows();
    if (scheduleWindow_) scheduleWindow_->hide();
    menus_->saveListing()->setEnabled(false);
    antennaPanel_->showSelectedTab();
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        passTable_->setRowShown(slot, true);
        passTable_->blankRow(slot);
    }
    menus_->setViewMenusShown(false);
    setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    if (!initialisationShown()) showInitialisationView();
    settings_->beginEditing();
}

// calculationDate is cleared for every slot, so the build that follows searches each pass again
// for this station.
void MainWindow::exploreStation(const Station& station) {
    search_.station = station;
    if (initialisationShown()) {
        rememberInitialisationView();
        settings_->hide();
        menus_->rename()->setEnabled(false);
        webLink_->closeRenameWindow();
    }
    const int active = groups().activeIndex();
    menus_->groupItem(active)->setEnabled(true);
    menus_->groupItem(active)->setChecked(true);
    search_.calculationDate.fill(DateTime{});
    buildPassTable();
}

void MainWindow::chooseGroup(int groupIndex) {
    // The table being built is finished first: a second build would run inside it.
    if (buildingPassTable_) {
        // The active group's menu item is kept checked, so the menu still shows the group whose
        // table is being built.
        menus_->groupItem(groups().activeIndex())->setChecked(true);
        return;
    }
    // The cycle stops and every row is cleared before the group changes, so no tick runs on rows
    // of the old group.
    cycle_->stop();
    closeScheduleForRebuild();
    // The slots of another group are other satellites: the explorer view closes.
    if (explorer_->shown()) explorer_->close();
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        passTable_->clearRow(slot);
    explorer_->forgetSlot();
    settings_->chooseGroup(groupIndex);
    menus_->groupItem(groupIndex)->setChecked(true);
    // Only outside the initialisation view is the panel's station accepted again; inside it, the
    // switch changes only the panel.
    if (!initialisationShown()) settings_->acceptStation();
}

// Calling raise after show also brings an already open converter window to the front.
void MainWindow::showDegreeConverter() {
    convWindow_->show();
    convWindow_->raise();
}

} // namespace orv::ui
