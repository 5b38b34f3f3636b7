#include "MapWindow.h"

#include "MapKeyWindow.h"
#include "WebPageDialog.h"

#include "ui/common/HintColours.h"
#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"

#include "ui/dialogs/UserMessages.h"

#include "engine/bounded_file.h"
#include "engine/numeric.h"

#include "web/upload_task.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::ui {

namespace {

QAction* radioItem(QMenu* menu, QActionGroup* group, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    group->addAction(item);
    return item;
}

QToolButton* panelButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    return button;
}

constexpr int panelGap = 8;

} // namespace

MapWindow::MapWindow(MapHost host, const Clock& clock, const MapSettings& settings, QWidget* parent)
    : QMainWindow(parent), host_(std::move(host)), clock_(clock), settings_(settings) {
    setObjectName(QStringLiteral("FormMap"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(panelGap);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    canvas_ = new MapCanvas(central);
    layout->addWidget(canvas_);
    setCentralWidget(central);
    scene_ = std::make_unique<MapScene>(*canvas_, settings_, clock_);

    buildMenus();
    buildPanels();
    layout->addWidget(PanelRouge->parentWidget());

    TimerSeconde = new QTimer(this);
    TimerSeconde->setObjectName(QStringLiteral("TimerSeconde"));
    TimerSeconde->setInterval(1000);
    TimerRefresh = new QTimer(this);
    TimerRefresh->setObjectName(QStringLiteral("TimerRefresh"));
    TimerRefresh->setInterval(settings_.refreshSeconds * 1000);
    TimerFast = new QTimer(this);
    TimerFast->setObjectName(QStringLiteral("TimerFast"));
    TimerFast->setInterval(fastStepMs);
    FormHelpMap = new MapKeyWindow(this);
    FormHTML = new WebPageDialog(settings_.web, this);
    upload_ = new web::UploadTask(this);
    for (int k = 0; k < mapSymbolCount; ++k)
        canvas_->symbol(static_cast<MapSymbol>(k))->installEventFilter(this);
    connectControls();
    retranslateUi();

    // A place from the file (another monitor, a hand edit) is brought onto a screen.
    move(
        fitToScreens(QPoint(settings_.windowRect[0], settings_.windowRect[1]), size(), availableScreenAreas())
            .topLeft());
    canvas_->setGridPicture(gridPicture(settings_.centre180));
    if (!loadUserMaps()) {
        showEarthPicture();
        return;
    }
    showEarthPicture();
    canvas_->setGridShown(settings_.gridShown);
    if (settings_.stayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

MapWindow::~MapWindow() = default;

void MapWindow::buildMenus() {
    MenuItems = menuBar()->addMenu(QString());
    MenuItems->setObjectName(QStringLiteral("MenuItems"));
    auto* modes = new QActionGroup(this);
    MenuTrace = radioItem(MenuItems, modes, "MenuTrace");
    MenuNextOrbitMoins = radioItem(MenuItems, modes, "MenuNextOrbitMoins");
    MenuNextOrbitPlus = radioItem(MenuItems, modes, "MenuNextOrbitPlus");
    // Checked whenever neither coverage mode is on; outside the group, so that it does not
    // take the pass-track mode's check mark.
    MenuDessinDefault = MenuItems->addAction(QString());
    MenuDessinDefault->setObjectName(QStringLiteral("MenuDessinDefault"));
    MenuDessinDefault->setCheckable(true);
    MenuDessinDefault->setVisible(false);
    MenuItems->addSeparator();
    MenuSoleil = MenuItems->addAction(QString());
    MenuSoleil->setObjectName(QStringLiteral("MenuSoleil"));
    MenuSoleil->setCheckable(true);
    MenuSunPlus = MenuItems->addAction(QString());
    MenuSunPlus->setObjectName(QStringLiteral("MenuSunPlus"));
    MenuSunPlus->setCheckable(true);
    MenuItems->addSeparator();
    MenuGrille = MenuItems->addAction(QString());
    MenuGrille->setObjectName(QStringLiteral("MenuGrille"));
    MenuGrille->setCheckable(true);

    MenuRefresh = menuBar()->addMenu(QString());
    MenuRefresh->setObjectName(QStringLiteral("MenuRefresh"));
    auto* periods = new QActionGroup(this);
    const char* periodNames[] = {"MenuRefresh10", "MenuRefresh20", "MenuRefresh30", "MenuRefresh60"};
    for (std::size_t k = 0; k < MenuRefreshItems.size(); ++k)
        MenuRefreshItems[k] = radioItem(MenuRefresh, periods, periodNames[k]);

    MenuImage = menuBar()->addMenu(QString());
    MenuImage->setObjectName(QStringLiteral("MenuImage"));
    MenuCarte0 = MenuImage->addAction(QString());
    MenuCarte0->setObjectName(QStringLiteral("MenuCarte0"));
    Menucarte180 = MenuImage->addAction(QString());
    Menucarte180->setObjectName(QStringLiteral("Menucarte180"));
    MenuImage->addSeparator();
    MenuStayOnTop = MenuImage->addAction(QString());
    MenuStayOnTop->setObjectName(QStringLiteral("MenuStayOnTop"));
    MenuStayOnTop->setCheckable(true);
    MenuStayOnTop->setChecked(settings_.stayOnTop);

    MenuCentre = menuBar()->addMenu(QString());
    MenuCentre->setObjectName(QStringLiteral("MenuCentre"));
    auto* centres = new QActionGroup(this);
    MenuLong0 = radioItem(MenuCentre, centres, "MenuLong0");
    MenuLong180 = radioItem(MenuCentre, centres, "MenuLong180");
    (settings_.centre180 ? MenuLong180 : MenuLong0)->setChecked(true);

    MenuZoom = menuBar()->addMenu(QString());
    MenuZoom->setObjectName(QStringLiteral("MenuZoom"));
    auto* zooms = new QActionGroup(this);
    const char* zoomNames[] = {"MenuZoom100", "menuZoom125", "menuzoom150", "menuzoom175", "menuzoom200"};
    for (std::size_t k = 0; k < MenuZoomItems.size(); ++k)
        MenuZoomItems[k] = radioItem(MenuZoom, zooms, zoomNames[k]);

    menuPen = menuBar()->addMenu(QString());
    menuPen->setObjectName(QStringLiteral("menuPen"));
    auto* pens = new QActionGroup(this);
    const char* penNames[] = {"menupen2", "menupen3", "menupen4", "menupen5"};
    for (std::size_t k = 0; k < MenuPenItems.size(); ++k)
        MenuPenItems[k] = radioItem(menuPen, pens, penNames[k]);

    MenuHTML = menuBar()->addAction(QString());
    MenuHTML->setObjectName(QStringLiteral("MenuHTML"));
    // The web page's two actions, run every minute and by the settings window's tests.
    MenuSaveImage = new QAction(this);
    MenuSaveImage->setObjectName(QStringLiteral("MenuSaveImage"));
    MenuUploadFTP = new QAction(this);
    MenuUploadFTP->setObjectName(QStringLiteral("MenuUploadFTP"));
    MenuLegende = menuBar()->addAction(QString());
    MenuLegende->setObjectName(QStringLiteral("MenuLegende"));
}

void MapWindow::buildPanels() {
    auto* row = new QWidget(centralWidget());
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    PanelRouge = new QLabel(row);
    PanelRouge->setObjectName(QStringLiteral("PanelRouge"));
    PanelRouge->setFrameShape(QFrame::Panel);
    PanelRouge->setFrameShadow(QFrame::Sunken);
    QFont bold = PanelRouge->font();
    bold.setBold(true);
    PanelRouge->setFont(bold);
    rowLayout->addWidget(PanelRouge, 1);

    PanelNoir = new QFrame(row);
    PanelNoir->setObjectName(QStringLiteral("PanelNoir"));
    PanelNoir->setFrameShape(QFrame::Panel);
    PanelNoir->setFrameShadow(QFrame::Sunken);
    auto* noirLayout = new QHBoxLayout(PanelNoir);
    noirLayout->setContentsMargins(2, 0, 2, 0);
    PanelNoirText = new QLabel(PanelNoir);
    PanelNoirText->setObjectName(QStringLiteral("PanelNoirText"));
    PanelNoirText->setFont(bold);
    noirLayout->addWidget(PanelNoirText, 1);
    ButtonAllCoverage = panelButton(PanelNoir, "ButtonAllCoverage", ">>");
    ButtonClearCoverage = panelButton(PanelNoir, "ButtonClearCoverage", "<<");
    ButtonClearCoverage->setEnabled(false);
    ButtonFast = panelButton(PanelNoir, "ButtonFast", "=>");
    ButtonFast->setCheckable(true);
    ButtonFast->setEnabled(false);
    for (QToolButton* button : {ButtonAllCoverage, ButtonClearCoverage, ButtonFast})
        noirLayout->addWidget(button);
    rowLayout->addWidget(PanelNoir, 1);

    ProgressBarCovGen = new QProgressBar(PanelNoir);
    ProgressBarCovGen->setObjectName(QStringLiteral("ProgressBarCovGen"));
    ProgressBarCovGen->setRange(0, 100);
    ProgressBarCovGen->hide();
}

void MapWindow::connectControls() {
    connect(MenuTrace, &QAction::triggered, this, &MapWindow::MenuTraceClick);
    connect(MenuNextOrbitMoins, &QAction::triggered, this, &MapWindow::MenuNextOrbitMoinsClick);
    connect(MenuNextOrbitPlus, &QAction::triggered, this, &MapWindow::MenuNextOrbitPlusClick);
    connect(MenuDessinDefault, &QAction::triggered, this, &MapWindow::MenuDessinDefaultClick);
    connect(MenuSoleil, &QAction::triggered, this, &MapWindow::MenuSoleilClick);
    connect(MenuSunPlus, &QAction::triggered, this, &MapWindow::MenuSunPlusClick);
    connect(MenuGrille, &QAction::triggered, this, &MapWindow::MenuGrilleClick);
    for (std::size_t k = 0; k < MenuRefreshItems.size(); ++k)
        connect(MenuRefreshItems[k], &QAction::triggered, this,
                [this, k] { MenuRefreshClick(mapRefreshSteps[k]); });
    connect(MenuCarte0, &QAction::triggered, this, &MapWindow::MenuCarte0Click);
    connect(Menucarte180, &QAction::triggered, this, &MapWindow::Menucarte180Click);
    connect(MenuStayOnTop, &QAction::triggered, this, &MapWindow::MenuStayOnTopClick);
    connect(MenuLegende, &QAction::triggered, this, &MapWindow::MenuLegendeClick);
    connect(MenuHTML, &QAction::triggered, this, &MapWindow::MenuHTMLClick);
    connect(MenuSaveImage, &QAction::triggered, this, &MapWindow::SaveMapPage);
    connect(MenuUploadFTP, &QAction::triggered, this, &MapWindow::StartUpload);
    connect(FormHTML, &WebPageDialog::testHtmlRequested, MenuSaveImage, &QAction::trigger);
    connect(FormHTML, &WebPageDialog::testUploadRequested, MenuUploadFTP, &QAction::trigger);
    connect(upload_, &web::UploadTask::uploadStarted, this,
            [this] { FormHTML->showUploadStatus(WebPageDialog::UploadStatus::Running); });
    connect(upload_, &web::UploadTask::uploadFinished, this, &MapWindow::UploadFinished);
    connect(MenuLong0, &QAction::triggered, this, [this] { MenuLongClick(false); });
    connect(MenuLong180, &QAction::triggered, this, [this] { MenuLongClick(true); });
    for (std::size_t k = 0; k < MenuZoomItems.size(); ++k)
        connect(MenuZoomItems[k], &QAction::triggered, this, [this, k] { MenuZoomClick(mapZoomSteps[k]); });
    for (std::size_t k = 0; k < MenuPenItems.size(); ++k)
        connect(MenuPenItems[k], &QAction::triggered, this,
                [this, k] { MenuPenClick(static_cast<int>(k) + 2); });
    connect(ButtonAllCoverage, &QToolButton::clicked, this, &MapWindow::ButtonAllCoverageClick);
    connect(ButtonClearCoverage, &QToolButton::clicked, this, &MapWindow::ButtonClearCoverageClick);
    connect(ButtonFast, &QToolButton::clicked, this, &MapWindow::ButtonFastClick);
    connect(TimerSeconde, &QTimer::timeout, this, &MapWindow::TimerSecondeTimer);
    connect(TimerRefresh, &QTimer::timeout, this, &MapWindow::TimerRefreshTimer);
    connect(TimerFast, &QTimer::timeout, this, &MapWindow::TimerFastTimer);
    connect(canvas_, &MapCanvas::mouseReleased, this, &MapWindow::ImageTerre0MouseUp);

    scene_->onRefreshWanted = [this] {
        if (!TimerRefresh->isActive()) TimerRefresh->start();
    };
    scene_->onProgress = [this](int percent) {
        if (percent < 0) {
            ProgressBarCovGen->hide();
            return;
        }
        ProgressBarCovGen->setGeometry(PanelNoir->rect());
        ProgressBarCovGen->setValue(percent);
        ProgressBarCovGen->show();
    };
    scene_->onCircleFailed = [] { beep(); };
}

void MapWindow::retranslateUi() {
    MenuItems->setTitle(tr("Sho&w"));
    MenuTrace->setText(tr("Visibility pass + Footprint during visibilty (current or next if not visible)"));
    MenuNextOrbitMoins->setText(tr("Current coverage only"));
    MenuNextOrbitPlus->setText(tr("Current coverage and next visibilty pass if not currently visible"));
    MenuSoleil->setText(tr("Sun"));
    MenuSunPlus->setText(tr("Sun + darkness"));
    MenuGrille->setText(tr("Grid"));
    MenuRefresh->setTitle(tr("&Refresh"));
    for (std::size_t k = 0; k < MenuRefreshItems.size(); ++k)
        MenuRefreshItems[k]->setText(tr("every %1 s").arg(mapRefreshSteps[k]));
    MenuImage->setTitle(tr("&My Map"));
    // Each item names its picture; its hint names what choosing "original.bmp" restores.
    const auto named = [](const std::string& name) {
        return QStringLiteral(" [") + QString::fromLocal8Bit(name.c_str()) + QStringLiteral("]");
    };
    const auto hint = [](const std::string& name) {
        return name.empty() ? QStringLiteral("original.bmp") : QString::fromLocal8Bit(name.c_str());
    };
    MenuCarte0->setText(tr("If centered on longitude 0") + named(settings_.userMap0));
    Menucarte180->setText(tr("If centered on longitude 180") + named(settings_.userMap180));
    MenuCarte0->setToolTip(asWritten(hint(settings_.userMap0)));
    Menucarte180->setToolTip(asWritten(hint(settings_.userMap180)));
    MenuStayOnTop->setText(tr("Stay on top"));
    MenuCentre->setTitle(tr("&Center on"));
    MenuLong0->setText(tr("Longitude 0°"));
    MenuLong180->setText(tr("Longitude 180°"));
    MenuZoom->setTitle(tr("Zoom"));
    for (std::size_t k = 0; k < MenuZoomItems.size(); ++k)
        MenuZoomItems[k]->setText(QStringLiteral("%1%").arg(mapZoomSteps[k]));
    menuPen->setTitle(tr("Pen"));
    for (std::size_t k = 0; k < MenuPenItems.size(); ++k)
        MenuPenItems[k]->setText(QString::number(k + 2));
    MenuHTML->setText(tr("HTML"));
    MenuLegende->setText(tr("?"));
    ButtonAllCoverage->setToolTip(tr("To see full coverage"));
    ButtonClearCoverage->setToolTip(tr("To Clear full coverage"));
    ButtonFast->setToolTip(tr("Fast motion until next visibility"));
    setWindowTitle(tr("ORVANTIS MAP") + QStringLiteral(" [") +
                   QString::fromLatin1(scene_->feed().satName.c_str()) + QStringLiteral("]"));
}

void MapWindow::showEarthPicture() {
    const QImage& user = settings_.centre180 ? userMap180_ : userMap0_;
    canvas_->setEarthPicture(user.isNull() ? builtInEarthPicture(settings_.centre180) : user);
}

bool MapWindow::refreshRunning() const {
    return TimerRefresh->isActive();
}

MapSettings MapWindow::settingsNow() const {
    MapSettings now = settings_;
    if (isVisible()) now.windowRect = {x(), y(), width(), height()};
    return now;
}

void MapWindow::readFeed() {
    if (host_.feed) scene_->setFeed(host_.feed());
}

void MapWindow::showPanels() {
    const MapState& state = scene_->state();
    PanelRouge->setText(state.panelRouge);
    PanelRouge->setStyleSheet(state.panelRougeFuchsia ? QStringLiteral("color: #ff00ff")
                                                      : QStringLiteral("color: #ff0000"));
    PanelNoirText->setText(state.panelNoir);
}

void MapWindow::startRefresh() {
    if (!TimerRefresh->isActive()) TimerRefresh->start();
}

void MapWindow::releaseFast() {
    ButtonFast->setChecked(false);
    scene_->state().fastRunning = false;
    TimerFast->stop();
    fastEnding_ = false;
}

// --- window life ---------------------------------------------------------------

bool MapWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return handled;
}

void MapWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    FormShow();
}

void MapWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (!event->spontaneous()) FormHide();
}

void MapWindow::closeEvent(QCloseEvent* event) {
    settings_.windowRect = {x(), y(), width(), height()};
    QMainWindow::closeEvent(event);
}

void MapWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MapWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
}

