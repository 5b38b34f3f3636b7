#pragma once
// The world map window: the Earth with the station, the Sun and the night, and the
// satellite selected in the main window with its footprint, its pass track and its
// orbit until the next pass, read from the main window once a second and redrawn on
// the refresh period.

#include "MapCanvas.h"
#include "MapFeed.h"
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

    void init();
    void Redessiner();
    void SetZoom(int percent);
    void TimerSecondeTimer();
    void TimerRefreshTimer();
    void ButtonAllCoverageClick();
    void ButtonClearCoverageClick();
    void ButtonFastClick();
    // One step of the fast motion (its timer calls it every 50 ms, and after the last
    // entry once more, 2 s later, to end it).
    void TimerFastTimer();
    bool fastRunning() const { return scene_->state().fastRunning; }

    // The map interaction: a picture of one's own for a centring, the right-click that
    // places the DX station, the hint of a symbol the mouse moves over, the key.
    void MenuCarte0Click();
    void Menucarte180Click();
    void ImageTerre0MouseUp(Qt::MouseButton button, QPoint screen);
    void ImageSymbolMouseMove(MapSymbol symbol);
    void MenuLegendeClick();
    MapKeyWindow* legendWindow() const { return FormHelpMap; }

    // The live web page: the settings window, the picture and page written now, their
    // upload started now, and the minute's change that the next refresh exports.
    void MenuHTMLClick();
    // False when a file could not be written (the user was told; the minute stays due).
    bool SaveMapPage();
    void StartUpload();
    void noteMinuteChanged() { minuteChanged_ = true; }
    bool exportDue() const { return minuteChanged_; }
    WebPageDialog* htmlWindow() const { return FormHTML; }
    web::UploadTask* uploadTask() const { return upload_; }

    // The menu items' commands.
    void MenuTraceClick();
    void MenuNextOrbitMoinsClick();
    void MenuNextOrbitPlusClick();
    void MenuDessinDefaultClick();
    void MenuSoleilClick();
    void MenuSunPlusClick();
    void MenuGrilleClick();
    void MenuRefreshClick(int seconds);
    void MenuZoomClick(int percent);
    void MenuPenClick(int width);
    void MenuLongClick(bool centre180);
    void MenuStayOnTopClick();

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
    void chooseUserMap(bool centre180);
    void showEarthPicture();
    void FormShow();
    void FormActivate();
    void FormHide();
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
    std::optional<web::SubSatellitePoint> pagePosition() const;
    void UploadFinished(bool ok);

    MapHost host_;
    const Clock& clock_;
    MapSettings settings_;
    MapCanvas* canvas_ = nullptr;
    std::unique_ptr<MapScene> scene_;
    bool zoomChanging_ = false;
    QImage userMap0_, userMap180_;
    int fastNext_ = 0;           // the orbit entry the fast motion shows next
    bool fastEnding_ = false;    // the motion has shown the last entry and pauses
    bool minuteChanged_ = false; // a new minute is waiting for its web page

    QMenu* MenuItems = nullptr;
    QAction* MenuTrace = nullptr;
    QAction* MenuNextOrbitMoins = nullptr;
    QAction* MenuNextOrbitPlus = nullptr;
    QAction* MenuDessinDefault = nullptr;
    QAction* MenuSoleil = nullptr;
    QAction* MenuSunPlus = nullptr;
    QAction* MenuGrille = nullptr;
    QMenu* MenuRefresh = nullptr;
    std::array<QAction*, 4> MenuRefreshItems{};
    QMenu* MenuImage = nullptr;
    QAction* MenuCarte0 = nullptr;
    QAction* Menucarte180 = nullptr;
    QAction* MenuStayOnTop = nullptr;
    QMenu* MenuCentre = nullptr;
    QAction* MenuLong0 = nullptr;
    QAction* MenuLong180 = nullptr;
    QMenu* MenuZoom = nullptr;
    std::array<QAction*, 5> MenuZoomItems{};
    QMenu* menuPen = nullptr;
    std::array<QAction*, 4> MenuPenItems{};
    QAction* MenuHTML = nullptr;
    QAction* MenuLegende = nullptr;
    QAction* MenuSaveImage = nullptr;
    QAction* MenuUploadFTP = nullptr;

    QLabel* PanelRouge = nullptr;
    QFrame* PanelNoir = nullptr;
    QLabel* PanelNoirText = nullptr;
    QToolButton* ButtonAllCoverage = nullptr;
    QToolButton* ButtonClearCoverage = nullptr;
    QToolButton* ButtonFast = nullptr;
    QProgressBar* ProgressBarCovGen = nullptr;
    QTimer* TimerSeconde = nullptr;
    QTimer* TimerRefresh = nullptr;
    QTimer* TimerFast = nullptr;
    MapKeyWindow* FormHelpMap = nullptr;
    WebPageDialog* FormHTML = nullptr;
    web::UploadTask* upload_ = nullptr;
};

} // namespace orv::ui
