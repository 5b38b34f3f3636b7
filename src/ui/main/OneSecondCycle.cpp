// The one-second cycle of the main window: the clock, the countdown of the pass table
// with its alarms, the passes searched again when they end, and, for the explorer's
// satellite, the live listing line, the live position and the Doppler box.

#include "ui/main/TForm1.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"

#include "data/doppler.h"
#include "engine/countdown.h"
#include "engine/numeric.h"
#include "engine/pass_table_tick.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace orv::ui {

namespace {

int minuteOf(DateTime time) {
    int year, month, day, hour, minute, second;
    time.civil(year, month, day, hour, minute, second);
    return minute;
}

const QString notShown = QStringLiteral("####");

} // namespace

void TForm1::TimersecondeTimer() {
    Timerseconde->stop();
    if (quitting_) return;

    showDateTime();
    const DateTime now = context_.clock->now();
    minuteChanged_ = minuteOf(search_.lastReference) != minuteOf(now);
    if (minuteChanged_) handOverToMap();
    search_.lastReference = now;

    if (beepCounter_ > 0) {
        ++beepCounter_;
        if (CheckBoxAlarme->isChecked()) beep();
        TimerBlink->start();
        if (beepCounter_ >= SpinEditDureeAlarme->value()) beepCounter_ = 0;
    }

    countdownRows(minuteChanged_);
    if (explorerShown()) {
        followLiveLine();
        handOverToDxWindow();
    }
    if (passEnded_) searchEndedPasses();
    if (explorerShown()) showLivePosition();
    if (orbitWindow_ && (orbitSlotShown_ != explorerSlot_ || minuteChanged_)) refreshOrbitWindow();

    if (!quitting_) Timerseconde->start();
}

void TForm1::countdownRows(bool minuteChanged) {
    const SatelliteGroup& group = groups_.active();
    PassTable table;
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        TableRow& row = table[static_cast<std::size_t>(slot)];
        row.text = latin1Bytes(EditRow[slot]->text());
        row.hasSatellite = !group.selectedName[static_cast<std::size_t>(slot)].empty();
        row.hasPass = passes_[static_cast<std::size_t>(slot)].hasPass();
    }
    CountdownSettings settings;
    settings.warningEnabled = CheckBoxPreVisu->isChecked();
    settings.warningMinutes = SpinEditPreVisu->value();
    const TableTick tick = countdownTable(table, minuteChanged, settings);

    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (!table[static_cast<std::size_t>(slot)].hasSatellite) continue;
        const CountdownStep& step = tick.steps[static_cast<std::size_t>(slot)];
        setRow(slot, latin1Text(step.rowText),
               step.colour.value_or(rowColours_[static_cast<std::size_t>(slot)]));
        if (step.aosAlarm || step.warningAlarm) raiseAlarm(slot);
    }
    if (tick.nextToRise != 0) setRow(tick.nextToRise, EditRow[tick.nextToRise]->text(), RowColour::Aqua);
    passEnded_ = passEnded_ || tick.passEnded;
    if (explorerSlot_ >= 1) highlightExplorerRow();
}

void TForm1::raiseAlarm(int slot) {
    if (isMinimized()) showNormal();
    activateWindow();
    blinkFlags_[static_cast<std::size_t>(slot)] = true;
    TimerBlink->start();
    beepCounter_ = 1;
    beep();
}

void TForm1::TimerBlinkTimer() {
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        if (blinkFlags_[static_cast<std::size_t>(slot)])
            setRow(slot, EditRow[slot]->text(), RowColour::White);
    if (beepCounter_ == 0) blinkFlags_.fill(false);
}

void TForm1::searchEndedPasses() {
    passEnded_ = false;
    search_.warningMinutes = SpinEditPreVisu->value();
    bool explorerEnded = false;
    const SatelliteGroup& group = groups_.active();
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (group.selectedName[static_cast<std::size_t>(slot)].empty()) continue;
        if (!durationEnded(latin1Bytes(EditRow[slot]->text()))) continue;
        setRow(slot, EditRow[slot]->text(), RowColour::White);
        PassInfo pass = search_.visi_sat(slot);
        setRow(slot, latin1Text(pass.rowText), pass.colour);
        passes_[static_cast<std::size_t>(slot)] = std::move(pass);
        explorerEnded = explorerEnded || slot == explorerSlot_;
    }
    if (explorerEnded && explorerShown()) {
        nextDepth_ = 0;
        Ephemerides(ExplorerCaller::Cycle);
        refreshOrbitWindow();
    }
}

void TForm1::followLiveLine() {
    const std::vector<std::string>& lines = listing_.localLines;
    const int previous = liveLine_;
    liveLine_ = -1;
    if (explorerSlot_ == 0 || lines.empty() ||
        EditRow[explorerSlot_]->text().mid(12, 5) != QStringLiteral("00h00"))
        return;
    const LiveLine live =
        liveListingLine(lines.front(), static_cast<int>(lines.size()), context_.clock->now());
    if (live.index < 0 || live.index >= ListBoxEphemerids->count()) return;
    liveLine_ = live.index;
    if (!live.nowInside || !SpeedButtonSurbrillance->isChecked()) return;
    if (previous >= 0 && previous != liveLine_ && previous < ListBoxEphemerids->count())
        ListBoxEphemerids->item(previous)->setSelected(false);
    QListWidgetItem* item = ListBoxEphemerids->item(liveLine_);
    item->setSelected(true);
    ListBoxEphemerids->scrollToItem(item, QAbstractItemView::PositionAtTop);
    mapLineText_ = lines[static_cast<std::size_t>(liveLine_)];
}

