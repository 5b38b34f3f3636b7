// The main window never loses what the user has: element files that are gone, cut short
// or unreadable leave the path and the selection as they were; window places from the
// file come onto the screen; what the start tidied or could not copy is told once.
// Each start runs the real window on a temporary program directory, and the user's files
// are compared byte for byte across a start and a quit.

#include "../window_fixture.h"
#include "ui/common/WindowPlacement.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QScreen>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using orv::test::WindowHarness;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray sampleElements() {
    return bytesOf(QStringLiteral(":/resources/amateur.txt"));
}

// The sample elements without one satellite's three lines (a download cut short, a set
// dropped for a damaged checksum).
QByteArray withoutSatellite(const QByteArray& elements, const QByteArray& name) {
    QList<QByteArray> lines = elements.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == name) {
            lines.remove(i, 3);
            break;
        }
    return lines.join('\n');
}

QAction* action(const orv::ui::MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

void quitWithoutQuestion(orv::ui::MainWindow& window) {
    action(window, "MenuNoConfirm")->setChecked(true);
    action(window, "MenuQuitter")->trigger();
    QVERIFY(window.quitting());
}

// The user's settings: a first run binds group 1 to elementFile, enters the station,
// selects the satellites, builds the pass table and quits; a second run starts on the
// pass table and quits. Returns Orvantis.ini's bytes then.
QByteArray settledRun(WindowHarness& h, const QString& elementFile, const QStringList& satellites) {
    {
        auto& w = h.start();
        h.nextOpenFile = elementFile;
        QTest::mouseClick(h.find<QPushButton>("ButtonParcourirFichier2lignes"), Qt::LeftButton);
        h.enterStation();
        for (const QString& name : satellites)
            h.clickEntry(1, name);
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        if (!w.passTableShown()) qFatal("the pass table was not built");
        quitWithoutQuestion(w);
    }
    auto& w = h.start();
    if (!QTest::qWaitFor([&w] { return w.passTableShown(); }))
        qFatal("the second start stays away from the table");
    quitWithoutQuestion(w);
    if (!h.messages.isEmpty()) qFatal("unexpected message: %s", qPrintable(h.messages.join('|')));
    return bytesOf(QDir(h.home.path()).filePath("Orvantis.ini"));
}

// Byte for byte, with the first differing line shown when they differ.
void compareBytes(const QByteArray& actual, const QByteArray& expected) {
    QCOMPARE(actual.split('\n'), expected.split('\n'));
    QCOMPARE(actual, expected);
}

// The window's place and size (its frame's top-left corner, its inner size) on the screen,
// unless its controls need more room than the screen has.
bool insideTheScreen(const QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    const QSize size = window.size().boundedTo(screen.size().expandedTo(window.minimumSizeHint()));
    return size == window.size() && screen.contains(QRect(window.pos(), size.boundedTo(screen.size())));
}
QByteArray placeOf(const QWidget& window) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(window.x())
        .arg(window.y())
        .arg(window.width())
        .arg(window.height())
        .toLatin1();
}

// Two numbers of a key's line in Orvantis.ini.
QPoint placeKept(const QByteArray& ini, const QByteArray& key) {
    for (const QByteArray& line : ini.split('\n')) {
        if (!line.startsWith(key + "=")) continue;
        const QList<QByteArray> numbers = line.mid(key.size() + 1).trimmed().split(',');
        if (numbers.size() >= 2) return QPoint(numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt());
    }
    return QPoint(-1, -1);
}

} // namespace

class TestKeepingUserData : public QObject {
    Q_OBJECT
private slots:
    void anElementFileGoneAtStartKeepsItsPathAndItsGroupWaits();
    void satellitesTheFileLacksStayInTheSelection();
    void unreadableElementFilesAreNamedWithTheirGroup_data();
    void unreadableElementFilesAreNamedWithTheirGroup();
    void fitToScreens_data();
    void fitToScreens();
    void windowPlacesFromTheFileComeOntoTheScreen();
    void thePassTableViewComesBackWhereTheUserLeftIt();
    void mergedNoteSectionsAreToldOnceAndKept();
    void aSampleFileThatCouldNotBeCopiedIsToldInTheWindow();
};