void MapWindow::FormShow() {
    MenuGrille->setChecked(settings_.gridShown);
    MenuSoleil->setChecked(settings_.sunShown && !settings_.darknessShown);
    MenuSunPlus->setChecked(settings_.sunShown && settings_.darknessShown);
    checkModeItems();
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(settings_.passTrackMode());
    readFeed();
    ButtonFast->setEnabled(!scene_->feed().visibleNow && settings_.coveragePlusMode());
    if (!zoomChanging_) {
        for (std::size_t k = 0; k < mapZoomSteps.size(); ++k)
            if (mapZoomSteps[k] == settings_.zoomPercent) MenuZoomItems[k]->setChecked(true);
        SetZoom(settings_.zoomPercent);
    }
    ButtonClearCoverage->setEnabled(false);
    ButtonAllCoverage->setEnabled(true);
}

void MapWindow::FormActivate() {
    MenuRefreshClick(settings_.refreshSeconds);
    for (std::size_t k = 0; k < MenuPenItems.size(); ++k)
        MenuPenItems[k]->setChecked(settings_.penWidth == static_cast<int>(k) + 2);
    MapState& state = scene_->state();
    if (!state.currentDrawn && !state.futureDrawn) init();
    const bool coverageMode = settings_.coverageOnlyMode() || settings_.coveragePlusMode();
    if (coverageMode && !scene_->feed().visibleNow) reapplyCoverageMode();
    if (coverageMode && scene_->feed().visibleNow) {
        if (host_.recomputeNextOrbit) host_.recomputeNextOrbit();
        readFeed();
        scene_->drawTrack();
        scene_->drawOrbit();
        MenuTrace->setChecked(false);
        state.trackWanted = true;
    }
    if (settings_.sunShown && !canvas_->symbolShown(MapSymbol::Sun)) scene_->drawSun();
    if (settings_.centre180) MenuLongClick(true);
    retranslateUi();
    showPanels();
}

