// The main window's side of the pass table (PassTableView): building it for the active
// group's satellites, the clock above it, and its part of the one-second cycle (the
// countdown with its alarms, the passes that ended), and the reason shown on a row whose
// satellite SGP4 cannot place.

#include "ui/common/WindowPlacement.h"
#include "ui/main/ElementAgeMarks.h"
#include "ui/main/MainMenus.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"
#include "ui/main/MoonSunLink.h"

#include "data/pass_table_slot.h"
#include "engine/countdown.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/web/WebLink.h"

#include <QDir>
#include <QGroupBox>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace orv::ui {

using namespace mainwindow;

// The host lambdas capture this and read settings_ and explorer_ only when the table calls them.
// Those members must exist before the first alarm, click or key press, but not before this call.
void MainWindow::createPassTable() {
    PassTableView::Host host;
    host.alarmSound = [this] { return settings_->options().alarm; };
    host.alarmSeconds = [this] { return settings_->options().alarmSeconds; };
    host.rowClicked = [this](int slot) { explorer_->openSlot(slot); };
    host.rowKeyPressed = [this](int slot, const QKeyEvent& event) {
        return explorer_->rowKeyPressed(slot, event);
    };
    host.raiseWindow = [this] {
        // A minimized window is restored first so that activateWindow can bring it forward.
        if (isMinimized()) showNormal();
        activateWindow();
    };
    passTable_ = new PassTableView(std::move(host), centralWidget());
}

// buildingPassTable_ stays true until every row is filled, and each early return clears it first.
// showSettings and chooseGroup check it and refuse to run, because processEvents below lets user
// commands run in the middle of a build.
void MainWindow::buildPassTable() {
    buildingPassTable_ = true;
    // Park is enabled only if at least one rotator interface is marked for parking.
    passTable_->parkButton()->setEnabled(
        std::any_of(rotator_->settings.interfaces.begin(), rotator_->settings.interfaces.end(),
                    [](const rotator::RotatorConfig& c) { return c.useForParking; }));
    const std::optional<Station> station = settings_->station();
    // No pass can be searched without a station, so the user is warned and sent back to the
    // settings panel.
    if (!station) {
        buildingPassTable_ = false;
        showMessage(this, MessageKind::Warning, tr("Enter your locator or lattitude+longitude, please ..."));
        showSettings();
        return;
    }
    search_.station = *station;
    search_.model = settings_->options().orbitModel;
    search_.warningMinutes = settings_->options().previewMinutes;

    // The window is redrawn once, with every row in place.
    setUpdatesEnabled(false);
    settings_->hide();
    SatelliteGroup& group = settings_->groups().active();
    // Slot 0 means no explorer row is open. Only then is the frame moved to the stored position
    // and every row shown and cleared, so an open explorer keeps its view.
    if (explorer_->slot() == 0) {
        framePlacement_->moveFrame(QPoint(config_.display[0], config_.display[1]));
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            passTable_->setRowShown(slot, true);
            passTable_->clearRow(slot);
        }
    }
    showGroupCaption();
    passTable_->box()->show();
    if (explorer_->slot() == 0) measurePassTableView();
    QDir::setCurrent(context_.programDirectory);
    {
        const std::filesystem::path directory = context_.programDirectory.toStdString();
        if (std::filesystem::exists(directory / data::radioFileName))
            data::loadSatInfoFile(radioFile_, directory / data::radioFileName,
                                  directory / data::radioTempName, true);
    }

    // Slots with no satellite name are hidden and counted, and the count shrinks the base height.
    // For example, with rowPitch_ 20 and 3 empty slots, shownBaseHeight_ is baseHeight_ - 60 plus
    // the scaled reference growth.
    int hidden = 0;
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (group.selectedName[static_cast<std::size_t>(slot)].empty()) {
            passTable_->setRowShown(slot, false);
            ++hidden;
        }
    }
    shownBaseHeight_ = baseHeight_ - hidden * rowPitch_ + scaled(referenceGrowth);
    // The minimum size follows the hidden rows before the window shrinks.
    activateLayouts();
    if (explorer_->slot() == 0) placePassTableView(shownBaseHeight_);
    setUpdatesEnabled(true);
    show();
    menus_->hfBeam()->setEnabled(true);
    moonSun_->passTableShown();

    // Every slot's pass and radio info is reset before it is filled, so an empty slot keeps
    // nothing from the previous group. The first satellite that cannot be found stops the loop:
    // the user is warned, sent back to settings, and the cycle is not started.
    bool missing = false;
    for (int slot = 1; slot <= orv::slotCount && !missing; ++slot) {
        const std::string name = group.selectedName[static_cast<std::size_t>(slot)];
        passTable_->showRowName(slot, name);
        ageMarks_->markRow(slot, nullptr);
        passes_[static_cast<std::size_t>(slot)] = PassInfo{};
        radioInfo_[static_cast<std::size_t>(slot)] = data::SatRadioInfo{};
        if (name.empty()) continue;
        auto filled = data::fillSlot(search_, slot, group.catalogue, radioFile_.lines, name);
        if (const auto* failure = std::get_if<ExtractFailure>(&filled)) {
            missing = true;
            buildingPassTable_ = false;
            showMessage(this, MessageKind::Warning, translated(failure->message));
            break;
        }
        auto& [pass, radio] = std::get<data::FilledSlot>(filled);
        radioInfo_[static_cast<std::size_t>(slot)] = radio;
        // The catalogue number the name resolved to is written back into the active group.
        group.selectedCatalog[static_cast<std::size_t>(slot)] =
            catalogNumberText(search_.elements[static_cast<std::size_t>(slot)].catalogNumber);
        keepPass(slot, std::move(pass));
        ageMarks_->markRow(slot, &search_.elements[static_cast<std::size_t>(slot)]);
        // Lets the window repaint and handle events between the slot searches.
        QCoreApplication::processEvents();
    }
    buildingPassTable_ = false;
    if (missing) {
        showSettings();
        return;
    }

    menus_->rename()->setEnabled(false);
    webLink_->closeRenameWindow();
    showPassTableView();
    passTable_->scheduleButton()->setEnabled(true);
    showDateTime();
    // The one-second cycle starts only once every row holds a pass, and its pending minute change
    // is cleared right after it starts.
    cycle_->start();
    cycle_->clearMinuteChange();
    if (explorer_->slot() != 0) {
        explorer_->showPassAgain();
    } else {
        reopenScheduleAfterRebuild();
    }
    settings_->reportMissingSatellites();
}

