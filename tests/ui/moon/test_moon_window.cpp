// The Moon and Sun windows on the offscreen platform: the listing and its texts, the EME
// settings, the coverage map, the Moon line on a TCP client, and a GS-232 on a socat
// pseudo-terminal pair steered by the Moon and then by the Sun.

#include "../../rotator/pty_pair.h"
#include "../../rotator/recording_links.h"
#include "../../server/line_client.h"
#include "../ui_test_support.h"

#include "data/configuration.h"
#include "engine/clock.h"
#include "rotator/steering.h"
#include "rotator/system_links.h"
#include "server/position_lines.h"
#include "server/position_server.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/moon/MoonSunHost.h"
#include "ui/moon/MoonWindow.h"
#include "ui/moon/SunWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace rot = orv::rotator;
using orv::DateTime;
using orv::rotator::SteeringSource;
using orv::ui::MoonWindow;
using orv::ui::SunWindow;

namespace {

class NoWindow final : public orv::server::PositionServerHost {
public:
    bool explorerShown() const override { return false; }
    bool satelliteInView() const override { return false; }
    QStringList slotNames() const override { return {}; }
    int shownSlot() const override { return 0; }
    void showSatellite(int) override {}
};

// The main window's part: JN18EU, UTC+1, a clock the test sets, and a rotator.
class Host final : public orv::ui::MoonSunHost {
public:
    Host() {
        events.steering = &steering_;
        clock.set(DateTime::fromCivil(2026, 12, 13, 13, 0));
    }
    orv::ui::SkyStation station() const override { return skyStation; }
    DateTime nowLocal() const override { return clock.now(); }
    bool utcShown() const override { return utc; }
    void setUtcShown(bool shown) override { utc = shown; }
    bool clock24h() const override { return hours24; }
    orv::data::Configuration& configuration() override { return config; }
    std::string listSeparator() const override { return separator; }
    rot::Steering& steering() override { return steering_; }
    QString trackHint() const override { return QStringLiteral("Track hint"); }
    void publishMoonLine(const orv::server::MoonLineFields& fields) override {
        published.push_back(fields);
        if (server)
            server->publishLine(QString::fromLatin1(orv::server::moonLine(fields)), orv::server::Body::Moon,
                                fields.up);
    }
    void moonWindowClosed() override { ++moonClosed; }
    void sunWindowClosed() override { ++sunClosed; }

