#pragma once
// The explorer's listing with its highlight and synchro buttons: the highlight keeps the
// live line selected as the pass goes; synchro scrolls the listing with the DX window's.
// The two exclude each other.

class QListWidget;
class QToolButton;

namespace orv::ui {

class ExplorerListingBox {
public:
    ExplorerListingBox(QListWidget* listing, QToolButton* highlight, QToolButton* synchro);

    bool highlightOn() const;
    bool synchroOn() const;
    void setSynchro(bool on);
    // The highlight as its button last set it.
    bool highlightKept() const { return highlightKept_; }

    // The first listing row in sight; the listing scrolls so that row is at the top.
    int topRow() const;
    void scrollTo(int row);

    // The buttons' clicks; liveLine is the listing's live line (-1: none), unselected
    // when the highlight goes off.
    void toggleHighlight(int liveLine);
    void toggleSynchro(int liveLine);

private:
    QListWidget* listing_;
    QToolButton* highlight_;
    QToolButton* synchro_;
    bool highlightKept_ = true;
};

} // namespace orv::ui
