// The pass table of the main window: its rows, the search of the passes of the active
// group's satellites, the clock above it, and its part of the one-second cycle (the
// countdown, the alarms, the passes that ended).

#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"
#include "ui/main/MoonSunLink.h"

#include "data/pass_table_slot.h"
#include "engine/countdown.h"
#include "engine/pass_row_text.h"
#include "engine/pass_table_tick.h"
#include "ui/common/ClockText.h"
#include "ui/common/RowColours.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/web/WebLink.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace orv::ui {

using namespace mainwindow;

void MainWindow::buildPassTable() {
    GroupBoxPrevisions = new QGroupBox(centralWidget());
    GroupBoxPrevisions->setObjectName(QStringLiteral("GroupBoxPrevisions"));
    EditDate = makeEdit(GroupBoxPrevisions, "EditDate");
    EditTime = makeEdit(GroupBoxPrevisions, "EditTime");
    for (QLineEdit* edit : {EditDate, EditTime}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setMaximumWidth(80);
    }
    // Empty while local time is shown; the UTC switch writes "UTC" into it.
    LabelTU = makeLabel(GroupBoxPrevisions, "LabelTU");
    LabelTU->hide();
    SpeedButton24h = new QToolButton(GroupBoxPrevisions);
    SpeedButton24h->setObjectName(QStringLiteral("SpeedButton24h"));
    SpeedButton24h->setText(QStringLiteral("24"));
    SpeedButton24h->setEnabled(false);
    SpeedButtonPark = new QToolButton(GroupBoxPrevisions);
    SpeedButtonPark->setObjectName(QStringLiteral("SpeedButtonPark"));
    SpeedButtonPark->setText(QStringLiteral("P"));
    SpeedButtonPark->setEnabled(false);
    LabelHeading = makeLabel(GroupBoxPrevisions, "LabelHeading");
    const QFont fixed = fixedFont();
    LabelHeading->setFont(fixed);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(EditDate);
    top->addWidget(EditTime);
    top->addWidget(LabelTU);
    top->addStretch();
    top->addWidget(SpeedButton24h);
    top->addWidget(SpeedButtonPark);
    auto* layout = new QVBoxLayout(GroupBoxPrevisions);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(LabelHeading);
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        auto* row = new QLineEdit(GroupBoxPrevisions);
        row->setObjectName(QStringLiteral("Edit%1").arg(slot));
        row->setReadOnly(true);
        row->setFrame(false);
        row->setFont(fixed);
        row->setCursor(Qt::ArrowCursor);
        row->setFocusPolicy(Qt::ClickFocus);
        row->setAutoFillBackground(true);
        row->installEventFilter(this);
        row->setTextMargins(0, 0, 0, 0);
        row->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(row);
        EditRow[slot] = row;
        clearRow(slot);
    }
    layout->addStretch(1);
    GroupBoxPrevisions->hide();
}