void MapWindow::FormHide() {
    TimerSeconde->stop();
    TimerRefresh->stop();
    MapState& state = scene_->state();
    state.currentDrawn = state.futureDrawn = state.fullCoverageShown = state.orbitCoverageDrawn = false;
    ButtonClearCoverage->setEnabled(false);
    for (int k = 0; k < mapOverlayCount; ++k)
        canvas_->setOverlayShown(static_cast<MapOverlay>(k), false);
    for (int k = 0; k < mapSymbolCount; ++k)
        canvas_->setSymbolShown(static_cast<MapSymbol>(k), false);
    releaseFast();
    FormHelpMap->hide();
    FormHTML->hide();
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(true);
    if (host_.hidden) host_.hidden();
}

// --- init, supervision and refresh ------------------------------------------------

void MapWindow::init() {
    releaseFast();
    TimerSeconde->stop();
    TimerRefresh->stop();
    readFeed();
    const MapFeed& feed = scene_->feed();
    MapState& state = scene_->state();
    state.aosAtInit = feed.aosUtc();
    state.nameAtInit = feed.satName;
    state.visibleAtInit = feed.visibleNow;
    state.dxLatAtInit = feed.dxLatText;
    state.dxLonAtInit = feed.dxLonText;
    ButtonFast->setEnabled(!feed.visibleNow && settings_.coveragePlusMode());
    state.futureEclipse = feed.futureEclipsed;
    state.sunlit = !state.futureEclipse;
    canvas_->setGridPicture(gridPicture(settings_.centre180));
    retranslateUi();

    scene_->placeFromFeed();
    scene_->drawStation();
    scene_->clearSatellite();
    if (host_.consumeClickedLine) host_.consumeClickedLine();
    scene_->clearNextRise();
    scene_->drawDxStation();
    showPanels();
    TimerSeconde->start();
    TimerRefresh->start();
}

