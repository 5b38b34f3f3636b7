/*
 * Runs the Moon tracking window: live azimuth and elevation each second, the current or next
 * visibility period with rise and set times, a listing of that period's rows, self and DX Doppler
 * lines, and an EME coverage picture. A show not sent by the window system reads the station and
 * EME settings from the host, builds the listing and starts three timers. Hiding stops them, saves
 * the window position, releases the rotator and tells the host. updateEverySecond drives the rest:
 * it keeps the listing in step with the clock, publishes a position line and passes the position
 * to the rotator steering. Settings accepted in the EME panel are written back to the host's
 * configuration.
 */
#include "MoonWindow.h"

#include "EmePanel.h"
#include "MoonSunHost.h"

#include "data/configuration.h"
#include "data/field_rules.h"
#include "engine/moon_coverage.h"
#include "engine/numeric.h"
#include "rotator/steering.h"
#include "server/position_lines.h"
#include "ui/common/ClockText.h"
#include "ui/common/NamedControls.h"
#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// The first coverage picture comes 200 ms after the window shows, and later ones every 2 × 60 ×
// 1000 = 120000 ms, which is two minutes.
constexpr int coverageStartMs = 200;
constexpr int coverageRefreshMs = 2 * 60 * 1000;

// Text that does not parse falls back to 1 GHz, so the Doppler lines always have a frequency.
long double parsedFrequency(const std::string& text) {
    return data::emeFrequencyFromText(text).value_or(1.0L);
}

// A range rate in m/s as the position line's km/s of the two-way path.
long double twoWayKmS(long double rangeRateMs) {
    // For example, 300 m/s gives 300 × 2 × 0.001 = 0.6 km/s.
    return rangeRateMs * 2.0L * 0.001L;
}

} // namespace

MoonWindow::MoonWindow(MoonSunHost& host, QWidget* parent) : SecondaryWindow(helpTopic, parent), host_(host) {
    setObjectName(QStringLiteral("TFormLune"));
    buildControls();
    // The picture is converted to ARGB32 so that drawCoverage can read each scan line as QRgb
    // values; if the resource fails to load, the image is null and drawCoverage passes an empty
    // world.
    world_ = QImage(QStringLiteral(":/resources/earth_eme.jpg")).convertToFormat(QImage::Format_ARGB32);

    connect(MenuCopyVisibility, &QAction::triggered, this, &MoonWindow::copyListing);
    connect(MenuUTC, &QAction::triggered, this, [this] { showTimesIn(true); });
    connect(MenuLocal, &QAction::triggered, this, [this] { showTimesIn(false); });
    connect(MenuEMESettings, &QAction::triggered, this, &MoonWindow::openEmeSettings);
    connect(MenuHelpLune, &QAction::triggered, this, [this] { emit helpRequested(helpTopic); });
    connect(SpeedButtonTrackLune, &QToolButton::clicked, this, &MoonWindow::toggleTracking);
    // The callback holds a QPointer, so a call after the window is gone does nothing; otherwise it
    // keeps the button's checked state and tooltip in step with the steering.
    host_.steering().bind(rotator::SteeringSource::Moon, [window = QPointer(this)](bool steering) {
        if (!window) return;
        window->SpeedButtonTrackLune->setChecked(steering);
        window->showTrackHint();
    });
    connect(ButtonRedraw, &QPushButton::clicked, this, &MoonWindow::drawCoverage);
    connect(PanelEME, &EmePanel::accepted, this, &MoonWindow::emeSettingsAccepted);
    connect(TimerSeconde, &QTimer::timeout, this, &MoonWindow::updateEverySecond);
    connect(TimerCoverageStart, &QTimer::timeout, this, &MoonWindow::drawCoverage);
    connect(TimerCoverage, &QTimer::timeout, this, &MoonWindow::drawCoverage);
    retranslateUi();
}

MoonWindow::~MoonWindow() = default;

