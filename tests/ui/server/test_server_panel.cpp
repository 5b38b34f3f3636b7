// The position server in the main window: its panel (addresses, port, OK, Cancel, status),
// the start from the configuration and the stop when quitting, and what real TCP clients
// on 127.0.0.1 receive while the one-second cycle runs on the test clock.

#include "../window_fixture.h"
#include "ui/server/ServerPanelNames.h"

#include "../../server/line_client.h"

#include "server/position_lines.h"
#include "ui/server/ServerPanel.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <memory>

namespace serverPanelNames = orv::ui::serverPanelNames;

using orv::server::test::freePort;
using orv::server::test::LineClient;
using orv::test::WindowHarness;

namespace {

const QByteArray greeting = "Connected to ORVANTIS V3.8.5";
// LO-19 rises over JN18CU at 13:10 local time and sets after 13:24.
const QString lo19Name = QStringLiteral("LUSAT (LO-19)");

orv::DateTime at(int hour, int minute, int second) {
    return orv::DateTime::fromCivil(2018, 1, 21, hour, minute, second);
}

QAction* action(const orv::ui::MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

QString status(const WindowHarness& h) {
    return h.find<QLabel>(serverPanelNames::statusLabel)->text();
}

QListWidgetItem* addressEntry(const WindowHarness& h, const QString& address) {
    const auto items =
        h.find<QListWidget>(serverPanelNames::addressList)->findItems(address, Qt::MatchExactly);
    if (items.isEmpty()) qFatal("no address %s", qPrintable(address));
    return items.first();
}

// Opens the panel, ticks or unticks the loopback address, types the port, then presses
// OK or Cancel.
void setServer(WindowHarness& h, bool loopbackTicked, const QString& port,
               const char* button = serverPanelNames::okButton) {
    QTest::mouseClick(h.find<QPushButton>("BitBtnServer"), Qt::LeftButton);
    QVERIFY(h.find<QGroupBox>(serverPanelNames::addressBox)->isVisible());
    addressEntry(h, "127.0.0.1")->setCheckState(loopbackTicked ? Qt::Checked : Qt::Unchecked);
    h.type(serverPanelNames::portField, port);
    QTest::mouseClick(h.find<QPushButton>(QString::fromLatin1(button)), Qt::LeftButton);
    QVERIFY(!h.find<QGroupBox>(serverPanelNames::addressBox)->isVisible());
}

std::unique_ptr<LineClient> connectClient(const orv::ui::MainWindow& w, quint16 port) {
    const orv::server::PositionServer& server = w.serverPanel()->server();
    const int before = server.state().clientCount();
    auto client = std::make_unique<LineClient>(port);
    if (!client->connected ||
        !QTest::qWaitFor([&] { return server.state().clientCount() > before; }, orv::server::test::waitMs))
        qWarning("the client was not registered");
    return client;
}

// Runs the cycle second by second until the given time.
void runSeconds(WindowHarness& h, orv::DateTime until) {
    while (h.clock.now().days < until.days - 0.5L / 86400)
        h.tick();
}

int secondOf(orv::DateTime time) {
    int year, month, day, hour, minute, second;
    time.civil(year, month, day, hour, minute, second);
    return second;
}

// Runs the cycle at each change of minute up to the given time, then once there.
void runMinutes(WindowHarness& h, orv::DateTime until) {
    while (h.clock.now().days + 1.0L / 1440 <= until.days + 1e-9L)
        h.tick(60 - secondOf(h.clock.now()));
    h.clock.set(until);
    h.tick(0);
}

QStringList split(const QByteArray& line) {
    return QString::fromLatin1(line).split(QLatin1Char(' '));
}

} // namespace

class TestServerPanel : public QObject {
    Q_OBJECT
private slots:
    void thePanelStartsAndStopsTheServer();
    void settingsSurviveARestartAndQuittingStopsTheServer();
    void clientsFollowTheExplorersPass();
    void clientsListAndShowTheSatellites();
    void theServerStartsWhicheverWayTheProgramStarts();
};

void TestServerPanel::thePanelStartsAndStopsTheServer() {
    WindowHarness h;
    auto& w = h.start();
    QVERIFY(h.find<QPushButton>("BitBtnServer")->isEnabled());
    QCOMPARE(status(h), QStringLiteral("Server stopped"));
    auto* addresses = h.find<QListWidget>(serverPanelNames::addressList);
    QVERIFY(addresses->count() >= 1);
    QCOMPARE(h.edit(serverPanelNames::portField)->text(), QStringLiteral("10987"));

    // The port in use: the reason is told and the server stays stopped.
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
    const QString busy = QString::number(occupant.serverPort());
    setServer(h, true, busy);
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages.front().startsWith("Error starting server\n\n127.0.0.1 (" + busy + "): "),
             qPrintable(h.messages.front()));
    QCOMPARE(status(h), QStringLiteral("Server is stopped"));