void MapWindow::drawTrackIfWanted() {
    const MapState& state = scene_->state();
    if ((state.trackWanted || settings_.coveragePlusMode()) && !settings_.coverageOnlyMode())
        scene_->drawTrack();
}

void MapWindow::drawCurrentOrFuture() {
    if (scene_->feed().visibleNow)
        scene_->drawSatellite();
    else
        scene_->drawNextRise();
}

void MapWindow::recomputeFullCoverageIfShown() {
    if (scene_->state().fullCoverageShown) scene_->drawAllFootprints();
}

void MapWindow::hideFullCoverage() {
    canvas_->setOverlayShown(MapOverlay::FullCoverage, false);
    scene_->state().fullCoverageShown = false;
    ButtonAllCoverage->setEnabled(true);
    ButtonClearCoverage->setEnabled(false);
}

void MapWindow::TimerSecondeTimer() {
    TimerSeconde->stop();
    readFeed();
    const MapFeed& feed = scene_->feed();
    MapState& state = scene_->state();
    ButtonFast->setEnabled(!feed.visibleNow && settings_.coveragePlusMode());

    const bool unchanged = feed.satName == state.nameAtInit && feed.dxLatText == state.dxLatAtInit &&
                           feed.dxLonText == state.dxLonAtInit && feed.visibleNow == state.visibleAtInit &&
                           feed.aosUtc() == state.aosAtInit && feed.clickedLine == -1;
    if (unchanged) {
        if (state.currentDrawn || state.futureDrawn) {
            if (feed.visibleNow) scene_->writeVisiblePanel();
        } else {
            ButtonClearCoverage->setEnabled(state.fullCoverageShown);
            if (state.trackWanted && !settings_.coverageOnlyMode()) scene_->drawTrack();
            if (feed.visibleNow)
                scene_->drawSatellite();
            else if (!settings_.coverageOnlyMode())
                scene_->drawNextRise();
        }
    } else {
        state.orbitIndex = 0;
        if (feed.clickedLine >= 0) {
            hideFullCoverage();
            scene_->placeFuture();
            scene_->drawNextRise();
            if (feed.visibleNow) ButtonClearCoverage->setEnabled(true);
            if (host_.consumeClickedLine) host_.consumeClickedLine();
            activateWindow();
        } else if (feed.visibleNow == state.visibleAtInit) {
            // Another satellite, pass or DX station.
            const bool fullShown = state.fullCoverageShown;
            scene_->clearSatellite();
            scene_->clearNextRise();
            init();
            drawTrackIfWanted();
            drawCurrentOrFuture();
            reapplyCoverageMode();
            if (fullShown) scene_->drawAllFootprints();
        } else if (feed.visibleNow) {
            // The pass has begun.
            scene_->state().panelRouge.clear();
            scene_->clearSatelliteOrbit();
            scene_->clearNextRise();
            init();
            reapplyCoverageMode();
            drawTrackIfWanted();
            scene_->drawSatellite();
            if (state.fullCoverageShown) state.panelNoir = tr(" Black: Full coverage");
        } else {
            // The pass has ended.
            const bool fullShown = state.fullCoverageShown;
            scene_->clearSatellite();
            scene_->clearNextRise();
            canvas_->update();
            init();
            reapplyCoverageMode();
            drawTrackIfWanted();
            if (!settings_.coverageOnlyMode()) scene_->drawNextRise();
            if (fullShown) scene_->drawAllFootprints();
        }
    }
    showPanels();
    if (isVisible()) TimerSeconde->start();
}