void MoonWindow::buildControls() {
    menuBar_ = new QMenuBar(this);
    MenuFichier = menuBar_->addMenu(QString());
    MenuFichier->setObjectName(QStringLiteral("MenuFichierLune"));
    MenuCopyVisibility = MenuFichier->addAction(QString());
    MenuCopyVisibility->setObjectName(QStringLiteral("MenuCopyVisibility"));
    MenuTime = menuBar_->addMenu(QString());
    MenuTime->setObjectName(QStringLiteral("MenuTime"));
    MenuUTC = MenuTime->addAction(QString());
    MenuUTC->setObjectName(QStringLiteral("MenuUTC"));
    MenuLocal = MenuTime->addAction(QString());
    MenuLocal->setObjectName(QStringLiteral("MenuLocal"));
    // Both items are checkable so that showListingTexts can tick the time scale in use.
    for (QAction* item : {MenuUTC, MenuLocal})
        item->setCheckable(true);
    MenuEMESettings = menuBar_->addAction(QString());
    MenuEMESettings->setObjectName(QStringLiteral("MenuEMESettings"));
    MenuHelpLune = menuBar_->addAction(QStringLiteral("?"));
    MenuHelpLune->setObjectName(QStringLiteral("MenuHelpLune"));

    LabelDateTime = makeLabel(this, "LabelDateTime");
    LabelAzimut = makeLabel(this, "LabelAzimut");
    EditAzimutLune = makeValueBox(this, "EditAzimutLune");
    LabelElevation = makeLabel(this, "LabelElevation");
    EditElevationLune = makeValueBox(this, "EditElevationLune");
    LabelNotVisible = makeLabel(this, "LabelNotVisible");
    LabelNotVisible->setStyleSheet(QStringLiteral("color:red;font-weight:bold"));
    LabelNotVisible->hide();
    SpeedButtonTrackLune = makeToolButton(this, "SpeedButtonTrackLune", {}, true);
    // The button stays disabled until updateEverySecond finds the Moon visible and the steering
    // available.
    SpeedButtonTrackLune->setEnabled(false);

    LabelPeriod = makeLabel(this, "LabelPeriod");
    LabelPeriod->setStyleSheet(QStringLiteral("font-weight:bold"));
    LabelRise = makeLabel(this, "LabelRise");
    EditMoonRise = makeLabel(this, "EditMoonRise");
    LabelSet = makeLabel(this, "LabelSet");
    EditMoonSet = makeLabel(this, "EditMoonSet");
    for (QLabel* box : {EditMoonRise, EditMoonSet})
        box->setFrameShape(QFrame::Panel);
    LabelWarning = makeLabel(this, "LabelWarning");
    LabelWarning->setStyleSheet(QStringLiteral("background:yellow;color:red"));
    LabelWarning->hide();

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    LabelColumns = makeLabel(this, "LabelColumns");
    LabelColumns->setFont(fixed);
    LabelColumns->setTextFormat(Qt::PlainText);
    ListBoxLune = new QListWidget(this);
    ListBoxLune->setObjectName(QStringLiteral("ListBoxLune"));
    ListBoxLune->setFont(fixed);
    // The list is at least as wide as 72 digits in the fixed font.
    ListBoxLune->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(72, QLatin1Char('0'))));
    LabelSelfDoppler = makeLabel(this, "LabelSelfDoppler");
    LabelDXDoppler = makeLabel(this, "LabelDXDoppler");

    LabelCoverage = makeLabel(this, "LabelCoverage");
    LabelCoverage->setAlignment(Qt::AlignCenter);
    ImageCoverage = makeLabel(this, "ImageCoverage");
    ImageCoverage->setFixedSize(emeCoverageSize, emeCoverageSize);
    ButtonRedraw = makeButton(this, "ButtonRedraw");
    ButtonRedraw->hide();
    PanelEME = new EmePanel(this);
    PanelEME->hide();

    TimerSeconde = new QTimer(this);
    TimerSeconde->setObjectName(QStringLiteral("TimerSeconde"));
    // Not single-shot, but updateEverySecond stops it on entry and restarts it at the end, so each
    // second is counted from the end of the previous update.
    TimerSeconde->setInterval(1000);
    TimerCoverageStart = new QTimer(this);
    // Fires once per show, so the first picture does not wait the full refresh period.
    TimerCoverageStart->setSingleShot(true);
    TimerCoverageStart->setInterval(coverageStartMs);
    TimerCoverage = new QTimer(this);
    TimerCoverage->setInterval(coverageRefreshMs);

    auto* live = new QGridLayout;
    live->addWidget(LabelDateTime, 0, 0, 2, 1);
    live->addWidget(LabelAzimut, 0, 1);
    live->addWidget(EditAzimutLune, 1, 1);
    live->addWidget(LabelElevation, 0, 2);
    live->addWidget(EditElevationLune, 1, 2);
    live->addWidget(SpeedButtonTrackLune, 0, 3, 2, 1);
    auto* period = new QGridLayout;
    period->addWidget(LabelPeriod, 0, 0, 1, 2);
    period->addWidget(LabelRise, 1, 0);
    period->addWidget(EditMoonRise, 2, 0);
    period->addWidget(LabelSet, 1, 1);
    period->addWidget(EditMoonSet, 2, 1);
    auto* coverage = new QVBoxLayout;
    coverage->addWidget(LabelCoverage);
    coverage->addWidget(ImageCoverage);
    coverage->addWidget(ButtonRedraw);
    coverage->addStretch();
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(live);
    left->addWidget(LabelNotVisible);
    left->addLayout(period);
    left->addWidget(LabelWarning);
    left->addWidget(PanelEME);
    top->addLayout(left, 1);
    top->addLayout(coverage);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar_);
    layout->addLayout(top);
    layout->addWidget(LabelColumns);
    layout->addWidget(ListBoxLune, 1);
    layout->addWidget(LabelSelfDoppler);
    layout->addWidget(LabelDXDoppler);
}

