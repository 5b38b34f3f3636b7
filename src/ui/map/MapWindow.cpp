/*
 * The map window: it builds its menus, status panels and three timers, then drives a MapScene that
 * draws on a MapCanvas. Each second, followMainWindow reads the feed and asks mapChange what has
 * changed, setting up again on a new target, pass or clicked line. A separate refresh timer
 * redraws the sun, satellite and orbit, then writes and may upload the web page once per due
 * minute. Showing the window restores menu checks, activating it sets up the drawing, and hiding
 * it clears every overlay and symbol. settings_ holds the user's choices, and scene_->state()
 * holds what is drawn between ticks.
 */
#include "MapWindow.h"

#include "MapKeyWindow.h"
#include "MapPageUpload.h"
#include "MapRedrawModel.h"
#include "MapWindowNames.h"
#include "WebPageDialog.h"

#include "ui/common/HintColours.h"
#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"

#include "ui/dialogs/UserMessages.h"

#include "engine/bounded_file.h"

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
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::ui {

namespace {

namespace names = mapWindowNames;

// Adds a checkable item with an empty caption to the menu and to the group, which is exclusive by
// default in Qt. Every caption is set later in retranslateUi.
QAction* radioItem(QMenu* menu, QActionGroup* group, const char* name) {
    QAction* item = menu->addAction(QString());
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    group->addAction(item);
    return item;
}

// These captions are fixed symbols and are not translated. Their tooltips come from retranslateUi.
QToolButton* panelButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromLatin1(caption));
    return button;
}

// Vertical space between the canvas and the row of panels below it.
constexpr int panelGap = 8;

} // namespace