void MapWindow::TimerRefreshTimer() {
    TimerRefresh->stop();
    readFeed();
    MapState& state = scene_->state();
    const int period = settings_.refreshSeconds * 1000;
    const bool sunShown = canvas_->symbolShown(MapSymbol::Sun);
    if (sunShown) state.sunCounterMs += period;
    if (state.orbitCoverageDrawn) state.orbitCounterMs += period;

    if (scene_->feed().visibleNow) {
        scene_->rereadCurrent();
        if (sunShown && state.sunCounterMs > 119999) scene_->drawSun();
        scene_->testSunlitNow();
        scene_->drawSatellite();
    } else {
        if (!sunShown && !state.orbitCoverageDrawn) return;
        if (state.orbitCounterMs > 59999 || state.sunCounterMs > 119999) {
            if (sunShown && state.sunCounterMs > 119999) scene_->drawSun();
            if ((settings_.coverageOnlyMode() || settings_.coveragePlusMode()) && !state.fastRunning) {
                scene_->drawSatelliteOrbit(false);
                scene_->drawOrbit();
            }
        }
    }
    exportMinute();
    showPanels();
    TimerRefresh->start();
}

// --- display modes ---------------------------------------------------------------

void MapWindow::checkModeItems() {
    MenuTrace->setChecked(settings_.passTrackMode());
    MenuNextOrbitMoins->setChecked(settings_.coverageOnlyMode());
    MenuNextOrbitPlus->setChecked(settings_.coveragePlusMode());
    MenuDessinDefault->setChecked(settings_.passTrackMode());
}