void MoonWindow::retranslateUi() {
    // The title shows the station's locator; it is rebuilt on every show because showEvent calls
    // retranslateUi.
    setWindowTitle(tr("ORVANTIS - MOON TRACKING  @") + latin1Text(host_.station().locator));
    MenuFichier->setTitle(tr("File"));
    MenuCopyVisibility->setText(tr("Copy visibility"));
    MenuTime->setTitle(tr("Time"));
    MenuUTC->setText(tr("UTC time"));
    MenuLocal->setText(tr("Local time"));
    MenuEMESettings->setText(tr("EME settings"));
    LabelAzimut->setText(tr("Azimuth"));
    LabelElevation->setText(tr("Elevation"));
    LabelNotVisible->setText(tr("The Moon is not visible"));
    SpeedButtonTrackLune->setText(tr("Track"));
    LabelRise->setText(tr("Moonrise"));
    LabelSet->setText(tr("Moonset"));
    LabelCoverage->setText(tr("CURRENT EME COVERAGE"));
    ButtonRedraw->setText(tr("Redraw"));
    showListingTexts();
    showTrackHint();
}

DateTime MoonWindow::nowUtc() const {
    // The offset is converted to days: with a UTC offset of +2 hours, the local time moves back by
    // 2 / 24 ≈ 0.083 day.
    return host_.nowLocal().plusDays(-host_.station().utcOffsetHours / 24.0L);
}

void MoonWindow::readSettings() {
    const data::Configuration& config = host_.configuration();
    // A DX locator in the configuration that does not give a site becomes empty, which the window
    // shows as no DX station.
    settings_.ownFrequencyGHz = parsedFrequency(config.fDoppler);
    settings_.dxFrequencyGHz = parsedFrequency(config.fdxDoppler);
    settings_.dxLocator = moonSiteFromLocator(config.dxEme) ? config.dxEme : std::string();
    settings_.dopplerBias = config.biasEme;
    const SkyStation station = host_.station();
    const auto fromLocator = moonSiteFromLocator(station.locator, station.altitudeM);
    // A valid locator sets the site; otherwise the latitude and east longitude fields do, with the
    // same altitude in both cases.
    site_ = fromLocator ? *fromLocator
                        : moonSiteAt(station.latitudeDeg, station.longitudeEastDeg, station.altitudeM);
    minElevationDeg_ = station.minElevationDeg;
}

void MoonWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    // Shows that the window system sends, such as a restore from minimised, skip the reload, so
    // the listing and timers are set up only when the program shows the window.
    if (event->spontaneous()) return;
    const auto& place = host_.configuration().displayMoon;
    // The saved position is fitted to the available screens, so a position saved on a screen that
    // is gone still puts the window on screen.
    move(fitToScreens(QPoint(place[0], place[1]), size(), availableScreenAreas()).topLeft());
    // The order matters: the settings and site must be read before the title and listing use them,
    // and the first update fills the fields before the timers start.
    readSettings();
    retranslateUi();
    buildListing();
    updateEverySecond();
    TimerSeconde->start();
    TimerCoverageStart->start();
    TimerCoverage->start();
}

void MoonWindow::hideEvent(QHideEvent* event) {
    SecondaryWindow::hideEvent(event);
    if (event->spontaneous()) return;
    // The position saved here is where the next show puts the window.
    host_.configuration().displayMoon = {pos().x(), pos().y()};
    TimerSeconde->stop();
    TimerCoverageStart->stop();
    TimerCoverage->stop();
    // The Moon gives up the rotator and the button is disabled, so nothing steers from a hidden
    // window.
    host_.steering().release(rotator::SteeringSource::Moon);
    SpeedButtonTrackLune->setEnabled(false);
    host_.moonWindowClosed();
}

void MoonWindow::buildListing() {
    MoonListingRequest request;
    request.nowUtc = nowUtc();
    request.station = site_;
    request.minElevationDeg = minElevationDeg_;
    request.settings = settings_;
    // This records the scale the rows were built in; updateEverySecond and showTimesIn compare it
    // with the host's option and rebuild when they differ.
    listingInUtc_ = host_.utcShown();
    // The rows use an offset of 0 in UTC, or the station's offset otherwise.
    request.shownOffsetHours = listingInUtc_ ? 0 : host_.station().utcOffsetHours;
    listing_ = buildMoonListing(request);
    ListBoxLune->clear();
    for (const std::string& row : listing_.rows)
        ListBoxLune->addItem(latin1Text(row));
    showListingTexts();
}

// Date, line break, time and the time scale, in the listing's time scale.
QString MoonWindow::instantText(DateTime utc) const {
    int year, month, day, hour, minute, second;
    // In local mode the UTC instant moves by offset / 24 days before it is split: 23:30 UTC with
    // an offset of +1 becomes 00:30 the next day, marked LOC.
    utc.plusDays(listingInUtc_ ? 0 : host_.station().utcOffsetHours / 24.0L)
        .civil(year, month, day, hour, minute, second);
    const QDate date(year, month, day);
    return QLocale().toString(date, QLocale::ShortFormat) + QLatin1Char('\n') +
           QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0')) +
           (listingInUtc_ ? QStringLiteral(" UTC") : QStringLiteral(" LOC"));
}

void MoonWindow::showListingTexts() {
    const bool current = listing_.period == MoonPeriod::Current;
    LabelPeriod->setText(current ? tr("CURRENT VISIBILITY PERIOD") : tr("NEXT VISIBILITY PERIOD"));
    // During the current period the rise has already passed, so a text replaces its time; "######"
    // stands for a rise or set the listing has no time for.
    if (current)
        EditMoonRise->setText(tr("Moon is visible"));
    else
        EditMoonRise->setText(listing_.riseUtc ? instantText(*listing_.riseUtc) : QStringLiteral("######"));
    EditMoonSet->setText(listing_.setUtc ? instantText(*listing_.setUtc) : QStringLiteral("######"));
    // When both are missing, only the rise warning's text is shown, but the label shows if either
    // is missing.
    if (listing_.riseMissing)
        LabelWarning->setText(tr("  Warning: No moonrise in the next 48 hours!  "));
    else if (listing_.setMissing)
        LabelWarning->setText(tr("  Warning: No moon set in the next 48 hours!  "));
    LabelWarning->setVisible(listing_.riseMissing || listing_.setMissing);
    // One ampersand: the heading is plain text.
    LabelColumns->setText(
        listingInUtc_ ? tr(" DATE &  UTC  TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*")
                      : tr(" DATE & LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*"));
    ListBoxLune->setToolTip(listingInUtc_ ? tr("Take note : UTC time !") : tr("Take note : LOCAL time !"));
    MenuUTC->setChecked(listingInUtc_);
    MenuLocal->setChecked(!listingInUtc_);
}