QString TForm1::oneDecimal(long double value) const {
    return latin1Text(fixedDecimal(value, 1, localeDecimalSeparator()));
}

void TForm1::showLivePosition() {
    if (explorerSlot_ == 0) return;
    const bool visible = rowColours_[static_cast<std::size_t>(explorerSlot_)] == RowColour::Lime;
    satelliteVisibleNow_ = visible;
    const std::vector<std::string>& lines = listing_.localLines;
    if (visible) {
        LabelSatVisible->setStyleSheet(QStringLiteral("color:green"));
        LabelSatVisible->setText(tr("Satellite is visible"));
        liveFix_ = search_.currentPosition(explorerSlot_);
        EditElevation->setText(oneDecimal(liveFix_.elevationDeg));
        EditAzimut->setText(oneDecimal(liveFix_.azimuthDeg));
        handOverToRotator(liveFix_);
        const std::string* live = liveLine_ >= 0 && static_cast<std::size_t>(liveLine_) < lines.size()
                                      ? &lines[liveLine_]
                                      : nullptr;
        showDoppler(live, true);
    } else {
        LabelSatVisible->setStyleSheet(QStringLiteral("color:red"));
        LabelSatVisible->setText(tr("Satellite is currently not visible"));
        EditElevation->setText(notShown);
        EditAzimut->setText(notShown);
        showDoppler(lines.empty() ? nullptr : &lines.front(), false);
    }
    handOverToPositionServer(visible);
    followModeBox();
}

void TForm1::showDoppler(const std::string* referenceLine, bool visible) {
    const data::SatRadioInfo& radio = radioInfo_[static_cast<std::size_t>(explorerSlot_)];
    const data::RadioMode* mode = data::activeMode(radio, referenceLine);
    if (visible) {
        const PassInfo& pass = passes_[static_cast<std::size_t>(explorerSlot_)];
        std::vector<long long> samples;
        samples.reserve(pass.points.size());
        for (const PassPoint& point : pass.points)
            samples.push_back(point.dopplerInt);
        const std::vector<std::string>& lines = listing_.localLines;
        dopplerNow_ = data::Estime_Doppler(context_.clock->now(),
                                           lines.empty() ? std::string() : lines.front(), samples);
        const data::DopplerCorrections corrections = data::dopplerCorrections(dopplerNow_, mode);
        EditDoppler->setText(QString::number(corrections.receiveHz));
        EditTXDoppler->setText(QString::number(corrections.transmitHz));
    } else {
        EditDoppler->setText(notShown);
        EditTXDoppler->setText(notShown);
    }
    LabelRXfreq->setText(latin1Text(data::receiveLabel(mode, localeDecimalSeparator())));
    LabelTXFreq->setText(latin1Text(data::transmitLabel(mode, localeDecimalSeparator())));
}

// The mode box shows the mode of the live line, or of the first line when there is none.
void TForm1::followModeBox() {
    const std::vector<std::string>& lines = listing_.localLines;
    const std::string* line = liveLine_ >= 0 && static_cast<std::size_t>(liveLine_) < lines.size()
                                  ? &lines[static_cast<std::size_t>(liveLine_)]
                                  : (lines.empty() ? nullptr : &lines.front());
    const char letter = line && line->size() >= 60 ? (*line)[59] : ' ';
    const QSignalBlocker blocker(ComboBoxMode);
    const auto selectLetter = [this](const QString& wanted) {
        for (int k = 0; k < ComboBoxMode->count(); ++k)
            if (!wanted.isEmpty() && ComboBoxMode->itemText(k).startsWith(wanted)) {
                ComboBoxMode->setCurrentIndex(k);
                return;
            }
    };
    if (letter != ' ') {
        selectLetter(QString(QLatin1Char(letter)));
    } else if (ComboBoxMode->count() == 0) {
        ComboBoxMode->setCurrentIndex(-1);
    } else if (!ComboBoxMode->view()->isVisible()) {
        ComboBoxMode->setCurrentIndex(-1);
        selectLetter(latin1Text(radioInfo_[static_cast<std::size_t>(explorerSlot_)].lastMode));
    }
    ComboBoxMode->setToolTip(ComboBoxMode->currentText());
}

// ---------------------------------------------------------------------------------
// Hand-overs. The rotator, the map, the DX window and the position server come with
// their own work; the cycle reaches them here, in its order:
//   minute change          -> handOverToMap (the map refreshes)
//   live listing line      -> handOverToDxWindow (listing synchronisation, a row the DX
//                             window posted becomes the clicked line)
//   live position, visible -> handOverToRotator (target of the ticked interfaces)
//   live position, always  -> handOverToPositionServer (the status line)

// The pass shown changes or the explorer closes: tracking goes off, the open ports get
// their stop sequences and are closed, and the KCT stop step runs.
void TForm1::stopTrackingAndRotators() {
    if (rotator_->state.trackingOn)
        rotator_->stopSatelliteTracking();
    else
        rotator_->haltRotator();
}

// The live position is already to the tenth, as the boxes show it. The framework turns it
// over the zenith in the 180-degree mode and runs the selected interface's driver in the
// drivers' order.
void TForm1::handOverToRotator(const LiveFix& fix) {
    if (!SpeedButtonTrack->isChecked()) return;
    rotator_->followSatellite(fix.azimuthDeg, fix.elevationDeg);
}

void TForm1::handOverToMap() {}

void TForm1::handOverToDxWindow() {}

void TForm1::handOverToPositionServer(bool) {}

} // namespace orv::ui
