// Pass alerts on a private session bus (dbus-run-session): a test listener owns
// org.freedesktop.Notifications and records each Notify call; the operator's program
// is a small script that writes the arguments it got.

#include "ui/alerts/PassAlerter.h"

#include "../../rotator/hamlib_daemon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The desktop's notification service, as far as the test needs it.
class NotificationListener : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Call {
        QString application, summary, body;
    };
    QList<Call> calls;

public slots:
    uint Notify(const QString& application, uint, const QString&, const QString& summary, const QString& body,
                const QStringList&, const QVariantMap&, int) {
        calls.append({application, summary, body});
        return static_cast<uint>(calls.size());
    }
};

orv::DateTime at(int hour, int minute, int second = 0) {
    return orv::DateTime::fromCivil(2018, 1, 21, hour, minute, second);
}

const orv::data::AlertPass lo19{"LUSAT (LO-19)", at(13, 10), at(13, 24), 38, 147};

} // namespace

class TestPassAlerts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void notificationsAtWarningAndAos();
    void theOperatorsProgramGetsSeparateArguments();
    void offByDefault();

private:
    NotificationListener listener_;
};

void TestPassAlerts::initTestCase() {
    if (!QDBusConnection::sessionBus().isConnected()) QSKIP("no session bus (run under dbus-run-session)");
    // The listener has a connection of its own, as the desktop's service would: the
    // program's calls go through the bus to it.
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("listener"));
    QVERIFY(bus.isConnected());
    QVERIFY(
        bus.registerObject("/org/freedesktop/Notifications", &listener_, QDBusConnection::ExportAllSlots));
    QVERIFY(bus.registerService("org.freedesktop.Notifications"));
}

void TestPassAlerts::notificationsAtWarningAndAos() {
    listener_.calls.clear();
    orv::ui::PassAlerter alerter;
    alerter.setSettings({true, false, {}});
    for (int second = 0; second <= 6 * 60; ++second)
        alerter.second(at(13, 4).plusDays(second / 86400.0L), {lo19}, 5);
    // The calls go out without waiting; the listener answers on this thread's loop.
    QVERIFY(orv::test::waitUntil([&] { return listener_.calls.size() == 2; }));
    QCOMPARE(listener_.calls[0].application, QStringLiteral("Orvantis"));
    QCOMPARE(listener_.calls[0].summary, QStringLiteral("LUSAT (LO-19) rises in 5 minute(s)"));
    QCOMPARE(listener_.calls[0].body, QStringLiteral("Maximum elevation 38\u00b0, AOS azimuth 147\u00b0"));
    QCOMPARE(listener_.calls[1].summary, QStringLiteral("LUSAT (LO-19) is rising now"));
    // LOS is not told on the desktop.
    alerter.second(at(13, 26), {}, 5);
    QTest::qWait(50);
    QCOMPARE(listener_.calls.size(), 2);
}

void TestPassAlerts::theOperatorsProgramGetsSeparateArguments() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = dir.filePath("on pass.sh");
    const QString record = dir.filePath("calls.txt");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done >> '%1'\necho >> '%1'\n")
            .arg(record)
            .toUtf8());
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    orv::ui::PassAlerter alerter;
    // A name that a shell would act on stays one argument.
    orv::data::AlertPass odd = lo19;
    odd.satellite = "SAT; touch pwned $(id)";
    alerter.setSettings({false, true, script.toStdString()});
    alerter.second(at(13, 10), {odd}, 5);
    alerter.second(at(13, 25), {}, 5);
    const auto lines = [&] {
        QFile in(record);
        if (!in.open(QIODevice::ReadOnly)) return QStringList();
        return QString::fromUtf8(in.readAll()).split('\n', Qt::SkipEmptyParts);
    };
    QVERIFY(orv::test::waitUntil([&] { return lines().size() == 2; }));
    QCOMPARE(lines()[0],
             QStringLiteral("[AOS][SAT; touch pwned $(id)][2018-01-21T13:10:00Z][2018-01-21T13:24:00Z]"));
    QCOMPARE(lines()[1],
             QStringLiteral("[LOS][SAT; touch pwned $(id)][2018-01-21T13:10:00Z][2018-01-21T13:24:00Z]"));
    QVERIFY(!QFile::exists(dir.filePath("pwned")));
}

void TestPassAlerts::offByDefault() {
    listener_.calls.clear();
    orv::ui::PassAlerter alerter;
    QVERIFY(!alerter.settings().notify);
    QVERIFY(!alerter.settings().runCommand);
    alerter.second(at(13, 6), {lo19}, 5);
    alerter.second(at(13, 10), {lo19}, 5);
    QTest::qWait(50);
    QVERIFY(listener_.calls.isEmpty());
}

QTEST_MAIN(TestPassAlerts)
#include "test_pass_alerts_dbus.moc"