void TestKeepingUserData::anElementFileGoneAtStartKeepsItsPathAndItsGroupWaits() {
    WindowHarness h;
    QDir home(h.home.path());
    QVERIFY(home.mkdir("stick"));
    const QString elementFile = home.filePath("stick/keps.txt");
    writeBytes(elementFile, sampleElements());
    const QByteArray ini = settledRun(h, elementFile, {"ISS (ZARYA)", "JAS-2 (FO-29)"});

    // The stick is unplugged: the start names the file and the group, and waits.
    QVERIFY(home.rename("stick", "elsewhere"));
    {
        auto& w = h.start();
        QCOMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].startsWith("Can't open the satellite data file"));
        QVERIFY(h.messages[0].contains(elementFile));
        QVERIFY(h.messages[0].contains("G1 - Amateur"));
        QVERIFY(w.initialisationShown());
        QVERIFY(!action(w, "MenuGroupe1")->isEnabled());
        QCOMPARE(h.edit("EditFichier2LignesG1")->text(), elementFile);
        // EXPLORE tries the file again and stops at the same message.
        QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
        QCOMPARE(h.messages.size(), 2);
        QVERIFY(h.messages[1].contains(elementFile));
        QVERIFY(w.initialisationShown());
        quitWithoutQuestion(w);
    }
    compareBytes(bytesOf(home.filePath("Orvantis.ini")), ini);

    // Plugged in again, the next start goes straight to the pass table.
    QVERIFY(home.rename("elsewhere", "stick"));
    h.messages.clear();
    auto& w = h.start();
    QTRY_VERIFY(w.passTableShown());
    QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
    QVERIFY(h.edit("Edit2")->text().startsWith("JAS-2 (FO-2:"));
    QVERIFY(action(w, "MenuGroupe1")->isEnabled());
    QVERIFY(h.messages.isEmpty());
}

void TestKeepingUserData::satellitesTheFileLacksStayInTheSelection() {
    WindowHarness h;
    QDir home(h.home.path());
    const QString elementFile = home.filePath("keps.txt");
    writeBytes(elementFile, sampleElements());
    const QByteArray ini = settledRun(h, elementFile, {"ISS (ZARYA)", "JAS-2 (FO-29)", "LUSAT (LO-19)"});
    QVERIFY(ini.contains("GROUP1=G1 - Amateur,25544,24278,20442,"));

    // A download cut short lacks FO-29: the table shows the others and says which one is missing.
    const QByteArray partial = withoutSatellite(sampleElements(), "JAS-2 (FO-29)");
    writeBytes(elementFile, partial);
    {
        auto& w = h.start();
        QTRY_VERIFY(w.passTableShown());
        QTRY_COMPARE(h.messages.size(), 1);
        QVERIFY(h.messages[0].contains("24278"));
        QVERIFY(h.messages[0].contains("G1 - Amateur"));
        QVERIFY(h.messages[0].contains("until you change it"));
        QVERIFY(h.edit("Edit1")->text().startsWith("ISS (ZARYA):"));
        QVERIFY(h.edit("Edit2")->text().startsWith("LUSAT (LO-1:"));
        QVERIFY(h.edit("Edit3")->isHidden());
        quitWithoutQuestion(w);
    }
    compareBytes(bytesOf(home.filePath("Orvantis.ini")), ini);
    QCOMPARE(bytesOf(elementFile), partial);

    // The full file again: FO-29 is back in its table.
    writeBytes(elementFile, sampleElements());
    h.messages.clear();
    {
        auto& w = h.start();
        QTRY_VERIFY(w.passTableShown());
        QTRY_VERIFY(!h.edit("Edit3")->isHidden());
        QVERIFY(h.messages.isEmpty());
        QStringList rows;
        for (const char* row : {"Edit1", "Edit2", "Edit3"})
            rows << h.edit(row)->text().section(':', 0, 0);
        QCOMPARE(rows, QStringList({"ISS (ZARYA)", "JAS-2 (FO-2", "LUSAT (LO-1"}));
        quitWithoutQuestion(w);
    }

    // Only the user gives a missing satellite up: a new selection replaces the stored one.
    writeBytes(elementFile, partial);
    h.messages.clear();
    auto& w = h.start();
    QTRY_VERIFY(w.passTableShown());
    action(w, "MenuInitialisation")->trigger();
    QTRY_VERIFY(w.initialisationShown());
    h.clickEntry(1, "LUSAT (LO-19)");
    quitWithoutQuestion(w);
    QVERIFY(bytesOf(home.filePath("Orvantis.ini")).contains("GROUP1=G1 - Amateur,25544,,"));
}

