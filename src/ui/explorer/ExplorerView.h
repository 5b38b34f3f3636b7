#pragma once
// The explorer view: the listing of one satellite's pass, the satellite's summary with its
// Doppler box, the live elevation and azimuth, the steps through later passes, saving the
// listing and the calculation date. Its parts: the listing box (highlight and synchro), the
// summary panel, the steps through the passes, and the small windows that show the same
// satellite (orbit, radio modes, notes, print, start date).
//
// The view shows a slot of the pass table. It reads the table's passes and radio data
// through its host, which the main window fills, and tells the main window what changes
// through the host's calls and its signals; the one-second cycle calls its public steps.

#include "data/configuration.h"
#include "data/radio_info.h"
#include "data/sat_info_files.h"
#include "engine/clock.h"
#include "engine/listing.h"
#include "engine/next_orbit.h"
#include "engine/pass.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace orv::ui {

class ExplorerListingBox;
class ExplorerPanels;
class ExplorerPassSteps;
class ExplorerSummary;
class ExplorerWindows;
class SatelliteNotesWindow;

// Who asks for the explorer view to be built: a click on a row first checks that the
// satellite has a pass; the others rebuild the view of the explorer's own slot.
enum class ExplorerCaller { RowClick, PassStep, Cycle, Recompute, Elsewhere };

// Controls of the view that the rotator, the map and the DX window drive.
struct ExplorerControls {
    QToolButton* track;
    QCheckBox* overlap;
    QLineEdit* liveAzimuth;
    QLabel* trackLabel;
    QToolButton* dx;
    QToolButton* map;
    QToolButton* nextPass;
};

class ExplorerView : public QObject {
    Q_OBJECT
public:
    // What the view reads from and asks of the main window.
    struct Host {
        // The pass table's data, indexed by slot (1..15).
        PassSearch* search = nullptr;
        std::array<PassInfo, orv::slotCount + 1>* passes = nullptr;
        std::array<data::SatRadioInfo, orv::slotCount + 1>* radioInfo = nullptr;
        data::SatInfoFile* radioFile = nullptr;
        data::SatInfoFile* notesFile = nullptr;
        data::PrintFont* printFont = nullptr; // the listing's print font, kept in the settings
        QString programDirectory;
        Clock* clock = nullptr;
        std::function<long double()> utcOffsetHours;
        std::function<bool()> utcShown;
        std::function<bool()> reducedView; // the listing stays hidden
        std::function<bool()> passTableShown;
        std::function<bool()> buildingTable; // the pass table is being built
        std::function<bool()> quitting;
        // The slot's row of the pass table says the satellite is in view now.
        std::function<bool(int slot)> rowInView;
        // A pass found again for a slot: the table shows its row and keeps it.
        std::function<void(int slot, PassInfo pass)> keepPass;
        // The rows of the pass table: focus, the name part selected, no selection.
        std::function<void(int slot)> focusRow;
        std::function<void(int slot)> selectRowName;
        std::function<void(int slot)> deselectRow;
        std::function<int()> warningMinutes;
        // The rotator: tracking resumes after a pass, stops, follows the live position.
        std::function<bool()> resumeTrackingAfterPass;
        std::function<void()> stopTracking;
        std::function<void(const LiveFix& fix)> followLivePosition;
        // The one-second cycle.
        std::function<bool()> cycleRunning;
        std::function<void()> startCycle;
        std::function<void()> stopCycle;
        // The window's placement: kept before the view changes, and the view shown (wasShown:
        // it was already shown before).
        std::function<void()> rememberPassTableView;
        std::function<void()> rememberView;
        std::function<void(bool wasShown)> viewShown;
        std::function<void(const QString& title)> setWindowTitle;
        // The age of a set of elements: whole days beyond the age alarm's limit, its hint,
        // and the age beside the epoch.
        std::function<std::optional<int>(const ElementSet&)> staleElementDays;
        std::function<QString(const ElementSet&, int days)> staleElementsHint;
        std::function<QString(const ElementSet&)> elementAgeText;
        QWidget* window = nullptr; // the parent of the view's dialogs and messages
    };

    // The panels are children of panelParent, hidden until a satellite is shown.
    ExplorerView(Host host, QWidget* panelParent);
    ~ExplorerView() override;

    // The four panels of the left column and the listing panel, for the window's layout.
    std::array<QWidget*, 4> sidePanels() const;
    QWidget* listingPanel() const;
    ExplorerControls controls() const;

