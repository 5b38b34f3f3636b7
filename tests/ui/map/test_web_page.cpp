// The map's live web page: the settings window and its click logic, the picture and
// the page written for each picture size, the export at the first refresh of a new
// minute (and again after a failed write), and the upload to a real FTP server on
// 127.0.0.1 with its status, a failure leaving the next minute's upload working.

#include "../../engine/engine_fixtures.h"
#include "../../web/ftp_test_server.h"
#include "../ui_test_support.h"
#include "ui/map/MapRender.h"
#include "ui/map/MapWindow.h"
#include "ui/map/MapWindowNames.h"
#include "ui/map/WebPageDialog.h"
#include "ui/map/WebPageDialogNames.h"

#include "engine/pass.h"
#include "web/upload_task.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace orv;
using namespace orv::ui;

namespace {

// Station offset of one hour ahead of UTC, used both for the station fed to the map and to set the
// clock ahead of UTC.
constexpr long double utcOffsetHours = 1;

// The Paris station with its offset set to one hour.
Station parisInWinter() {
    Station s = test::paris();
    s.utcOffsetHours = utcOffsetHours;
    return s;
}

// Searches for the first ISS pass over Paris from midnight on 21 January 2018.
PassInfo firstPass() {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    return searchPass(test::iss2018(), test::paris(), start, start, 5);
}

// The main window's side: the satellite recomputed from the clock at each read.
struct FakeMainWindow {
    Clock clock;
    // Temporary data directory given to the window; the page and picture are written to its html
    // subfolder, removed with the fake.
    QTemporaryDir home;
    std::unique_ptr<MapSnapshot> snapshot;