void MoonWindow::setVisibleColours(bool visible) {
    const QString style = visible ? QStringLiteral("background:#00c000;color:black")
                                  : QStringLiteral("background:#e00000;color:white");
    EditAzimutLune->setStyleSheet(style);
    EditElevationLune->setStyleSheet(style);
}

void MoonWindow::updateEverySecond() {
    // Stopped first and restarted at the end only while the window is visible, so a hide during
    // the update is not undone.
    TimerSeconde->stop();
    const DateTime localNow = host_.nowLocal();
    const DateTime utc = nowUtc();
    const bool utcShown = host_.utcShown();
    // The main window's time scale changed elsewhere, so the rows are rebuilt in the new scale.
    if (utcShown != listingInUtc_) buildListing();

    // Date and time in the main window's time scale.
    int year, month, day, hour, minute, second;
    (utcShown ? utc : localNow).civil(year, month, day, hour, minute, second);
    // QTime is invalid for a seconds value of 60, so seconds are capped at 59.
    const QTime time(hour, minute, std::min(second, 59));
    const QString timeText =
        host_.clock24h() ? time.toString(QStringLiteral("HH:mm:ss")) : longTimeWithoutZone(QLocale(), time);
    LabelDateTime->setText(
        QStringLiteral(" ") + QLocale().toString(QDate(year, month, day), QLocale::ShortFormat) +
        QLatin1Char('\n') + timeText + (utcShown ? QStringLiteral(" UTC") : QStringLiteral(" LOC")));

    const MoonPosition live = moonPosition(utc, site_, true);
    // Kept so toggleTracking can steer at once without waiting for the next tick.
    live_ = live;
    EditAzimutLune->setText(QLocale().toString(static_cast<double>(live.azimuthDeg), 'f', 2));
    EditElevationLune->setText(QLocale().toString(static_cast<double>(live.elevationDeg), 'f', 2));
    // With a minimum elevation of 5°, an elevation of 4.99° counts as not visible: the fields turn
    // red, the warning shows and the Moon releases the rotator.
    const bool visible = live.elevationDeg >= minElevationDeg_;
    setVisibleColours(visible);
    LabelNotVisible->setVisible(!visible);
    if (!visible) {
        host_.steering().release(rotator::SteeringSource::Moon);
        SpeedButtonTrackLune->setEnabled(false);
    } else {
        SpeedButtonTrackLune->setEnabled(host_.steering().available());
    }

    // The Moon has just set, or just risen.
    if (listing_.period == MoonPeriod::Current && !visible) {
        buildListing();
    } else if (listing_.period == MoonPeriod::Next && visible) {
        listing_.period = MoonPeriod::Current;
        showListingTexts();
    }
    // When the listing is only scrolled, rows may have been dropped from listing_, so the same
    // number of items is removed from the top of the list to keep the two aligned.
    if (scrollMoonListing(listing_, utc) == MoonScroll::Rebuild) {
        buildListing();
    } else {
        while (ListBoxLune->count() > static_cast<int>(listing_.rows.size()))
            delete ListBoxLune->takeItem(0);
    }

    // No rates means the Doppler values show as N/A and the published line carries no rates.
    const std::optional<LiveRangeRates> rates = liveRangeRates(listing_, utc);
    showDopplerTexts(rates);
    publishLine(live, visible, rates);

    host_.steering().steer(rotator::SteeringSource::Moon, live.azimuthDeg, live.elevationDeg);
    showTrackHint();
    if (isVisible()) TimerSeconde->start();
}