void TestKeepingUserData::unreadableElementFilesAreNamedWithTheirGroup_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");
    QTest::newRow("folder") << "folder"
                            << "Can't open the satellite data file";
    QTest::newRow("fifo") << "fifo"
                          << "Can't open the satellite data file";
    QTest::newRow("device") << "device"
                            << "Can't open the satellite data file";
    QTest::newRow("beyond the size cap") << "large"
                                         << "larger than 8 MB";
    QTest::newRow("too many lines") << "lines"
                                    << "limited to 1000 satellites";
}

void TestKeepingUserData::unreadableElementFilesAreNamedWithTheirGroup() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    WindowHarness h;
    QDir home(h.home.path());
    QString path = home.filePath("keps.txt");
    if (kind == "folder") {
        QVERIFY(home.mkdir("keps.txt"));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == "device") {
        path = QStringLiteral("/dev/zero");
    } else if (kind == "large") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(9 * 1024 * 1024));
    } else {
        writeBytes(path, QByteArray("X\r\n").repeated(3001));
    }
    const QStringList settings = {"[ORVANTIS V3.8.5 DX]", "VERSION=3.8.5", "GROUP1=Mine,25544",
                                  "PATHNAME_G1=" + path};
    h.writeDataFile("Orvantis.ini", settings);

    auto& w = h.start();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY2(h.messages[0].contains(problem), qPrintable(h.messages[0]));
    QVERIFY(h.messages[0].contains(path));
    QVERIFY(h.messages[0].contains("Mine"));
    QVERIFY(w.initialisationShown());
    QVERIFY(!action(w, "MenuGroupe1")->isEnabled());

    // Chosen again from the dialog, the file is refused the same way, and nothing waits on it.
    h.nextOpenFile = path;
    QTest::mouseClick(h.find<QPushButton>("ButtonParcourirFichier2lignes"), Qt::LeftButton);
    QCOMPARE(h.messages.size(), 2);
    QVERIFY(h.messages[1].contains(path));
    quitWithoutQuestion(w);
    const QStringList saved = h.readDataFile("Orvantis.ini");
    QVERIFY(saved.contains("PATHNAME_G1=" + path));
    QVERIFY(saved.contains("GROUP1=Mine,25544" + QString(14, ',')));
}

void TestKeepingUserData::fitToScreens_data() {
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("fitted");
    // Two screens side by side: 800 x 600 and, to its right, 1024 x 768 below a 30-pixel panel.
    QTest::newRow("inside the first screen") << QPoint(10, 20) << QSize(300, 200) << QRect(10, 20, 300, 200);
    QTest::newRow("inside the second screen")
        << QPoint(900, 100) << QSize(300, 200) << QRect(900, 100, 300, 200);
    QTest::newRow("larger than any screen")
        << QPoint(0, 0) << QSize(30000, 30000) << QRect(800, 30, 1024, 768);
    QTest::newRow("wider than any screen")
        << QPoint(100, 100) << QSize(30000, 300) << QRect(800, 100, 1024, 300);
    QTest::newRow("mostly on the second screen")
        << QPoint(700, 100) << QSize(400, 200) << QRect(800, 100, 400, 200);
    QTest::newRow("past the right edge")
        << QPoint(1700, 100) << QSize(300, 200) << QRect(1524, 100, 300, 200);
    QTest::newRow("under the panel") << QPoint(900, 0) << QSize(300, 200) << QRect(900, 30, 300, 200);
    QTest::newRow("left of every screen") << QPoint(-5000, 50) << QSize(300, 200) << QRect(0, 50, 300, 200);
    QTest::newRow("far below the second")
        << QPoint(1000, 90000) << QSize(300, 200) << QRect(1000, 598, 300, 200);
    QTest::newRow("at the ends of int")
        << QPoint(2147483000, -2147483000) << QSize(2147483000, 5) << QRect(800, 30, 1024, 5);
    QTest::newRow("negative size") << QPoint(10, 10) << QSize(-40, -40) << QRect(10, 10, 0, 0);
}

void TestKeepingUserData::fitToScreens() {
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, size);
    QFETCH(QRect, fitted);
    const QList<QRect> screens = {QRect(0, 0, 800, 600), QRect(800, 30, 1024, 768)};
    QCOMPARE(orv::ui::fitToScreens(topLeft, size, screens), fitted);
}