// canvas_ must exist before scene_, which is built on it. buildMenus and buildPanels must run
// before connectControls and retranslateUi, since both of these use the pointers that the two
// build methods create.
MapWindow::MapWindow(MapHost host, const Clock& clock, const MapSettings& settings, QWidget* parent)
    : QMainWindow(parent), host_(std::move(host)), clock_(clock), settings_(settings),
      pageExport_(host_.dataDirectory) {
    setObjectName(QString::fromLatin1(names::window));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(panelGap);
    // The window cannot be resized by hand. Its size follows the layout, so it changes with the
    // canvas, for example on a new zoom.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    canvas_ = new MapCanvas(central);
    layout->addWidget(canvas_);
    setCentralWidget(central);
    // scene_ is given *canvas_ together with settings_ and clock_, so those members are needed at
    // this point.
    scene_ = std::make_unique<MapScene>(*canvas_, settings_, clock_);

    buildMenus();
    buildPanels();
    // The panel row made in buildPanels is the parent of satellitePanel_. Adding that parent puts
    // the whole row below the canvas.
    layout->addWidget(satellitePanel_->parentWidget());

    secondTimer_ = new QTimer(this);
    secondTimer_->setObjectName(QString::fromLatin1(names::secondTimer));
    secondTimer_->setInterval(1000);
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QString::fromLatin1(names::refreshTimer));
    // The stored period is in seconds. For example, 20 gives an interval of 20000 ms.
    refreshTimer_->setInterval(settings_.refreshSeconds * 1000);
    fastTimer_ = new QTimer(this);
    fastTimer_->setObjectName(QString::fromLatin1(names::fastTimer));
    fastTimer_->setInterval(fastStepMs);
    keyWindow_ = new MapKeyWindow(this);
    webPageDialog_ = new WebPageDialog(settings_.web, this);
    upload_ = new MapPageUpload(this);
    // Routes the events of every map symbol through this window's event filter.
    for (int k = 0; k < mapSymbolCount; ++k)
        canvas_->symbol(static_cast<MapSymbol>(k))->installEventFilter(this);
    connectControls();
    retranslateUi();

    // A place from the file (another monitor, a hand edit) is brought onto a screen.
    move(
        fitToScreens(QPoint(settings_.windowRect[0], settings_.windowRect[1]), size(), availableScreenAreas())
            .topLeft());
    // The grid picture depends on the centring, so it is set before the earth picture and set
    // again by setUp.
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
    showMenu_ = menuBar()->addMenu(QString());
    showMenu_->setObjectName(QString::fromLatin1(names::showMenu));
    // One exclusive group for the three drawing modes, so exactly one of them carries a check
    // mark.
    auto* modes = new QActionGroup(this);
    passTrackItem_ = radioItem(showMenu_, modes, names::passTrackItem);
    coverageOnlyItem_ = radioItem(showMenu_, modes, names::coverageOnlyItem);
    coveragePlusItem_ = radioItem(showMenu_, modes, names::coveragePlusItem);
    // Checked whenever neither coverage mode is on; outside the group, so that it does not
    // take the pass-track mode's check mark.
    defaultDrawingItem_ = showMenu_->addAction(QString());
    defaultDrawingItem_->setObjectName(QString::fromLatin1(names::defaultDrawingItem));
    defaultDrawingItem_->setCheckable(true);
    // Hidden from the menu. It only holds a check state, and it can still be triggered from code.
    defaultDrawingItem_->setVisible(false);
    showMenu_->addSeparator();
    sunItem_ = showMenu_->addAction(QString());
    sunItem_->setObjectName(QString::fromLatin1(names::sunItem));
    sunItem_->setCheckable(true);
    darknessItem_ = showMenu_->addAction(QString());
    darknessItem_->setObjectName(QString::fromLatin1(names::darknessItem));
    darknessItem_->setCheckable(true);
    showMenu_->addSeparator();
    gridItem_ = showMenu_->addAction(QString());
    gridItem_->setObjectName(QString::fromLatin1(names::gridItem));
    gridItem_->setCheckable(true);

    refreshMenu_ = menuBar()->addMenu(QString());
    refreshMenu_->setObjectName(QString::fromLatin1(names::refreshMenu));
    auto* periods = new QActionGroup(this);
    // Item k stands for mapRefreshSteps[k], both here and in connectControls and retranslateUi.
    // names::refreshItems must keep that same order.
    for (std::size_t k = 0; k < refreshItems_.size(); ++k)
        refreshItems_[k] = radioItem(refreshMenu_, periods, names::refreshItems[k]);

    userMapMenu_ = menuBar()->addMenu(QString());
    userMapMenu_->setObjectName(QString::fromLatin1(names::userMapMenu));
    userMap0Item_ = userMapMenu_->addAction(QString());
    userMap0Item_->setObjectName(QString::fromLatin1(names::userMap0Item));
    userMap180Item_ = userMapMenu_->addAction(QString());
    userMap180Item_->setObjectName(QString::fromLatin1(names::userMap180Item));
    userMapMenu_->addSeparator();
    stayOnTopItem_ = userMapMenu_->addAction(QString());
    stayOnTopItem_->setObjectName(QString::fromLatin1(names::stayOnTopItem));
    stayOnTopItem_->setCheckable(true);
    stayOnTopItem_->setChecked(settings_.stayOnTop);

    centreMenu_ = menuBar()->addMenu(QString());
    centreMenu_->setObjectName(QString::fromLatin1(names::centreMenu));
    auto* centres = new QActionGroup(this);
    centre0Item_ = radioItem(centreMenu_, centres, names::centre0Item);
    centre180Item_ = radioItem(centreMenu_, centres, names::centre180Item);
    (settings_.centre180 ? centre180Item_ : centre0Item_)->setChecked(true);

    zoomMenu_ = menuBar()->addMenu(QString());
    zoomMenu_->setObjectName(QString::fromLatin1(names::zoomMenu));
    auto* zooms = new QActionGroup(this);
    for (std::size_t k = 0; k < zoomItems_.size(); ++k)
        zoomItems_[k] = radioItem(zoomMenu_, zooms, names::zoomItems[k]);

    penMenu_ = menuBar()->addMenu(QString());
    penMenu_->setObjectName(QString::fromLatin1(names::penMenu));
    auto* pens = new QActionGroup(this);
    // Pen item k stands for width k + 2, so item 0 is width 2 and item 3 is width 5.
    for (std::size_t k = 0; k < penItems_.size(); ++k)
        penItems_[k] = radioItem(penMenu_, pens, names::penItems[k]);

    webPageItem_ = menuBar()->addAction(QString());
    webPageItem_->setObjectName(QString::fromLatin1(names::webPageItem));
    // The web page's two actions, run every minute and by the settings window's tests.
    writePageAction_ = new QAction(this);
    writePageAction_->setObjectName(QString::fromLatin1(names::writePageAction));
    uploadPageAction_ = new QAction(this);
    uploadPageAction_->setObjectName(QString::fromLatin1(names::uploadPageAction));
    keyItem_ = menuBar()->addAction(QString());
    keyItem_->setObjectName(QString::fromLatin1(names::keyItem));
}