// The row and its SGP4 hint are shown from the argument before the pass is moved into passes_.
void MainWindow::keepPass(int slot, PassInfo pass) {
    passTable_->setRow(slot, pass.row);
    showModelError(slot, pass.modelError);
    passes_[static_cast<std::size_t>(slot)] = std::move(pass);
}

void MainWindow::showModelError(int slot, Sgp4Error error) {
    QString reason;
    switch (error) {
    case Sgp4Error::None:
        break;
    case Sgp4Error::Decayed:
        reason = tr("SGP4: the satellite has decayed; update its elements");
        break;
    case Sgp4Error::MeanEccentricityOutOfRange:
    case Sgp4Error::MeanMotionNotPositive:
    case Sgp4Error::PerturbedEccentricityOutOfRange:
    case Sgp4Error::SemiLatusRectumNegative:
        reason = tr("SGP4 cannot use these elements at this date (the orbit is decaying or the "
                    "elements are invalid); update them or choose the built-in model");
        break;
    }
    passTable_->setRowHint(slot, reason);
}

// Slot 0, meaning no explorer row, is never reported as in view.
bool MainWindow::explorerRowInView() const {
    const int slot = explorer_->slot();
    return slot >= 1 && passTable_->rowInView(slot);
}

void MainWindow::showDateTime() {
    DateTime now = context_.clock->now();
    if (menus_->utcTime()->isChecked()) now = now.plusDays(-settings_->utcOffsetHours() / 24);
    passTable_->showTime(now, menus_->clock24h()->isChecked());
}

// ---------------------------------------------------------------------------------
// The pass table's part of the one-second cycle

void MainWindow::countDown(bool minuteChanged) {
    // used is indexed by the 1-based slot and marks the slots that hold a satellite; index 0 stays
    // false.
    const SatelliteGroup& group = groups().active();
    std::array<bool, orv::slotCount + 1> used{};
    for (std::size_t k = 1; k <= static_cast<std::size_t>(orv::slotCount); ++k)
        used[k] = !group.selectedName[k].empty();
    CountdownSettings settings;
    settings.warningEnabled = settings_->options().preview;
    settings.warningMinutes = settings_->options().previewMinutes;
    // Only this line sets passEnded_; searchEndedPasses clears it. An ended pass is therefore
    // remembered until that search runs.
    if (passTable_->countDown(used, minuteChanged, settings)) passEnded_ = true;
    explorer_->highlightRow();
}

void MainWindow::searchEndedPasses() {
    // Only slots whose row has an ended duration are searched again, from the current search_
    // state with the current preview minutes. The explorer is told only if its own slot was among
    // them and it is shown.
    passEnded_ = false;
    search_.warningMinutes = settings_->options().previewMinutes;
    bool explorerEnded = false;
    const SatelliteGroup& group = groups().active();
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (group.selectedName[static_cast<std::size_t>(slot)].empty()) continue;
        const std::optional<PassTableRow>& row = passTable_->row(slot);
        if (!row || !row->durationEnded()) continue;
        keepPass(slot, search_.findNextPass(slot));
        ageMarks_->markRow(slot, &search_.elements[static_cast<std::size_t>(slot)]);
        explorerEnded = explorerEnded || slot == explorer_->slot();
    }
    if (explorerEnded && explorer_->shown()) explorer_->passEnded();
}

} // namespace orv::ui