void MapWindow::applyPassTrackMode() {
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(true);
    settings_.mode = data::TraceMode::Trace;
    checkModeItems();
    MapState& state = scene_->state();
    scene_->drawTrack();
    if (scene_->feed().visibleNow) {
        canvas_->setOverlayShown(MapOverlay::OrbitDots, false);
    } else {
        canvas_->setOverlayShown(MapOverlay::FutureCoverage, true);
        canvas_->setOverlayShown(MapOverlay::PassTrack, true);
        scene_->clearSatelliteOrbit();
        canvas_->setOverlayShown(MapOverlay::OrbitDots, false);
        canvas_->setOverlayShown(MapOverlay::CurrentCoverage, false);
        state.orbitCoverageDrawn = false;
        state.orbitIndex = 0;
        recomputeFullCoverageIfShown();
        state.panelRouge.clear();
        ButtonFast->setEnabled(false);
        releaseFast();
        scene_->drawNextRise();
    }
    showPanels();
}

void MapWindow::applyCoverageMode(bool plus) {
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(false);
    if (host_.laterPassShown && host_.laterPassShown() && host_.backToFirstPass) host_.backToFirstPass();
    settings_.mode = plus ? data::TraceMode::TracePlus : data::TraceMode::TraceMinus;
    checkModeItems();
    MapState& state = scene_->state();
    canvas_->setOverlayShown(MapOverlay::FutureCoverage, false);
    state.orbitIndex = 0;
    if (host_.recomputeNextOrbit) host_.recomputeNextOrbit();
    readFeed();
    scene_->drawTrack();
    scene_->drawSatelliteOrbit(true);
    scene_->drawOrbit();
    state.trackWanted = true;
    ButtonFast->setEnabled(false);
    const bool visible = scene_->feed().visibleNow;
    if (!visible && !plus) scene_->clearNextRise();
    if (!visible && plus) {
        const bool eclipse = state.futureEclipse;
        canvas_->setSymbolShown(eclipse ? MapSymbol::SatEclipseFutur : MapSymbol::SatFutur,
                                state.futureDrawn);
        canvas_->setOverlayShown(MapOverlay::CurrentCoverage, true);
        canvas_->setOverlayShown(MapOverlay::FutureCoverage, true);
        ButtonFast->setEnabled(true);
        state.panelNoir = tr(" Black: Next visibility pass on ") + QStringLiteral(" ") +
                          QString::fromLatin1(scene_->feed().futureText.c_str());
    }
    showPanels();
}

