// The station's offset from UTC and the computer's time zone: a first start takes the
// computer's offset (daylight saving included) under the TZ the test sets, and a stored
// offset that disagrees is said once with the computer's value offered.

#include "../window_fixture.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <ctime>

using orv::DateTime;
using orv::test::WindowHarness;

namespace {

// Answers the yes/no dialog each time it shows, and keeps its texts.
struct DialogAnswerer {
    explicit DialogAnswerer(WindowHarness& h, bool yes) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [&h, yes, this] {
            if (!h.dialog.isVisible()) return;
            questions << h.dialog.findChild<QLabel*>(QStringLiteral("LabelDialog"))->text();
            h.dialog.findChild<QPushButton*>(yes ? QStringLiteral("ButtonYes") : QStringLiteral("ButtonNo"))
                ->click();
        });
        timer.start();
    }
    QTimer timer;
    QStringList questions;
};

// The TZ variable for the test's duration.
struct TimeZoneVariable {
    explicit TimeZoneVariable(const QByteArray& zone)
        : previous(qgetenv("TZ")), hadOne(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZoneVariable() {
        if (hadOne)
            qputenv("TZ", previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    QByteArray previous;
    bool hadOne;
};

} // namespace

class TestTimeZone : public QObject {
    Q_OBJECT

private slots:
    void aFirstStartTakesTheComputersOffset_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("offset");
        QTest::newRow("Paris in winter") << QByteArray("Europe/Paris") << 1 << "1";
        QTest::newRow("Paris in summer (daylight saving)") << QByteArray("Europe/Paris") << 7 << "2";
        QTest::newRow("St John's in winter") << QByteArray("America/St_Johns") << 1 << "-3.5";
        QTest::newRow("Kolkata") << QByteArray("Asia/Kolkata") << 7 << "5.5";
    }
    void aFirstStartTakesTheComputersOffset() {
        QFETCH(QByteArray, zone);
        QFETCH(int, month);
        QFETCH(QString, offset);
        const TimeZoneVariable tz(zone);
        WindowHarness h;
        h.clock.set(DateTime::fromCivil(2018, month, 21, 12, 0));
        orv::ui::ProgramContext context = h.programContext();
        context.systemUtcOffsetHours = {}; // the computer's own zone, as the program runs
        DialogAnswerer answerer(h, true);
        h.start(context);
        QCOMPARE(h.edit("EditLocalUTC")->text(), offset);
        QTest::qWait(20);
        QVERIFY(answerer.questions.isEmpty());
    }

    // A stored offset that disagrees: one question; yes takes the computer's value and
    // rebuilds the pass table, no keeps the stored one.
    void aStoredOffsetThatDisagreesIsOffered_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("kept");
        QTest::newRow("yes") << true << "1";
        QTest::newRow("no") << false << "3";
    }
    void aStoredOffsetThatDisagreesIsOffered() {
        QFETCH(bool, yes);
        QFETCH(QString, kept);
        WindowHarness h;
        h.systemUtcOffsetHours = 1;
        h.explore({"ISS (ZARYA)"});
        QVERIFY(h.window->passTableShown());
        h.window->quitWithoutQuestion();
        QStringList ini = h.readDataFile("Orvantis.ini");
        for (QString& line : ini)
            if (line.startsWith("LOCAL-UTC=")) line = "LOCAL-UTC=3";
        QVERIFY(ini.contains("LOCAL-UTC=3"));
        h.writeDataFile("Orvantis.ini", ini);
        DialogAnswerer answerer(h, yes);
        auto& w = h.start();
        QTRY_COMPARE(answerer.questions.size(), 1);
        QCOMPARE(answerer.questions.first(),
                 QStringLiteral(
                     "Local time is UTC 3 h in the settings, but the computer's clock says UTC 1 h: every "
                     "time shown would be 2 h off. Use the computer's value (1 h)?"));
        QTRY_COMPARE(h.edit("EditLocalUTC")->text(), kept);
        QTRY_VERIFY(w.passTableShown());
        QTest::qWait(20);
        QCOMPARE(answerer.questions.size(), 1);

        // The same offset as the computer's: nothing to say.
        w.quitWithoutQuestion();
        h.systemUtcOffsetHours = kept.toDouble();
        h.start();
        QTest::qWait(50);
        QCOMPARE(answerer.questions.size(), 1);
    }
};

QTEST_MAIN(TestTimeZone)
#include "test_time_zone.moc"