    MapHost host() {
        MapHost h;
        h.feed = [this] {
            // Each read recomputes the satellite at the clock's time for Paris with the one-hour
            // offset.
            snapshot = mapSnapshot(test::iss2018(), parisInWinter(), clock.now());
            return snapshot->feed;
        };
        h.dataDirectory = home.path();
        return h;
    }
    QString file(const char* name) const {
        return home.filePath(QStringLiteral("html/") + QLatin1String(name));
    }
    // Returns an empty list when the page cannot be opened, as when it was never written; the
    // empty piece after the final CRLF is dropped, so the count is of real lines.
    QStringList pageLines() const {
        QFile page(file("orvantis.htm"));
        if (!page.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(page.readAll()).split(QStringLiteral("\r\n"));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
};

// Same lookup as in the map window test: a missing control stops the run through qFatal.
template <class T> T* child(const QWidget& w, const char* name) {
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// Dereferences webPageDialog(), so the settings window must already exist when this is called.
QString uploadLabel(const MapWindow& map) {
    return child<QLabel>(*map.webPageDialog(), webPageDialogNames::uploadStatusLabel)->text();
}

} // namespace

class TestWebPage : public QObject {
    Q_OBJECT

private slots:
    // Sets an English default locale so that any text formatted with the default locale matches
    // the expected strings.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Opens the settings window from the map's menu and checks the rules linking the page box, the
    // upload box and their status labels.
    void settingsWindowAndItsClickLogic() {
        FakeMainWindow main;
        main.clock.set(firstPass().aosUtc);
        MapSettings settings;
        settings.web.host = "ftp.example.org";
        settings.web.password = "pw";
        // uploadEnabled is cleared by the time the window is built, as the check below shows.
        settings.web.uploadEnabled = true; // without the page: no upload
        MapWindow map(main.host(), main.clock, settings);
        map.show();
        QAction* item = child<QAction>(map, mapWindowNames::webPageItem);
        QVERIFY(item->isEnabled());
        item->trigger();
        WebPageDialog& w = *map.webPageDialog();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("ORVANTIS HTML"));
        auto* html = child<QCheckBox>(w, webPageDialogNames::pageBox);
        auto* upload = child<QCheckBox>(w, webPageDialogNames::uploadBox);
        QCOMPARE(child<QLineEdit>(w, webPageDialogNames::hostField)->text(),
                 QStringLiteral("ftp.example.org"));
        QCOMPARE(child<QLineEdit>(w, webPageDialogNames::passwordField)->echoMode(), QLineEdit::Password);
        QVERIFY(child<QRadioButton>(w, webPageDialogNames::sizeButtons[0])->isChecked());
        QCOMPARE(child<QSpinBox>(w, webPageDialogNames::browserRefreshSeconds)->value(), 30);
        // The upload box stays disabled while the page box is off.
        QVERIFY(!html->isChecked() && !upload->isChecked() && !upload->isEnabled());
        QVERIFY(!map.settings().web.uploadEnabled);
        QCOMPARE(child<QLabel>(w, webPageDialogNames::pageStatusLabel)->text(),
                 QStringLiteral("HTML disabled"));
        QCOMPARE(uploadLabel(map), QStringLiteral("Upload disabled"));

        // Switching the page on enables the upload box and empties the page status label.
        html->click();
        QVERIFY(map.settings().web.htmlEnabled && upload->isEnabled());
        QVERIFY(child<QLabel>(w, webPageDialogNames::pageStatusLabel)->text().isEmpty());
        upload->click();
        QVERIFY(map.settings().web.uploadWanted());
        QVERIFY(uploadLabel(map).isEmpty());

        // Every field goes to the settings as it changes; the store takes them to the file.
        child<QLineEdit>(w, webPageDialogNames::hostFolderField)->setText(QStringLiteral("www"));
        child<QLineEdit>(w, webPageDialogNames::userField)->setText(QStringLiteral("op"));
        child<QLineEdit>(w, webPageDialogNames::passwordField)->setText(QStringLiteral("new-pw"));
        child<QRadioButton>(w, webPageDialogNames::sizeButtons[4])->click();
        child<QSpinBox>(w, webPageDialogNames::browserRefreshSeconds)->setValue(50);
        // A fresh configuration shows which fields the store writes from the window's current
        // settings.
        data::Configuration c;
        storeMapSettings(map.settingsNow(), c);
        QCOMPARE(c.hostDir, std::string("www"));
        QCOMPARE(c.hostUser, std::string("op"));
        QCOMPARE(c.hostPass, std::string("new-pw"));
        // sizeButtons[4] is stored as pixel 5: the buttons count from 0 and the stored size from
        // 1, matching imageSize 1 to 5 in the data rows.
        QCOMPARE(c.pixel, 5);
        QCOMPARE(c.browserPeriod, 50);
        QVERIFY(c.html && c.upload);

        // The page switched off takes the upload with it.
        html->click();
        QVERIFY(!map.settings().web.htmlEnabled && !map.settings().web.uploadEnabled);
        QVERIFY(!upload->isChecked() && !upload->isEnabled());
        QCOMPARE(uploadLabel(map), QStringLiteral("Upload disabled"));

        // Hiding the map closes the settings window.
        map.hide();
        QVERIFY(!w.isVisible());
    }

    // Row 1 shows the picture at its own size, 750 x 375 for a map at 125 %; rows 2 to 5 give a
    // fixed display size.
    void pictureAndPageForEachSize_data() {
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("original") << 1 << 750 << 375;
        QTest::newRow("1200 x 600") << 2 << 1200 << 600;
        QTest::newRow("900 x 450") << 3 << 900 << 450;
        QTest::newRow("600 x 300") << 4 << 600 << 300;
        QTest::newRow("300 x 150") << 5 << 300 << 150;
    }

    void pictureAndPageForEachSize() {
        QFETCH(int, imageSize);
        QFETCH(int, width);
        QFETCH(int, height);
        const PassInfo pass = firstPass();
        FakeMainWindow main;
        // Two minutes after AOS in UTC; the clock is set one hour ahead to match the station's
        // offset, while the page's date line is expected in UTC.
        const DateTime utc = pass.aosUtc.plusDays(2 * test::minute);
        main.clock.set(utc.plusDays(utcOffsetHours / 24));
        MapSettings settings;
        // 125 % of the 600 x 300 map gives the 750 x 375 picture checked below.
        settings.zoomPercent = 125;
        settings.web.imageSize = imageSize;
        settings.web.browserRefreshSeconds = 20;
        MapWindow map(main.host(), main.clock, settings);
        map.show();
        map.setUp();
        map.followMainWindow();
        map.showWebPageSettings();
        // The test page button writes the page and picture before the click returns.
        child<QPushButton>(*map.webPageDialog(), webPageDialogNames::testPageButton)->click();

        // The picture keeps the map's size at its zoom; the page shows it at the chosen size.
        QImageReader picture(main.file("orvantis_map.jpg"));
        QCOMPARE(picture.format(), QByteArray("jpeg"));
        // The picture keeps the map's own size whatever imageSize is chosen.
        QCOMPARE(picture.size(), QSize(750, 375));
        const QStringList lines = main.pageLines();
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines[6], QStringLiteral("<meta http-equiv=\"Refresh\" content=\"20\">"));
        QCOMPARE(lines[9], QStringLiteral("<p style=\"color:#0000FF;font-size:30px;font-weight:bold\">"
                                          "ISS (ZARYA) Live</p>"));
        int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
        // civil splits the UTC instant into fields; only hour and minute are compared.
        utc.civil(year, month, day, hour, minute, second);
        QCOMPARE(lines[11], QStringLiteral("Date : 21/01/2018 at %1:%2 Universal Time<br>")
                                .arg(hour, 2, 10, QLatin1Char('0'))
                                .arg(minute, 2, 10, QLatin1Char('0')));
        // In view: the live position with its label.
        QVERIFY2(QRegularExpression(QStringLiteral("^ISS \\(ZARYA\\) longitude : \\d+°\\d+'[WE]<br>$"))
                     .match(lines[12])
                     .hasMatch(),
                 qPrintable(lines[12]));
        QVERIFY2(QRegularExpression(QStringLiteral("^ISS \\(ZARYA\\) lattitude : \\d+°\\d+'N<br>$"))
                     .match(lines[13])
                     .hasMatch(),
                 qPrintable(lines[13]));
        const auto altitude =
            QRegularExpression(QStringLiteral("^ISS \\(ZARYA\\) altitude : (\\d+) km<br></p>$"))
                .match(lines[14]);
        QVERIFY2(altitude.hasMatch(), qPrintable(lines[14]));
        // Accepts an altitude strictly between 380 and 440 km.
        QVERIFY(altitude.captured(1).toInt() > 380 && altitude.captured(1).toInt() < 440);
        QCOMPARE(lines[15], QStringLiteral("<img style=\"border:0px; width:%1px; height:%2px\" alt=\"\" "
                                           "src=\"orvantis_map.jpg\">")
                                .arg(width)
                                .arg(height));
        QVERIFY(child<QLabel>(*map.webPageDialog(), webPageDialogNames::pageStatusLabel)
                    ->text()
                    .startsWith(QStringLiteral("Update:")));
    }

