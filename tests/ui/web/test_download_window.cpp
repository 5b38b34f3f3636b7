// The download window against a real HTTP server on 127.0.0.1: a good file, an HTML
// page four times, no address, a file elsewhere than the group's, a site login with
// Continue, a stalled transfer cancelled, the fields and settings kept on closing, and
// the status line following the language.

#include "../../web/http_test_server.h"
#include "../ui_test_support.h"
#include "data/configuration.h"
#include "ui/web/ElementDownloadWindow.h"
#include "ui/web/ElementDownloadWindowNames.h"
#include "ui/web/HelpTextWindow.h"
#include "web_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <atomic>
#include <chrono>
#include <thread>

using namespace orv;
using namespace orv::ui;
using orv::test::fileBytes;
using orv::test::HttpReply;
using orv::test::HttpRequest;
using orv::test::HttpTestServer;
using orv::test::sampleSets;
using orv::test::writeBytes;

namespace {

// The content every target starts with. Failure tests compare the file to it byte for byte, which
// proves that nothing was overwritten.
const std::string oldElements = "OLD ELEMENTS\r\n";

// Each test builds one Fixture: a temporary directory, a default configuration rooted in it, a
// target file holding oldElements, and a download window whose host callbacks all point back into
// the Fixture. Member order matters. config and target read dir.path(), so dir must be declared
// first.
struct Fixture {
    QTemporaryDir dir;
    data::Configuration config = data::defaultConfiguration(dir.path().toStdString());
    QString target = QDir(dir.path()).filePath("amateur.txt");
    // Paths passed to elementFileDownloaded, in call order. A success leaves exactly one entry and
    // a failure leaves none.
    QStringList downloaded;
    // Declared last so it is destroyed first, while config, target and downloaded, which its
    // callbacks reach through this, are still alive.
    std::unique_ptr<ElementDownloadWindow> window;

    // With ledger: the rules of the addresses, on a clock and a yes/no answer the test sets.
    std::int64_t nowUnix = 1'797'000'000;
    // Returned by the confirm callback. A test flips it to say yes to the window's next question.
    bool answerYes = false;
    // Counts how many times the window called confirm, so a test can prove when it asked and when
    // it did not.
    int questions = 0;

