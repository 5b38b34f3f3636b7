// The about box with its release check against a real HTTP server on 127.0.0.1 (on
// demand and at start), the check-at-start option kept equal to its menu item, and the
// rename window: a right click proposes the satellite, OK renames it in the group list
// and the radio-mode file, and the renaming survives a restart.

#include "../../web/http_test_server.h"
#include "../window_fixture.h"
#include "ui/common/LinkLabel.h"
#include "ui/dialogs/QuestionDialogNames.h"
#include "ui/dialogs/RenameWindow.h"
#include "ui/dialogs/RenameWindowNames.h"
#include "ui/web/AboutDialog.h"
#include "ui/web/AboutDialogNames.h"
#include "ui/web/WebLink.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpServer>
#include <QTimer>

using namespace orv;
using namespace orv::ui;
using orv::test::HttpReply;
using orv::test::HttpRequest;
using orv::test::HttpTestServer;
using orv::test::WindowHarness;

namespace {

QAction* action(const MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

void quit(WindowHarness& h) {
    QTimer::singleShot(0, &h.dialog,
                       [&h] { h.dialog.findChild<QPushButton*>(questionDialogNames::yesButton)->click(); });
    action(*h.window, "MenuQuitter")->trigger();
    if (!h.window->quitting()) qFatal("the window did not quit");
}

const char* newer = "A more recent release is available ! Please see menu ? About Orvantis";
const char* latest = "You are using the latest release!";
const char* failure = "Internet failure !";

// A keyring answers asynchronously: each question runs the events in a local loop, as
// the program's keyring store does, while the window is still being built.
class AnsweringLater final : public data::MemorySecretStore {
public:
    std::optional<std::string> read(const std::string& key) override {
        QCoreApplication::processEvents();
        return MemorySecretStore::read(key);
    }
    bool isReachable() override {
        QCoreApplication::processEvents();
        return reachable;
    }
};

} // namespace

class TestAboutRename : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxKeepsTheStartOptionWithItsMenuItem() {
        WindowHarness h;
        auto& w = h.start();
        QCOMPARE(action(w, "MenuAPropos")->shortcut(), QKeySequence(Qt::Key_F2));
        action(w, "MenuAPropos")->trigger();
        AboutDialog* about = w.webLink()->aboutBox();
        QVERIFY(about->isVisible());
        QCOMPARE(about->findChild<QLabel*>(aboutDialogNames::titleLabel)->text(),
                 QStringLiteral("Orvantis V3.8.5[DX]"));
        // No release-list address: nothing to check.
        QVERIFY(about->findChild<QLineEdit*>(aboutDialogNames::releaseListField)->text().isEmpty());
        QVERIFY(!about->findChild<QPushButton*>(aboutDialogNames::checkForReleaseButton)->isEnabled());
        QVERIFY(!about->findChild<LinkLabel*>(aboutDialogNames::websiteLink)->isVisible());
        // The note that points at the web site waits for a site; the box says how to set one.
        QVERIFY(!about->findChild<QLabel*>(aboutDialogNames::noteLabel)->isVisible());
        QVERIFY(about->findChild<QLabel*>(aboutDialogNames::noReleaseListLabel)->isVisible());
        auto* box = about->findChild<QCheckBox*>(aboutDialogNames::checkAtStartBox);
        QVERIFY(!box->isChecked());
        box->setChecked(true);
        QVERIFY(action(w, "MenuInfoVersion")->isChecked());
        action(w, "MenuInfoVersion")->trigger();
        QVERIFY(!box->isChecked());
        QTest::mouseClick(about->findChild<QPushButton*>(aboutDialogNames::okButton), Qt::LeftButton);
        QVERIFY(!about->isVisible());
    }

