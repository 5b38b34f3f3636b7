#pragma once
// The small windows that show the explorer's satellite: its orbit, its radio modes, the
// user's notes, the listing's print dialog and the start date dialog, with the commands
// that open them and keep them on the satellite shown.

#include "data/radio_info.h"
#include "ui/explorer/ExplorerView.h"
#include "ui/explorer/ListingPrintDialog.h"

#include <QObject>

class QToolButton;

namespace orv::ui {

class OrbitWindow;
struct OrbitView;
class RadioModesWindow;
class SatelliteNotesWindow;
class StartDateDialog;

class ExplorerWindows : public QObject {
    Q_OBJECT
public:
    // The windows are children of host.window; view is the explorer they follow, and
    // printButton its print button, down while the print dialog shows.
    ExplorerWindows(ExplorerView& view, const ExplorerView::Host& host, PrintListingSource printSource,
                    QToolButton* printButton);

    OrbitWindow* orbitWindow() const { return orbitWindow_; }
    RadioModesWindow* radioModesWindow() const { return radioModesWindow_; }
    SatelliteNotesWindow* notesWindow() const { return notesWindow_; }
    ListingPrintDialog* printWindow() const { return printWindow_; }
    StartDateDialog* dateWindow() const { return dateWindow_; }

    // The commands of the explorer's buttons and menu items.
    void showRadioModes();
    void showNotes();
    void showOrbit();
    // The print button stays down while the print dialog shows; a click while it shows hides it.
    void togglePrint();
    void showDateDialog();
    // Writes the shown satellite's radio data when the radio modes window says so.
    void saveRadioInfo();

    // A pass of the explorer is about to be shown: the windows tied to the previous one
    // close (the radio modes too when the view was already shown).
    void closeForNewPass(bool viewShown);
    // The satellite shown: the radio modes window takes its data without showing, and
    // shown notes switch to it.
    void followSatellite(const ElementSet& elements, const data::SatRadioInfo& radio);
    // The listing switched between UTC and local time: the windows that show its times close.
    void closeTimedWindows();
    void hideAll();
    // A shown orbit window draws the explorer's point again.
    void refreshOrbit();
    // The orbit window follows a new slot, and a new minute.
    void refreshOrbitIfStale(bool minuteChanged);

private:
    OrbitView orbitView() const;

    ExplorerView& view_;
    const ExplorerView::Host& host_;
    QToolButton* printButton_;
    int orbitSlotShown_ = 0; // the satellite the orbit window showed last
    OrbitWindow* orbitWindow_;
    RadioModesWindow* radioModesWindow_;
    SatelliteNotesWindow* notesWindow_;
    ListingPrintDialog* printWindow_;
    StartDateDialog* dateWindow_;
};

} // namespace orv::ui