void MapWindow::buildPanels() {
    // The row is parented to the central widget but added to its layout only by the constructor,
    // through satellitePanel_->parentWidget().
    auto* row = new QWidget(centralWidget());
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    satellitePanel_ = new QLabel(row);
    satellitePanel_->setObjectName(QString::fromLatin1(names::satellitePanel));
    satellitePanel_->setFrameShape(QFrame::Panel);
    satellitePanel_->setFrameShadow(QFrame::Sunken);
    // The same bold font is reused below for the coverage text.
    QFont bold = satellitePanel_->font();
    bold.setBold(true);
    satellitePanel_->setFont(bold);
    // Both panels have a stretch of 1, so they share the row's width equally.
    rowLayout->addWidget(satellitePanel_, 1);

    coveragePanel_ = new QFrame(row);
    coveragePanel_->setObjectName(QString::fromLatin1(names::coveragePanel));
    coveragePanel_->setFrameShape(QFrame::Panel);
    coveragePanel_->setFrameShadow(QFrame::Sunken);
    auto* noirLayout = new QHBoxLayout(coveragePanel_);
    noirLayout->setContentsMargins(2, 0, 2, 0);
    coveragePanelText_ = new QLabel(coveragePanel_);
    coveragePanelText_->setObjectName(QString::fromLatin1(names::coveragePanelText));
    coveragePanelText_->setFont(bold);
    noirLayout->addWidget(coveragePanelText_, 1);
    fullCoverageButton_ = panelButton(coveragePanel_, names::fullCoverageButton, ">>");
    clearCoverageButton_ = panelButton(coveragePanel_, names::clearCoverageButton, "<<");
    // Both buttons start disabled. The clear button is enabled once full coverage is drawn. The
    // fast-motion button is enabled in coverage-plus mode while no pass is visible.
    clearCoverageButton_->setEnabled(false);
    fastMotionButton_ = panelButton(coveragePanel_, names::fastMotionButton, "=>");
    fastMotionButton_->setCheckable(true);
    fastMotionButton_->setEnabled(false);
    for (QToolButton* button : {fullCoverageButton_, clearCoverageButton_, fastMotionButton_})
        noirLayout->addWidget(button);
    rowLayout->addWidget(coveragePanel_, 1);

    // The progress bar is a child of the coverage panel but is kept out of its layout. onProgress
    // can therefore lay it over the panel's whole area, covering the text and buttons while it
    // runs.
    coverageProgress_ = new QProgressBar(coveragePanel_);
    coverageProgress_->setObjectName(QString::fromLatin1(names::coverageProgress));
    coverageProgress_->setRange(0, 100);
    coverageProgress_->hide();
}

