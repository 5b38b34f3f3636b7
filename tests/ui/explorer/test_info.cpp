// The notes window: reads a satellite's notes from Orvantis.nfo when shown and writes
// them back when hidden, in a temporary program directory.

#include "../ui_test_support.h"
#include "data/text_file.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/explorer/SatelliteNotesWindow.h"
#include "ui/explorer/SatelliteNotesWindowNames.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <filesystem>

using namespace orv;
using namespace orv::ui;
using Lines = std::vector<std::string>;

using orv::test::MarkingTranslator;
using orv::test::Recorder;

namespace {

// Two sections, each opened by a "[name][catalogue number]" header line. The empty line inside the
// AO-7 section is kept in the file but not shown, and a test that saves nothing expects it to
// survive.
const Lines notes{"[AO-7][07530]", "first", "", "second", "[FO-29][24278]", "other"};

// Members are built in declaration order, so the temporary directory and the notes file exist
// before the window is constructed with them. Moving form above dir or file would hand it unbuilt
// objects. The tests read what recorder collects through its messages list.
struct Window {
    QTemporaryDir dir;
    data::SatInfoFile file;
    Recorder recorder;
    SatelliteNotesWindow form{file, dir.path()};

    // The notes file the window reads and writes sits inside the fresh temporary directory, so a
    // test starts without one unless it calls writeNotes.
    std::filesystem::path path() const {
        return std::filesystem::path(dir.path().toStdString()) / "Orvantis.nfo";
    }
    // Seeds the file through a sibling ".tmp" file so a test begins from known contents; a false
    // result is recorded as a test failure.
    void writeNotes(const Lines& lines) const {
        QVERIFY(data::replaceFileAtomically(path(), path().string() + ".tmp", lines));
    }
    // A missing or unreadable file reads as the single line "<no file>", so a comparison with
    // expected lines fails visibly instead of matching an empty list.
    Lines readNotes() const { return data::readTextLines(path()).value_or(Lines{"<no file>"}); }
    // Looked up by the object name the window gives its text field; a null result means the name
    // no longer matches.
    QPlainTextEdit* memo() const {
        return form.findChild<QPlainTextEdit*>(QString::fromLatin1(satelliteNotesWindowNames::notesField));
    }
    // Moves to the end first, since showing leaves the cursor at position 0. Each '\n' in keys
    // becomes a Return press between the pieces, so "\n\nthird" gives Return, Return, then the
    // letters of "third".
    void typeAtEnd(const QString& keys) const {
        memo()->setFocus();
        memo()->moveCursor(QTextCursor::End);
        const QStringList lines = keys.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) QTest::keyClick(memo(), Qt::Key_Return);
            QTest::keyClicks(memo(), lines[i]);
        }
    }
};

} // namespace

