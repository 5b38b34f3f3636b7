// Fresh elements in the real main window: the download button, the age check of the
// element file at its exact limit, the age alarm and its answers, the automatic path
// from an old file to the notice and the rebuilt pass table, and the download settings
// kept across a restart.

#include "../../web/http_test_server.h"
#include "../window_fixture.h"
#include "ui/web/DownloadNotice.h"
#include "ui/web/ElementAgeAlarm.h"
#include "ui/web/ElementAgeAlarmNames.h"
#include "ui/web/ElementDownloadWindow.h"
#include "ui/web/ElementDownloadWindowNames.h"
#include "ui/web/WebLink.h"
#include "web_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace orv;
using namespace orv::ui;
using orv::test::fileBytes;
using orv::test::HttpReply;
using orv::test::HttpRequest;
using orv::test::HttpTestServer;
using orv::test::sampleSets;
using orv::test::WindowHarness;

namespace {

// The element file is amateur.txt inside the harness's home folder; the ini lines written below
// point group 1 at this same path.
QString elementPath(const WindowHarness& h) {
    return QDir(h.home.path()).filePath("amateur.txt");
}

// The element file was last written this many days before the harness's clock.
void ageElementFile(const WindowHarness& h, long double days) {
    // The file date is counted back from this fixed local instant. For example, days = 3 gives
    // 259200000 ms, so the file is dated 18 January 2018, 12:00. The cast truncates the
    // milliseconds toward zero.
    const QDateTime now(QDate(2018, 1, 21), QTime(12, 0));
    QFile file(elementPath(h));
    // ReadWrite opens the file without truncating it, so the contents stay as they are and only
    // the modification time moves.
    if (!file.open(QIODevice::ReadWrite)) qFatal("no element file");
    file.setFileTime(now.addMSecs(-static_cast<qint64>(days * 86400000.0L)),
                     QFileDevice::FileModificationTime);
}

// The epochs (UTC) of the sample file's newest set (18021.24200701), the age of a group
// with no satellite chosen, and of JAS-2 (FO-29) (18020.85842795), the older of the two
// satellites a live start chooses.
const DateTime newestSampleEpoch = DateTime::fromCivil(2018, 1, 1).plusDays(20.24200701L);
// Reading the epoch 18020.85842795 as a day of the year: day 20 is 1 January plus 19 days, and
// 0.85842795 × 24 ≈ 20.6 h, so about 20 January, 20:36 UTC. The newest sample epoch works out the
// same way to 21 January, about 05:48 UTC.
const DateTime jas2Epoch = DateTime::fromCivil(2018, 1, 1).plusDays(19.85842795L);

// The harness's clock (local time, utcOffsetHours from UTC) days after epochUtc.
void setClockAfter(WindowHarness& h, DateTime epochUtc, long double days, long double utcOffsetHours = 0) {
    // The offset is added as a fraction of a day, so the elapsed UTC time stays exactly `days`.
    // With jas2Epoch, 4 and 1, the clock is set 19.858 + 4 + 0.0417 ≈ 23.90 days after 1 January.
    h.clock.set(epochUtc.plusDays(days + utcOffsetHours / 24));
}

// Sets of the sample's two live satellites with an epoch of 24 January 2018, 12:00 UTC.
std::string freshSets() {
    // Day 24.5 of 2018 is 24 January, 12:00 UTC. Against a clock set 4 days after the JAS-2 epoch
    // (about 24 January, 21:36 UTC), these sets are only about 0.4 days old.
    return orv::test::withEpoch(sampleSets({"ISS (ZARYA)", "JAS-2 (FO-29)"}), "18024.50000000");
}

// findChild returns null when no action has this object name, and every caller dereferences the
// result at once.
QAction* action(const MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

void quit(WindowHarness& h) {
    // The click is queued before the trigger. It then runs on a later pass of the event loop,
    // which reaches the confirmation started by the quit action and answers Yes there. Because the
    // timer is tied to h.dialog, the click is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &h.dialog, [&h] { h.dialog.findChild<QPushButton*>("ButtonYes")->click(); });
    action(*h.window, "MenuQuitter")->trigger();
    // qFatal ends the whole test program, not just the current test.
    if (!h.window->quitting()) qFatal("the window did not quit");
}

// A first run that enters the station, picks two satellites and quits: the next start
// goes straight to the pass table.
void prepareLiveStart(WindowHarness& h) {
    h.explore({"ISS (ZARYA)", "JAS-2 (FO-29)"});
    if (!h.window->passTableShown()) qFatal("no pass table");
    // Quitting writes the data files. The tests that follow then edit Orvantis.ini and call
    // start() again on the same harness.
    quit(h);
}

// Replaces the lines of Orvantis.ini that start with each key.
void editIni(WindowHarness& h, const QStringList& lines) {
    QStringList ini = h.readDataFile("Orvantis.ini");
    for (const QString& line : lines) {
        // The key keeps its '=', so "URL1=" does not match "URL10=…". A line without '=' gives an
        // empty key, which matches every line, so each line passed in must contain '='.
        const QString key = line.left(line.indexOf('=') + 1);
        ini.erase(std::remove_if(ini.begin(), ini.end(), [&](const QString& l) { return l.startsWith(key); }),
                  ini.end());
        // The replacement line is appended at the end of the file, not at the position of the line
        // it replaces.
        ini << line;
    }
    h.writeDataFile("Orvantis.ini", ini);
}

} // namespace

// Each private slot is one Qt Test case, run in declaration order by QTEST_MAIN. Each case builds
// its own WindowHarness.
class TestFreshElements : public QObject {
    Q_OBJECT

private slots:
    // With default settings, clicking the button only opens the window: the address and file
    // fields hold the group's source and local path, no download is started, and no alarm is
    // shown.
    void webButtonOpensTheWindowOnTheActiveGroup() {
        WindowHarness h;
        auto& w = h.start();
        auto* button = h.find<QPushButton>("BitBtnWEB");
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Download..."));
        QVERIFY(button->toolTip().startsWith(QStringLiteral("Opens the download window: fresh elements")));
        QTest::mouseClick(button, Qt::LeftButton);
        ElementDownloadWindow* web = w.webLink()->downloadWindow();
        QVERIFY(web->isVisible());
        QCOMPARE(web->findChild<QLineEdit*>(elementDownloadWindowNames::addressField)->text(),
                 QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv"));
        QCOMPARE(web->findChild<QLineEdit*>(elementDownloadWindowNames::fileField)->text(), elementPath(h));
        QVERIFY(!web->downloading());
        QVERIFY(!w.webLink()->ageAlarmWindow()->isVisible());
    }

    // The alarm is due when the elements are at least the limit old, whatever the file's
    // date; the alarm or the automatic download switches the check on. A file whose sets
    // cannot be read is judged by its date.
    void ageCheckAtItsLimit_data() {
        // ageDays is the time from the newest set's epoch to the clock, and fileAgeDays is the
        // file's modification age. The two key columns are written into the ini as given.
        QTest::addColumn<double>("ageDays");
        QTest::addColumn<double>("fileAgeDays");
        QTest::addColumn<bool>("readableSets");
        QTest::addColumn<QString>("alarmKey");
        QTest::addColumn<QString>("autoKey");
        QTest::addColumn<bool>("alarm");
        // 3 + 1/1440 days is 3 days and 1 minute. This is just over DELAY_TLE=3, so the alarm is
        // due even though the file was written today.
        QTest::newRow("a minute past the limit, the file written today")
            << 3.0 + 1.0 / 1440 << 0.0 << true << "ALARM_TLE=1"
            << "AUTODWN=0" << true;
        // 2 days 23 h 59 min old elements give no alarm even with a 30-day-old file, because
        // readable sets are judged by their epochs, not by the file date.
        QTest::newRow("a minute younger, the file written long ago")
            << 3.0 - 1.0 / 1440 << 30.0 << true << "ALARM_TLE=1"
            << "AUTODWN=0" << false;
        QTest::newRow("alarm off, automatic on") << 5.0 << 0.0 << true << "ALARM_TLE=0"
                                                 << "AUTODWN=1" << true;
        QTest::newRow("both off") << 5.0 << 0.0 << true << "ALARM_TLE=0"
                                  << "AUTODWN=0" << false;
        // The file is dated exactly 3.0 days back with a limit of 3, and the alarm is due. This
        // shows that the limit itself counts as old.
        QTest::newRow("no readable set: the file's date") << 0.0 << 3.0 << false << "ALARM_TLE=1"
                                                          << "AUTODWN=0" << true;
        QTest::newRow("no readable set, a fresh file") << 0.0 << 2.9 << false << "ALARM_TLE=1"
                                                       << "AUTODWN=0" << false;
    }
    void ageCheckAtItsLimit() {
        QFETCH(double, ageDays);
        QFETCH(double, fileAgeDays);
        QFETCH(bool, readableSets);
        QFETCH(QString, alarmKey);
        QFETCH(QString, autoKey);
        QFETCH(bool, alarm);
        WindowHarness h;
        // The ini is written before start() so that the startup check reads these settings. The
        // header line is followed by group 1's path, the two switches and a 3-day limit.
        h.writeDataFile("Orvantis.ini", {"[ORVANTIS V3.8.5 DX]", "PATHNAME_G1=" + elementPath(h), alarmKey,
                                         autoKey, "DELAY_TLE=3"});
        // The unreadable file must be written before ageElementFile. Writing it afterwards would
        // reset its modification time to now.
        if (!readableSets) orv::test::writeBytes(elementPath(h), "NOT AN ELEMENT SET\r\n");
        ageElementFile(h, fileAgeDays);
        // The clock moves only when there are sets to measure from. Otherwise the check rests on
        // the file date alone.
        if (readableSets) setClockAfter(h, newestSampleEpoch, ageDays);
        auto& w = h.start();
        ElementAgeAlarm* window = w.webLink()->ageAlarmWindow();
        if (alarm) {
            // QTRY_VERIFY polls the event loop, because the alarm may be shown after start()
            // returns.
            QTRY_VERIFY(window->isVisible());
            QCOMPARE(window->windowTitle(), QStringLiteral("ORVANTIS"));
            QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(window->findChild<QLabel*>(elementAgeAlarmNames::alarmLabel)->text(),
                     QStringLiteral("The TLE file \r\namateur.txt\r\n is older than 3 days !"));
            QLabel* age = window->findChild<QLabel*>(elementAgeAlarmNames::ageLabel);
            // The age line is shown only when a set epoch gave an age. The unreadable-file rows
            // show the alarm without it.
            QCOMPARE(age->isVisibleTo(window), readableSets);
            if (readableSets)
                QVERIFY2(age->text().endsWith(QStringLiteral(" are %1 days old: its passes may be wrong.")
                                                  .arg(static_cast<int>(ageDays))),
                         qPrintable(age->text()));
        } else {
            // Processing events first gives a queued alarm the chance to appear. Both the pending
            // flag and the visibility are then checked.
            QCoreApplication::processEvents();
            QVERIFY(!w.webLink()->alarmPending());
            QVERIFY(!window->isVisible());
        }
    }

    // The don't-warn box with No switches the alarm off for good.
    void dontWarnWithNoSwitchesTheAlarmOff() {
        WindowHarness h;
        // Ten days after the newest epoch, the alarm comes up with automatic downloading off. That
        // is why OK is enabled and no wait timer runs.
        setClockAfter(h, newestSampleEpoch, 10);
        auto& w = h.start();
        ElementAgeAlarm* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        QCOMPARE(alarm->findChild<QLabel*>(elementAgeAlarmNames::noteLabel)->text(),
                 QStringLiteral("Automatic downloading is disabled.\n\rClick OK to download"));
        QVERIFY(alarm->findChild<QPushButton*>(elementAgeAlarmNames::okButton)->isEnabled());
        QVERIFY(!alarm->waitTimer()->isActive());
        alarm->findChild<QCheckBox*>(elementAgeAlarmNames::stopAlarmsBox)->setChecked(true);
        QTest::mouseClick(alarm->findChild<QPushButton*>(elementAgeAlarmNames::noButton), Qt::LeftButton);
        QVERIFY(!alarm->isVisible());
        // The box is unchecked again once the alarm closes, while its effect is kept in the
        // settings.
        QVERIFY(!alarm->findChild<QCheckBox*>(elementAgeAlarmNames::stopAlarmsBox)->isChecked());
        QVERIFY(!w.webLink()->downloadWindow()->isVisible());
        quit(h);
        // The switch reaches Orvantis.ini only through the quit, which is why the ini is read
        // after quit().
        QVERIFY(h.readDataFile("Orvantis.ini").contains("ALARM_TLE=0"));
    }

    // OK shows the settings and the download window, which downloads at once; the group's
    // file is read again and the window stays open.
    void okDownloadsAndReadsTheGroupAgain() {
        const std::string elements = freshSets();
        // The server returns the same fresh sets with status 200 for every request, whatever its
        // path.
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        WindowHarness h;
        // URL1 sends group 1's download to the local test server. No AUTODWN line is written, so
        // the alarm offers a manual download.
        h.writeDataFile("Orvantis.ini", {"[ORVANTIS V3.8.5 DX]", "PATHNAME_G1=" + elementPath(h),
                                         "URL1=" + QString::fromStdString(server.url("/amateur.txt"))});
        setClockAfter(h, newestSampleEpoch, 4);
        auto& w = h.start();
        ElementAgeAlarm* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        // Before the download the list holds more than the two sets the server sends. The count of
        // 2 afterwards shows that the group was rebuilt from the new file.
        QVERIFY(h.list(1)->count() > 2);
        QTest::mouseClick(alarm->findChild<QPushButton*>(elementAgeAlarmNames::okButton), Qt::LeftButton);
        ElementDownloadWindow* web = w.webLink()->downloadWindow();
        QVERIFY(w.initialisationShown());
        QVERIFY(web->isVisible());
        QVERIFY(web->downloading());
        // Up to 15 s is allowed for the local HTTP round trip before the status is read.
        QTRY_VERIFY_WITH_TIMEOUT(!web->downloading(), 15000);
        QCOMPARE(web->status(), ElementDownloadWindow::Status::Completed);
        QCOMPARE(fileBytes(elementPath(h)), elements);
        QCOMPARE(h.list(1)->count(), 2);
        // A manual download starts no auto-close timer, so the window stays open. Compare the
        // automatic run below, where the timer is 1000 ms.
        QVERIFY(!web->autoCloseTimer()->isActive());
        QVERIFY(web->isVisible());
        QVERIFY(!alarm->isVisible());
    }

    // Old file -> alarm -> automatic download -> notice -> pass table rebuilt on the new file.
    void automaticDownloadRestartsTheLiveDisplay() {
        const std::string elements = freshSets();
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        WindowHarness h;
        prepareLiveStart(h);
        // The ini is edited after prepareLiveStart, because its quit is what writes the file being
        // edited.
        editIni(h, {"URL1=" + QString::fromStdString(server.url("/amateur.txt")), "AUTODWN=1"});
        // The clock is 4 days after the JAS-2 epoch, in local time one hour ahead of UTC. JAS-2 is
        // the older of the two chosen satellites, so its age is the one that passes the limit.
        setClockAfter(h, jas2Epoch, 4, 1);

        auto& w = h.start();
        QTRY_VERIFY(w.passTableShown());
        ElementAgeAlarm* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        QCOMPARE(alarm->findChild<QLabel*>(elementAgeAlarmNames::noteLabel)->text(),
                 QStringLiteral("PLEASE WAIT !\n\rOrvantis is downloading the last TLE file"));
        QVERIFY(!alarm->findChild<QPushButton*>(elementAgeAlarmNames::okButton)->isEnabled());
        // In automatic mode the alarm waits 3000 ms before downloading, and OK is disabled
        // meanwhile. The test then calls downloadAfterPause itself instead of waiting.
        QVERIFY(alarm->waitTimer()->isActive());
        QCOMPARE(alarm->waitTimer()->interval(), 3000);
        QVERIFY(h.list(1)->count() > 2);

        alarm->downloadAfterPause();
        QVERIFY(!alarm->isVisible());
        ElementDownloadWindow* web = w.webLink()->downloadWindow();
        QVERIFY(web->isVisible());
        QVERIFY(web->autoMode());
        QTRY_VERIFY_WITH_TIMEOUT(!web->downloading(), 15000);
        QCOMPARE(web->status(), ElementDownloadWindow::Status::Completed);
        QCOMPARE(fileBytes(elementPath(h)), elements);
        // After a completed automatic download, the window is set to close after 1000 ms. The test
        // calls the close slot directly.
        QVERIFY(web->autoCloseTimer()->isActive());
        QCOMPARE(web->autoCloseTimer()->interval(), 1000);

        web->closeAfterAutomaticDownload();
        QVERIFY(!web->isVisible());
        DownloadNotice* notice = w.webLink()->noticeWindow();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("The TLE file amateur.txt has been updated!"));
        QVERIFY(notice->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(notice->timer()->isActive());
        QCOMPARE(notice->timer()->interval(), 5000);
        // Closing after an automatic download clears autoMode. The same call shows the 5000 ms
        // notice and brings the live display back on the new file.
        QVERIFY(!web->autoMode());
        // The live display runs again, on the new file.
        QVERIFY(w.passTableShown());
        QVERIFY(!w.initialisationShown());
        // The two-entry list and the ISS row show that the pass table was rebuilt from the
        // downloaded sets.
        QCOMPARE(h.list(1)->count(), 2);
        QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
        QVERIFY(!alarm->isVisible());
        notice->closeNotice();
        QVERIFY(!notice->isVisible());
    }

    // A failed automatic download leaves the old file, keeps the window open and shows no notice.
    void failedAutomaticDownloadKeepsTheOldFile() {
        // Every request gets a 404, so the download can only fail.
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{404, {}, "no"}; });
        WindowHarness h;
        prepareLiveStart(h);
        editIni(h, {"URL1=" + QString::fromStdString(server.url("/amateur.txt")), "AUTODWN=1"});
        setClockAfter(h, jas2Epoch, 4, 1);
        // The bytes are taken before start(), so the later comparison proves the failed download
        // left the file untouched.
        const std::string before = fileBytes(elementPath(h));
        auto& w = h.start();
        ElementAgeAlarm* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        alarm->downloadAfterPause();
        ElementDownloadWindow* web = w.webLink()->downloadWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!web->downloading(), 15000);
        QCOMPARE(web->status(), ElementDownloadWindow::Status::DownloadFailed);
        // A failed automatic download also clears autoMode but starts no auto-close timer, so the
        // window stays open with its error status.
        QVERIFY(!web->autoMode());
        QVERIFY(!web->autoCloseTimer()->isActive());
        QVERIFY(web->isVisible());
        QCOMPARE(fileBytes(elementPath(h)), before);
        QVERIFY(!w.webLink()->noticeWindow()->isVisible());
    }

    // A new user with the sample file, years later: told at once how old the elements
    // are, with one button that downloads them from the named source.
    void aFirstStartOffersFreshElements() {
        WindowHarness h;
        // From the newest sample epoch (21 January 2018, about 05:48 UTC) to 13 December 2026,
        // 20:00 is 2922 + 326 = 3248 days and about 14 hours. This truncates to the 3248 in the
        // age line.
        h.clock.set(DateTime::fromCivil(2026, 12, 13, 20, 0));
        auto& w = h.start();
        // A first start shows the initialisation screen, not a pass table.
        QVERIFY(w.initialisationShown());
        ElementAgeAlarm* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        QCOMPARE(alarm->findChild<QLabel*>(elementAgeAlarmNames::ageLabel)->text(),
                 QStringLiteral("The elements of KAITUO 1A are 3248 days old: its passes may be wrong."));
        QCOMPARE(alarm->findChild<QPushButton*>(elementAgeAlarmNames::okButton)->text(),
                 QStringLiteral("Download now from celestrak.org"));
        QTest::mouseClick(alarm->findChild<QPushButton*>(elementAgeAlarmNames::noButton), Qt::LeftButton);
        QVERIFY(!w.webLink()->downloadWindow()->isVisible());
    }

    // "Update elements" (Ctrl+U) in the pass table: the active group's source downloaded at
    // once, and the table built again on the new elements.
    void updateElementsRebuildsThePassTable() {
        const std::string elements = freshSets();
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        WindowHarness h;
        prepareLiveStart(h);
        // The alarm is switched off, so only the update action can start a download in this test.
        editIni(h, {"URL1=" + QString::fromStdString(server.url("/amateur.txt")), "ALARM_TLE=0"});
        setClockAfter(h, jas2Epoch, 4, 1);
        auto& w = h.start();
        QTRY_VERIFY(w.passTableShown());
        // With the clock 4 days after the JAS-2 epoch, row 1 carries the stale mark before the
        // update.
        QTRY_VERIFY(h.find<QAction>("StaleMark1")->isVisible());
        QAction* update = action(w, "MenuUpdateElements");
        QCOMPARE(update->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
        QCOMPARE(update->text(), QStringLiteral("&Update elements"));
        QTest::keyClick(&w, Qt::Key_U, Qt::ControlModifier);
        ElementDownloadWindow* web = w.webLink()->downloadWindow();
        QTRY_VERIFY(web->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!web->downloading(), 15000);
        QCOMPARE(web->status(), ElementDownloadWindow::Status::Completed);
        QCOMPARE(fileBytes(elementPath(h)), elements);
        // Exactly one request reaches the server, so the shortcut downloads once and the rebuild
        // does not fetch again.
        QCOMPARE(server.requests().size(), std::size_t(1));
        // The table was built again on the fresh elements: no mark left.
        QTRY_VERIFY(w.passTableShown());
        QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
        QVERIFY(!h.find<QAction>("StaleMark1")->isVisible());
        QVERIFY(!h.find<QAction>("StaleMark2")->isVisible());
    }

    // Each satellite's age where the user looks: a mark and a hint on the rows of old
    // elements only, the same in the explorer's title, and the age beside the epoch.
    void oldElementsAreMarkedWhereTheUserLooks() {
        WindowHarness h;
        prepareLiveStart(h);
        // ISS fresh, JAS-2 (FO-29) as old as the sample file.
        const std::string issFresh = orv::test::withEpoch(sampleSets({"ISS (ZARYA)"}), "18030.50000000");
        // The whole element file is replaced by just these two sets, after the first run has
        // already chosen them.
        orv::test::writeBytes(elementPath(h), issFresh + sampleSets({"JAS-2 (FO-29)"}));
        editIni(h, {"ALARM_TLE=0"});
        setClockAfter(h, jas2Epoch, 10.5, 1);
        auto& w = h.start();
        QTRY_VERIFY(w.passTableShown());
        auto* issMark = h.find<QAction>("StaleMark1");
        auto* jasMark = h.find<QAction>("StaleMark2");
        QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
        QVERIFY(!issMark->isVisible());
        QVERIFY(h.edit("Edit1")->toolTip().isEmpty());
        QVERIFY(jasMark->isVisible());
        const QString hint =
            QStringLiteral("The elements of JAS-2 (FO-29) are 10 days old (more than 3): its "
                           "times and positions may be wrong by minutes or more. Update the "
                           "elements (File menu).");
        // The hint is the same text on JAS-2's row and on its mark. ISS, being under the limit,
        // gets no hint at all.
        QCOMPARE(h.edit("Edit2")->toolTip(), hint);
        QCOMPARE(jasMark->toolTip(), hint);

        // Clicking row 2 opens the explorer on JAS-2. The title, the title label and the third
        // line of the satellite summary each show the 10 truncated days.
        h.clickRow(2);
        QTRY_VERIFY(w.explorer().shown());
        QVERIFY2(w.windowTitle().endsWith(QStringLiteral("[JAS-2 (FO-29)]  ! elements 10 days old")),
                 qPrintable(w.windowTitle()));
        QCOMPARE(h.find<QLabel>("LabelTitle")->text(), QStringLiteral("ORVANTIS\nOLD ELEMENTS: 10 DAYS"));
        QCOMPARE(h.find<QLabel>("LabelTitle")->toolTip(), hint);
        const QStringList summary = h.find<QPlainTextEdit>("MemoSatellite")->toPlainText().split('\n');
        QVERIFY2(summary.value(2).endsWith(QStringLiteral(" (10 days old)")), qPrintable(summary.value(2)));

        // Switching to ISS removes the warning from both titles. The summary still gives its age,
        // which truncates 0.86 days to 0.
        h.clickRow(1);
        QTRY_VERIFY(w.windowTitle().endsWith(QStringLiteral("[ISS (ZARYA)]")));
        QCOMPARE(h.find<QLabel>("LabelTitle")->text(), QStringLiteral("ORVANTIS"));
        const QStringList issSummary = h.find<QPlainTextEdit>("MemoSatellite")->toPlainText().split('\n');
        QVERIFY2(issSummary.value(2).endsWith(QStringLiteral(" (0 days old)")),
                 qPrintable(issSummary.value(2)));
    }

    // The texts of the download, alarm and notice windows come from the translation files.
    void frenchTexts() {
        WindowHarness h;
        auto& w = h.start();
        w.setLanguage(data::Language::French);
        QTest::mouseClick(h.find<QPushButton>("BitBtnWEB"), Qt::LeftButton);
        ElementDownloadWindow* web = w.webLink()->downloadWindow();
        // QTRY_COMPARE is used because the title may only take the new language after events are
        // processed.
        QTRY_COMPARE(web->windowTitle(), QStringLiteral("TÉLÉCHARGEMENT DES ÉLÉMENTS 3 LIGNES"));
        QCOMPARE(ElementDownloadWindow::statusText(ElementDownloadWindow::Status::Completed),
                 QStringLiteral("Téléchargement terminé OK"));
        // This status reads the same in both languages.
        QCOMPARE(ElementDownloadWindow::statusText(ElementDownloadWindow::Status::UrlError),
                 QStringLiteral("URL error"));
        ElementAgeAlarm* alarm = w.webLink()->ageAlarmWindow();
        alarm->showAlarm("amateur.txt", 3, false);
        QCOMPARE(alarm->findChild<QLabel*>(elementAgeAlarmNames::alarmLabel)->text(),
                 QStringLiteral("Le fichier 2-lignes \r\namateur.txt\r\n date de plus de 3 jours !"));
        QCOMPARE(
            alarm->findChild<QLabel*>(elementAgeAlarmNames::noteLabel)->text(),
            QStringLiteral("Le téléchargement automatique est désactivé.\n\rCliquez OK pour télécharger."));
        alarm->hide();
        w.webLink()->noticeWindow()->showNotice("amateur.txt");
        QCOMPARE(w.webLink()->noticeWindow()->text(),
                 QStringLiteral("Le fichier 2-lignes amateur.txt a été mis à jour !"));
        w.setLanguage(data::Language::English);
    }

    // The download source and the age settings go into Orvantis.ini (the password into
    // the keyring) and come back at the next start.
    void downloadSettingsSurviveARestart() {
        // One harness serves both starts, so the data files written by the first window's quit are
        // the ones the second start reads.
        WindowHarness h;
        {
            auto& w = h.start();
            QTest::mouseClick(h.find<QPushButton>("BitBtnWEB"), Qt::LeftButton);
            ElementDownloadWindow* web = w.webLink()->downloadWindow();
            web->findChild<QLineEdit*>(elementDownloadWindowNames::addressField)
                ->setText("https://example.org/amateur.txt");
            web->findChild<QLineEdit*>(elementDownloadWindowNames::loginAddressField)
                ->setText("https://example.org/login");
            web->findChild<QLineEdit*>(elementDownloadWindowNames::userNameField)->setText("ham");
            web->findChild<QLineEdit*>(elementDownloadWindowNames::passwordField)->setText("s3cret");
            web->findChild<QSpinBox*>(elementDownloadWindowNames::ageLimitDays)->setValue(9);
            web->findChild<QCheckBox*>(elementDownloadWindowNames::automaticDownloadBox)->setChecked(true);
            // The Close button is clicked before quitting, so the values typed into the fields are
            // taken before the ini is written.
            QTest::mouseClick(web->findChild<QPushButton*>(elementDownloadWindowNames::closeButton),
                              Qt::LeftButton);
            quit(h);
        }
        const QStringList ini = h.readDataFile("Orvantis.ini");
        // The password key is written with an empty value, and no line anywhere contains the typed
        // password.
        for (const char* line :
             {"URL1=https://example.org/amateur.txt", "LOGIN_URL1=https://example.org/login",
              "LOGIN_USERNAME1=ham", "LOGIN_PASSWORD1=", "DELAY_TLE=9", "AUTODWN=1"})
            QVERIFY2(ini.contains(QString::fromLatin1(line)), line);
        QVERIFY(!ini.join('\n').contains("s3cret"));

        // The second start restores every field. The password comes back even though the ini holds
        // it empty.
        auto& again = h.start();
        QTest::mouseClick(h.find<QPushButton>("BitBtnWEB"), Qt::LeftButton);
        ElementDownloadWindow* web = again.webLink()->downloadWindow();
        QCOMPARE(web->findChild<QLineEdit*>(elementDownloadWindowNames::addressField)->text(),
                 QStringLiteral("https://example.org/amateur.txt"));
        QCOMPARE(web->findChild<QLineEdit*>(elementDownloadWindowNames::userNameField)->text(),
                 QStringLiteral("ham"));
        QCOMPARE(web->findChild<QLineEdit*>(elementDownloadWindowNames::passwordField)->text(),
                 QStringLiteral("s3cret"));
        QCOMPARE(web->findChild<QSpinBox*>(elementDownloadWindowNames::ageLimitDays)->value(), 9);
        QVERIFY(web->findChild<QCheckBox*>(elementDownloadWindowNames::automaticDownloadBox)->isChecked());
    }
};

// QTEST_MAIN creates the application and runs each slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestFreshElements)
#include "test_fresh_elements.moc"