void MapWindow::connectControls() {
    connect(passTrackItem_, &QAction::triggered, this, &MapWindow::choosePassTrackMode);
    connect(coverageOnlyItem_, &QAction::triggered, this, &MapWindow::chooseCoverageOnlyMode);
    connect(coveragePlusItem_, &QAction::triggered, this, &MapWindow::chooseCoveragePlusMode);
    connect(defaultDrawingItem_, &QAction::triggered, this, &MapWindow::chooseDefaultDrawing);
    connect(sunItem_, &QAction::triggered, this, &MapWindow::toggleSun);
    connect(darknessItem_, &QAction::triggered, this, &MapWindow::toggleDarkness);
    connect(gridItem_, &QAction::triggered, this, &MapWindow::toggleGrid);
    for (std::size_t k = 0; k < refreshItems_.size(); ++k)
        connect(refreshItems_[k], &QAction::triggered, this,
                [this, k] { setRefreshPeriod(mapRefreshSteps[k]); });
    connect(userMap0Item_, &QAction::triggered, this, [this] { chooseUserMap(false); });
    connect(userMap180Item_, &QAction::triggered, this, [this] { chooseUserMap(true); });
    connect(stayOnTopItem_, &QAction::triggered, this, &MapWindow::applyStayOnTop);
    connect(keyItem_, &QAction::triggered, this, &MapWindow::showKey);
    connect(webPageItem_, &QAction::triggered, this, &MapWindow::showWebPageSettings);
    connect(writePageAction_, &QAction::triggered, this, &MapWindow::writeWebPage);
    connect(uploadPageAction_, &QAction::triggered, this, &MapWindow::uploadWebPage);
    // The dialog's test buttons trigger the same actions as the minute export, so a test runs
    // writeWebPage and uploadWebPage exactly as the real export does.
    connect(webPageDialog_, &WebPageDialog::testHtmlRequested, writePageAction_, &QAction::trigger);
    connect(webPageDialog_, &WebPageDialog::testUploadRequested, uploadPageAction_, &QAction::trigger);
    connect(upload_, &MapPageUpload::started, this,
            [this] { webPageDialog_->showUploadStatus(WebPageDialog::UploadStatus::Running); });
    // Maps the upload's result to the dialog's status: true shows Success, and false shows
    // Failure.
    connect(upload_, &MapPageUpload::finished, this, [this](bool ok) {
        webPageDialog_->showUploadStatus(ok ? WebPageDialog::UploadStatus::Success
                                            : WebPageDialog::UploadStatus::Failure);
    });
    connect(centre0Item_, &QAction::triggered, this, [this] { centreOn(false); });
    connect(centre180Item_, &QAction::triggered, this, [this] { centreOn(true); });
    for (std::size_t k = 0; k < zoomItems_.size(); ++k)
        connect(zoomItems_[k], &QAction::triggered, this, [this, k] { zoomTo(mapZoomSteps[k]); });
    for (std::size_t k = 0; k < penItems_.size(); ++k)
        connect(penItems_[k], &QAction::triggered, this, [this, k] { setPenWidth(static_cast<int>(k) + 2); });
    connect(fullCoverageButton_, &QToolButton::clicked, this, &MapWindow::showFullCoverage);
    connect(clearCoverageButton_, &QToolButton::clicked, this, &MapWindow::clearFullCoverage);
    connect(fastMotionButton_, &QToolButton::clicked, this, &MapWindow::toggleFastMotion);
    connect(secondTimer_, &QTimer::timeout, this, &MapWindow::followMainWindow);
    connect(refreshTimer_, &QTimer::timeout, this, &MapWindow::refreshMap);
    connect(fastTimer_, &QTimer::timeout, this, &MapWindow::stepFastMotion);
    connect(canvas_, &MapCanvas::mouseReleased, this, &MapWindow::mapClicked);

    // Starts the refresh timer only when it is stopped, so a countdown already running is not
    // reset.
    scene_->onRefreshWanted = [this] {
        if (!refreshTimer_->isActive()) refreshTimer_->start();
    };
    // A negative percent hides the bar. Any other value spreads the bar over the coverage panel
    // and shows it. For example, 40 shows the bar at 40 on top of the panel.
    scene_->onProgress = [this](int percent) {
        if (percent < 0) {
            coverageProgress_->hide();
            return;
        }
        coverageProgress_->setGeometry(coveragePanel_->rect());
        coverageProgress_->setValue(percent);
        coverageProgress_->show();
    };
    scene_->onCircleFailed = [] { beep(); };
}