    // Cancel gives back the values last confirmed.
    setServer(h, false, "1234", serverPanelNames::cancelButton);
    QCOMPARE(addressEntry(h, "127.0.0.1")->checkState(), Qt::Checked);
    QCOMPARE(h.edit(serverPanelNames::portField)->text(), busy);

    // Another port starts it on loopback only, without the network notice.
    const quint16 port = freePort();
    setServer(h, true, QString::number(port));
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(status(h), QStringLiteral("Server is running not connected"));
    {
        auto client = connectClient(w, port);
        QCOMPARE(status(h), QStringLiteral("Server is running and connected"));
        // No greeting and no line while the explorer is closed; requests are answered.
        client->sendText("LIST\r\n");
        QVERIFY(client->waitForLines(1));
        QCOMPARE(client->lines.front(), QByteArray("LIST"));
        // The Moon window's line goes to the clients too.
        w.publishMoonLine(orv::server::MoonLineFields{182.456L, 23.5L, -0.00123456789L, 0.5L, true});
        QVERIFY(client->waitForLines(2));
        QCOMPARE(client->lines.back(),
                 QByteArray("MOON AZ:182.46 EL:23.50 RR:-0.00123457 RS:0.50000000 AH:Y"));

        // Nothing ticked any more stops the server and closes its clients.
        setServer(h, false, QString::number(port));
        QVERIFY(client->waitClosed());
        QCOMPARE(status(h), QStringLiteral("Server is stopped"));
    }

    // A new port with no address ticked cannot start.
    setServer(h, false, QString::number(freePort()));
    QCOMPARE(h.messages.size(), 2);
    QCOMPARE(h.messages.back(), QStringLiteral("Cannot proceed until you select at least one IP to bind!"));
    QCOMPARE(status(h), QStringLiteral("Server is stopped"));
}

void TestServerPanel::settingsSurviveARestartAndQuittingStopsTheServer() {
    WindowHarness h;
    const quint16 port = freePort();
    {
        auto& w = h.start();
        h.enterStation();
        setServer(h, true, QString::number(port));
        h.clickEntry(1, "ISS (ZARYA)");
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        QVERIFY(w.passTableShown());
        auto client = connectClient(w, port);
        action(w, "MenuNoConfirm")->setChecked(true);
        action(w, "MenuQuitter")->trigger();
        QVERIFY(w.quitting());
        QVERIFY(client->waitClosed());
        QVERIFY(!w.serverPanel()->server().state().running);
    }
    const QStringList lines = h.readDataFile("Orvantis.ini");
    QVERIFY(lines.contains("IP_CHECKED=127.0.0.1"));
    QVERIFY(lines.contains(QStringLiteral("TCPIP_PORT=%1").arg(port)));

    // The next start serves at once, with the same settings in the panel.
    auto& again = h.start();
    QCOMPARE(status(h), QStringLiteral("Server is running not connected"));
    QCOMPARE(addressEntry(h, "127.0.0.1")->checkState(), Qt::Checked);
    QCOMPARE(h.edit(serverPanelNames::portField)->text(), QString::number(port));
    auto client = connectClient(again, port);
    QCOMPARE(status(h), QStringLiteral("Server is running and connected"));
    QVERIFY(h.messages.isEmpty());
}