    // Follows the export over one minute: skipped while the page is off, retried after a failed
    // write, then not repeated within the same minute.
    void pageAtTheFirstRefreshOfANewMinute() {
        test::Recorder recorder;
        const PassInfo pass = firstPass();
        FakeMainWindow main;
        main.clock.set(pass.aosUtc.plusDays(test::minute + utcOffsetHours / 24));
        MapSettings settings;
        settings.web.uploadEnabled = true;
        MapWindow map(main.host(), main.clock, settings);
        map.show();
        map.setUp();
        map.followMainWindow();

        // Upload on but the page off: nothing is written or sent.
        map.noteMinuteChanged();
        map.refreshMap();
        QVERIFY(!QFile::exists(main.file("orvantis.htm")));
        QVERIFY(!map.uploadTask()->running());

        // The page on, a file blocking the folder: the error is told, the minute stays due.
        map.showWebPageSettings();
        child<QCheckBox>(*map.webPageDialog(), webPageDialogNames::pageBox)->click();
        // Switching the page on does not bring back the upload, which the window cleared at
        // construction while the page was off.
        QVERIFY(!map.settings().web.uploadEnabled);
        // A plain file named html takes the folder's place, so writing the page fails.
        QFile blocker(main.home.filePath(QStringLiteral("html")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        map.refreshMap();
        // The failure gives one message, and the export stays due so the next refresh tries again.
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(map.exportDue());

        // The next refresh writes the page and the minute is done.
        QVERIFY(blocker.remove());
        map.refreshMap();
        QVERIFY(QFile::exists(main.file("orvantis.htm")));
        QVERIFY(QFile::exists(main.file("orvantis_map.jpg")));
        QVERIFY(!map.exportDue());
        // The successful write adds no message.
        QCOMPARE(recorder.messages.size(), 1);

        // Nothing more until the minute changes again.
        QVERIFY(QFile::remove(main.file("orvantis.htm")));
        map.refreshMap();
        QVERIFY(!QFile::exists(main.file("orvantis.htm")));
    }

    // Uploads to a local FTP server: a wrong password fails and leaves the files off the server,
    // and the next minute's upload with the right one succeeds.
    void uploadThroughTheWindow() {
        test::Recorder recorder;
        QTemporaryDir ftpHome;
        QVERIFY(QDir(ftpHome.path()).mkpath(QStringLiteral("www")));
        // Server with its user, password and root folder; a port of 0 or less means it did not
        // start.
        test::FtpTestServer server("station", "s3cret-pw", ftpHome.path().toStdString());
        QVERIFY2(server.port() > 0, "pyftpdlib did not start");

        const PassInfo pass = firstPass();
        FakeMainWindow main;
        main.clock.set(pass.aosUtc.plusDays(test::minute + utcOffsetHours / 24));
        MapSettings settings;
        settings.web.htmlEnabled = settings.web.uploadEnabled = true;
        MapWindow map(main.host(), main.clock, settings);
        map.show();
        map.setUp();
        map.followMainWindow();
        map.showWebPageSettings();
        WebPageDialog& w = *map.webPageDialog();
        child<QLineEdit>(w, webPageDialogNames::hostField)->setText(QString::fromStdString(server.host()));
        child<QLineEdit>(w, webPageDialogNames::hostFolderField)->setText(QStringLiteral("www"));
        child<QLineEdit>(w, webPageDialogNames::userField)->setText(QStringLiteral("station"));
        child<QLineEdit>(w, webPageDialogNames::passwordField)->setText(QStringLiteral("wrong"));

        // A wrong password: the upload fails, nothing arrives.
        child<QPushButton>(w, webPageDialogNames::testPageButton)->click();
        child<QPushButton>(w, webPageDialogNames::testUploadButton)->click();
        QCOMPARE(uploadLabel(map), QStringLiteral("Upload process"));
        QTRY_COMPARE_WITH_TIMEOUT(uploadLabel(map), QStringLiteral("Upload failure"), 15000);
        QVERIFY(!QFile::exists(ftpHome.filePath(QStringLiteral("www/orvantis.htm"))));

        // The next minute, with the right password, both files arrive as written.
        child<QLineEdit>(w, webPageDialogNames::passwordField)->setText(QStringLiteral("s3cret-pw"));
        // A new minute with the right password: noteMinuteChanged and the refresh export and
        // upload again, so the earlier failure does not block it.
        main.clock.advanceSeconds(60);
        map.noteMinuteChanged();
        map.refreshMap();
        QCOMPARE(uploadLabel(map), QStringLiteral("Upload process"));
        QTRY_COMPARE_WITH_TIMEOUT(uploadLabel(map), QStringLiteral("Upload success"), 15000);
        // Each file on the server must match byte for byte the one written locally.
        for (const char* name : {"orvantis.htm", "orvantis_map.jpg"}) {
            QFile sent(ftpHome.filePath(QStringLiteral("www/") + QLatin1String(name)));
            QFile kept(main.file(name));
            QVERIFY(sent.open(QIODevice::ReadOnly) && kept.open(QIODevice::ReadOnly));
            QCOMPARE(sent.readAll(), kept.readAll());
        }
        // Neither the failure nor the success recorded a message; both showed only on the upload
        // label.
        QVERIFY(recorder.messages.isEmpty());
    }
};

QTEST_MAIN(TestWebPage)
#include "test_web_page.moc"