void MainWindow::Explorer() {
    buildingExplorer_ = true;
    SpeedButtonPark->setEnabled(std::any_of(rotator_->settings.interfaces.begin(),
                                            rotator_->settings.interfaces.end(),
                                            [](const rotator::RotatorConfig& c) { return c.useForParking; }));
    Station station;
    if (!buildStation(station)) {
        buildingExplorer_ = false;
        showMessage(this, MessageKind::Warning, tr("Enter your locator or lattitude+longitude, please ..."));
        MenuInitialisationClick();
        return;
    }
    search_.station = station;
    search_.model = chosenOrbitModel();
    search_.warningMinutes = SpinEditPreVisu->value();

    // The window is redrawn once, with every row in place.
    setUpdatesEnabled(false);
    PanelLocator->hide();
    SatelliteGroup& group = groups_.active();
    if (explorer_->slot() == 0) {
        move(config_.display[0], config_.display[1]);
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            EditRow[slot]->show();
            clearRow(slot);
        }
    }
    setGroupBoxPrevisionsTitle();
    GroupBoxPrevisions->show();
    if (explorer_->slot() == 0) measurePassTableView();
    QDir::setCurrent(context_.programDirectory);
    {
        const std::filesystem::path directory = context_.programDirectory.toStdString();
        if (std::filesystem::exists(directory / data::radioFileName))
            data::loadSatInfoFile(radioFile_, directory / data::radioFileName,
                                  directory / data::radioTempName, true);
    }

    int hidden = 0;
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (group.selectedName[static_cast<std::size_t>(slot)].empty()) {
            EditRow[slot]->hide();
            ++hidden;
        }
    }
    shownBaseHeight_ = baseHeight_ - hidden * rowPitch_ + scaled(referenceGrowth);
    // The minimum size follows the hidden rows before the window shrinks.
    activateLayouts();
    if (explorer_->slot() == 0) placePassTableView(shownBaseHeight_);
    setUpdatesEnabled(true);
    show();
    MenuHFBeam->setEnabled(true);
    moonSun_->passTableShown();

    bool missing = false;
    for (int slot = 1; slot <= orv::slotCount && !missing; ++slot) {
        const std::string name = group.selectedName[static_cast<std::size_t>(slot)];
        showRowName(slot, name);
        markElementAge(slot, nullptr);
        passes_[static_cast<std::size_t>(slot)] = PassInfo{};
        radioInfo_[static_cast<std::size_t>(slot)] = data::SatRadioInfo{};
        if (name.empty()) continue;
        auto filled = data::fillSlot(search_, slot, group.catalogue, radioFile_.lines, name);
        if (const auto* failure = std::get_if<ExtractFailure>(&filled)) {
            missing = true;
            buildingExplorer_ = false;
            showMessage(this, MessageKind::Warning, translated(failure->message));
            break;
        }
        auto& [pass, radio] = std::get<data::FilledSlot>(filled);
        radioInfo_[static_cast<std::size_t>(slot)] = radio;
        group.selectedCatalog[static_cast<std::size_t>(slot)] =
            catalogNumberText(search_.elements[static_cast<std::size_t>(slot)].catalogNumber);
        setRow(slot, pass.row);
        showModelError(slot, pass.modelError);
        markElementAge(slot, &search_.elements[static_cast<std::size_t>(slot)]);
        passes_[static_cast<std::size_t>(slot)] = std::move(pass);
        QCoreApplication::processEvents();
    }
    buildingExplorer_ = false;
    if (missing) {
        MenuInitialisationClick();
        return;
    }

    MenuRename->setEnabled(false);
    webLink_->closeRenameWindow();
    showPassTableView();
    SpeedButton24h->setEnabled(true);
    showDateTime();
    cycle_->start();
    cycle_->clearMinuteChange();
    if (explorer_->slot() != 0) {
        explorer_->showPassAgain();
    } else {
        reopenScheduleAfterRebuild();
    }
    reportMissingSatellites();
}

void MainWindow::setRow(int slot, const PassTableRow& row) {
    const auto k = static_cast<std::size_t>(slot);
    tableRows_[k] = row;
    tableRows_[k]->slot = slot;
    rowBlanked_[k] = false;
    paintRow(slot, latin1Text(passRowText(row)), passRowColour(row));
}

void MainWindow::showRowName(int slot, const std::string& name) {
    tableRows_[static_cast<std::size_t>(slot)].reset();
    paintRow(slot, latin1Text(rowNamePrefix(name)), blankRowColour());
}

void MainWindow::clearRow(int slot) {
    tableRows_[static_cast<std::size_t>(slot)].reset();
    paintRow(slot, QString(), blankRowColour());
}

void MainWindow::paintRow(int slot, const QString& text, const QColor& colour) {
    EditRow[slot]->setText(text);
    paintRowColour(slot, colour);
}

void MainWindow::paintRowColour(int slot, const QColor& colour) {
    QLineEdit* row = EditRow[slot];
    QPalette palette = row->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Text, Qt::black);
    row->setPalette(palette);
}

