// The pieces around the windows: the choice of the program directory, the first-start
// copy of the sample elements, the coloured hints, the yes/no dialog and the buttons'
// pictures.

#include "ui/common/DrawnIcons.h"
#include "ui/common/HintColours.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/QuestionDialogNames.h"
#include "ui/main/ProgramDirectory.h"
#include "ui/main/ProgramDirectoryLock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace questionDialogNames = orv::ui::questionDialogNames;

class TestWindowParts : public QObject {
    Q_OBJECT
private slots:
    void programDirectory_data();
    void programDirectory();
    void sampleElementsOnFirstStartOnly();
    void oneProgramPerFolder();
    void aLockLeftByACrashIsTakenOver();
    void hintsTakeTheColourOfTheirSource();
    void dialogEndsOnlyThroughItsButtons();
    void drawnIconsAreDistinctPicturesAtEverySize();
};

// Each row turns on one more source than the next row; the first one present wins, in the order
// option, environment, portable, user data folder.
void TestWindowParts::programDirectory_data() {
    QTest::addColumn<bool>("withOption");
    QTest::addColumn<bool>("withEnvironment");
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("--home wins") << true << true << true << "option";
    QTest::newRow("environment next") << false << true << true << "environment";
    QTest::newRow("portable install") << false << false << true << "executable";
    QTest::newRow("user data folder") << false << false << false << "appdata";
}

void TestWindowParts::programDirectory() {
    QFETCH(bool, withOption);
    QFETCH(bool, withEnvironment);
    QFETCH(bool, portable);
    QFETCH(QString, expected);
    // Deleted with its contents at the end of each row, so no row sees another's folders.
    QTemporaryDir root;
    const QDir base(root.path());
    const QString executable = base.filePath("bin");
    QDir().mkpath(executable);
    // An empty Orvantis.ini beside the executable marks a portable install; the temporary QFile
    // closes as the statement ends, leaving the file behind.
    if (portable) QFile(QDir(executable).filePath("Orvantis.ini")).open(QIODevice::WriteOnly);
    // The user data folder is moved inside the temporary root, so the last row never touches the
    // real one.
    qputenv("XDG_DATA_HOME", base.filePath("xdg").toLocal8Bit());
    // Neither the option folder nor the environment folder exists yet.
    const auto choice = orv::ui::chooseProgramDirectory(
        withOption ? std::optional<QString>(base.filePath("option/sub")) : std::nullopt,
        withEnvironment ? base.filePath("environment") : QString(), executable);
    QVERIFY(choice.error.isEmpty());
    const QString wanted = expected == "option"        ? base.filePath("option/sub")
                           : expected == "environment" ? base.filePath("environment")
                           : expected == "executable"  ? executable
                                                       : base.filePath("xdg/Orvantis");
    QCOMPARE(choice.path, wanted);
    // The chosen folder exists afterwards, so the chooser creates it, nested option/sub included.
    QVERIFY(QDir(choice.path).exists());
}

void TestWindowParts::sampleElementsOnFirstStartOnly() {
    QTemporaryDir home;
    const QString sample = QDir(home.path()).filePath("amateur.txt");
    // The first call in an empty folder copies the sample in.
    QVERIFY(orv::ui::installSampleElements(home.path()));
    QFile copy(sample);
    QVERIFY(copy.open(QIODevice::ReadWrite)); // the user's copy can be replaced by a download
    QVERIFY(copy.readAll().startsWith("UOSAT 2 (UO-11)"));
    // Emptied rather than deleted, so the next call finds an existing file of size 0.
    copy.resize(0);
    copy.close();
    // An existing file, the user's own, is never overwritten.
    QVERIFY(orv::ui::installSampleElements(home.path()));
    QCOMPARE(QFileInfo(sample).size(), 0);
    // Once configured, a deleted sample stays deleted.
    QFile::remove(sample);
    // An Orvantis.ini in the folder marks it as already configured.
    QFile(QDir(home.path()).filePath("Orvantis.ini")).open(QIODevice::WriteOnly);
    QVERIFY(orv::ui::installSampleElements(home.path()));
    // It still returns true though nothing is copied.
    QVERIFY(!QFile::exists(sample));
}

void TestWindowParts::oneProgramPerFolder() {
    using Lock = orv::ui::ProgramDirectoryLock;
    QTemporaryDir home, other;
    // Held by pointer so the first lock can be dropped mid-test, as when the first program ends.
    auto first = std::make_unique<Lock>(home.path());
    QCOMPARE(first->acquire(), Lock::Outcome::Acquired);
    Lock second(home.path());
    // A second lock on the same folder is refused even within one process.
    QCOMPARE(second.acquire(), Lock::Outcome::HeldByAnother);
    QVERIFY(Lock::alreadyRunningMessage(home.path()).contains(home.path()));
    // Another folder is another program's.
    Lock elsewhere(other.path());
    QCOMPARE(elsewhere.acquire(), Lock::Outcome::Acquired);
    // Once the first program has ended, the folder is free.
    first.reset();
    // The same Lock object may try again after a refusal.
    QCOMPARE(second.acquire(), Lock::Outcome::Acquired);
}