    // The ledger file, the clock and the confirm callback are given only when withLedger is true.
    // Otherwise they stay as WebHost leaves them.
    explicit Fixture(bool withLedger = false) {
        writeBytes(target, oldElements);
        WebHost host;
        if (withLedger) {
            host.sourceLedgerFile = QDir(dir.path()).filePath("Orvantis.sources");
            // Read at every call, so a test moves time forward by adding seconds to nowUnix, for
            // example 20 * 60 for twenty minutes.
            host.nowUnix = [this] { return nowUnix; };
            host.confirm = [this](const QString&) {
                ++questions;
                return answerYes;
            };
        }
        // Returned by reference, so whatever the window writes lands in f.config, where tests read
        // it after closing.
        host.configuration = [this]() -> data::Configuration& { return config; };
        host.activeGroup = [] { return 1; };
        host.activeElementFile = [this] { return target; };
        host.checkChecksums = [] { return true; };
        host.elementFileDownloaded = [this](const QString& path) { downloaded << path; };
        window = std::make_unique<ElementDownloadWindow>(host);
    }
    // qFatal instead of a null return: a renamed or missing control stops the run at once with its
    // name, rather than crashing later on a null pointer.
    template <class T> T* find(const char* name) const {
        T* child = window->findChild<T*>(QString::fromLatin1(name));
        if (!child) qFatal("no control %s", name);
        return child;
    }
    // The text shown on the status line, as opposed to window->status(), which is the enum state
    // behind it.
    QString status() const { return find<QLabel>(elementDownloadWindowNames::statusLine)->text(); }
    // The address is stored in the configuration before openForActiveGroup, so the window's fields
    // are filled from it when it opens.
    void open(const std::string& url) {
        config.groups[0].url = url;
        window->openForActiveGroup(false);
    }
    void press(const char* button) const { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Polls downloading() while processing events, for at most 15000 ms. It returns false on
    // timeout, so a QVERIFY fails instead of the test hanging.
    bool waitEnd() const {
        return QTest::qWaitFor([this] { return !window->downloading(); }, 15000);
    }
};

} // namespace

// The Recorder member lives as long as the test object. Message boxes and beeps raised by any slot
// are therefore recorded instead of shown, and a modal box can't block the run.
class TestDownloadWindow : public QObject {
    Q_OBJECT
    test::Recorder recorder;

private slots:
    void downloadsTheGroupFileAndHandsItOver() {
        const std::string elements = sampleSets({"ISS (ZARYA)", "JAS-2 (FO-29)"});
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        Fixture f;
        f.open(server.url("/amateur.txt"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("3-LINE ELEMENTS DOWNLOADING"));
        QCOMPARE(f.find<QLineEdit>(elementDownloadWindowNames::fileField)->text(), f.target);
        QCOMPARE(f.find<QLineEdit>(elementDownloadWindowNames::passwordField)->echoMode(),
                 QLineEdit::Password);
        // Continue is disabled until a login fails; siteLoginWithContinue shows it turning on.
        QVERIFY(!f.find<QPushButton>(elementDownloadWindowNames::continueButton)->isEnabled());
        QVERIFY(f.find<QPushButton>(elementDownloadWindowNames::downloadButton)->isDefault());
        f.press(elementDownloadWindowNames::downloadButton);
        // The status text changes inside the click itself, before any event loop runs, so it can
        // be checked without waiting.
        QCOMPARE(f.status(), QStringLiteral("Downloading ...."));
        QVERIFY(!f.find<QPushButton>(elementDownloadWindowNames::downloadButton)->isEnabled());
        QVERIFY(f.waitEnd());
        QCOMPARE(f.status(), QStringLiteral("Downloading completed OK"));
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::Completed);
        QCOMPARE(fileBytes(f.target), elements);
        // A successful download leaves no .bak copy next to the target.
        QVERIFY(!QFile::exists(f.target + ".bak"));
        QCOMPARE(f.downloaded, QStringList{f.target});
        const QProgressBar* bar = f.find<QProgressBar>(elementDownloadWindowNames::progressBar);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(f.find<QPushButton>(elementDownloadWindowNames::downloadButton)->isEnabled());
        // Not started by the alarm: the window stays open.
        QVERIFY(!f.window->autoCloseTimer()->isActive());
        // The auto-close timer is idle and the window is still visible, because this download was
        // started by hand.
        QVERIFY(f.window->isVisible());
    }