// Sets every caption, tooltip and the title. It runs on a language change, in setUp and on each
// activation, so the title follows the current satellite name.
void MapWindow::retranslateUi() {
    showMenu_->setTitle(tr("Sho&w"));
    passTrackItem_->setText(
        tr("Visibility pass + Footprint during visibilty (current or next if not visible)"));
    coverageOnlyItem_->setText(tr("Current coverage only"));
    coveragePlusItem_->setText(tr("Current coverage and next visibilty pass if not currently visible"));
    sunItem_->setText(tr("Sun"));
    darknessItem_->setText(tr("Sun + darkness"));
    gridItem_->setText(tr("Grid"));
    refreshMenu_->setTitle(tr("&Refresh"));
    for (std::size_t k = 0; k < refreshItems_.size(); ++k)
        refreshItems_[k]->setText(tr("every %1 s").arg(mapRefreshSteps[k]));
    userMapMenu_->setTitle(tr("&My Map"));
    // Each item names its picture; its hint names what choosing "original.bmp" restores.
    const auto named = [](const std::string& name) {
        // Wraps the stored file name in brackets, so "world.bmp" gives " [world.bmp]" and an empty
        // name gives " []".
        return QStringLiteral(" [") + QString::fromLocal8Bit(name.c_str()) + QStringLiteral("]");
    };
    const auto hint = [](const std::string& name) {
        return name.empty() ? QStringLiteral("original.bmp") : QString::fromLocal8Bit(name.c_str());
    };
    userMap0Item_->setText(tr("If centered on longitude 0") + named(settings_.userMap0));
    userMap180Item_->setText(tr("If centered on longitude 180") + named(settings_.userMap180));
    userMap0Item_->setToolTip(asWritten(hint(settings_.userMap0)));
    userMap180Item_->setToolTip(asWritten(hint(settings_.userMap180)));
    stayOnTopItem_->setText(tr("Stay on top"));
    centreMenu_->setTitle(tr("&Center on"));
    centre0Item_->setText(tr("Longitude 0°"));
    centre180Item_->setText(tr("Longitude 180°"));
    zoomMenu_->setTitle(tr("Zoom"));
    for (std::size_t k = 0; k < zoomItems_.size(); ++k)
        zoomItems_[k]->setText(QStringLiteral("%1%").arg(mapZoomSteps[k]));
    penMenu_->setTitle(tr("Pen"));
    for (std::size_t k = 0; k < penItems_.size(); ++k)
        penItems_[k]->setText(QString::number(k + 2));
    webPageItem_->setText(tr("HTML"));
    keyItem_->setText(tr("?"));
    fullCoverageButton_->setToolTip(tr("To see full coverage"));
    clearCoverageButton_->setToolTip(tr("To Clear full coverage"));
    fastMotionButton_->setToolTip(tr("Fast motion until next visibility"));
    // For example, a feed naming "AO-7" gives the title "ORVANTIS MAP [AO-7]".
    setWindowTitle(tr("ORVANTIS MAP") + QStringLiteral(" [") +
                   QString::fromLatin1(scene_->feed().satName.c_str()) + QStringLiteral("]"));
}

void MapWindow::showEarthPicture() {
    // Picks the user picture for the current centring. A null image, meaning none was loaded,
    // falls back to the built-in picture for that centring.
    const QImage& user = settings_.centre180 ? userMap180_ : userMap0_;
    canvas_->setEarthPicture(user.isNull() ? builtInEarthPicture(settings_.centre180) : user);
}

bool MapWindow::refreshRunning() const {
    return refreshTimer_->isActive();
}

// The window's place is read live only while it is visible. Otherwise the rectangle last saved at
// close, or read from the file, is returned.
MapSettings MapWindow::settingsNow() const {
    MapSettings now = settings_;
    if (isVisible()) now.windowRect = {x(), y(), width(), height()};
    return now;
}

void MapWindow::readFeed() {
    // Without a feed callback, the scene keeps the feed it already has.
    if (host_.feed) scene_->setFeed(host_.feed());
}

void MapWindow::showPanels() {
    const MapState& state = scene_->state();
    satellitePanel_->setText(state.satelliteText);
    // Fuchsia or red, as chosen by the scene's satelliteTextFuchsia flag.
    satellitePanel_->setStyleSheet(state.satelliteTextFuchsia ? QStringLiteral("color: #ff00ff")
                                                              : QStringLiteral("color: #ff0000"));
    coveragePanelText_->setText(state.coverageText);
}

void MapWindow::startRefresh() {
    if (!refreshTimer_->isActive()) refreshTimer_->start();
}

// Clears the fast-motion state everywhere it lives: the button's check, the state flag, the timer
// and fastEnding_. setUp and whenHidden call it, so fast motion never outlasts a new set-up or a
// hide.
void MapWindow::releaseFast() {
    fastMotionButton_->setChecked(false);
    scene_->state().fastRunning = false;
    fastTimer_->stop();
    fastEnding_ = false;
}

// --- window life ---------------------------------------------------------------

bool MapWindow::event(QEvent* event) {
    // Qt handles the event first. whenActivated then runs after the window has become active.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) whenActivated();
    return handled;
}

void MapWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    whenShown();
}

void MapWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    // Spontaneous hides come from the window system, for example on minimising. Only hides made by
    // the program clear the drawing and stop the timers.
    if (!event->spontaneous()) whenHidden();
}