// A client that connects below the horizon waits for the rise, then gets the live line
// each second, and one not-in-view line once the pass is over. The greeting only comes
// while the explorer is shown.
void TestServerPanel::clientsFollowTheExplorersPass() {
    WindowHarness h;
    h.clock.set(at(13, 5, 10));
    const quint16 port = freePort();
    auto& w = h.start();
    h.enterStation();
    setServer(h, true, QString::number(port));
    for (const char* name : {"ISS (ZARYA)", "LUSAT (LO-19)"})
        h.clickEntry(1, name);
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    QVERIFY(w.passTableShown());
    auto before = connectClient(w, port);
    int lo19 = 0;
    for (int slot = 1; slot <= 2; ++slot)
        if (w.groups().active().selectedName[static_cast<std::size_t>(slot)] == lo19Name.toStdString())
            lo19 = slot;
    QVERIFY(lo19 > 0);
    h.clickRow(lo19);
    QVERIFY(w.explorer().shown());
    auto during = connectClient(w, port);
    QVERIFY(during->waitForLines(1));
    QCOMPARE(during->lines.front(), greeting);

    runSeconds(h, at(13, 9, 59));
    LineClient::settle();
    QVERIFY(before->lines.empty());
    QCOMPARE(during->lines.size(), std::size_t(1));

    // Up: one line a second, the boxes' position and the range rate of the Doppler box.
    for (int second = 1; second <= 3; ++second) {
        h.tick();
        QVERIFY(w.explorer().satelliteVisibleNow());
        QVERIFY(during->waitForLines(1 + second));
        QVERIFY(before->waitForLines(second));
        QCOMPARE(during->lines.back(), before->lines.back());
        const QStringList fields = split(during->lines.back());
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[0] + ' ' + fields[1], lo19Name);
        QCOMPARE(fields[2], "AZ:" + h.edit("EditAzimut")->text());
        QCOMPARE(fields[3], "EL:" + h.edit("EditElevation")->text());
        QVERIFY(fields[4].startsWith("RR:"));
        const double rangeRate = fields[4].mid(3).toDouble();
        QVERIFY(std::abs(rangeRate + static_cast<double>(w.explorer().dopplerNow()) * 299792.458e-9) < 1e-9);
        QCOMPARE(fields[5], QStringLiteral("AH:Y"));
    }
    QVERIFY(during->lines[2] != during->lines[3]);

    // After the pass: the next pass's rise, once.
    runMinutes(h, at(13, 27, 0));
    QVERIFY(!w.explorer().satelliteVisibleNow());
    LineClient::settle();
    const std::size_t afterPass = during->lines.size();
    const QByteArray last = during->lines.back();
    const orv::PassPoint& aos = w.passInfo(lo19).points().front();
    QCOMPARE(
        last,
        QStringLiteral("%1 AZ:%2.0 EL:%3.0 RR:").arg(lo19Name).arg(aos.azimuthDeg).arg(aos.elevationDeg) +
            QString::fromLatin1(split(last)[4].mid(3).toLatin1()) + " AH:N");
    QVERIFY(during->lines[afterPass - 2].endsWith("AH:Y"));
    QCOMPARE(before->lines.back(), last);
    runSeconds(h, at(13, 27, 30));
    LineClient::settle();
    QCOMPARE(during->lines.size(), afterPass);

    // Closing the explorer stops the lines; opened again, the satellite's line goes out once.
    QTest::mouseClick(h.find<QToolButton>("BitBtnClosePanelExplorer"), Qt::LeftButton);
    QVERIFY(!w.explorer().shown());
    h.tick();
    h.clickRow(lo19);
    h.tick();
    h.tick();
    QVERIFY(during->waitForLines(afterPass + 1));
    LineClient::settle();
    QCOMPARE(during->lines.size(), afterPass + 1);
    QCOMPARE(during->lines.back(), last);
}