    // Every failure leaves the previous file in place and tells why.
    void failuresKeepThePreviousFile_data() {
        // requests is how many times the server must have been hit for that row.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("requests");
        // An HTML page instead of a text file is tried again on a manual download, four requests
        // in all, before the window gives up.
        QTest::newRow("HTML page, four attempts")
            << 200 << QByteArray("<html><body>Please log in</body></html>") << "Error ! Not Text file !" << 4;
        QTest::newRow("not found") << 404 << QByteArray("gone") << "Downloading error " << 1;
        QTest::newRow("no element set")
            << 200 << QByteArray("just some text\r\n") << "Downloading error " << 1;
        // The body is built with an explicit length of 6, so it keeps every byte instead of
        // stopping at the first zero byte.
        QTest::newRow("truncated gzip")
            << 200 << QByteArray("\x1f\x8b\x08\x00\x00\x00", 6) << "Extracting error" << 1;
    }
    // Each row checks the status text, a non-empty detail label, the request count, the untouched
    // target, no .bak left, and no handover.
    void failuresKeepThePreviousFile() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(int, requests);
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{status, {}, body.toStdString()}; });
        Fixture f;
        f.open(server.url("/amateur.txt"));
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.status(), expected);
        QVERIFY(!f.find<QLabel>(elementDownloadWindowNames::detailLabel)->text().isEmpty());
        QCOMPARE(server.count("/amateur.txt"), requests);
        QCOMPARE(fileBytes(f.target), oldElements);
        QVERIFY(!QFile::exists(f.target + ".bak"));
        QVERIFY(f.downloaded.isEmpty());
    }

    // The window follows the source's rules: a second download within two hours only after
    // a yes, on condition of the copy held; no automatic download after an error answer;
    // an automatic download gives up at the first HTML page.
    void theSourcesRulesAreFollowed() {
        const std::string elements = sampleSets({"ISS (ZARYA)", "JAS-2 (FO-29)"});
        // Atomic because the server's handler reads it while the test thread changes it between
        // steps.
        std::atomic<int> status{200};
        HttpTestServer server([&](const HttpRequest&) {
            // 200 sends a body with an ETag. 299 is a code used only by this test, answered as a
            // 200 HTML page. Any other code is sent with an empty body.
            if (status == 200) return HttpReply{200, {{"ETag", "\"e1\""}}, elements};
            if (status == 299) return HttpReply{200, {}, "<html>blocked</html>"};
            return HttpReply{status, {}, ""};
        });
        Fixture f(true);
        f.open(server.url("/amateur.txt"));
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::Completed);
        // One request so far; the ledger now holds the first download and its ETag.
        QCOMPARE(server.requests().size(), std::size_t(1));

        // Twenty minutes later: the user is asked, says no, nothing is requested.
        f.nowUnix += 20 * 60;
        f.press(elementDownloadWindowNames::downloadButton);
        // Twenty minutes after the first download, the window asks once. With answerYes false it
        // stops with TooSoon and sends no request.
        QCOMPARE(f.questions, 1);
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::TooSoon);
        QVERIFY(!f.window->downloading());
        QCOMPARE(server.requests().size(), std::size_t(1));
        // Yes: the request carries the validator, and "not modified" is a success.
        f.answerYes = true;
        // Same clock, asked again and answered yes. The 304 answer counts as NotModified and the
        // file keeps the earlier content.
        status = 304;
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::NotModified);
        QCOMPARE(server.requests().size(), std::size_t(2));
        // Header names are looked up in lower case; the validator is the ETag the first answer
        // carried.
        QCOMPARE(server.requests().back().headers.at("if-none-match"), std::string("\"e1\""));
        QCOMPARE(fileBytes(f.target), elements);

        // Three hours later an error answer; the automatic download then asks nothing.
        f.nowUnix += 3 * 3600;
        // Three hours later the window downloads without asking, and the 403 answer is shown in
        // the detail label.
        status = 403;
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.find<QLabel>(elementDownloadWindowNames::detailLabel)->text(),
                 QStringLiteral("the server answered 403 Forbidden"));
        f.nowUnix += 24 * 3600;
        // In automatic mode after an error answer, the window stops with AfterAnError, sends
        // nothing (still three requests) and turns automatic mode off.
        f.window->setAutoMode(true);
        f.press(elementDownloadWindowNames::downloadButton);
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::AfterAnError);
        QVERIFY(!f.window->autoMode());
        QCOMPARE(server.requests().size(), std::size_t(3));
        QCOMPARE(fileBytes(f.target), elements);

        // The user asks: an HTML page is tried four times, by hand.
        status = 299;
        // Automatic mode is now off, so this counts as a manual download: the HTML page is tried
        // four times, 3 + 4 = 7 requests.
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::NotText);
        QCOMPARE(server.requests().size(), std::size_t(7));
        QCOMPARE(fileBytes(f.target), elements);
        // Only the two downloads within two hours asked.
        QCOMPARE(f.questions, 2);
    }

    // A source picked by CelesTrak group, catalogue number or satellite name builds the
    // address; any other address stays as typed.
    void theSourcePickerBuildsCelestraksAddresses() {
        // The address is parsed back into the picker: the GROUP parameter selects "CelesTrak
        // group" and fills the value field with amateur.
        Fixture f;
        f.open("https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle");
        auto* kind = f.find<QComboBox>(elementDownloadWindowNames::sourcePicker);
        auto* value = f.find<QLineEdit>(elementDownloadWindowNames::sourceValueField);
        auto* url = f.find<QLineEdit>(elementDownloadWindowNames::addressField);
        QCOMPARE(kind->currentText(), QStringLiteral("CelesTrak group"));
        QCOMPARE(value->text(), QStringLiteral("amateur"));
        kind->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
        // test emits it to trigger the window's handling.
        emit kind->activated(1);
        value->selectAll();
        // Each keystroke rebuilds the address. Here CATNR=25544 replaces the group parameter.
        QTest::keyClicks(value, "25544");
        QCOMPARE(url->text(),
                 QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?CATNR=25544&FORMAT=tle"));
        kind->setCurrentIndex(2);
        emit kind->activated(2);
        value->selectAll();
        // Names are percent-encoded in the address: the space becomes %20, and the brackets become
        // %28 and %29.
        QTest::keyClicks(value, "ISS (ZARYA)");
        QCOMPARE(
            url->text(),
            QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?NAME=ISS%20%28ZARYA%29&FORMAT=tle"));
        url->selectAll();
        // An address that isn't of the CelesTrak form switches the picker to "Address below" and
        // disables the value field.
        QTest::keyClicks(url, "https://example.org/amateur.txt");
        QCOMPARE(kind->currentText(), QStringLiteral("Address below"));
        QVERIFY(!value->isEnabled());
        // Closing stores the typed address in the group's url.
        QTest::mouseClick(f.find<QPushButton>(elementDownloadWindowNames::closeButton), Qt::LeftButton);
        QCOMPARE(f.config.groups[0].url, std::string("https://example.org/amateur.txt"));
    }

    void anAutomaticDownloadGivesUpAtTheFirstHtmlPage() {
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, "<html>log in</html>"}; });
        Fixture f(true);
        f.open(server.url("/amateur.txt"));
        // With the ledger in use, an automatic download ends at the first HTML page, one request,
        // unlike the four a manual one makes.
        f.window->setAutoMode(true);
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::NotText);
        QCOMPARE(server.requests().size(), std::size_t(1));
        QCOMPARE(fileBytes(f.target), oldElements);
    }

    void noAddressIsAnUrlError() {
        Fixture f;
        f.open("http://");
        f.press(elementDownloadWindowNames::downloadButton);
        QCOMPARE(f.status(), QStringLiteral("URL error"));
        QVERIFY(!f.window->downloading());
        QCOMPARE(fileBytes(f.target), oldElements);
    }

    // Another target than the group's file: downloaded there, the group's file untouched.
    void anotherTargetIsDownloadedThere() {
        const std::string elements = sampleSets({"ISS (ZARYA)"});
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        Fixture f;
        // The file field is changed after opening, so the download goes to weather.txt. That path,
        // not the group's, is what the window reports.
        f.open(server.url("/weather.txt"));
        const QString other = QDir(f.dir.path()).filePath("weather.txt");
        f.find<QLineEdit>(elementDownloadWindowNames::fileField)->setText(other);
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.status(), QStringLiteral("Downloading completed OK"));
        QCOMPARE(fileBytes(other), elements);
        QCOMPARE(fileBytes(f.target), oldElements);
        QCOMPARE(f.downloaded, QStringList{other});
    }

    // A wrong password: "Login error", the note and Continue; the right one then downloads.
    void siteLoginWithContinue() {
        const std::string elements = sampleSets({"ISS (ZARYA)"});
        // A login form with identity and password fields that posts to /login.
        const std::string form = "<html><body><h1>LOGIN</h1><form method=\"post\" action=\"/login\">"
                                 "<input id=\"identity\" name=\"identity\"><input id=\"password\" "
                                 "name=\"password\" type=\"password\"></form></body></html>";
        // GET /login serves the form. A POST succeeds only if the body holds password=secret, and
        // then sets a session cookie. Any other path serves the form again unless the request
        // carries that cookie.
        HttpTestServer server([&](const HttpRequest& r) -> HttpReply {
            if (r.path == "/login" && r.method == "GET") return {200, {}, form};
            if (r.path == "/login") {
                if (r.body.find("password=secret") == std::string::npos)
                    return {200, {}, "<html><body>Incorrect login</body></html>"};
                return {200, {{"Set-Cookie", "session=ok; Path=/"}}, "<html><body>Welcome ham</body></html>"};
            }
            const auto cookie = r.headers.find("cookie");
            if (cookie == r.headers.end() || cookie->second.find("session=ok") == std::string::npos)
                return {200, {}, form};
            return {200, {}, elements};
        });
        Fixture f;
        f.config.groups[0].loginUrl = server.url("/login");
        f.config.groups[0].loginUserName = "ham";
        f.config.groups[0].loginPassword = "wrong";
        f.open(server.url("/elements"));
        f.press(elementDownloadWindowNames::downloadButton);
        // The status shows the login step during the click, before the login request completes.
        QCOMPARE(f.status(), QStringLiteral("Login URL ...."));
        QVERIFY(f.waitEnd());
        QCOMPARE(f.status(), QStringLiteral("Login error"));
        QVERIFY(f.find<QLabel>(elementDownloadWindowNames::loginNote)->isVisible());
        QVERIFY(f.find<QPushButton>(elementDownloadWindowNames::continueButton)->isEnabled());
        QCOMPARE(fileBytes(f.target), oldElements);

        f.find<QLineEdit>(elementDownloadWindowNames::passwordField)->setText("secret");
        // Continue resumes with the corrected password and hides the login note at once.
        f.press(elementDownloadWindowNames::continueButton);
        QVERIFY(!f.find<QLabel>(elementDownloadWindowNames::loginNote)->isVisible());
        QVERIFY(f.waitEnd());
        QCOMPARE(f.status(), QStringLiteral("Downloading completed OK"));
        QCOMPARE(fileBytes(f.target), elements);
        // The login holds for the run: a second download goes straight to the file.
        const int logins = server.count("/login");
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        QCOMPARE(f.status(), QStringLiteral("Downloading completed OK"));
        QCOMPARE(server.count("/login"), logins);
    }

    // Cancel stops a transfer that stalls; the previous file stays.
    void cancelStopsAStalledTransfer() {
        const std::string elements = sampleSets({"ISS (ZARYA)", "JAS-2 (FO-29)"});
        HttpTestServer server([&](const HttpRequest&) {
            HttpReply reply{200, {}, elements};
            // The reply stalls partway through. The test waits until the progress bar's text
            // contains 40 before pressing Cancel, so the transfer is already under way.
            reply.stallAfter = 40;
            return reply;
        });
        Fixture f;
        f.open(server.url("/amateur.txt"));
        f.press(elementDownloadWindowNames::downloadButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            f.find<QProgressBar>(elementDownloadWindowNames::progressBar)->format().contains("40"), 10000);
        QVERIFY(f.find<QPushButton>(elementDownloadWindowNames::cancelButton)->isEnabled());
        f.press(elementDownloadWindowNames::cancelButton);
        QVERIFY(f.waitEnd());
        // A cancelled transfer shows the same status as a 404, trailing space included.
        QCOMPARE(f.status(), QStringLiteral("Downloading error "));
        QCOMPARE(fileBytes(f.target), oldElements);
        // Cancel is disabled again once no transfer is running.
        QVERIFY(!f.find<QPushButton>(elementDownloadWindowNames::cancelButton)->isEnabled());
    }

    // Closing puts the four fields and the three age settings back into the configuration.
    void closingKeepsTheFieldsAndSettings() {
        Fixture f;
        f.open("https://example.org/a.txt");
        QCOMPARE(f.find<QLineEdit>(elementDownloadWindowNames::addressField)->text(),
                 QStringLiteral("https://example.org/a.txt"));
        QVERIFY(f.find<QCheckBox>(elementDownloadWindowNames::ageAlarmBox)->isChecked());
        // The age alarm defaults to on with a limit of 3 days; the spin box allows at most 14.
        QCOMPARE(f.find<QSpinBox>(elementDownloadWindowNames::ageLimitDays)->value(), 3);
        QCOMPARE(f.find<QSpinBox>(elementDownloadWindowNames::ageLimitDays)->maximum(), 14);
        f.find<QLineEdit>(elementDownloadWindowNames::addressField)->setText("https://example.org/b.txt");
        f.find<QLineEdit>(elementDownloadWindowNames::loginAddressField)
            ->setText("https://example.org/login");
        f.find<QLineEdit>(elementDownloadWindowNames::userNameField)->setText("ham");
        f.find<QLineEdit>(elementDownloadWindowNames::passwordField)->setText("pw");
        // The age settings follow their controls at once.
        f.find<QSpinBox>(elementDownloadWindowNames::ageLimitDays)->setValue(7);
        // The age settings are written to the configuration as soon as their controls change, not
        // on close.
        QCOMPARE(f.config.delayTle, 7);
        f.find<QCheckBox>(elementDownloadWindowNames::automaticDownloadBox)->setChecked(true);
        QVERIFY(f.config.autoDownload);
        f.find<QCheckBox>(elementDownloadWindowNames::ageAlarmBox)->setChecked(false);
        QVERIFY(!f.config.alarmTle);
        // Only on close are the address, login address, user name and password written back into
        // groups[0].
        f.press(elementDownloadWindowNames::closeButton);
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.config.groups[0].url, std::string("https://example.org/b.txt"));
        QCOMPARE(f.config.groups[0].loginUrl, std::string("https://example.org/login"));
        QCOMPARE(f.config.groups[0].loginUserName, std::string("ham"));
        QCOMPARE(f.config.groups[0].loginPassword, std::string("pw"));
    }

    void helpWindowsShowTheirText() {
        Fixture f;
        f.open("http://");
        QTest::mouseClick(f.find<QToolButton>(elementDownloadWindowNames::loginHelpButton), Qt::LeftButton);
        // The help windows are found by object name as children of the download window.
        auto* login = f.window->findChild<HelpTextWindow*>("FormHlpLogin");
        QVERIFY(login && login->isVisible());
        QVERIFY(login->text().startsWith("Fill this field only if the WEB site requires a Login."));
        QVERIFY(login->text().endsWith("In case of failure, please verify your data."));
        QTest::mouseClick(f.find<QToolButton>(elementDownloadWindowNames::addressHelpButton), Qt::LeftButton);
        auto* download = f.window->findChild<HelpTextWindow*>("FormHlpDownload");
        QVERIFY(download && download->isVisible());
        QVERIFY(download->text().startsWith(
            "Fill this field with the URL address of the TLE file to be downloaded."));
    }

    // The status line keeps its state, so a language change shows it in the new language.
    void statusFollowsTheLanguage() {
        const std::string elements = sampleSets({"ISS (ZARYA)"});
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, elements}; });
        Fixture f;
        f.open(server.url("/amateur.txt"));
        f.press(elementDownloadWindowNames::downloadButton);
        QVERIFY(f.waitEnd());
        // MarkingTranslator puts "#" before every English text. Installing it sends a language
        // change, which is handled through the event loop, hence QTRY.
        test::MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        QTRY_COMPARE(f.window->windowTitle(), QStringLiteral("#3-LINE ELEMENTS DOWNLOADING"));
        // The status line is rebuilt from the kept state, still Completed, so its text is
        // translated too.
        QCOMPARE(f.status(), QStringLiteral("#Downloading completed OK"));
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::Completed);
        QCoreApplication::removeTranslator(&marking);
        // After the translator is removed, the English text returns, again through the event loop.
        QTRY_COMPARE(f.status(), QStringLiteral("Downloading completed OK"));
        // "URL error" is never translated.
        QCOMPARE(ElementDownloadWindow::statusText(ElementDownloadWindow::Status::UrlError),
                 QStringLiteral("URL error"));
    }

    // German chosen while the file is on its way: the status line turns German at once and
    // the download still completes.
    void aLanguageChangeDuringTheDownload() {
        const std::string elements = sampleSets({"ISS (ZARYA)"});
        std::atomic<bool> release{false};
        HttpTestServer server([&](const HttpRequest&) {
            // The answer is held back until release is set, which keeps the download in progress
            // while the language changes.
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return HttpReply{200, {}, elements};
        });
        // The server's answer never waits beyond the test, whatever fails.
        const auto releaseOnExit = qScopeGuard([&] { release = true; });
        Fixture f;
        f.open(server.url("/amateur.txt"));
        f.press(elementDownloadWindowNames::downloadButton);
        // Downloading means the request is in flight and the server is waiting on release.
        QTRY_COMPARE(f.window->status(), ElementDownloadWindow::Status::Downloading);
        QTranslator german;
        // The German catalogue is loaded from the program's resources; the test fails if it is
        // missing.
        QVERIFY(german.load(QStringLiteral(":/i18n/orvantis_de.qm")));
        QCoreApplication::installTranslator(&german);
        QTRY_COMPARE(f.status(), QStringLiteral("Ladung ...."));
        // Releasing lets the server answer, so the download can finish in German.
        release = true;
        QVERIFY(f.waitEnd());
        QCOMPARE(f.window->status(), ElementDownloadWindow::Status::Completed);
        QCOMPARE(f.status(), QStringLiteral("Ladung fertig OK"));
        QCOMPARE(f.downloaded.size(), 1);
        // Removing the translator puts English back for the slots that run after this one.
        QCoreApplication::removeTranslator(&german);
        QTRY_COMPARE(f.status(), QStringLiteral("Downloading completed OK"));
    }
};

// QTEST_MAIN builds the application and runs every private slot in turn, feeding each _data slot's
// rows to its matching test.
QTEST_MAIN(TestDownloadWindow)
#include "test_download_window.moc"