void MapWindow::closeEvent(QCloseEvent* event) {
    // Saves the place and size on close, so settingsNow returns them once the window is no longer
    // visible.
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
    // The window has a fixed size, so a maximise is undone. The undo is queued to the next
    // event-loop turn rather than made inside this state-change event.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
}

void MapWindow::whenShown() {
    gridItem_->setChecked(settings_.gridShown);
    // Darkness implies the sun. For example, with both sunShown and darknessShown set, only the
    // darkness item is checked.
    sunItem_->setChecked(settings_.sunShown && !settings_.darknessShown);
    darknessItem_->setChecked(settings_.sunShown && settings_.darknessShown);
    checkModeItems();
    // The main window's next-pass control is enabled only in pass-track mode. whenHidden enables
    // it again.
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(settings_.passTrackMode());
    readFeed();
    fastMotionButton_->setEnabled(!scene_->feed().visibleNow && settings_.coveragePlusMode());
    // While zoomChanging_ is set, the zoom checks and canvas size are left as they are.
    if (!zoomChanging_) {
        for (std::size_t k = 0; k < mapZoomSteps.size(); ++k)
            if (mapZoomSteps[k] == settings_.zoomPercent) zoomItems_[k]->setChecked(true);
        setZoom(settings_.zoomPercent);
    }
    clearCoverageButton_->setEnabled(false);
    fullCoverageButton_->setEnabled(true);
}

void MapWindow::whenActivated() {
    // Each activation reapplies the stored refresh period and pen check.
    setRefreshPeriod(settings_.refreshSeconds);
    for (std::size_t k = 0; k < penItems_.size(); ++k)
        penItems_[k]->setChecked(settings_.penWidth == static_cast<int>(k) + 2);
    MapState& state = scene_->state();
    // setUp runs only when neither the current nor the future position is drawn. whenHidden clears
    // both flags, so the first activation after a hide always sets up.
    if (!state.currentDrawn && !state.futureDrawn) setUp();
    const bool coverageMode = settings_.coverageOnlyMode() || settings_.coveragePlusMode();
    if (coverageMode && !scene_->feed().visibleNow) reapplyCoverageMode();
    // In a coverage mode with a pass under way, the next orbit is recomputed and read back before
    // the track and orbit are drawn. The pass-track item is unchecked, but the track stays wanted.
    if (coverageMode && scene_->feed().visibleNow) {
        if (host_.recomputeNextOrbit) host_.recomputeNextOrbit();
        readFeed();
        scene_->drawTrack();
        scene_->drawOrbit();
        passTrackItem_->setChecked(false);
        state.trackWanted = true;
    }
    if (settings_.sunShown && !canvas_->symbolShown(MapSymbol::Sun)) scene_->drawSun();
    // A map centred on 180 has its centring applied again on each activation.
    if (settings_.centre180) centreOn(true);
    retranslateUi();
    showPanels();
}

void MapWindow::whenHidden() {
    // Both timers are stopped before anything is cleared, so no tick draws on a map being emptied.
    secondTimer_->stop();
    refreshTimer_->stop();
    MapState& state = scene_->state();
    // Clearing these flags makes the next activation call setUp.
    state.currentDrawn = state.futureDrawn = state.fullCoverageShown = state.orbitCoverageDrawn = false;
    clearCoverageButton_->setEnabled(false);
    for (int k = 0; k < mapOverlayCount; ++k)
        canvas_->setOverlayShown(static_cast<MapOverlay>(k), false);
    for (int k = 0; k < mapSymbolCount; ++k)
        canvas_->setSymbolShown(static_cast<MapSymbol>(k), false);
    releaseFast();
    keyWindow_->hide();
    webPageDialog_->hide();
    if (host_.setNextPassEnabled) host_.setNextPassEnabled(true);
    // The host is told last, after every overlay, symbol and child window is hidden.
    if (host_.hidden) host_.hidden();
}

// --- setUp, supervision and refresh ------------------------------------------------

