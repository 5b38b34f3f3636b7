/*
 * Owns the explorer's small windows: the orbit, radio modes, notes, print and start-date windows,
 * all parented to the host's window. Each method reads the shown satellite through the view's slot
 * and shownElements and the shared tables through host_. Each returns early when no slot (0) or no
 * elements are shown. Accepted radio data and a chosen date flow back into the view, by writing
 * the host's radio table and calling recompute, or through applyCalculationDate. orbitSlotShown_
 * records which slot the orbit window last drew, so the one-second cycle redraws it only for a new
 * slot or a new minute.
 */
#include "ui/explorer/ExplorerWindows.h"

#include "ui/common/TextBridge.h"
#include "ui/explorer/OrbitWindow.h"
#include "ui/explorer/RadioModesWindow.h"
#include "ui/explorer/SatelliteNotesWindow.h"
#include "ui/explorer/StartDateDialog.h"

#include "engine/catalog_number.h"

#include <QToolButton>

namespace orv::ui {

// A QObject child of the view, so Qt deletes it with the view. The windows themselves are children
// of host.window.
ExplorerWindows::ExplorerWindows(ExplorerView& view, const ExplorerView::Host& host,
                                 PrintListingSource printSource, QToolButton* printButton)
    : QObject(&view), view_(view), host_(host), printButton_(printButton) {
    QWidget* window = host_.window;
    orbitWindow_ = new OrbitWindow(window);
    radioModesWindow_ = new RadioModesWindow(*host_.radioFile, host_.programDirectory, window);
    // Accepted radio data replaces the shown slot's entry in the host's radio table, then
    // recompute refreshes the view. With no slot shown the data is dropped.
    connect(radioModesWindow_, &RadioModesWindow::radioInfoAccepted, this,
            [this](const data::SatRadioInfo& info) {
                if (view_.slot() == 0) return;
                (*host_.radioInfo)[static_cast<std::size_t>(view_.slot())] = info;
                view_.recompute();
            });
    notesWindow_ = new SatelliteNotesWindow(*host_.notesFile, host_.programDirectory, window);
    printWindow_ = new ListingPrintDialog(std::move(printSource), window);
    // The dialog's visibility drives the print button's checked state, so closing the dialog
    // unchecks the button.
    connect(printWindow_, &ListingPrintDialog::visibilityChanged, printButton_, &QToolButton::setChecked);
    // A chosen font is stored field by field in the settings' PrintFont, the family converted to
    // Latin-1 bytes. togglePrint rebuilds the QFont from these fields.
    connect(printWindow_, &ListingPrintDialog::printFontChosen, this, [this](const QFont& font) {
        host_.printFont->name = latin1Bytes(font.family());
        host_.printFont->size = font.pointSize();
        host_.printFont->bold = font.bold();
        host_.printFont->italic = font.italic();
        host_.printFont->underline = font.underline();
        host_.printFont->strikeout = font.strikeOut();
    });
    dateWindow_ = new StartDateDialog(*host_.clock, window);
    connect(dateWindow_, &StartDateDialog::dateChosen, &view_, &ExplorerView::applyCalculationDate);
}

void ExplorerWindows::showRadioModes() {
    const ElementSet* elements = view_.shownElements();
    if (!elements) return;
    radioModesWindow_->showSatellite(elements->name, catalogNumberText(elements->catalogNumber),
                                     (*host_.radioInfo)[static_cast<std::size_t>(view_.slot())]);
}

void ExplorerWindows::showNotes() {
    const ElementSet* elements = view_.shownElements();
    if (!elements) return;
    notesWindow_->setSatellite(elements->name, catalogNumberText(elements->catalogNumber));
    notesWindow_->show();
    notesWindow_->raise();
}

// Pressing print again while the dialog is open hides it. With no slot shown the button is set
// back to unchecked and nothing opens.
void ExplorerWindows::togglePrint() {
    if (printWindow_->isVisible()) {
        printWindow_->hide();
        return;
    }
    if (view_.slot() == 0) {
        printButton_->setChecked(false);
        return;
    }
    const data::PrintFont& stored = *host_.printFont;
    QFont font(QString::fromLatin1(stored.name.c_str()), stored.size);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikeout);
    printWindow_->setPrintFont(font);
    printWindow_->show();
    printButton_->setChecked(true);
}