    void releaseCheckOnDemand_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("beeps");
        QTest::newRow("newer") << 200 << "other=9.9.9\norvantis=3.9.0\n" << newer << 1;
        QTest::newRow("same") << 200 << "orvantis=3.8.5\r\n" << latest << 0;
        QTest::newRow("HTML page") << 200 << "<html>orvantis=3.9.0</html>" << failure << 0;
        QTest::newRow("not found") << 404 << "orvantis=3.9.0" << failure << 0;
    }
    void releaseCheckOnDemand() {
        QFETCH(int, status);
        QFETCH(QString, list);
        QFETCH(QString, message);
        QFETCH(int, beeps);
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{status, {}, list.toStdString()}; });
        WindowHarness h;
        auto& w = h.start();
        action(w, "MenuAPropos")->trigger();
        AboutDialog* about = w.webLink()->aboutBox();
        auto* address = about->findChild<QLineEdit*>(aboutDialogNames::releaseListField);
        address->setFocus();
        QTest::keyClicks(address, QString::fromStdString(server.url("/index_fichiers/versions.txt")));
        auto* link = about->findChild<LinkLabel*>(aboutDialogNames::websiteLink);
        QVERIFY(link->isVisible());
        QVERIFY(about->findChild<QLabel*>(aboutDialogNames::noteLabel)->isVisible());
        QVERIFY(!about->findChild<QLabel*>(aboutDialogNames::noReleaseListLabel)->isVisible());
        QCOMPARE(link->Url(), QString::fromStdString(server.url("")));
        QTest::mouseClick(about->findChild<QPushButton*>(aboutDialogNames::checkForReleaseButton),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(h.messages.size(), 1, 15000);
        QCOMPARE(h.messages.first(), message);
        QCOMPARE(h.beeps, beeps);
        QVERIFY(!about->checking());
        QCOMPARE(server.count("/index_fichiers/versions.txt"), 1);
    }

    // At start, only a newer release is told; the address survives a restart.
    void releaseCheckAtStart_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("newer") << "orvantis=3.9.0" << QStringList{newer};
        QTest::newRow("same") << "orvantis=3.8.5" << QStringList{};
        QTest::newRow("failed") << "<html></html>" << QStringList{};
    }
    void releaseCheckAtStart() {
        QFETCH(QString, list);
        QFETCH(QStringList, messages);
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, list.toStdString()}; });
        const QString url = QString::fromStdString(server.url("/versions.txt"));
        WindowHarness h;
        h.writeDataFile("Orvantis.ini", {"[ORVANTIS V3.8.5 DX]", "VERSTART=1", "VERSION_URL=" + url});
        auto& w = h.start();
        QVERIFY(action(w, "MenuInfoVersion")->isChecked());
        QTRY_COMPARE_WITH_TIMEOUT(server.count("/versions.txt"), 1, 15000);
        QTRY_VERIFY(!w.webLink()->aboutBox()->checking());
        QCOMPARE(h.messages, messages);
        QCOMPARE(h.beeps, messages.size());
        quit(h);
        const QStringList ini = h.readDataFile("Orvantis.ini");
        QVERIFY(ini.contains("VERSTART=1"));
        QVERIFY(ini.contains("VERSION_URL=" + url));
    }

    // The option is read inside the window's construction, around the keyring's questions:
    // the check must see it set, and a quit while the server says nothing is quick.
    void startCheckWithAKeyringAndASilentServer() {
        QTcpServer silent; // accepts connections (the system does), never reads nor answers
        QVERIFY(silent.listen(QHostAddress::LocalHost, 0));
        WindowHarness h;
        h.writeDataFile("Orvantis.ini",
                        {"[ORVANTIS V3.8.5 DX]", "VERSTART=1",
                         QStringLiteral("VERSION_URL=http://127.0.0.1:%1/v.txt").arg(silent.serverPort())});
        AnsweringLater keyring;
        ui::ProgramContext context = h.programContext();
        context.secrets = &keyring;
        auto& w = h.start(context);
        QVERIFY(w.webLink()->aboutBox()->checking());
        QElapsedTimer quitting;
        quitting.start();
        h.window.reset();
        // Far below the transfer's own time limits (tens of seconds).
        QVERIFY2(quitting.elapsed() < 5000, qPrintable(QString::number(quitting.elapsed())));
        QVERIFY(h.messages.isEmpty());
    }

    void noStartCheckWithoutTheOption() {
        HttpTestServer server([&](const HttpRequest&) { return HttpReply{200, {}, "orvantis=3.9.0"}; });
        WindowHarness h;
        h.writeDataFile("Orvantis.ini", {"[ORVANTIS V3.8.5 DX]", "VERSTART=0",
                                         "VERSION_URL=" + QString::fromStdString(server.url("/v.txt"))});
        auto& w = h.start();
        QCoreApplication::processEvents();
        QVERIFY(!w.webLink()->aboutBox()->checking());
        QCOMPARE(server.count("/v.txt"), 0);
        QVERIFY(h.messages.isEmpty());
    }

    // A right click proposes the satellite by its catalogue number; OK renames it in the
    // list, the radio-mode file and the selection, and the renaming survives a restart.
    void renameFromTheSatelliteList() {
        WindowHarness h;
        h.writeDataFile("Orvantis.dat", {"[ISS (ZARYA)][25544]", "LAST_MODE=A"});
        {
            auto& w = h.start();
            h.enterStation();
            h.clickEntry(1, "ISS (ZARYA)");
            h.clickEntry(1, "ISS (ZARYA)", Qt::RightButton);
            RenameWindow* rename = w.webLink()->renameWindow();
            QVERIFY(rename->isVisible());
            QCOMPARE(rename->windowTitle(), QStringLiteral("ORVANTIS - Rename Satellites"));
            auto* grid = rename->findChild<QTableWidget*>(renameWindowNames::renameTable);
            QCOMPARE(grid->rowCount(), 50);
            QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Old name or NORAD number"));
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("25544"));
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("ISS (ZARYA)"));
            QCOMPARE(grid->currentRow(), 0);
            QVERIFY(!w.renameProposal());
            grid->item(0, 1)->setText("ISS");
            // A duplicate key further down: the first entry keeps its new name.
            grid->setItem(5, 0, new QTableWidgetItem("25544"));
            grid->setItem(5, 1, new QTableWidgetItem("OTHER"));
            QTest::mouseClick(rename->findChild<QPushButton*>(renameWindowNames::okButton), Qt::LeftButton);
            QVERIFY(!rename->isVisible());
            QVERIFY(!h.list(1)->findItems("ISS", Qt::MatchExactly).isEmpty());
            QVERIFY(h.list(1)->findItems("ISS (ZARYA)", Qt::MatchExactly).isEmpty());
            QVERIFY(h.readDataFile("Orvantis.dat").contains("[ISS][25544]"));
            // The proposal is consumed: the menu opens the table as it is.
            action(w, "MenuRename")->trigger();
            QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("25544"));
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("ISS"));
            QCOMPARE(grid->item(1, 0)->text(), QString());
            QTest::mouseClick(rename->findChild<QPushButton*>(renameWindowNames::cancelButton),
                              Qt::LeftButton);
            QVERIFY(!rename->isVisible());
            quit(h);
        }
        QVERIFY(h.readDataFile("Orvantis.ini").contains("RENAME=25544,ISS"));
        h.start();
        QVERIFY(!h.list(1)->findItems("ISS", Qt::MatchExactly).isEmpty());
    }

    // The rename window is closed once the explorer has computed the passes.
    void theExplorerClosesTheRenameWindow() {
        WindowHarness h;
        auto& w = h.start();
        h.enterStation();
        h.clickEntry(1, "ISS (ZARYA)");
        action(w, "MenuRename")->trigger();
        RenameWindow* rename = w.webLink()->renameWindow();
        QVERIFY(rename->isVisible());
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        QVERIFY(w.passTableShown());
        QVERIFY(!rename->isVisible());
    }

    void germanTexts() {
        WindowHarness h;
        auto& w = h.start();
        w.setLanguage(data::Language::Deutsch);
        action(w, "MenuRename")->trigger();
        RenameWindow* rename = w.webLink()->renameWindow();
        QTRY_COMPARE(rename->windowTitle(), QStringLiteral("ORVANTIS - Die Satelliten umbenennen"));
        QCOMPARE(rename->findChild<QPushButton*>(renameWindowNames::cancelButton)->text(),
                 QStringLiteral("ABBRECHEN"));
        action(w, "MenuAPropos")->trigger();
        QCOMPARE(
            w.webLink()->aboutBox()->findChild<QPushButton*>(aboutDialogNames::checkForReleaseButton)->text(),
            QStringLiteral("Prüfen, ob ich aktuell bin"));
        w.setLanguage(data::Language::English);
    }

    // Cancel leaves the table as it was.
    void cancelKeepsTheTable() {
        WindowHarness h;
        auto& w = h.start();
        action(w, "MenuRename")->trigger();
        RenameWindow* rename = w.webLink()->renameWindow();
        auto* grid = rename->findChild<QTableWidget*>(renameWindowNames::renameTable);
        grid->item(0, 0)->setText("25544");
        grid->item(0, 1)->setText("X");
        QTest::mouseClick(rename->findChild<QPushButton*>(renameWindowNames::cancelButton), Qt::LeftButton);
        QVERIFY(h.list(1)->findItems("X", Qt::MatchExactly).isEmpty());
        action(w, "MenuRename")->trigger();
        QCOMPARE(grid->item(0, 0)->text(), QString());
    }
};

QTEST_MAIN(TestAboutRename)
#include "test_about_rename.moc"