void MoonWindow::showTrackHint() {
    // Three tooltips: tracking running, the host's hint when tracking can start, or why it cannot
    // start.
    if (host_.steering().steers(rotator::SteeringSource::Moon))
        SpeedButtonTrackLune->setToolTip(tr("Tracking is running"));
    else if (SpeedButtonTrackLune->isEnabled())
        SpeedButtonTrackLune->setToolTip(host_.trackHint());
    else
        SpeedButtonTrackLune->setToolTip(
            tr("Tracking not available because no antenna chosen or Moon not visible"));
}

void MoonWindow::showDopplerTexts(std::optional<LiveRangeRates> rates) {
    const QLocale locale;
    const QString current = tr("Current value = ");
    QString self = QStringLiteral("N/A");
    if (rates) self = QString::number(selfDoppler(settings_, rates->self)) + tr("Hz");
    LabelSelfDoppler->setText(tr("*SELF-DOPPLER @Ft=") +
                              locale.toString(static_cast<double>(settings_.ownFrequencyGHz), 'f', 3) +
                              tr("GHz.  ") + current + self);
    QString dx = tr("*DX-DOPPLER @Fx=") +
                 locale.toString(static_cast<double>(settings_.dxFrequencyGHz), 'f', 3) + tr("GHz  DX=");
    if (settings_.dxLocator.empty()) {
        dx += tr("None");
    } else {
        // The DX Doppler needs both a DX locator and rates, and dxDoppler can still give no value,
        // which shows as N/A.
        const auto value = rates ? dxDoppler(settings_, rates->self, rates->dx) : std::nullopt;
        dx += latin1Text(settings_.dxLocator) + QStringLiteral("  ") + current +
              (value ? QString::number(*value) + tr("Hz") : QStringLiteral("N/A"));
    }
    LabelDXDoppler->setText(dx);
}

// Up: the live position with the echo and own range rates; down: the next rise's first row.
void MoonWindow::publishLine(const MoonPosition& live, bool visible, std::optional<LiveRangeRates> rates) {
    server::MoonLineFields fields;
    fields.up = visible;
    if (visible) {
        fields.azimuthDeg = live.azimuthDeg;
        fields.elevationDeg = live.elevationDeg;
        // Without rates, the own rate is 0. The echo rate is sent only when the DX rate is
        // defined; it is the mean of the two, so a self rate of 100 m/s and a DX rate of 300 m/s
        // give 200 m/s, sent as 0.4 km/s.
        const long double self = rates ? rates->self : 0;
        fields.ownRangeRateKmS = twoWayKmS(self);
        if (rates && rates->dx != undefinedRangeRate)
            fields.echoRangeRateKmS = twoWayKmS((self + rates->dx) / 2);
    } else {
        // Below the horizon the line describes the listing's first row; with no rows, nothing is
        // published this tick.
        if (listing_.rows.empty()) return;
        fields.azimuthDeg = listing_.rowAzimuthDeg.front();
        fields.elevationDeg = listing_.rowElevationDeg.front();
        fields.ownRangeRateKmS = twoWayKmS(listing_.selfRangeRate.front());
    }
    host_.publishMoonLine(fields);
}

void MoonWindow::toggleTracking() {
    rotator::Steering& steering = host_.steering();
    // A second click while the Moon steers releases the rotator.
    if (steering.steers(rotator::SteeringSource::Moon)) {
        steering.release(rotator::SteeringSource::Moon);
        return;
    }
    steering.take(rotator::SteeringSource::Moon);
    // live_ is empty only before the first update; otherwise the antenna is sent to the last
    // position at once.
    if (live_) steering.steer(rotator::SteeringSource::Moon, live_->azimuthDeg, live_->elevationDeg);
}

