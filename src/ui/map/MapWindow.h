#pragma once
// The world map window: the Earth with the station, the Sun and the night, and the
// satellite selected in the main window with its footprint, its pass track and its
// orbit until the next pass, read from the main window once a second and redrawn on
// the refresh period.

#include "MapCanvas.h"
#include "MapFeed.h"
#include "MapPageExport.h"
#include "MapScene.h"
#include "MapSettings.h"

#include "engine/clock.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolButton;

namespace orv::web {
class UploadTask;
} // namespace orv::web

namespace orv::ui {

// What the map needs from the main window.
struct MapHost {
    std::function<MapFeed()> feed;
    // The main window's commands the map presses.
    std::function<void()> recomputeNextOrbit;
    std::function<void(bool)> setNextPassEnabled;
    std::function<bool()> laterPassShown;
    std::function<void()> backToFirstPass;
    std::function<void()> consumeClickedLine;
    // The window was hidden (the map button is released).
    std::function<void()> hidden;
    // A right-click made this point the DX station (latitude north, longitude west).
    std::function<void(long double, long double)> placeDx;
    // The folder of the program's files; the web page goes to its "html" folder.
    QString dataDirectory;
};

class MapKeyWindow;
class MapPageUpload;
class WebPageDialog;

class MapWindow : public QMainWindow {
    Q_OBJECT
public:
    MapWindow(MapHost host, const Clock& clock, const MapSettings& settings, QWidget* parent = nullptr);
    ~MapWindow() override;

    const MapSettings& settings() const { return settings_; }
    // The settings with the window's place and size now when it is shown (what a quit keeps).
    MapSettings settingsNow() const;
    MapScene& scene() { return *scene_; }
    MapCanvas* canvas() const { return canvas_; }

    void setUp();
    void redraw();
    void setZoom(int percent);
    void followMainWindow();
    void refreshMap();
    void showFullCoverage();
    void clearFullCoverage();
    void toggleFastMotion();
    // One step of the fast motion (its timer calls it every 50 ms, and after the last
    // entry once more, 2 s later, to end it).
    void stepFastMotion();
    bool fastRunning() const { return scene_->state().fastRunning; }

    // The map interaction: a picture of one's own for a centring, the right-click that
    // places the DX station, the hint of a symbol the mouse moves over, the key.
    void chooseUserMap(bool centre180);
    void mapClicked(Qt::MouseButton button, QPoint screen);
    void showSymbolHint(MapSymbol symbol);
    void showKey();
    MapKeyWindow* keyWindow() const { return keyWindow_; }

    // The live web page: the settings window, the picture and page written now, their
    // upload started now, and the minute's change that the next refresh exports.
    void showWebPageSettings();
    // False when a file could not be written (the user was told; the minute stays due).
    bool writeWebPage();
    void uploadWebPage();
    void noteMinuteChanged() { pageExport_.noteMinuteChanged(); }
    bool exportDue() const { return pageExport_.minuteWaiting(); }
    WebPageDialog* webPageDialog() const { return webPageDialog_; }
    web::UploadTask* uploadTask() const;

    // The menu items' commands.
    void choosePassTrackMode();
    void chooseCoverageOnlyMode();
    void chooseCoveragePlusMode();
    void chooseDefaultDrawing();
    void toggleSun();
    void toggleDarkness();
    void toggleGrid();
    void setRefreshPeriod(int seconds);
    void zoomTo(int percent);
    void setPenWidth(int width);
    void centreOn(bool centre180);
    void applyStayOnTop();

    bool refreshRunning() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The step of fast motion along the orbit track.
    static constexpr int fastStepMs = 50;
    void buildMenus();
    void buildPanels();
    void connectControls();
    void retranslateUi();
    bool loadUserMaps();
    void showEarthPicture();
    void whenShown();
    void whenActivated();
    void whenHidden();
    void readFeed();
    void showPanels();
    void startRefresh();
    void applyPassTrackMode();
    void applyCoverageMode(bool plus);
    void reapplyCoverageMode();
    void drawCurrentOrFuture();
    void drawTrackIfWanted();
    void recomputeFullCoverageIfShown();
    void hideFullCoverage();
    void releaseFast();
    void checkModeItems();
    void exportMinute();

    MapHost host_;
    const Clock& clock_;
    MapSettings settings_;
    MapCanvas* canvas_ = nullptr;
    std::unique_ptr<MapScene> scene_;
    bool zoomChanging_ = false;
    QImage userMap0_, userMap180_;
    int fastNext_ = 0;        // the orbit entry the fast motion shows next
    bool fastEnding_ = false; // the motion has shown the last entry and pauses
    MapPageExport pageExport_;

    QMenu* showMenu_ = nullptr;
    QAction* passTrackItem_ = nullptr;
    QAction* coverageOnlyItem_ = nullptr;
    QAction* coveragePlusItem_ = nullptr;
    QAction* defaultDrawingItem_ = nullptr;
    QAction* sunItem_ = nullptr;
    QAction* darknessItem_ = nullptr;
    QAction* gridItem_ = nullptr;
    QMenu* refreshMenu_ = nullptr;
    std::array<QAction*, 4> refreshItems_{};
    QMenu* userMapMenu_ = nullptr;
    QAction* userMap0Item_ = nullptr;
    QAction* userMap180Item_ = nullptr;
    QAction* stayOnTopItem_ = nullptr;
    QMenu* centreMenu_ = nullptr;
    QAction* centre0Item_ = nullptr;
    QAction* centre180Item_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    std::array<QAction*, 5> zoomItems_{};
    QMenu* penMenu_ = nullptr;
    std::array<QAction*, 4> penItems_{};
    QAction* webPageItem_ = nullptr;
    QAction* keyItem_ = nullptr;
    QAction* writePageAction_ = nullptr;
    QAction* uploadPageAction_ = nullptr;

    QLabel* satellitePanel_ = nullptr;
    QFrame* coveragePanel_ = nullptr;
    QLabel* coveragePanelText_ = nullptr;
    QToolButton* fullCoverageButton_ = nullptr;
    QToolButton* clearCoverageButton_ = nullptr;
    QToolButton* fastMotionButton_ = nullptr;
    QProgressBar* coverageProgress_ = nullptr;
    QTimer* secondTimer_ = nullptr;
    QTimer* refreshTimer_ = nullptr;
    QTimer* fastTimer_ = nullptr;
    MapKeyWindow* keyWindow_ = nullptr;
    WebPageDialog* webPageDialog_ = nullptr;
    MapPageUpload* upload_ = nullptr;
};

} // namespace orv::ui