    orv::ui::SkyStation skyStation{"JN18EU", 48.854L, 2.375L, 50, 1, 0};
    orv::Clock clock;
    bool utc = false;
    bool hours24 = true;
    orv::data::Configuration config;
    std::string separator = "\t";
    std::vector<orv::server::MoonLineFields> published;
    orv::server::PositionServer* server = nullptr;
    int moonClosed = 0, sunClosed = 0;
    rot::test::HandOverEvents events;

private:
    rot::SystemLinks links_;
    rot::test::NoPause pause_;

public:
    rot::RotatorFramework rotator_{links_, pause_, events};
    rot::Steering steering_{rotator_};
};

template <typename T> T* child(QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

QString text(QWidget& window, const char* name) {
    if (auto* label = window.findChild<QLabel*>(QString::fromLatin1(name))) return label->text();
    return child<QLineEdit>(window, name)->text();
}

} // namespace

class MoonWindowTest : public QObject {
    Q_OBJECT

private slots:
    void listingTextsScrollingAndTime();
    void emeSettingsPanel();
    void coverageMap();
    void moonLineOnATcpClient();
    void moonThenSunOnThePseudoTerminal();
    void sunWindow();
};

void MoonWindowTest::listingTextsScrollingAndTime() {
    Host host;
    host.rotator_.settings[rot::RotatorInterface::Gs232].selected = true; // tracking possible
    MoonWindow window(host);
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("ORVANTIS - MOON TRACKING  @JN18EU"));
    QCOMPARE(text(window, "LabelPeriod"), QStringLiteral("CURRENT VISIBILITY PERIOD"));
    QCOMPARE(text(window, "EditMoonRise"), QStringLiteral("Moon is visible"));
    QVERIFY(text(window, "EditMoonSet").endsWith(QStringLiteral(" LOC")));
    QVERIFY(!child<QLabel>(window, "LabelWarning")->isVisible());
    QCOMPARE(text(window, "LabelColumns"),
             QStringLiteral(" DATE & LOCAL TIME    EL     AZ   ALTIT   LAT  LONG  SELF-DOP*  DX-DOP*"));
    auto* list = child<QListWidget>(window, "ListBoxLune");
    QCOMPARE(list->toolTip(), QStringLiteral("Take note : LOCAL time !"));
    const int rows = list->count();
    QVERIFY(rows > 100);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("13 DEC 2026  13:00")));
    QVERIFY(text(window, "LabelDateTime").endsWith(QStringLiteral("\n13:00:00 LOC")));
    // The locale's own clock shows the time and the program's time scale, no zone of its own.
    host.hours24 = false;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    window.updateEverySecond();
    QLocale::setDefault(QLocale::c());
    const QString clock = text(window, "LabelDateTime").section(QLatin1Char('\n'), 1);
    QVERIFY2(clock.startsWith(QStringLiteral("1:00:00")) && clock.endsWith(QStringLiteral("PM LOC")),
             qPrintable(clock));
    host.hours24 = true;
    QVERIFY(text(window, "LabelSelfDoppler")
                .startsWith(QStringLiteral("*SELF-DOPPLER @Ft=1.000GHz.  Current value = ")));
    QVERIFY(text(window, "LabelSelfDoppler").endsWith(QStringLiteral("Hz")));
    QCOMPARE(text(window, "LabelDXDoppler"), QStringLiteral("*DX-DOPPLER @Fx=1.000GHz  DX=None"));
    QVERIFY(child<QLineEdit>(window, "EditAzimutLune")->styleSheet().contains(QStringLiteral("#00c000")));
    QVERIFY(child<QToolButton>(window, "SpeedButtonTrackLune")->isEnabled());

    // A minute later the first row has gone.
    host.clock.advanceSeconds(60);
    window.updateEverySecond();
    QCOMPARE(list->count(), rows - 1);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("13 DEC 2026  13:01")));

    // "Copy visibility": the rows, one a line.
    window.copyListing();
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(copied.size(), list->count());
    QCOMPARE(copied.front(), list->item(0)->text());

    // The Time menu switches the main window's option; the listing follows.
    window.showTimesIn(true);
    QVERIFY(host.utc);
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("13 DEC 2026  12:01")));
    QCOMPARE(list->toolTip(), QStringLiteral("Take note : UTC time !"));
    QVERIFY(text(window, "LabelColumns").startsWith(QStringLiteral(" DATE &  UTC  TIME")));

    // After the set: the next period, its rise in the start box.
    host.clock.set(DateTime::fromCivil(2026, 12, 13, 22, 0));
    window.updateEverySecond();
    QCOMPARE(text(window, "LabelPeriod"), QStringLiteral("NEXT VISIBILITY PERIOD"));
    QVERIFY(text(window, "EditMoonRise").endsWith(QStringLiteral(" UTC")));
    QVERIFY(child<QLabel>(window, "LabelNotVisible")->isVisible());
    QVERIFY(!child<QToolButton>(window, "SpeedButtonTrackLune")->isEnabled());
    QCOMPARE(child<QToolButton>(window, "SpeedButtonTrackLune")->toolTip(),
             QStringLiteral("Tracking not available because no antenna chosen or Moon not visible"));
    QCOMPARE(text(window, "LabelSelfDoppler"),
             QStringLiteral("*SELF-DOPPLER @Ft=1.000GHz.  Current value = N/A"));

    window.close();
    QCOMPARE(host.moonClosed, 1);
}