void MoonWindow::copyListing() {
    QString text;
    // Every row ends with a line break, including the last one.
    for (const std::string& row : listing_.rows)
        text += latin1Text(row) + QLatin1Char('\n');
    QApplication::clipboard()->setText(text);
}

void MoonWindow::showTimesIn(bool utc) {
    host_.setUtcShown(utc);
    // The host's option is read back instead of trusting utc, and the listing is rebuilt only when
    // the scale really changed.
    if (host_.utcShown() != listingInUtc_) buildListing();
    showListingTexts();
}

void MoonWindow::openEmeSettings() {
    PanelEME->open(settings_, host_.listSeparator());
}

void MoonWindow::emeSettingsAccepted(bool changed) {
    // Only the three fields the panel edits are copied, so dopplerBias keeps the value read from
    // the configuration.
    const EmeSettings& accepted = PanelEME->settings();
    settings_.ownFrequencyGHz = accepted.ownFrequencyGHz;
    settings_.dxFrequencyGHz = accepted.dxFrequencyGHz;
    settings_.dxLocator = accepted.dxLocator;
    data::Configuration& config = host_.configuration();
    // Frequencies are saved as text with 3 decimals; readSettings parses them back on the next
    // show.
    config.fDoppler = fixedDecimal(settings_.ownFrequencyGHz, 3);
    config.fdxDoppler = fixedDecimal(settings_.dxFrequencyGHz, 3);
    config.dxEme = settings_.dxLocator;
    // The listing is rebuilt only when a value changed, so OK with the same values keeps the rows.
    if (changed) buildListing();
}

void MoonWindow::toggleRedrawButton() {
    // Each call flips the Redraw button between shown and hidden.
    ButtonRedraw->setVisible(!ButtonRedraw->isVisible());
}

void MoonWindow::drawCoverage() {
    // The coverage is drawn for the Moon's sub-lunar point at this moment.
    const GeocentricMoon moon = geocentricMoon(nowUtc());
    std::vector<std::uint32_t> world;
    if (!world_.isNull()) {
        // The world picture is copied row by row into a flat vector, with row r starting at r ×
        // width, because scan lines can be padded and cannot be copied in one block.
        world.resize(static_cast<std::size_t>(world_.width()) * world_.height());
        for (int r = 0; r < world_.height(); ++r) {
            const auto* line = reinterpret_cast<const QRgb*>(world_.constScanLine(r));
            std::copy(line, line + world_.width(),
                      world.begin() + static_cast<std::ptrdiff_t>(r) * world_.width());
        }
    }
    // The disc starts black, so any pixel the projection does not set stays black.
    std::vector<std::uint32_t> disc(static_cast<std::size_t>(emeCoverageSize) * emeCoverageSize,
                                    qRgb(0, 0, 0));
    projectEmeCoverage(world, world_.width(), world_.height(), moon.position.subLunarLatDeg,
                       moon.position.subLunarLonEastDeg, moon.position.distanceEr, disc);
    QImage image(emeCoverageSize, emeCoverageSize, QImage::Format_RGB32);
    // The disc is copied back a row at a time for the same reason, since the image's scan lines
    // may be padded.
    for (int r = 0; r < emeCoverageSize; ++r)
        std::copy(disc.begin() + static_cast<std::ptrdiff_t>(r) * emeCoverageSize,
                  disc.begin() + static_cast<std::ptrdiff_t>(r + 1) * emeCoverageSize,
                  reinterpret_cast<QRgb*>(image.scanLine(r)));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 1));
    // A red cross 21 pixels wide marks the centre: a size of 200 gives c = 100, with lines from 90
    // to 110.
    const int c = emeCoverageSize / 2;
    painter.drawLine(c - 10, c, c + 10, c);
    painter.drawLine(c, c - 10, c, c + 10);
    painter.end();
    // The last picture is kept in coverage_ as well as shown in the label.
    coverage_ = image;
    ImageCoverage->setPixmap(QPixmap::fromImage(image));
}

} // namespace orv::ui
