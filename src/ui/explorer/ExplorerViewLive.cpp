// The explorer view's part of the one-second cycle, in a file of its own: the live
// listing line, the live position handed to the rotator, the Doppler box and the mode box.

#include "ui/explorer/ExplorerView.h"

#include "ui/common/TextBridge.h"
#include "ui/explorer/ExplorerPanels.h"
#include "ui/main/MainWindowHelpers.h"

#include "data/doppler.h"
#include "data/satellite_panel.h"
#include "engine/countdown.h"
#include "engine/numeric.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace orv::ui {

namespace {

// The live boxes while the satellite is below the horizon.
const QString notShown = QStringLiteral("####");

QString oneDecimal(long double value) {
    return latin1Text(fixedDecimal(value, 1, localeDecimalSeparator()));
}

} // namespace

void ExplorerView::followLiveLine() {
    const int previous = liveLine_;
    liveLine_ = -1;
    if (slot_ == 0 || listing_.rows.empty() || !rowInView()) return;
    const LiveLine live = liveListingLine(listing_, host_.clock->now());
    if (live.index < 0 || live.index >= ui_->listing->count()) return;
    liveLine_ = live.index;
    if (!live.nowInside || !ui_->highlight->isChecked()) return;
    if (previous >= 0 && previous != liveLine_ && previous < ui_->listing->count())
        ui_->listing->item(previous)->setSelected(false);
    QListWidgetItem* item = ui_->listing->item(liveLine_);
    item->setSelected(true);
    ui_->listing->scrollToItem(item, QAbstractItemView::PositionAtTop);
    mapRow_ = static_cast<std::size_t>(liveLine_);
}

void ExplorerView::showLivePosition() {
    if (slot_ == 0) return;
    const bool visible = rowInView();
    satelliteVisibleNow_ = visible;
    const std::vector<ListingRow>& rows = listing_.rows;
    if (visible) {
        ui_->visibility->setStyleSheet(QStringLiteral("color:green"));
        ui_->visibility->setText(tr("Satellite is visible"));
        // A satellite the orbit model can no longer place keeps its last position.
        const LiveFix fix = host_.search->currentPosition(slot_);
        if (fix.modelError == Sgp4Error::None) liveFix_ = fix;
        showLiveAngles(&liveFix_);
        host_.followLivePosition(liveFix_);
        const bool live = liveLine_ >= 0 && static_cast<std::size_t>(liveLine_) < rows.size();
        showDoppler(live ? rows[static_cast<std::size_t>(liveLine_)].modeLetter : ' ', true);
    } else {
        ui_->visibility->setStyleSheet(QStringLiteral("color:red"));
        ui_->visibility->setText(tr("Satellite is currently not visible"));
        showLiveAngles(nullptr);
        showDoppler(rows.empty() ? ' ' : rows.front().modeLetter, false);
    }
    followModeBox();
}

void ExplorerView::showLiveAngles(const LiveFix* fix) {
    shownLiveAzimuth_ = fix ? std::optional<long double>(fix->azimuthDeg) : std::nullopt;
    ui_->liveElevation->setText(fix ? oneDecimal(fix->elevationDeg) : notShown);
    ui_->liveAzimuth->setText(fix ? oneDecimal(fix->azimuthDeg) : notShown);
}

void ExplorerView::showDoppler(char referenceLetter, bool visible) {
    const data::SatRadioInfo& radio = (*host_.radioInfo)[static_cast<std::size_t>(slot_)];
    const data::RadioMode* mode = data::activeMode(radio, referenceLetter);
    if (visible) {
        const PassInfo& pass = (*host_.passes)[static_cast<std::size_t>(slot_)];
        std::vector<long long> samples;
        samples.reserve(pass.points().size());
        for (const PassPoint& point : pass.points())
            samples.push_back(point.dopplerInt);
        dopplerNow_ =
            listing_.rows.empty()
                ? 0
                : data::interpolatedDoppler(host_.clock->now(), listing_.shownMinuteOf(0, false), samples);
        const data::DopplerCorrections corrections = data::dopplerCorrections(dopplerNow_, mode);
        ui_->receiveDoppler->setText(QString::number(corrections.receiveHz));
        ui_->transmitDoppler->setText(QString::number(corrections.transmitHz));
    } else {
        ui_->receiveDoppler->setText(notShown);
        ui_->transmitDoppler->setText(notShown);
    }
    ui_->receiveFrequency->setText(latin1Text(data::receiveLabel(mode, localeDecimalSeparator())));
    ui_->transmitFrequency->setText(latin1Text(data::transmitLabel(mode, localeDecimalSeparator())));
}

bool ExplorerView::rowInView() const {
    return slot_ >= 1 && host_.rowInView(slot_);
}

// The mode box shows the mode of the live line, or of the first line when there is none.
void ExplorerView::followModeBox() {
    const std::vector<ListingRow>& rows = listing_.rows;
    const ListingRow* row = liveLine_ >= 0 && static_cast<std::size_t>(liveLine_) < rows.size()
                                ? &rows[static_cast<std::size_t>(liveLine_)]
                                : (rows.empty() ? nullptr : &rows.front());
    const char letter = row ? row->modeLetter : ' ';
    const QSignalBlocker blocker(ui_->mode);
    const auto selectLetter = [this](const QString& wanted) {
        const int k = wanted.isEmpty() ? -1 : ui_->mode->findData(wanted);
        if (k >= 0) ui_->mode->setCurrentIndex(k);
    };
    if (letter != ' ') {
        selectLetter(QString(QLatin1Char(letter)));
    } else if (ui_->mode->count() == 0) {
        ui_->mode->setCurrentIndex(-1);
    } else if (!ui_->mode->view()->isVisible()) {
        ui_->mode->setCurrentIndex(-1);
        selectLetter(latin1Text((*host_.radioInfo)[static_cast<std::size_t>(slot_)].lastMode));
    }
    ui_->mode->setToolTip(ui_->mode->currentText());
}

} // namespace orv::ui