    // State the other parts and the tests read.
    bool shown() const;
    int slot() const { return slot_; }
    // The shown slot's elements and pass; null when no slot is shown.
    const ElementSet* shownElements() const;
    const PassInfo* shownPass() const;
    int clickedLine() const { return clickedLine_; }
    int liveLine() const { return liveLine_; }
    // How many passes beyond the first the view shows.
    int nextDepth() const;
    bool satelliteVisibleNow() const { return satelliteVisibleNow_; }
    long long dopplerNow() const;
    const Listing& listing() const { return listing_; }
    // The listing's lines in local time.
    std::vector<std::string> listingLines() const;
    const LiveFix& liveFix() const { return liveFix_; }
    const CursorFix& cursorFix() const { return cursorFix_; }
    const NextOrbitTrack& nextOrbitTrack() const { return nextOrbit_; }
    // The listing row the map marks (the live or the clicked row), and its minute as shown.
    std::optional<std::size_t> mapRow() const { return mapRow_; }
    std::string mapLineText() const;
    const QString& currentSatelliteName() const { return currentSatelliteName_; }
    const QString& currentSatelliteCatalog() const { return currentSatelliteCatalog_; }
    // The azimuth the live box shows; none while it shows "####".
    std::optional<long double> shownLiveAzimuth() const { return shownLiveAzimuth_; }
    // The listing with its highlight and synchro buttons, and the small windows around the view.
    ExplorerListingBox& listingBox() const { return *listingBox_; }
    ExplorerWindows& windows() const { return *windows_; }
    SatelliteNotesWindow* notesWindow() const;

    // Opening and closing.
    // A click on a pass-table row; Enter on a row opens it too, and the other keys step.
    void openSlot(int slot);
    bool rowKeyPressed(int slot, const QKeyEvent& event); // true when the key acted
    // The pass table was built again: the view shows its slot's new pass.
    void showPassAgain();
    void close();
    // The pass table is built anew or the settings open: no slot, no line.
    void forgetSlot();
    void hideDependentWindows();
    // The explorer's pass ended in the pass table: its next pass from the first one.
    void passEnded();
    void highlightRow();
    void retranslate();
    // The listing switched between UTC and local time.
    void utcChanged();

    // The passes, the lines and the recomputation.
    void showFirstPass();
    void clickListingLine(int line);
    // A line chosen elsewhere (the DX window) is the clicked line.
    void takeClickedLine(int line);
    void consumeClickedLine() { clickedLine_ = -1; }
    void recompute();
    void computeNextOrbit();
    // The date to predict from, local (a zero date: now).
    void applyCalculationDate(DateTime date);
    void saveListing();
    void showDateDialog();

    // Steps of the one-second cycle.
    void followLiveLine();
    void showLivePosition();
    // The orbit window follows a new slot, and a new minute.
    void refreshOrbitIfStale(bool minuteChanged);

signals:
    // The picture was clicked: the window switches between its normal and reduced view.
    void resizeRequested();
    void trackLabelDoubleClicked();
    // The pass shown was computed anew: windows that show it compute again.
    void recomputed();
    // The view closed, its panels hidden; the slot is still the one it showed.
    void closed();
    // The view's own windows were hidden with the satellite.
    void dependentWindowsHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPass(ExplorerCaller caller);
    void chooseMode(int index);
    void calculationDateEdited();
    void fillListing();
    void showPanels();
    void markTitle(const ElementSet& elements);
    void setCursorFromLine(int line);
    void showLiveAngles(const LiveFix* fix);
    bool rowInView() const;

    Host host_;
    std::unique_ptr<ExplorerPanels> ui_;
    int slot_ = 0;
    int requestedSlot_ = 0;
    int previousSlot_ = 0;
    std::unique_ptr<ExplorerListingBox> listingBox_;
    std::unique_ptr<ExplorerSummary> summary_;
    std::unique_ptr<ExplorerPassSteps> steps_;
    ExplorerWindows* windows_ = nullptr; // a child of the view
    int clickedLine_ = -1;
    int liveLine_ = -1;
    bool resumeTracking_ = false;
    bool satelliteVisibleNow_ = false;
    Listing listing_;
    LiveFix liveFix_;
    std::optional<long double> shownLiveAzimuth_;
    CursorFix cursorFix_;
    NextOrbitTrack nextOrbit_;
    std::optional<std::size_t> mapRow_;
    QString currentSatelliteName_;
    QString currentSatelliteCatalog_;
};

} // namespace orv::ui