void MapWindow::setUp() {
    // Fast motion and both timers are stopped first, so no tick runs on half-set state. Both
    // timers are restarted at the end.
    releaseFast();
    secondTimer_->stop();
    refreshTimer_->stop();
    readFeed();
    const MapFeed& feed = scene_->feed();
    MapState& state = scene_->state();
    // Records the pass, satellite and DX station this set-up is for.
    state.aosAtInit = feed.aosUtc();
    state.nameAtInit = feed.satName;
    state.visibleAtInit = feed.visibleNow;
    state.dxLatAtInit = feed.dxLatText;
    state.dxLonAtInit = feed.dxLonText;
    fastMotionButton_->setEnabled(!feed.visibleNow && settings_.coveragePlusMode());
    state.futureEclipse = feed.futureEclipsed;
    // The satellite counts as sunlit unless the future eclipse flag is set, until testSunlitNow
    // checks it.
    state.sunlit = !state.futureEclipse;
    canvas_->setGridPicture(gridPicture(settings_.centre180));
    retranslateUi();

    // Positions are placed from the feed before anything that draws from them. The host's clicked
    // line is consumed between clearing the satellite and clearing the next rise.
    scene_->placeFromFeed();
    scene_->drawStation();
    scene_->clearSatellite();
    if (host_.consumeClickedLine) host_.consumeClickedLine();
    scene_->clearNextRise();
    scene_->drawDxStation();
    showPanels();
    secondTimer_->start();
    refreshTimer_->start();
}

void MapWindow::drawTrackIfWanted() {
    const MapState& state = scene_->state();
    // In coverage-only mode the track is never drawn. In coverage-plus mode it always is. In
    // pass-track mode it is drawn only while trackWanted is set.
    if ((state.trackWanted || settings_.coveragePlusMode()) && !settings_.coverageOnlyMode())
        scene_->drawTrack();
}

void MapWindow::drawCurrentOrFuture() {
    // A visible pass shows the satellite itself. Otherwise the next rise is drawn.
    if (scene_->feed().visibleNow)
        scene_->drawSatellite();
    else
        scene_->drawNextRise();
}

void MapWindow::recomputeFullCoverageIfShown() {
    if (scene_->state().fullCoverageShown) scene_->drawAllFootprints();
}

void MapWindow::hideFullCoverage() {
    // Hides the black overlay and returns both buttons to their idle state: full coverage enabled,
    // clear disabled.
    canvas_->setOverlayShown(MapOverlay::FullCoverage, false);
    scene_->state().fullCoverageShown = false;
    fullCoverageButton_->setEnabled(true);
    clearCoverageButton_->setEnabled(false);
}

void MapWindow::followMainWindow() {
    // The timer works one tick at a time. It stops here and restarts at the end only while the
    // window is visible, so ticks never overlap and end after a hide.
    secondTimer_->stop();
    readFeed();
    const MapFeed& feed = scene_->feed();
    MapState& state = scene_->state();
    fastMotionButton_->setEnabled(!feed.visibleNow && settings_.coveragePlusMode());

    // With no change, steadyDrawing chooses which parts to redraw. Any change resets the orbit
    // entry to 0, meaning none, and then takes one of the four branches below.
    const MapChange change = mapChange(feed, state);
    if (change == MapChange::None) {
        const SteadyDrawing drawing = steadyDrawing(feed, state, settings_);
        if (drawing.visiblePanel) scene_->writeVisiblePanel();
        if (drawing.clearButtonFollowsFullCoverage) clearCoverageButton_->setEnabled(state.fullCoverageShown);
        if (drawing.track) scene_->drawTrack();
        if (drawing.satellite) scene_->drawSatellite();
        if (drawing.nextRise) scene_->drawNextRise();
    } else {
        state.orbitIndex = 0;
        // A line clicked in the main window shows that future pass. activateWindow then brings a
        // WindowActivate, which runs whenActivated.
        if (change == MapChange::ClickedLine) {
            hideFullCoverage();
            scene_->placeFuture();
            scene_->drawNextRise();
            if (feed.visibleNow) clearCoverageButton_->setEnabled(true);
            if (host_.consumeClickedLine) host_.consumeClickedLine();
            activateWindow();
        } else if (change == MapChange::OtherTarget) {
            // The full-coverage flag is read before the clears and setUp, so the footprints can be
            // drawn again for the new target.
            const bool fullShown = state.fullCoverageShown;
            scene_->clearSatellite();
            scene_->clearNextRise();
            setUp();
            drawTrackIfWanted();
            drawCurrentOrFuture();
            reapplyCoverageMode();
            if (fullShown) scene_->drawAllFootprints();
        } else if (change == MapChange::PassBegun) {
            // A pass has begun: the old text and orbit are dropped before setUp, and the satellite
            // is drawn live.
            scene_->state().satelliteText.clear();
            scene_->clearSatelliteOrbit();
            scene_->clearNextRise();
            setUp();
            reapplyCoverageMode();
            drawTrackIfWanted();
            scene_->drawSatellite();
            if (state.fullCoverageShown) state.coverageText = tr(" Black: Full coverage");
        } else {
            // Any other change: the map is redrawn for the next rise, which is left out in
            // coverage-only mode. Full coverage is kept if it was shown.
            const bool fullShown = state.fullCoverageShown;
            scene_->clearSatellite();
            scene_->clearNextRise();
            canvas_->update();
            setUp();
            reapplyCoverageMode();
            drawTrackIfWanted();
            if (!settings_.coverageOnlyMode()) scene_->drawNextRise();
            if (fullShown) scene_->drawAllFootprints();
        }
    }
    showPanels();
    if (isVisible()) secondTimer_->start();
}