void TestKeepingUserData::windowPlacesFromTheFileComeOntoTheScreen() {
    WindowHarness h;
    QDir home(h.home.path());
    const QString elementFile = home.filePath("keps.txt");
    writeBytes(elementFile, sampleElements());
    QString ini = QString::fromLatin1(settledRun(h, elementFile, {"ISS (ZARYA)"}));
    // A file written on a far larger desktop, or edited by hand.
    ini.replace(QRegularExpression("DISPLAY=[^\r]*"),
                "DISPLAY=-90000,70000,50000,-3000,8000,8000,30000,30000");
    ini.replace(QRegularExpression("DISPLAY_INIT=[^\r]*"), "DISPLAY_INIT=30000,30000");
    ini.replace(QRegularExpression("RESIZE=[^\r]*"), "RESIZE=30000,30000");
    writeBytes(home.filePath("Orvantis.ini"), ini.toLatin1());

    auto& w = h.start();
    QTRY_VERIFY(w.passTableShown());
    QVERIFY2(insideTheScreen(w), placeOf(w));
    h.clickRow(1);
    QTRY_VERIFY(w.explorer().shown());
    QVERIFY2(insideTheScreen(w), placeOf(w));
    action(w, "MenuInitialisation")->trigger();
    QTRY_VERIFY(w.initialisationShown());
    QVERIFY2(insideTheScreen(w), placeOf(w));
    QVERIFY(h.messages.isEmpty());
}

// Moved by the user, the pass-table view is where it was left once the explorer it opened
// has closed, not at the place of the last start.
void TestKeepingUserData::thePassTableViewComesBackWhereTheUserLeftIt() {
    WindowHarness h;
    QDir home(h.home.path());
    const QString elementFile = home.filePath("keps.txt");
    writeBytes(elementFile, sampleElements());
    settledRun(h, elementFile, {"ISS (ZARYA)"});
    auto& w = h.start();
    QTRY_VERIFY(w.passTableShown());
    const QRect screen = w.screen()->availableGeometry();
    const QPoint moved = screen.topLeft() + QPoint(13, 17);
    w.move(moved);
    h.clickRow(1);
    QTRY_VERIFY(w.explorer().shown());
    QTest::mouseClick(h.find<QAbstractButton>("BitBtnClosePanelExplorer"), Qt::LeftButton);
    QVERIFY(!w.explorer().shown());
    QCOMPARE(w.pos(), moved);
    quitWithoutQuestion(w);
    QCOMPARE(placeKept(bytesOf(home.filePath("Orvantis.ini")), "DISPLAY"), moved);
}

void TestKeepingUserData::mergedNoteSectionsAreToldOnceAndKept() {
    WindowHarness h;
    QDir home(h.home.path());
    const QByteArray notes = "[ISS (ZARYA)][25544]\r\nfirst visit\r\n[AO-73][39444]\r\nnice\r\n"
                             "[ISS (ZARYA)][25544]\r\nsecond visit\r\n";
    writeBytes(home.filePath("Orvantis.nfo"), notes);
    auto& w = h.start();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].contains("Orvantis.nfo"));
    QVERIFY(h.messages[0].contains("ISS (ZARYA)"));
    QVERIFY(h.messages[0].contains(home.filePath("Orvantis.nfo.bak")));
    QCOMPARE(bytesOf(home.filePath("Orvantis.nfo.bak")), notes);
    QVERIFY(bytesOf(home.filePath("Orvantis.nfo")).contains("second visit"));

    // Reading the group again finds nothing more to tidy and says nothing.
    h.find<QPushButton>("ButtonLire2lignes")->click();
    quitWithoutQuestion(w);
    h.start();
    QCOMPARE(h.messages.size(), 1);
    QCOMPARE(bytesOf(home.filePath("Orvantis.nfo.bak")), notes);
}

void TestKeepingUserData::aSampleFileThatCouldNotBeCopiedIsToldInTheWindow() {
    WindowHarness h;
    QDir home(h.home.path());
    QVERIFY(QFile::remove(home.filePath("amateur.txt")));
    // A full disk: every write beyond a few bytes fails.
    rlimit previous{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = previous;
    full.rlim_cur = 16;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
    h.sampleCopied = orv::ui::installSampleElements(home.path());
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &previous), 0);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(!h.sampleCopied);
    QVERIFY(!QFile::exists(home.filePath("amateur.txt")));

    auto& w = h.start();
    QCOMPARE(h.messages.size(), 1);
    QVERIFY(h.messages[0].contains("could not be copied"));
    QVERIFY(h.messages[0].contains(home.path()));
    QVERIFY(h.messages[0].contains("G1 - Amateur"));
    QVERIFY(w.initialisationShown());
    QVERIFY(!action(w, "MenuGroupe1")->isEnabled());
}

QTEST_MAIN(TestKeepingUserData)
#include "test_keeping_user_data.moc"
