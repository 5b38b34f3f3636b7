// Fresh elements in the real main window: the download button, the age check of the
// element file at its exact limit, the age alarm and its answers, the automatic path
// from an old file to the notice and the rebuilt pass table, and the download settings
// kept across a restart.

#include "../../web/http_test_server.h"
#include "../window_fixture.h"
#include "ui/web/OrvantisTLEinfo.h"
#include "ui/web/TFormWEB.h"
#include "ui/web/UnitAlarmTLE.h"
#include "ui/web/WebLink.h"
#include "web_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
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

QString elementPath(const WindowHarness& h) {
    return QDir(h.home.path()).filePath("amateur.txt");
}

// The element file was last written this many days before the harness's clock.
void ageElementFile(const WindowHarness& h, long double days) {
    const QDateTime now(QDate(2018, 1, 21), QTime(12, 0));
    QFile file(elementPath(h));
    if (!file.open(QIODevice::ReadWrite)) qFatal("no element file");
    file.setFileTime(now.addMSecs(-static_cast<qint64>(days * 86400000.0L)),
                     QFileDevice::FileModificationTime);
}

QAction* action(const TForm1& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

void quit(WindowHarness& h) {
    QTimer::singleShot(0, &h.dialog, [&h] { h.dialog.findChild<QPushButton*>("ButtonYes")->click(); });
    action(*h.window, "MenuQuitter")->trigger();
    if (!h.window->quitting()) qFatal("the window did not quit");
}

// A first run that enters the station, picks two satellites and quits: the next start
// goes straight to the pass table.
void prepareLiveStart(WindowHarness& h) {
    h.explore({"ISS (ZARYA)", "JAS-2 (FO-29)"});
    if (!h.window->passTableShown()) qFatal("no pass table");
    quit(h);
}

// Replaces the lines of Orvantis.ini that start with each key.
void editIni(WindowHarness& h, const QStringList& lines) {
    QStringList ini = h.readDataFile("Orvantis.ini");
    for (const QString& line : lines) {
        const QString key = line.left(line.indexOf('=') + 1);
        ini.erase(std::remove_if(ini.begin(), ini.end(), [&](const QString& l) { return l.startsWith(key); }),
                  ini.end());
        ini << line;
    }
    h.writeDataFile("Orvantis.ini", ini);
}

} // namespace

