// The main window's line on the session bus: a local program reads the property of the
// item and receives its change signal with the line the TCP clients get, while the
// one-second cycle runs on the test clock. Runs on a private bus (dbus-run-session).

#include "../window_fixture.h"
#include "ui/server/ServerPanelNames.h"

#include "../../server/line_client.h"

#include "server/position_item.h"
#include "ui/server/ServerPanel.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QListWidget>
#include <QtTest>

namespace serverPanelNames = orv::ui::serverPanelNames;

using orv::server::test::LineClient;
using orv::test::WindowHarness;

namespace {

// Opens a second session-bus connection under the name "client"; Qt hands back the already open
// connection for a repeated name, so every call after the first reuses it.
QDBusConnection clientBus() {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client"));
}

// Reads the property without blocking this thread, which also serves the item.
QString readProperty() {
    QDBusMessage get = QDBusMessage::createMethodCall(orv::server::busName, orv::server::itemPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << QString::fromLatin1(orv::server::itemInterface) << QStringLiteral("ORVANTIS_SERVER");
    // The call is sent asynchronously and qWaitFor keeps the event loop running, so this same
    // thread can answer for the item; a timeout or an error reply gives "<no answer>", which then
    // fails the comparison with the signalled value.
    QDBusPendingCall call = clientBus().asyncCall(get);
    if (!QTest::qWaitFor([&] { return call.isFinished(); }, orv::server::test::waitMs) || call.isError())
        return QStringLiteral("<no answer>");
    // A Properties.Get reply carries its value wrapped in a variant, so the first argument is
    // unwrapped twice before being read as text.
    return qdbus_cast<QDBusVariant>(call.reply().arguments().value(0)).variant().toString();
}

} // namespace

class TestServerDbus : public QObject {
    Q_OBJECT
public slots:
    // PropertiesChanged carries the interface name, a map of changed properties and a list of
    // invalidated ones; only the map at index 1 is read, and a message with fewer arguments is
    // ignored.
    void propertiesChanged(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2) return;
        values << qdbus_cast<QVariantMap>(arguments[1]).value(QStringLiteral("ORVANTIS_SERVER")).toString();
    }

private slots:
    void localProgramsReadTheLineOfTheCycle();

private:
    // One entry per change signal, in arrival order.
    QStringList values;
};

void TestServerDbus::localProgramsReadTheLineOfTheCycle() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    orv::server::PositionItem item;
    QVERIFY(item.registerOnSessionBus());
    QVERIFY(clientBus().connect(
        orv::server::busName, orv::server::itemPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"), this, SLOT(propertiesChanged(QDBusMessage))));

    WindowHarness h;
    // The item is registered and subscribed to before the window starts, so the signal from the
    // first tick cannot be missed.
    h.positionItem = &item;
    // LO-19 is up over JN18CU at 13:12.
    h.clock.set(orv::DateTime::fromCivil(2018, 1, 21, 13, 12, 10));
    const quint16 port = orv::server::test::freePort();
    auto& w = h.start();
    h.enterStation();
    QTest::mouseClick(h.find<QPushButton>("BitBtnServer"), Qt::LeftButton);
    h.find<QListWidget>(serverPanelNames::addressList)
        ->findItems("127.0.0.1", Qt::MatchExactly)
        .first()
        ->setCheckState(Qt::Checked);
    h.type(serverPanelNames::portField, QString::number(port));
    QTest::mouseClick(h.find<QPushButton>(serverPanelNames::okButton), Qt::LeftButton);
    h.clickEntry(1, "LUSAT (LO-19)");
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    h.clickRow(1);
    QVERIFY(w.explorer().shown());

    LineClient client(port);
    QVERIFY(client.waitForLines(1)); // the greeting
    for (int second = 1; second <= 2; ++second) {
        h.tick();
        QVERIFY(client.waitForLines(1 + second));
        QTRY_COMPARE_WITH_TIMEOUT(values.size(), second, orv::server::test::waitMs);
        QCOMPARE(values.back(), QString::fromLatin1(client.lines.back()));
        QCOMPARE(readProperty(), values.back());
    }
    QVERIFY(values.front().startsWith("LUSAT (LO-19) AZ:"));
    // The two seconds produce different lines, so each signal carries the new position rather than
    // a repeat.
    QVERIFY(values.front() != values.back());
}

QTEST_MAIN(TestServerDbus)
#include "test_server_dbus.moc"