void MapWindow::reapplyCoverageMode() {
    if (settings_.coveragePlusMode())
        applyCoverageMode(true);
    else if (settings_.coverageOnlyMode())
        applyCoverageMode(false);
}

void MapWindow::MenuTraceClick() {
    if (settings_.passTrackMode()) return;
    applyPassTrackMode();
}

void MapWindow::MenuNextOrbitMoinsClick() {
    if (settings_.coverageOnlyMode()) return;
    applyCoverageMode(false);
}

void MapWindow::MenuNextOrbitPlusClick() {
    if (settings_.coveragePlusMode()) return;
    applyCoverageMode(true);
}

void MapWindow::MenuDessinDefaultClick() {
    if (settings_.coverageOnlyMode()) applyCoverageMode(false);
    checkModeItems();
}

// --- Sun, grid, refresh, pen, centring, zoom ----------------------------------------

void MapWindow::MenuSoleilClick() {
    if (settings_.sunShown) {
        scene_->hideSun();
        settings_.sunShown = settings_.darknessShown = false;
        MenuSoleil->setChecked(false);
        MenuSunPlus->setChecked(false);
        return;
    }
    MenuSoleil->setChecked(!settings_.darknessShown);
    scene_->drawSun();
}

void MapWindow::MenuSunPlusClick() {
    settings_.darknessShown = !settings_.darknessShown;
    settings_.sunShown = false;
    MenuSoleilClick();
    MenuSunPlus->setChecked(settings_.darknessShown);
    MenuSoleil->setChecked(!settings_.darknessShown);
}