void MoonWindowTest::emeSettingsPanel() {
    int beeps = 0;
    orv::ui::setBeepHandler([&beeps] { ++beeps; });
    Host host;
    MoonWindow window(host);
    window.show();
    window.findChild<QAction*>(QStringLiteral("MenuEMESettings"))->trigger();
    auto* panel = child<QWidget>(window, "PanelEME");
    QVERIFY(panel->isVisible());

    // Above 12 GHz: a beep, the field keeps the focus, nothing changes.
    child<QLineEdit>(window, "EditFt")->setText(QStringLiteral("24"));
    child<QPushButton>(window, "BitBtnOKEME")->click();
    QCOMPARE(beeps, 1);
    QVERIFY(panel->isVisible());
    QCOMPARE(window.settings().ownFrequencyGHz, 1.0L);
    // A bad locator beeps as well.
    child<QLineEdit>(window, "EditFt")->setText(QStringLiteral("1,296"));
    child<QLineEdit>(window, "EditDXLocator")->setText(QStringLiteral("ZZ99"));
    child<QPushButton>(window, "BitBtnOKEME")->click();
    QCOMPARE(beeps, 2);

    // A DXCC prefix fills the locator: Malta, 35.88N 14.42E.
    auto* dxcc = child<QComboBox>(window, "ComboBoxDXCC");
    int malta = -1;
    for (int k = 0; k < dxcc->count(); ++k)
        if (dxcc->itemText(k).startsWith(QStringLiteral("9H\t"))) malta = k;
    QVERIFY(malta >= 0);
    QCOMPARE(orv::test::popupColumns(*dxcc, malta),
             (QStringList{"9H", "Malta (Eu)", "35,88N", "14,42E", "UTC+1"}));
    QVERIFY(orv::test::popupRowsShown(*dxcc) <= 15.5);
    dxcc->setCurrentIndex(malta);
    emit dxcc->activated(malta);
    QCOMPARE(text(window, "EditDXLocator"), QStringLiteral("JM75FV"));

    child<QLineEdit>(window, "EditFx")->setText(QStringLiteral("10.368"));
    child<QPushButton>(window, "BitBtnOKEME")->click();
    QCOMPARE(beeps, 2);
    QVERIFY(!panel->isVisible());
    QCOMPARE(window.settings().ownFrequencyGHz, 1.296L);
    QCOMPARE(window.settings().dxLocator, std::string("JM75FV"));
    QCOMPARE(host.config.fDoppler, std::string("1.296"));
    QCOMPARE(host.config.fdxDoppler, std::string("10.368"));
    QCOMPARE(host.config.dxEme, std::string("JM75FV"));
    // Malta sees the Moon too: the DX column and the DX text have values.
    auto* list = child<QListWidget>(window, "ListBoxLune");
    QVERIFY(!list->item(0)->text().endsWith(QStringLiteral("N/A")));
    window.updateEverySecond();
    QVERIFY(text(window, "LabelDXDoppler")
                .startsWith(QStringLiteral("*DX-DOPPLER @Fx=10.368GHz  DX=JM75FV  Current value = ")));
    QVERIFY(text(window, "LabelDXDoppler").endsWith(QStringLiteral("Hz")));

    // The list follows the separator chosen in the DX window, the entry chosen kept.
    host.separator = "/";
    window.findChild<QAction*>(QStringLiteral("MenuEMESettings"))->trigger();
    QCOMPARE(dxcc->itemText(malta), QStringLiteral("9H/Malta (Eu)/35,88N/14,42E/UTC+1"));
    orv::ui::setBeepHandler({});
}

void MoonWindowTest::coverageMap() {
    Host host;
    MoonWindow window(host);
    window.show();
    QVERIFY(QTest::qWaitFor([&] { return !window.coverage().isNull(); }, 5000));
    const QImage& map = window.coverage();
    QCOMPARE(map.size(), QSize(301, 301));
    QCOMPARE(map.pixel(150, 150), qRgb(255, 0, 0)); // the cross-hairs
    QCOMPARE(map.pixel(0, 0), qRgb(0, 0, 0));       // beyond the Moon's horizon
    QVERIFY(map.pixel(150, 100) != qRgb(0, 0, 0));  // the Earth under the Moon
    // The hidden command shows the redraw button.
    auto* redraw = child<QPushButton>(window, "ButtonRedraw");
    QVERIFY(!redraw->isVisible());
    window.toggleRedrawButton();
    QVERIFY(redraw->isVisible());
}

void MoonWindowTest::moonLineOnATcpClient() {
    NoWindow noWindow;
    orv::server::PositionServer server(noWindow);
    const quint16 port = orv::server::test::freePort();
    QCOMPARE(server.start(orv::server::test::loopbackSettings(port)), orv::server::StartOutcome::Started);
    orv::server::test::LineClient client(port);
    QVERIFY(client.connected);
    QVERIFY(QTest::qWaitFor([&] { return server.state().clientCount() == 1; }, 5000));
    orv::server::test::LineClient::settle();
    const std::size_t greeting = client.lines.size();

    Host host;
    host.server = &server;
    host.clock.set(DateTime::fromCivil(2026, 12, 13, 20, 50)); // the Moon sets at about 19:56 UTC
    MoonWindow window(host);
    window.show();
    QVERIFY(client.waitForLines(greeting + 1));
    const QString up = QString::fromLatin1(client.lines.back());
    QVERIFY2(up.startsWith(QStringLiteral("MOON AZ:")) && up.trimmed().endsWith(QStringLiteral(" AH:Y")),
             qPrintable(up));
    QVERIFY(up.contains(QStringLiteral(" RR:0.00000000 RS:")));
    QCOMPARE(up.section(QLatin1Char(' '), 1, 1),
             QStringLiteral("AZ:") + child<QLineEdit>(window, "EditAzimutLune")->text());

    // Past the set: the next rise's line goes out once.
    host.clock.set(DateTime::fromCivil(2026, 12, 13, 21, 30));
    window.updateEverySecond();
    QVERIFY(client.waitForLines(greeting + 2));
    const QString down = QString::fromLatin1(client.lines.back()).trimmed();
    QVERIFY2(down.contains(QStringLiteral(" RR:0.00000000 RS:")) && down.endsWith(QStringLiteral(" AH:N")),
             qPrintable(down));
    host.clock.advanceSeconds(1);
    window.updateEverySecond();
    orv::server::test::LineClient::settle();
    QCOMPARE(client.lines.size(), greeting + 2);
    window.close();
    server.stop();
}

