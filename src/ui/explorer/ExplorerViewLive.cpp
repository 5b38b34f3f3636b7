// The explorer view's part of the one-second cycle, in a file of its own: the live
// listing line, the live position handed to the rotator, the Doppler box and the mode box.

#include "ui/explorer/ExplorerView.h"

#include "ui/common/TextBridge.h"
#include "ui/explorer/ExplorerPanels.h"
#include "ui/explorer/ExplorerSummary.h"
#include "ui/main/MainWindowHelpers.h"

#include "engine/countdown.h"
#include "engine/numeric.h"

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
        summary_->showDoppler(slot_, listing_,
                              live ? rows[static_cast<std::size_t>(liveLine_)].modeLetter : ' ', true);
    } else {
        ui_->visibility->setStyleSheet(QStringLiteral("color:red"));
        ui_->visibility->setText(tr("Satellite is currently not visible"));
        showLiveAngles(nullptr);
        summary_->showDoppler(slot_, listing_, rows.empty() ? ' ' : rows.front().modeLetter, false);
    }
    summary_->followModeBox(listing_, liveLine_,
                            (*host_.radioInfo)[static_cast<std::size_t>(slot_)].lastMode);
}

void ExplorerView::showLiveAngles(const LiveFix* fix) {
    shownLiveAzimuth_ = fix ? std::optional<long double>(fix->azimuthDeg) : std::nullopt;
    ui_->liveElevation->setText(fix ? oneDecimal(fix->elevationDeg) : notShown);
    ui_->liveAzimuth->setText(fix ? oneDecimal(fix->azimuthDeg) : notShown);
}

bool ExplorerView::rowInView() const {
    return slot_ >= 1 && host_.rowInView(slot_);
}

} // namespace orv::ui