void MapWindow::MenuGrilleClick() {
    settings_.gridShown = !settings_.gridShown;
    canvas_->setGridShown(settings_.gridShown);
    MenuGrille->setChecked(settings_.gridShown);
}

void MapWindow::MenuRefreshClick(int seconds) {
    for (std::size_t k = 0; k < mapRefreshSteps.size(); ++k)
        if (mapRefreshSteps[k] == seconds) MenuRefreshItems[k]->setChecked(true);
    settings_.refreshSeconds = seconds;
    TimerRefresh->setInterval(seconds * 1000);
    TimerRefresh->start();
}

void MapWindow::MenuPenClick(int width) {
    MenuPenItems[static_cast<std::size_t>(width - 2)]->setChecked(true);
    settings_.penWidth = width;
    Redessiner();
}

void MapWindow::MenuStayOnTopClick() {
    settings_.stayOnTop = MenuStayOnTop->isChecked();
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, settings_.stayOnTop);
    if (visible) show();
}

void MapWindow::Redessiner() {
    MapState& state = scene_->state();
    scene_->drawStation();
    state.orbitIndex = 0;
    if (canvas_->symbolShown(MapSymbol::DX)) scene_->drawDxStation();
    if (canvas_->symbolShown(MapSymbol::Sat) || canvas_->symbolShown(MapSymbol::SatEclipse))
        scene_->drawSatellite();
    if (canvas_->symbolShown(MapSymbol::SatFutur) || canvas_->symbolShown(MapSymbol::SatEclipseFutur))
        scene_->drawNextRise();
    if (canvas_->symbolShown(MapSymbol::Sun)) scene_->drawSun();
    // The pass-track mode keeps trackWanted: the supervision still draws the track of a
    // satellite chosen later.
    if (settings_.passTrackMode()) {
        applyPassTrackMode();
    } else {
        reapplyCoverageMode();
    }
    recomputeFullCoverageIfShown();
    showPanels();
}

void MapWindow::MenuLongClick(bool centre180) {
    settings_.centre180 = centre180;
    (centre180 ? MenuLong180 : MenuLong0)->setChecked(true);
    showEarthPicture();
    canvas_->setGridPicture(gridPicture(centre180));
    canvas_->setGridShown(settings_.gridShown);
    Redessiner();
}

void MapWindow::SetZoom(int percent) {
    const long double z = percent / 100.0L;
    canvas_->setMapSize(QSize(static_cast<int>(roundToInt(baseMapWidth * z)),
                              static_cast<int>(roundToInt(baseMapHeight * z))));
    scene_->placeFromFeed();
}

void MapWindow::MenuZoomClick(int percent) {
    settings_.zoomPercent = percent;
    zoomChanging_ = true;
    SetZoom(percent);
    FormShow();
    init();
    if (settings_.sunShown) scene_->drawSun();
    reapplyCoverageMode();
    zoomChanging_ = false;
    showPanels();
    // A layout only ever grows its window: a smaller map takes the window down with it.
    centralWidget()->layout()->activate();
    layout()->activate();
    resize(sizeHint());
}

} // namespace orv::ui