void MoonWindowTest::moonThenSunOnThePseudoTerminal() {
    rot::test::PtyPair pty;
    QVERIFY2(pty.ready(), "socat could not make a pseudo-terminal pair");
    Host host;
    host.rotator_.settings[rot::RotatorInterface::Gs232].port = pty.programEnd();
    QVERIFY(host.rotator_.selectInterface(rot::RotatorInterface::Gs232, true).selected);
    host.clock.set(DateTime::fromCivil(2026, 6, 21, 13, 0)); // Moon and Sun both up at JN18EU
    MoonWindow moon(host);
    SunWindow sun(host);
    moon.show();
    sun.show();

    // On: the Moon's position at once, in whole degrees "Waaa eee".
    child<QToolButton>(moon, "SpeedButtonTrackLune")->click();
    QVERIFY(host.steering_.steers(SteeringSource::Moon));
    const QString first = QString::fromStdString(pty.read(9));
    QVERIFY2(QRegularExpression(QStringLiteral("^W\\d{3} \\d{3}\\r$")).match(first).hasMatch(),
             qPrintable(first));
    QCOMPARE(first.mid(1, 3).toInt(), qRound(child<QLineEdit>(moon, "EditAzimutLune")->text().toDouble()));
    // A second later the Moon moved less than the minimum step: nothing is sent.
    host.clock.advanceSeconds(1);
    moon.updateEverySecond();
    QCOMPARE(QString::fromStdString(pty.read(0)), QString());
    // Twenty minutes later it is sent again.
    host.clock.advanceSeconds(20 * 60);
    moon.updateEverySecond();
    const QString later = QString::fromStdString(pty.read(9));
    QVERIFY2(later.startsWith(QLatin1Char('W')) && later != first, qPrintable(later));

    // The Sun takes the rotator: Moon tracking goes off (its stop), then the Sun's position.
    child<QToolButton>(sun, "SpeedButtonTrackSoleil")->click();
    QVERIFY(host.steering_.steers(SteeringSource::Sun));
    QVERIFY(!host.steering_.steers(SteeringSource::Moon));
    QVERIFY(!child<QToolButton>(moon, "SpeedButtonTrackLune")->isChecked());
    const QString sunCommand = QString::fromStdString(pty.read(11));
    QVERIFY2(sunCommand.startsWith(QStringLiteral("S\rW")), qPrintable(sunCommand));
    QCOMPARE(sunCommand.mid(3, 3).toInt(), qRound(static_cast<double>(sun.position().azimuthDeg)));
    // Off, the Sun's stop; on again at the same place, its position goes out again: the
    // rotator was stopped wherever it had got to.
    child<QToolButton>(sun, "SpeedButtonTrackSoleil")->click();
    QCOMPARE(QString::fromStdString(pty.read(2)), QStringLiteral("S\r"));
    child<QToolButton>(sun, "SpeedButtonTrackSoleil")->click();
    QCOMPARE(QString::fromStdString(pty.read(9)), sunCommand.mid(2));

    // And the Moon back: the Sun goes off.
    child<QToolButton>(moon, "SpeedButtonTrackLune")->click();
    QVERIFY(host.steering_.steers(SteeringSource::Moon));
    QVERIFY(!host.steering_.steers(SteeringSource::Sun));
    moon.close();
    sun.close();
}

void MoonWindowTest::sunWindow() {
    Host host;
    SunWindow window(host);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("SUN TRACKING"));
    // Noon in Paris in December: the Sun low in the south.
    const double azimuth = child<QLineEdit>(window, "EditAzimutSoleil")->text().toDouble();
    const double elevation = child<QLineEdit>(window, "EditElevationSoleil")->text().toDouble();
    QVERIFY2(azimuth > 170 && azimuth < 190, qPrintable(QString::number(azimuth)));
    QVERIFY(elevation > 15 && elevation < 20);
    QVERIFY(child<QLineEdit>(window, "EditAzimutSoleil")->styleSheet().contains(QStringLiteral("#00c000")));
    // No rotator interface: the button stays disabled with the Sun up.
    auto* button = child<QToolButton>(window, "SpeedButtonTrackSoleil");
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->toolTip(),
             QStringLiteral("Tracking not available because no antenna chosen or Sun not visible"));
    // A Sun exactly at the minimum elevation counts as visible.
    host.rotator_.settings[rot::RotatorInterface::Gs232].selected = true;
    host.skyStation.minElevationDeg = window.position().elevationDeg;
    window.hide();
    window.show();
    QVERIFY(button->isEnabled());
    QCOMPARE(button->toolTip(), QStringLiteral("Track hint"));
    window.close();
    QCOMPARE(host.sunClosed, 2);
}

QTEST_MAIN(MoonWindowTest)
#include "test_moon_window.moc"