// "LIST" names the active group's satellites in slot order; "SHOW" opens one of them while
// the explorer is shown, and its line follows.
void TestServerPanel::clientsListAndShowTheSatellites() {
    WindowHarness h;
    h.clock.set(at(13, 5, 10));
    const quint16 port = freePort();
    auto& w = h.start();
    h.enterStation();
    setServer(h, true, QString::number(port));
    const QStringList chosen{"UOSAT 2 (UO-11)", "LUSAT (LO-19)",         "EYESAT-1 (AO-27)",
                             "ITAMSAT (IO-26)", "JAS-2 (FO-29)",         "TECHSAT 1B (GO-32)",
                             "ISS (ZARYA)",     "PCSAT (NO-44)",         "SAUDISAT 1C (SO-50)",
                             "CUTE-1 (CO-55)",  "CUBESAT XI-IV (CO-57)", "DELFI-C3 (DO-64)"};
    for (const QString& name : chosen)
        h.clickEntry(1, name);
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    QVERIFY(w.passTableShown());

    const auto& group = w.groups().active();
    QByteArray expected = "LIST";
    for (int slot = 1; slot <= 12; ++slot)
        expected +=
            " \"" + QByteArray::fromStdString(group.selectedName[static_cast<std::size_t>(slot)]) + '"';
    const QByteArray twelfth = QByteArray::fromStdString(group.selectedName[12]);
    QVERIFY(!twelfth.isEmpty());
    QVERIFY(group.selectedName[13].empty());

    auto client = connectClient(w, port);
    // Without the explorer, SHOW does nothing.
    client->sendText("SHOW \"" + twelfth + "\"\r\nLIST\n");
    QVERIFY(client->waitForLines(1));
    QCOMPARE(client->lines.front(), expected);
    QVERIFY(!w.explorer().shown());

    h.clickRow(1);
    QVERIFY(w.explorer().shown());
    h.tick();
    LineClient::settle();
    const std::size_t seen = client->lines.size();
    client->sendText("SHOW \"NO SUCH SAT\"\r\n");
    LineClient::settle();
    QCOMPARE(w.explorer().slot(), 1);
    client->sendText("SHOW \"" + twelfth + "\"\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(w.explorer().slot(), 12, orv::server::test::waitMs);
    QCOMPARE(w.explorer().currentSatelliteName(), QString::fromLatin1(twelfth));
    QVERIFY(!w.explorer().listingLines().empty());
    // The satellite shown is new to the clients: its line goes out at the next second.
    h.tick();
    QVERIFY(client->waitForLines(seen + 1));
    QVERIFY(client->lines.back().startsWith(twelfth + " AZ:"));
}

// A ticked address serves from the start, whether the start shows the pass table or the
// settings panel (station not set, daylight saving changed); OK without a change starts a
// server that is not running.
void TestServerPanel::theServerStartsWhicheverWayTheProgramStarts() {
    WindowHarness h;
    QTcpServer occupant;
    QVERIFY(occupant.listen(QHostAddress::LocalHost, 0));
    const quint16 port = occupant.serverPort();
    h.writeDataFile("Orvantis.ini", {"[ORVANTIS V3.8.5 DX]", "IP_CHECKED=127.0.0.1",
                                     QStringLiteral("TCPIP_PORT=%1").arg(port)});
    {
        auto& w = h.start();
        QVERIFY(w.initialisationShown());
        QCOMPARE(h.messages.size(), 1); // the port is taken
        QVERIFY(!w.serverPanel()->server().state().running);
        occupant.close();
        QTest::mouseClick(h.find<QPushButton>("BitBtnServer"), Qt::LeftButton);
        QTest::mouseClick(h.find<QPushButton>(serverPanelNames::okButton), Qt::LeftButton);
        QVERIFY(w.serverPanel()->server().state().running);
        QCOMPARE(h.messages.size(), 1);

        h.enterStation();
        h.clickEntry(1, "ISS (ZARYA)");
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        QVERIFY(w.passTableShown());
        action(w, "MenuNoConfirm")->setChecked(true);
        action(w, "MenuQuitter")->trigger();
        QVERIFY(w.quitting());
    }
    h.messages.clear();
    h.daylightState = h.daylightState == 1 ? 2 : 1;
    auto& again = h.start();
    QVERIFY(again.initialisationShown());
    QCOMPARE(h.messages.size(), 1); // local time has changed
    QVERIFY(again.serverPanel()->server().state().running);
    auto client = connectClient(again, port);
    client->sendText("LIST\r\n");
    QVERIFY(client->waitForLines(1));
}

QTEST_MAIN(TestServerPanel)
#include "test_server_panel.moc"