void TestWindowParts::aLockLeftByACrashIsTakenOver() {
    using Lock = orv::ui::ProgramDirectoryLock;
    QTemporaryDir home;
    // A program that takes the lock and ends without releasing it, as in a crash.
    const pid_t child = ::fork();
    // In the child; _exit ends it at once, with no unwinding, so neither the lock nor the
    // temporary folder is cleaned up there.
    if (child == 0) {
        Lock crashed(home.path());
        ::_exit(crashed.acquire() == Lock::Outcome::Acquired ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Status 0 shows that the child did take the lock.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The lock file outlives the child, so the next acquire has to deal with a leftover file.
    QVERIFY(QFile::exists(QDir(home.path()).filePath(orv::ui::programDirectoryLockName)));
    Lock next(home.path());
    // The leftover file does not block the folder once its holder is gone.
    QCOMPARE(next.acquire(), Lock::Outcome::Acquired);
}

void TestWindowParts::hintsTakeTheColourOfTheirSource() {
    QWidget widget;
    widget.show();
    // Shown and exposed first, so mapToGlobal gives a real screen point for the hint.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QColor usual = QToolTip::palette().color(QPalette::ToolTipBase);
    orv::ui::DoShowHint(widget.mapToGlobal(QPoint(5, 5)), "AO-07", orv::ui::HintSource::FutureSatellite,
                        &widget);
    QLabel* tip = nullptr;
    // The hint is Qt's own tooltip window, a top-level QTipLabel, so it is looked for among the
    // top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) tip = qobject_cast<QLabel*>(top);
    QVERIFY(tip);
    QCOMPARE(tip->text(), QStringLiteral("AO-07"));
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), QColor(192, 220, 192));
    // Only that hint takes the colour; the shared tooltip palette is left as it was.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), usual);
    // Hidden so the hint does not stay up for the next test.
    QToolTip::hideText();
}

void TestWindowParts::dialogEndsOnlyThroughItsButtons() {
    orv::ui::QuestionDialog dialog;
    QString title, message, yes;
    bool survivedEscapeAndClose = false;
    // A zero timer fires only once ask() below has started, running inside its event loop.
    QTimer::singleShot(0, &dialog, [&] {
        title = dialog.windowTitle();
        message = dialog.findChild<QLabel*>(questionDialogNames::messageLabel)->text();
        yes = dialog.findChild<QPushButton*>(questionDialogNames::yesButton)->text();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Neither Escape nor closing the window ends it; it is still visible afterwards.
        dialog.close();
        survivedEscapeAndClose = dialog.isVisible();
        dialog.findChild<QPushButton*>(questionDialogNames::yesButton)->click();
    });
    // Yes makes ask() return 1.
    QCOMPARE(dialog.ask("Sure ?"), 1);
    QCOMPARE(title, QStringLiteral("ORVANTIS"));
    QCOMPARE(message, QStringLiteral("Sure ?"));
    QCOMPARE(yes, QStringLiteral("Yes"));
    QVERIFY(survivedEscapeAndClose);
    QVERIFY(!dialog.isVisible());
    // The same dialog serves a second question; No makes ask() return 0.
    QTimer::singleShot(0, &dialog,
                       [&dialog] { dialog.findChild<QPushButton*>(questionDialogNames::noButton)->click(); });
    QCOMPARE(dialog.ask("Again ?"), 0);
}

// Each picture fills a fair part of its square at every size, and no two look alike.
void TestWindowParts::drawnIconsAreDistinctPicturesAtEverySize() {
    const std::pair<const char*, QIcon> icons[] = {{"map", orv::ui::mapIcon()},
                                                   {"print", orv::ui::printIcon()},
                                                   {"track", orv::ui::trackIcon()},
                                                   {"synchro", orv::ui::synchroIcon()}};
    // Each size is checked on its own; images are compared only with icons drawn at the same size.
    for (const int size : {16, 32, 48}) {
        QList<QImage> drawn;
        for (const auto& [name, icon] : icons) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            int opaque = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            // More than a tenth of the square opaque: at 16 pixels, 256 / 10 is 25, so at least 26
            // pixels must have alpha above 128.
            QVERIFY2(opaque > size * size / 10, name);
            for (const QImage& other : drawn)
                QVERIFY2(image != other, name);
            drawn << image;
        }
    }
}

QTEST_MAIN(TestWindowParts)
#include "test_window_parts.moc"