void ExplorerWindows::showDateDialog() {
    if (view_.slot() == 0) return;
    // The start date given to the dialog is the shown slot's own entry in the search's
    // calculationDate table.
    dateWindow_->setContext(host_.search->calculationDate[static_cast<std::size_t>(view_.slot())],
                            host_.utcShown(), host_.utcOffsetHours());
    dateWindow_->show();
    dateWindow_->raise();
}

void ExplorerWindows::saveRadioInfo() {
    const ElementSet* elements = view_.shownElements();
    if (!elements) return;
    radioModesWindow_->saveRadioInfo(elements->name, catalogNumberText(elements->catalogNumber),
                                     (*host_.radioInfo)[static_cast<std::size_t>(view_.slot())]);
}

// The radio modes window is hidden only when the view was already shown. The print and date
// windows are always hidden.
void ExplorerWindows::closeForNewPass(bool viewShown) {
    if (viewShown) radioModesWindow_->hide();
    printWindow_->hide();
    dateWindow_->hide();
}

void ExplorerWindows::followSatellite(const ElementSet& elements, const data::SatRadioInfo& radio) {
    const std::string catalogNumber = catalogNumberText(elements.catalogNumber);
    radioModesWindow_->showSatellite(elements.name, catalogNumber, radio, true);
    // The notes window is updated only while it is open; a hidden one picks up the satellite when
    // showNotes runs.
    if (notesWindow_->isVisible()) notesWindow_->setSatellite(elements.name, catalogNumber);
}

void ExplorerWindows::closeTimedWindows() {
    dateWindow_->hide();
    printWindow_->hide();
}

void ExplorerWindows::hideAll() {
    for (QWidget* window : {static_cast<QWidget*>(printWindow_), static_cast<QWidget*>(notesWindow_),
                            static_cast<QWidget*>(orbitWindow_), static_cast<QWidget*>(dateWindow_),
                            static_cast<QWidget*>(radioModesWindow_)})
        window->hide();
}

void ExplorerWindows::showOrbit() {
    if (view_.slot() == 0) return;
    orbitWindow_->setOrbit(orbitView());
    orbitSlotShown_ = view_.slot();
    orbitWindow_->show();
    orbitWindow_->raise();
}

// The explorer's satellite at its live line, or at the start of its pass.
OrbitView ExplorerWindows::orbitView() const {
    // Needs a shown slot: both pointers are dereferenced without a check, so the callers return
    // first when the slot is 0.
    const PassInfo& pass = *view_.shownPass();
    OrbitView view;
    view.elements = *view_.shownElements();
    const int liveLine = view_.liveLine();
    // With liveLine 5 and 40 points, point 5 is used and live is true. With liveLine -1 and a
    // pass, point 0 is used and live is false. With neither, radius and phase keep OrbitView's
    // defaults.
    const bool live = liveLine >= 0 && static_cast<std::size_t>(liveLine) < pass.points().size();
    if (live || pass.hasPass()) {
        const PassPoint& point = pass.points()[live ? static_cast<std::size_t>(liveLine) : 0];
        view.live = live;
        view.radiusKm = point.radiusKm();
        view.phase256 = point.phase256;
    }
    return view;
}

void ExplorerWindows::refreshOrbitIfStale(bool minuteChanged) {
    // With orbitSlotShown_ 3 and the view now on slot 7, the orbit is redrawn at once. Otherwise
    // it is redrawn only when the minute changes.
    if (orbitSlotShown_ != view_.slot() || minuteChanged) refreshOrbit();
}

void ExplorerWindows::refreshOrbit() {
    // A hidden orbit window is not drawn and orbitSlotShown_ is left unchanged, so a later cycle
    // tries again.
    if (!orbitWindow_->isVisible() || view_.slot() == 0) return;
    orbitWindow_->setOrbit(orbitView());
    orbitSlotShown_ = view_.slot();
}

} // namespace orv::ui
