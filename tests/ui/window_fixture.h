#pragma once
// A main window started on a temporary program directory, with its message boxes,
// beeps and file dialog recorded instead of shown, and a clock at a fixed instant.

#include "data/configuration.h"
#include "data/secret_store.h"
#include "engine/clock.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/main/MainWindow.h"
#include "ui/main/OneSecondCycle.h"
#include "ui/main/ProgramDirectory.h"
#include "ui/main/SatelliteListBox.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace orv::test {

// The sample element file's sets date from January 2018.
inline DateTime sampleNow() {
    return DateTime::fromCivil(2018, 1, 21, 12, 0);
}

class WindowHarness {
public:
    WindowHarness() {
        sampleCopied = ui::installSampleElements(home.path());
        clock.set(sampleNow());
        previousMessages = ui::setMessageHandler(
            [this](QWidget*, ui::MessageKind, const QString& text) { messages << text; });
        previousBeep = ui::setBeepHandler([this] { ++beeps; });
        // A save dialog nobody answers is cancelled rather than left open.
        previousSaveFile =
            ui::setSaveFileHandler([](QWidget*, const QString&, const QString&) { return QString(); });
        previousOpenFile =
            ui::setOpenFileHandler([this](QWidget*, const QString&, const QString&, const QString& filter) {
                lastFilter = filter;
                return nextOpenFile;
            });
    }
    ~WindowHarness() {
        window.reset();
        ui::setMessageHandler(previousMessages);
        ui::setBeepHandler(previousBeep);
        ui::setOpenFileHandler(previousOpenFile);
        ui::setSaveFileHandler(previousSaveFile);
    }

    // The next save dialogs answer through chooser (the chosen path, empty to cancel).
    void answerSaveDialog(ui::SaveFileHandler chooser) { ui::setSaveFileHandler(std::move(chooser)); }

    // What the program gives the window at start, on this harness's folder, clock and
    // secrets; a test adds its rotator links or ports before start(context).
    ui::ProgramContext programContext() {
        ui::ProgramContext context;
        context.programDirectory = home.path();
        context.startFiles = data::probeStartFiles(home.path().toStdString());
        context.secrets = &secrets;
        context.sampleCopyFailed = !sampleCopied;
        context.clock = &clock;
        context.daylightState = [this] { return daylightState; };
        context.systemUtcOffsetHours = [this] { return systemUtcOffsetHours; };
        context.positionItem = positionItem;
        return context;
    }

    // Creates the window as the program does at start, then completes the start-up.
    ui::MainWindow& start() { return start(programContext()); }
    ui::MainWindow& start(const ui::ProgramContext& context) {
        window.reset();
        window = std::make_unique<ui::MainWindow>(context);
        window->setDialog(&dialog);
        window->markStartupComplete();
        // Shortcuts and focus need the active window, as on a desktop.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("the main window is not active");
        return *window;
    }

    template <class T> T* find(const QString& name) const {
        T* child = window->findChild<T*>(name);
        if (!child) qFatal("no control named %s", qPrintable(name));
        return child;
    }
    QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
    ui::SatelliteListBox* list(int group) const {
        return find<ui::SatelliteListBox>(QStringLiteral("ListBoxSatellitesG%1").arg(group));
    }

    // Replaces a field's text as the user would: select all, then type.
    void type(const QString& field, const QString& text) const {
        QLineEdit* target = edit(field);
        target->setFocus();
        target->selectAll();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClicks(target, text);
    }

    // Clicks an entry of a group's list with the given button.
    void clickEntry(int group, const QString& name, Qt::MouseButton button = Qt::LeftButton) const {
        QListWidget* box = list(group);
        const auto items = box->findItems(name, Qt::MatchExactly);
        if (items.isEmpty()) qFatal("no entry %s", qPrintable(name));
        box->scrollToItem(items.first());
        const QRect rect = box->visualItemRect(items.first());
        QTest::mouseClick(box->viewport(), button, {}, rect.center());
    }

    void enterStation() const {
        type("EditQRAlocator", "JN18CU");
        type("EditAltitude", "35");
        type("EditLocalUTC", "1");
    }

    // Starts the window, selects the satellites of group 1 and presses EXPLORE.
    ui::MainWindow& explore(const QStringList& names) {
        ui::MainWindow& w = start();
        enterStation();
        for (const QString& name : names)
            clickEntry(1, name);
        QTest::mouseClick(find<QPushButton>(QStringLiteral("BitBtn_OK_Location")), Qt::LeftButton);
        return w;
    }

    // A click on a row of the pass table.
    void clickRow(int slot) const {
        QTest::mouseClick(edit(QStringLiteral("Edit%1").arg(slot)), Qt::LeftButton);
    }

    // The clock moves on and the one-second cycle runs once.
    void tick(long double seconds = 1) {
        clock.advanceSeconds(seconds);
        window->cycle().run();
    }

    // A file of the program directory, written as the program writes its data files.
    void writeDataFile(const QString& name, const QStringList& lines) const {
        QFile file(QDir(home.path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(name));
        file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    QStringList readDataFile(const QString& name) const {
        QFile file(QDir(home.path()).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir home;
    bool sampleCopied = false; // as the program found it before creating the window
    Clock clock;
    data::MemorySecretStore secrets;
    ui::QuestionDialog dialog;
    int daylightState = 1;
    // The computer's offset from UTC; unknown by default, so no test depends on the machine's zone.
    std::optional<long double> systemUtcOffsetHours;
    server::PositionItem* positionItem = nullptr; // the D-Bus item the window publishes to
    QStringList messages;
    int beeps = 0;
    QString nextOpenFile;
    QString lastFilter;
    std::unique_ptr<ui::MainWindow> window;

private:
    ui::MessageHandler previousMessages;
    ui::BeepHandler previousBeep;
    ui::OpenFileHandler previousOpenFile;
    ui::SaveFileHandler previousSaveFile;
};

} // namespace orv::test
