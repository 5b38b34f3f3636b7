/*
 * Wraps the listing and its highlight and synchro buttons without owning them; state lives in the
 * buttons' checked flags, which the toggles keep from both being on.
 */
#include "ui/explorer/ExplorerListingBox.h"

#include <QListWidget>
#include <QToolButton>

#include <algorithm>

namespace orv::ui {

ExplorerListingBox::ExplorerListingBox(QListWidget* listing, QToolButton* highlight, QToolButton* synchro)
    : listing_(listing), highlight_(highlight), synchro_(synchro) {}

bool ExplorerListingBox::highlightOn() const {
    return highlight_->isChecked();
}

bool ExplorerListingBox::synchroOn() const {
    return synchro_->isChecked();
}

void ExplorerListingBox::setSynchro(bool on) {
    synchro_->setChecked(on);
}

int ExplorerListingBox::topRow() const {
    // The item under a point just inside the viewport's top-left corner; an empty listing gives 0.
    const QModelIndex top = listing_->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void ExplorerListingBox::scrollTo(int row) {
    // A row of 25 in a 10-row listing becomes row 9; an empty listing gives -1, which scrolls
    // nothing.
    row = std::min(row, listing_->count() - 1);
    if (row >= 0) listing_->scrollToItem(listing_->item(row), QAbstractItemView::PositionAtTop);
}

void ExplorerListingBox::toggleHighlight(int liveLine) {
    highlightKept_ = highlight_->isChecked();
    if (highlightKept_) {
        synchro_->setChecked(false);
    } else if (liveLine >= 0 && liveLine < listing_->count()) {
        listing_->item(liveLine)->setSelected(false);
    }
}

void ExplorerListingBox::toggleSynchro(int liveLine) {
    if (synchro_->isChecked() && highlight_->isChecked()) {
        highlight_->setChecked(false);
        // setChecked is not a click, so the highlight's off handling runs here: the live line is
        // unselected and highlightKept_ becomes false.
        toggleHighlight(liveLine);
    }
}

} // namespace orv::ui