class TestInfo : public QObject {
    Q_OBJECT

private slots:
    void showsTheSatelliteNotes() {
        Window w;
        w.writeNotes(notes);
        w.form.setSatellite("AO-7", "07530");
        w.form.show();
        QCOMPARE(w.form.windowTitle(), QStringLiteral("AO-7 Info"));
        // The empty line of the AO-7 section is not shown, and loading neither marks the form
        // modified nor moves the cursor off the start.
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("first\nsecond"));
        QCOMPARE(w.memo()->textCursor().position(), 0);
        QVERIFY(!w.form.modified());
        w.form.hide();
        // A renamed satellite still finds its notes by catalogue number.
        w.form.setSatellite("OSCAR 7", "07530");
        w.form.show();
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("first\nsecond"));
        w.form.hide();
        QCOMPARE(w.readNotes(), notes); // nothing typed, nothing written
    }

    // Hiding writes the edited notes as the satellite's last section; empty lines go.
    void hidingSavesTheNotes() {
        Window w;
        w.writeNotes(notes);
        w.form.setSatellite("AO-7", "07530");
        w.form.show();
        // Two Returns put an empty line before "third"; saving drops it along with the one between
        // "first" and "second".
        w.typeAtEnd(QStringLiteral("\n\nthird"));
        QVERIFY(w.form.modified());
        w.form.hide();
        // The AO-7 section is moved behind the FO-29 one, with no empty lines left in it.
        const Lines expected{"[FO-29][24278]", "other", "[AO-7][07530]", "first", "second", "third"};
        QCOMPARE(w.readNotes(), expected);
        // The in-memory lines of the notes file match what was written to disk.
        QCOMPARE(w.file.lines, expected);
        // The save goes through Orvantis.~fo (a directory by that name makes it fail, see
        // writeFailureIsReported) and leaves no such file behind.
        QVERIFY(!std::filesystem::exists(w.path().parent_path() / "Orvantis.~fo"));
        QVERIFY(!w.form.modified());
    }

    // Deleting all text and hiding removes the FO-29 header with its lines, while the untouched
    // AO-7 section keeps its empty line.
    void emptyNotesRemoveTheSection() {
        Window w;
        w.writeNotes(notes);
        w.form.setSatellite("FO-29", "24278");
        w.form.show();
        w.memo()->selectAll();
        QTest::keyClick(w.memo(), Qt::Key_Delete);
        w.form.hide();
        QCOMPARE(w.readNotes(), (Lines{"[AO-7][07530]", "first", "", "second"}));
    }

    void firstNotesCreateTheFile() {
        Window w;
        w.form.setSatellite("AO-7", "07530");
        w.form.show();
        // Without a notes file the field is empty, and hiding with nothing typed creates no file.
        QCOMPARE(w.memo()->toPlainText(), QString());
        w.form.hide();
        QVERIFY(!std::filesystem::exists(w.path()));
        w.form.show();
        w.typeAtEnd(QStringLiteral("[not a header"));
        w.form.hide();
        // A typed line starting with '[' is saved with a leading space, so it cannot be read back
        // as a section header.
        QCOMPARE(w.readNotes(), (Lines{"[AO-7][07530]", " [not a header"}));
    }

    // Another satellite while the window is shown: the notes typed so far are kept.
    void switchingSatelliteSavesFirst() {
        Window w;
        w.writeNotes(notes);
        w.form.setSatellite("AO-7", "07530");
        w.form.show();
        w.typeAtEnd(QStringLiteral("\nthird"));
        // Changing satellite while shown writes the AO-7 edits before loading FO-29, so the file
        // holds "third" without any hide.
        w.form.setSatellite("FO-29", "24278");
        QCOMPARE(w.form.windowTitle(), QStringLiteral("FO-29 Info"));
        QCOMPARE(w.memo()->toPlainText(), QStringLiteral("other"));
        QCOMPARE(w.readNotes(),
                 (Lines{"[FO-29][24278]", "other", "[AO-7][07530]", "first", "second", "third"}));
    }

    void writeFailureIsReported() {
        Window w;
        w.writeNotes(notes);
        // A directory named Orvantis.~fo blocks the save: the user gets exactly one message naming
        // Orvantis.nfo and the notes file keeps its old contents.
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("Orvantis.~fo")));
        w.form.setSatellite("AO-7", "07530");
        w.form.show();
        w.typeAtEnd(QStringLiteral("\nthird"));
        w.form.hide();
        QCOMPARE(w.recorder.messages, QStringList{QStringLiteral("Erreur/Error Orvantis.nfo")});
        QCOMPARE(w.readNotes(), notes);
    }

    void relabelsOnLanguageChange() {
        Window w;
        w.form.setSatellite("AO-7", "07530");
        w.form.show();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing or removing a translator generates a LanguageChange event; flushing it here
        // retitles the window before each check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("AO-7# Info"));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.form.windowTitle(), QStringLiteral("AO-7 Info"));
    }
};

QTEST_MAIN(TestInfo)
#include "test_info.moc"