void MainWindow::blankRow(int slot) {
    rowBlanked_[static_cast<std::size_t>(slot)] = true;
    paintRowColour(slot, blankRowColour());
}

bool MainWindow::explorerRowInView() const {
    const int slot = explorer_->slot();
    if (slot < 1) return false;
    const std::optional<PassTableRow>& row = tableRows_[static_cast<std::size_t>(slot)];
    return row && row->modelError == Sgp4Error::None && row->state == PassState::InView;
}

void MainWindow::showDateTime() {
    DateTime now = context_.clock->now();
    if (MenuTU->isChecked()) now = now.plusDays(-utcOffsetHours_ / 24);
    const QDateTime shown = toQDateTime(now);
    const QLocale locale = QLocale::system();
    EditDate->setText(locale.toString(shown.date(), QLocale::ShortFormat));
    EditDate->setToolTip(EditDate->text());
    if (MenuDisplay24h->isChecked()) {
        EditTime->setText(QStringLiteral(" ") + shown.time().toString(QStringLiteral("HH:mm:ss")));
    } else {
        EditTime->setText(longTimeWithoutZone(locale, shown.time()));
    }
    EditTime->setToolTip(EditTime->text());
}

// ---------------------------------------------------------------------------------
// The pass table's part of the one-second cycle

// An alarm beeps once a second (when the alarm box is ticked) until its length is over.
void MainWindow::continueAlarm() {
    if (beepCounter_ == 0) return;
    ++beepCounter_;
    if (CheckBoxAlarme->isChecked()) beep();
    TimerBlink->start();
    if (beepCounter_ >= SpinEditDureeAlarme->value()) beepCounter_ = 0;
}

void MainWindow::countdownRows(bool minuteChanged) {
    const SatelliteGroup& group = groups_.active();
    PassTable table;
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        if (!group.selectedName[k].empty()) table[k] = tableRows_[k];
    }
    CountdownSettings settings;
    settings.warningEnabled = CheckBoxPreVisu->isChecked();
    settings.warningMinutes = SpinEditPreVisu->value();
    const TableTick tick = countdownTable(table, minuteChanged, settings);

    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        if (!table[k]) continue;
        const CountdownStep& step = tick.steps[k];
        // A row that keeps its state keeps its look too (white while it blinks).
        const bool blanked = rowBlanked_[k] && !step.stateSet;
        setRow(slot, step.row);
        if (blanked) blankRow(slot);
        if (step.aosAlarm || step.warningAlarm) raiseAlarm(slot);
    }
    passEnded_ = passEnded_ || tick.passEnded;
    explorer_->highlightRow();
}

void MainWindow::raiseAlarm(int slot) {
    if (isMinimized()) showNormal();
    activateWindow();
    blinkFlags_[static_cast<std::size_t>(slot)] = true;
    TimerBlink->start();
    beepCounter_ = 1;
    beep();
}

void MainWindow::TimerBlinkTimer() {
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        if (blinkFlags_[static_cast<std::size_t>(slot)]) blankRow(slot);
    if (beepCounter_ == 0) blinkFlags_.fill(false);
}

void MainWindow::searchEndedPasses() {
    passEnded_ = false;
    search_.warningMinutes = SpinEditPreVisu->value();
    bool explorerEnded = false;
    const SatelliteGroup& group = groups_.active();
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (group.selectedName[static_cast<std::size_t>(slot)].empty()) continue;
        const std::optional<PassTableRow>& row = tableRows_[static_cast<std::size_t>(slot)];
        if (!row || !row->durationEnded()) continue;
        PassInfo pass = search_.findNextPass(slot);
        setRow(slot, pass.row);
        showModelError(slot, pass.modelError);
        markElementAge(slot, &search_.elements[static_cast<std::size_t>(slot)]);
        passes_[static_cast<std::size_t>(slot)] = std::move(pass);
        explorerEnded = explorerEnded || slot == explorer_->slot();
    }
    if (explorerEnded && explorer_->shown()) explorer_->passEnded();
}

} // namespace orv::ui
