#pragma once
// The main window's side of the DX window: the explorer's "DX" button, what the DX
// window reads from the explorer view (its satellite, pass and listing), the one-second
// step driven by the main window's cycle, the listing row handed back, the DX place set by
// a right-click on the map, and the DX settings of Orvantis.ini.

#include "ui/dx/DxHost.h"

#include "data/configuration.h"
#include "engine/dx_location.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace orv::ui {

class DxWindow;
class ExplorerView;
class OneSecondCycle;

class MainWindowDxHost : public DxHost {
public:
    // What the host reads from the main window besides the explorer view.
    struct Context {
        const data::Configuration* config = nullptr; // the settings read at start
        double displayScale = 1;
        OneSecondCycle* cycle = nullptr;
        std::function<OrbitModel()> orbitModel;
        std::function<bool()> utcShown;
        std::function<long double()> utcOffsetHours;
        std::function<bool()> quitting;
        std::function<bool()> mainOrMapActive; // the main or the map window is the active one
        std::function<void()> focusMap;
        std::function<void()> showConverter;
        QWidget* parent = nullptr; // the DX window's parent
    };

    // Creates the DX window with the settings the main window has read.
    MainWindowDxHost(ExplorerView& explorer, Context context);
    ~MainWindowDxHost() override;
    MainWindowDxHost(const MainWindowDxHost&) = delete;
    MainWindowDxHost& operator=(const MainWindowDxHost&) = delete;

    DxWindow* window() const;
    const DxLocation& location() const;

    // The explorer's "DX" button: shows the window, or hides it when it is shown.
    void toggleWindow();
    // Hides the window (the explorer closes, the initialisation panel opens).
    void hideWindow();
    // Shows a visible window again, so that it computes and draws anew.
    void showAgainIfShown();
    // A right-click on the map made this point the DX station.
    void placeFromMap(long double latitudeDeg, long double longitudeWestDeg);
    // The main window's one-second cycle: the listings follow each other, a DX row the user
    // clicked becomes the explorer's clicked line, and the DX window takes its step.
    void secondElapsed();
    // What a quit keeps.
    void storeSettings(data::Configuration& config) const;

    QString selectedSatelliteName() const override;
    const ElementSet* selectedElements() const override;
    const PassInfo* selectedPass() const override;
    OrbitModel orbitModel() const override;
    bool utcShown() const override;
    long double utcOffsetHours() const override;
    bool highlightOn() const override;
    bool synchroOn() const override;
    int listingTopRow() const override;
    std::optional<DateTime> currentMinuteUtc() const override;
    bool mainOrMapActive() const override;
    void dxWindowHidden() override;
    void focusMap() override;
    void showConverter() override;

private:
    void showWindow();
    void followDxListing();
    void takeClickedRow();

    ExplorerView& explorer_;
    Context context_;
    QPointer<DxWindow> window_;
};

} // namespace orv::ui
