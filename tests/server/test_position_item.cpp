// The D-Bus item on a private session bus: another connection reads the property and
// receives the change signal with the line the TCP clients get.

#include "line_client.h"
#include "server/position_item.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusVariant>

#include <gtest/gtest.h>

namespace orv::server::test {

// Collects the PropertiesChanged signals of the item, as a local program would.
class ChangeListener : public QObject {
    Q_OBJECT
public:
    std::vector<QString> values;
public slots:
    void propertiesChanged(const QDBusMessage& message) {
        const QList<QVariant> arguments = message.arguments();
        if (arguments.size() < 2 || arguments[0].toString() != QLatin1String(itemInterface)) return;
        const QVariantMap changed = qdbus_cast<QVariantMap>(arguments[1]);
        values.push_back(changed.value(QStringLiteral("ORVANTIS_SERVER")).toString());
    }
};

namespace {

QDBusConnection clientBus() {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, "client");
}

// Reads the property without blocking this thread, which also serves the item.
QString readProperty() {
    QDBusMessage get =
        QDBusMessage::createMethodCall(busName, itemPath, "org.freedesktop.DBus.Properties", "Get");
    get << QString::fromLatin1(itemInterface) << QStringLiteral("ORVANTIS_SERVER");
    QDBusPendingCall call = clientBus().asyncCall(get);
    if (!QTest::qWaitFor([&] { return call.isFinished(); }, waitMs) || call.isError()) return "<no answer>";
    return qdbus_cast<QDBusVariant>(call.reply().arguments().value(0)).variant().toString();
}

bool nameOwned() {
    return clientBus().interface()->isServiceRegistered(busName);
}

TEST(PositionItem, LocalProgramsReadTheLineTheTcpClientsGet) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
    auto item = std::make_unique<PositionItem>();
    ASSERT_TRUE(item->registerOnSessionBus());
    EXPECT_TRUE(nameOwned());
    PositionItem rival;
    EXPECT_FALSE(rival.registerOnSessionBus());

    ChangeListener listener;
    ASSERT_TRUE(clientBus().connect(busName, itemPath, "org.freedesktop.DBus.Properties", "PropertiesChanged",
                                    &listener, SLOT(propertiesChanged(QDBusMessage))));
    FakeHost host;
    PositionServer server(host);
    server.setItem(item.get());
    ASSERT_EQ(server.start(loopbackSettings(freePort())), StartOutcome::Started);
    LineClient client(server.port());
    ASSERT_TRUE(client.waitForLines(1));

    const QString first = QStringLiteral("AO-7 AZ:123.4 EL:5.0 RR:-0.369943893172 AH:Y");
    const QString second = QStringLiteral("AO-7 AZ:124.0 EL:5.6 RR:-0.35 AH:Y");
    for (const QString& line : {first, first, second})
        server.publishLine(line, Body::Satellite, true);
    ASSERT_TRUE(client.waitForLines(4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listener.values.size() >= 2; }, waitMs));
    EXPECT_EQ(client.lines[1], first.toLatin1());
    EXPECT_EQ(listener.values, (std::vector<QString>{first, second})); // no signal for an unchanged line
    EXPECT_EQ(readProperty(), second);

    // Without any TCP client the not-in-view line still reaches the item.
    client.socket.abort();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.state().clientCount() == 0; }, waitMs));
    const QString down = QStringLiteral("AO-7 AZ:213.0 EL:0.0 RR:-0.75 AH:N");
    server.publishLine(down, Body::Satellite, false);
    EXPECT_EQ(readProperty(), down);

    item.reset();
    EXPECT_FALSE(nameOwned());
}

} // namespace
} // namespace orv::server::test

#include "test_position_item.moc"