class TestFreshElements : public QObject {
    Q_OBJECT

private slots:
    void webButtonOpensTheWindowOnTheActiveGroup() {
        WindowHarness h;
        auto& w = h.start();
        auto* button = h.find<QPushButton>("BitBtnWEB");
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("Download 3-line elements from WEB"));
        QTest::mouseClick(button, Qt::LeftButton);
        TFormWEB* web = w.webLink()->downloadWindow();
        QVERIFY(web->isVisible());
        QCOMPARE(web->findChild<QLineEdit*>("EditURL")->text(),
                 QStringLiteral("https://celestrak.org/NORAD/elements/amateur.txt"));
        QCOMPARE(web->findChild<QLineEdit*>("EditFile")->text(), elementPath(h));
        QVERIFY(!web->downloading());
        QVERIFY(!w.webLink()->ageAlarmWindow()->isVisible());
    }

    // The alarm is due when the file is at least the limit old; the alarm or the automatic
    // download switches the check on.
    void ageCheckAtItsLimit_data() {
        QTest::addColumn<double>("ageDays");
        QTest::addColumn<QString>("alarmKey");
        QTest::addColumn<QString>("autoKey");
        QTest::addColumn<bool>("alarm");
        QTest::newRow("exactly the limit") << 3.0 << "ALARM_TLE=1"
                                           << "AUTODWN=0" << true;
        QTest::newRow("a minute younger") << 3.0 - 1.0 / 1440 << "ALARM_TLE=1"
                                          << "AUTODWN=0" << false;
        QTest::newRow("alarm off, automatic on") << 5.0 << "ALARM_TLE=0"
                                                 << "AUTODWN=1" << true;
        QTest::newRow("both off") << 5.0 << "ALARM_TLE=0"
                                  << "AUTODWN=0" << false;
    }
    void ageCheckAtItsLimit() {
        QFETCH(double, ageDays);
        QFETCH(QString, alarmKey);
        QFETCH(QString, autoKey);
        QFETCH(bool, alarm);
        WindowHarness h;
        h.writeDataFile("Orvantis.ini", {"[ORVANTIS V3.8.5 DX]", "PATHNAME_G1=" + elementPath(h), alarmKey,
                                         autoKey, "DELAY_TLE=3"});
        ageElementFile(h, ageDays);
        auto& w = h.start();
        TFormAlarmTLE* window = w.webLink()->ageAlarmWindow();
        if (alarm) {
            QTRY_VERIFY(window->isVisible());
            QCOMPARE(window->windowTitle(), QStringLiteral("ORVANTIS"));
            QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(window->findChild<QLabel*>("LabelAlarm")->text(),
                     QStringLiteral("The TLE file \r\namateur.txt\r\n is older than 3 days !"));
        } else {
            QCoreApplication::processEvents();
            QVERIFY(!w.webLink()->alarmPending());
            QVERIFY(!window->isVisible());
        }
    }

    // The don't-warn box with No switches the alarm off for good.
    void dontWarnWithNoSwitchesTheAlarmOff() {
        WindowHarness h;
        ageElementFile(h, 10);
        auto& w = h.start();
        TFormAlarmTLE* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        QCOMPARE(alarm->findChild<QLabel*>("LabelNote")->text(),
                 QStringLiteral("Automatic downloading is disabled.\n\rClick OK to download"));
        QVERIFY(alarm->findChild<QPushButton*>("BitBtnOK")->isEnabled());
        QVERIFY(!alarm->waitTimer()->isActive());
        alarm->findChild<QCheckBox*>("CheckBoxNoAlarmTLE")->setChecked(true);
        QTest::mouseClick(alarm->findChild<QPushButton*>("BitBtnNO"), Qt::LeftButton);
        QVERIFY(!alarm->isVisible());
        QVERIFY(!alarm->findChild<QCheckBox*>("CheckBoxNoAlarmTLE")->isChecked());
        QVERIFY(!w.webLink()->downloadWindow()->isVisible());
        quit(h);
        QVERIFY(h.readDataFile("Orvantis.ini").contains("ALARM_TLE=0"));
    }

    // OK shows the settings and the download window, which downloads at once; the group's
    // file is read again and the window stays open.
    void okDownloadsAndReadsTheGroupAgain() {
        const std::string elements = sampleSets({"ISS (ZARYA)", "JAS-2 (FO-29)"});
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        WindowHarness h;
        h.writeDataFile("Orvantis.ini", {"[ORVANTIS V3.8.5 DX]", "PATHNAME_G1=" + elementPath(h),
                                         "URL1=" + QString::fromStdString(server.url("/amateur.txt"))});
        ageElementFile(h, 4);
        auto& w = h.start();
        TFormAlarmTLE* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        QVERIFY(h.list(1)->count() > 2);
        QTest::mouseClick(alarm->findChild<QPushButton*>("BitBtnOK"), Qt::LeftButton);
        TFormWEB* web = w.webLink()->downloadWindow();
        QVERIFY(w.initialisationShown());
        QVERIFY(web->isVisible());
        QVERIFY(web->downloading());
        QTRY_VERIFY_WITH_TIMEOUT(!web->downloading(), 15000);
        QCOMPARE(web->status(), TFormWEB::Status::Completed);
        QCOMPARE(fileBytes(elementPath(h)), elements);
        QCOMPARE(h.list(1)->count(), 2);
        QVERIFY(!web->autoCloseTimer()->isActive());
        QVERIFY(web->isVisible());
        QVERIFY(!alarm->isVisible());
    }

    // Old file -> alarm -> automatic download -> notice -> pass table rebuilt on the new file.
    void automaticDownloadRestartsTheLiveDisplay() {
        const std::string elements = sampleSets({"ISS (ZARYA)", "JAS-2 (FO-29)"});
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        WindowHarness h;
        prepareLiveStart(h);
        editIni(h, {"URL1=" + QString::fromStdString(server.url("/amateur.txt")), "AUTODWN=1"});
        ageElementFile(h, 4);

        auto& w = h.start();
        QTRY_VERIFY(w.passTableShown());
        TFormAlarmTLE* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        QCOMPARE(alarm->findChild<QLabel*>("LabelNote")->text(),
                 QStringLiteral("PLEASE WAIT !\n\rOrvantis is downloading the last TLE file"));
        QVERIFY(!alarm->findChild<QPushButton*>("BitBtnOK")->isEnabled());
        QVERIFY(alarm->waitTimer()->isActive());
        QCOMPARE(alarm->waitTimer()->interval(), 3000);
        QVERIFY(h.list(1)->count() > 2);

        alarm->TimerwaitTimer();
        QVERIFY(!alarm->isVisible());
        TFormWEB* web = w.webLink()->downloadWindow();
        QVERIFY(web->isVisible());
        QVERIFY(web->autoMode());
        QTRY_VERIFY_WITH_TIMEOUT(!web->downloading(), 15000);
        QCOMPARE(web->status(), TFormWEB::Status::Completed);
        QCOMPARE(fileBytes(elementPath(h)), elements);
        QVERIFY(web->autoCloseTimer()->isActive());
        QCOMPARE(web->autoCloseTimer()->interval(), 1000);

        web->TimerAutoCloseTimer();
        QVERIFY(!web->isVisible());
        TFormTLEinfo* notice = w.webLink()->noticeWindow();
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QStringLiteral("The TLE file amateur.txt has been updated!"));
        QVERIFY(notice->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(notice->timer()->isActive());
        QCOMPARE(notice->timer()->interval(), 5000);
        QVERIFY(!web->autoMode());
        // The live display runs again, on the new file.
        QVERIFY(w.passTableShown());
        QVERIFY(!w.initialisationShown());
        QCOMPARE(h.list(1)->count(), 2);
        QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
        QVERIFY(!alarm->isVisible());
        notice->Timer1Timer();
        QVERIFY(!notice->isVisible());
    }

    // A failed automatic download leaves the old file, keeps the window open and shows no notice.
    void failedAutomaticDownloadKeepsTheOldFile() {
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{404, {}, "no"}; });
        WindowHarness h;
        prepareLiveStart(h);
        editIni(h, {"URL1=" + QString::fromStdString(server.url("/amateur.txt")), "AUTODWN=1"});
        ageElementFile(h, 4);
        const std::string before = fileBytes(elementPath(h));
        auto& w = h.start();
        TFormAlarmTLE* alarm = w.webLink()->ageAlarmWindow();
        QTRY_VERIFY(alarm->isVisible());
        alarm->TimerwaitTimer();
        TFormWEB* web = w.webLink()->downloadWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!web->downloading(), 15000);
        QCOMPARE(web->status(), TFormWEB::Status::DownloadFailed);
        QVERIFY(!web->autoMode());
        QVERIFY(!web->autoCloseTimer()->isActive());
        QVERIFY(web->isVisible());
        QCOMPARE(fileBytes(elementPath(h)), before);
        QVERIFY(!w.webLink()->noticeWindow()->isVisible());
    }

    // The texts of the download, alarm and notice windows come from the translation files.
    void frenchTexts() {
        WindowHarness h;
        auto& w = h.start();
        w.setLanguage(data::Language::French);
        QTest::mouseClick(h.find<QPushButton>("BitBtnWEB"), Qt::LeftButton);
        TFormWEB* web = w.webLink()->downloadWindow();
        QTRY_COMPARE(web->windowTitle(), QStringLiteral("TÉLÉCHARGEMENT DES ÉLÉMENTS 3 LIGNES"));
        QCOMPARE(TFormWEB::statusText(TFormWEB::Status::Completed),
                 QStringLiteral("Téléchargement terminé OK"));
        QCOMPARE(TFormWEB::statusText(TFormWEB::Status::UrlError), QStringLiteral("URL error"));
        TFormAlarmTLE* alarm = w.webLink()->ageAlarmWindow();
        alarm->showAlarm("amateur.txt", 3, false);
        QCOMPARE(alarm->findChild<QLabel*>("LabelAlarm")->text(),
                 QStringLiteral("Le fichier 2-lignes \r\namateur.txt\r\n date de plus de 3 jours !"));
        QCOMPARE(
            alarm->findChild<QLabel*>("LabelNote")->text(),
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
        WindowHarness h;
        {
            auto& w = h.start();
            QTest::mouseClick(h.find<QPushButton>("BitBtnWEB"), Qt::LeftButton);
            TFormWEB* web = w.webLink()->downloadWindow();
            web->findChild<QLineEdit*>("EditURL")->setText("https://example.org/amateur.txt");
            web->findChild<QLineEdit*>("EditLoginURL")->setText("https://example.org/login");
            web->findChild<QLineEdit*>("EditLoginUsername")->setText("ham");
            web->findChild<QLineEdit*>("EditLoginPassword")->setText("s3cret");
            web->findChild<QSpinBox*>("SpinEditDateTLE")->setValue(9);
            web->findChild<QCheckBox*>("CheckBoxAutoDownload")->setChecked(true);
            QTest::mouseClick(web->findChild<QPushButton*>("BitBtnCancelWEB"), Qt::LeftButton);
            quit(h);
        }
        const QStringList ini = h.readDataFile("Orvantis.ini");
        for (const char* line :
             {"URL1=https://example.org/amateur.txt", "LOGIN_URL1=https://example.org/login",
              "LOGIN_USERNAME1=ham", "LOGIN_PASSWORD1=", "DELAY_TLE=9", "AUTODWN=1"})
            QVERIFY2(ini.contains(QString::fromLatin1(line)), line);
        QVERIFY(!ini.join('\n').contains("s3cret"));

        auto& again = h.start();
        QTest::mouseClick(h.find<QPushButton>("BitBtnWEB"), Qt::LeftButton);
        TFormWEB* web = again.webLink()->downloadWindow();
        QCOMPARE(web->findChild<QLineEdit*>("EditURL")->text(),
                 QStringLiteral("https://example.org/amateur.txt"));
        QCOMPARE(web->findChild<QLineEdit*>("EditLoginUsername")->text(), QStringLiteral("ham"));
        QCOMPARE(web->findChild<QLineEdit*>("EditLoginPassword")->text(), QStringLiteral("s3cret"));
        QCOMPARE(web->findChild<QSpinBox*>("SpinEditDateTLE")->value(), 9);
        QVERIFY(web->findChild<QCheckBox*>("CheckBoxAutoDownload")->isChecked());
    }
};

QTEST_MAIN(TestFreshElements)
#include "test_fresh_elements.moc"