void MapWindow::refreshMap() {
    // Stops at the start. When refreshDrawing answers nothing, the timer stays stopped until
    // startRefresh or onRefreshWanted starts it again.
    refreshTimer_->stop();
    readFeed();
    const RefreshDrawing drawing =
        refreshDrawing(scene_->feed(), scene_->state(), settings_, canvas_->symbolShown(MapSymbol::Sun));
    if (drawing.nothing) return;
    // The current position is read again before the sun is drawn and before testSunlitNow and
    // drawSatellite use it.
    if (drawing.live) scene_->rereadCurrent();
    if (drawing.sun) scene_->drawSun();
    if (drawing.live) {
        scene_->testSunlitNow();
        scene_->drawSatellite();
    }
    if (drawing.orbit) {
        scene_->drawSatelliteOrbit(false);
        scene_->drawOrbit();
    }
    // The export runs after the drawing, so the page's picture shows this refresh.
    exportMinute();
    showPanels();
    refreshTimer_->start();
}

// --- the live web page -------------------------------------------------------------

void MapWindow::showWebPageSettings() {
    webPageDialog_->show();
    webPageDialog_->raise();
    webPageDialog_->activateWindow();
}

bool MapWindow::writeWebPage() {
    const MapFeed& feed = scene_->feed();
    const DateTime localNow = clock_.now();
    MapPageExport::Page page;
    // The page takes the canvas's composed picture, so it matches what the window shows.
    page.picture = canvas_->composed();
    page.satName = feed.satName;
    page.utcNow = localNow.plusDays(-feed.station.utcOffsetHours / 24);
    // The orbit position drawn on the map, else the track's entry for this minute.
    const int orbitEntry =
        scene_->state().orbitIndex > 0 ? scene_->state().orbitIndex : scene_->orbitIndexNow();
    page.position = pagePosition(feed, orbitEntry);
    page.live = feed.visibleNow;
    // write returns an error text on failure. The error is shown and false is returned, so the
    // caller does not mark the minute done.
    if (const auto error = pageExport_.write(page, settings_.web)) {
        showMessage(this, MessageKind::Error, *error);
        return false;
    }
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    localNow.civil(year, month, day, hour, minute, second);
    // The dialog shows the local clock time of this write.
    webPageDialog_->showPageWritten(QTime(hour, minute, second));
    return true;
}

web::UploadTask* MapWindow::uploadTask() const {
    return upload_->task();
}

void MapWindow::uploadWebPage() {
    // The upload sends whatever sits in the export folder, as last written by writeWebPage.
    upload_->start(settings_.web, pageExport_.folder());
}

void MapWindow::exportMinute() {
    // Nothing happens until the export says a minute is due.
    if (!pageExport_.due(settings_.web)) return;
    // A file that could not be written leaves the minute due: the next refresh tries again.
    if (!writeWebPage()) return;
    if (settings_.web.uploadWanted()) uploadWebPage();
    // The minute is marked done once the page is written and, if wanted, the upload has been
    // started, without waiting for the upload's result.
    pageExport_.minuteWritten();
}

} // namespace orv::ui
