#include "command_table.h"
#include "moon_command.h"
#include "predict_command.h"

#ifdef ORVANTIS_WITH_WEB
#include "download_command.h"
#endif
#ifdef ORVANTIS_WITH_TRACK
#include "track_command.h"
#endif

#ifdef ORVANTIS_WITH_WINDOWS
#include "data/configuration.h"
#include "data/secret_store.h"
#include "external_quit.h"
#include "server/position_item.h"
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramDirectory.h"
#include "ui/main/ProgramDirectoryLock.h"
#include "ui/map/MapRender.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QSessionManager>
#endif
#ifdef ORVANTIS_WITH_KEYCHAIN
#include "data/keychain/keychain_secret_store.h"
#endif

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef ORVANTIS_WITH_WINDOWS
namespace {

// No window can open: no display server is named and no Qt platform is forced.
constexpr int exitNoDisplay = 3;
constexpr int exitNoDataDirectory = 4;
constexpr int exitAlreadyRunning = 5;

bool displayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

} // namespace
#endif

#ifdef ORVANTIS_WITH_WEB
namespace {

// The password stored for a login: the keyring of the data folder's configuration.
std::optional<std::string> keyringPassword(int& argc, char** argv, const std::vector<std::string>& args,
                                           const std::string& user, const std::string& loginUrl) {
#if defined(ORVANTIS_WITH_WINDOWS) && defined(ORVANTIS_WITH_KEYCHAIN)
    // The keyring answers through Qt's event loop.
    static std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orvantis"));
    std::optional<QString> home;
    const auto option = std::find(args.begin(), args.end(), "--home");
    if (option != args.end() && option + 1 != args.end()) home = QString::fromLocal8Bit(option[1].c_str());
    const orv::ui::ProgramDirectoryChoice directory = orv::ui::chooseProgramDirectory(
        home, qEnvironmentVariable("ORVANTIS_HOME"), QCoreApplication::applicationDirPath());
    if (!directory.error.isEmpty()) return std::nullopt;
    orv::data::KeychainSecretStore secrets;
    return orv::storedLoginPassword(directory.path.toStdString(), secrets, user, loginUrl);
#else
    (void)argc, (void)argv, (void)args, (void)user, (void)loginUrl;
    return std::nullopt;
#endif
}

} // namespace
#endif

namespace {

// The window's own options (--home DIR). Before QApplication has taken Qt's own options,
// an option with one dash and a word after it are left for Qt; after, nothing else is
// accepted. The exit code when an option is refused, with its message on stderr.
std::optional<int> readWindowOptions(const std::vector<std::string>& args, bool leaveQtOptions,
                                     std::optional<std::string>& home) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        const auto singleDash = [](const std::string& word) {
            return word.size() >= 2 && word[0] == '-' && word[1] != '-';
        };
        if (option == "--home") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                std::cerr << "orvantis: --home needs a directory\n";
                return orv::exitBadArguments;
            }
            home = args[++i];
        } else if (leaveQtOptions && singleDash(option)) {
            if (i + 1 < args.size() && !args[i + 1].starts_with('-')) ++i;
        } else {
            std::cerr << "orvantis: unknown option \"" << option << "\" (see --help)\n";
            return orv::exitBadArguments;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto has = [&](const char* option) {
        return std::find(args.begin(), args.end(), option) != args.end();
    };
    // A closed pipe is reported as a failed write instead of ending the program silently.
    std::signal(SIGPIPE, SIG_IGN);
    // The headless commands, in the order of the usage summary.
    std::vector<orv::Command> commands;
    commands.push_back(
        {"--predict", orv::predictCommandUsage, orv::predictCommandHelp, [&] {
#ifdef ORVANTIS_WITH_WINDOWS
             if (has("--map")) {
                 // The map is drawn offscreen: no display is needed.
                 qputenv("QT_QPA_PLATFORM", "offscreen");
                 QApplication app(argc, argv);
                 std::setlocale(LC_NUMERIC, "C");
                 const orv::MapRenderer render = [](const orv::MapRequest& r, std::string& error) {
                     return orv::ui::writeMapPicture(r.path, r.elements, r.station, r.nowLocal, r.zoomPercent,
                                                     r.centre180, error, r.model);
                 };
                 return orv::runPredict(args, std::cout, std::cerr, orv::Clock::instance(), render);
             }
#endif
             return orv::runPredict(args, std::cout, std::cerr, orv::Clock::instance());
         }});
#ifdef ORVANTIS_WITH_WEB
    commands.push_back({"--download", orv::downloadCommandUsage, orv::downloadCommandHelp, [&] {
                            return orv::runDownload(
                                args, std::cin, std::cout, std::cerr,
                                [&](const std::string& user, const std::string& loginUrl) {
                                    return keyringPassword(argc, argv, args, user, loginUrl);
                                },
                                orv::Clock::instance());
                        }});
#endif
    commands.push_back({"--moon", orv::moonCommandUsage, orv::moonCommandHelp,
                        [&] { return orv::runMoon(args, std::cout, std::cerr, orv::Clock::instance()); }});
#ifdef ORVANTIS_WITH_TRACK
    commands.push_back({"--track", orv::trackCommandUsage, orv::trackCommandHelp,
                        [&] { return orv::runTrack(args, std::cout, std::cerr, orv::Clock::instance()); }});
#endif
    if (has("--help") || has("-h")) {
        std::cout << orv::commandLineHelp(commands);
        return orv::finishOutput(std::cout, std::cerr);
    }
    const orv::CommandChoice choice = orv::chooseCommand(commands, args, std::cerr);
    if (choice.refused) return orv::exitBadArguments;
    if (choice.command) return choice.command->run();

    // Options with one dash are Qt's own (-style, -platform, -reverse...): QApplication
    // takes those it knows, and what it leaves is refused below.
    std::optional<std::string> home;
    if (const auto refused = readWindowOptions(args, true, home)) return *refused;

#ifdef ORVANTIS_WITH_WINDOWS
    if (!displayAvailable() && !has("-platform")) {
        std::cerr << "orvantis: no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window "
                     "cannot open.\nUse \"orvantis --predict\" for the pass table without a window "
                     "(see --help).\n";
        return exitNoDisplay;
    }

    QApplication app(argc, argv);
    if (const auto refused = readWindowOptions({argv + 1, argv + argc}, false, home)) return *refused;
    // Qt takes LC_NUMERIC from the system; the C library's number conversions stay in "C",
    // as the files and commands need. The windows use QLocale for what the user sees.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Orvantis"));
    QApplication::setApplicationDisplayName(QStringLiteral("ORVANTIS"));
    // The desktop matches the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvantis.Orvantis"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.orvantis.Orvantis")));

    const orv::ui::ProgramDirectoryChoice directory = orv::ui::chooseProgramDirectory(
        home ? std::optional<QString>(QString::fromLocal8Bit(home->c_str())) : std::nullopt,
        qEnvironmentVariable("ORVANTIS_HOME"), QCoreApplication::applicationDirPath());
    if (!directory.error.isEmpty()) {
        std::cerr << "orvantis: " << directory.error.toLocal8Bit().constData() << "\n";
        return exitNoDataDirectory;
    }
    QDir::setCurrent(directory.path);
    // Held until the program ends: a second start on this folder stops here.
    orv::ui::ProgramDirectoryLock directoryLock(directory.path);
    if (directoryLock.acquire() == orv::ui::ProgramDirectoryLock::Outcome::HeldByAnother) {
        const QString message = orv::ui::ProgramDirectoryLock::alreadyRunningMessage(directory.path);
        std::cerr << "orvantis: " << message.toLocal8Bit().constData() << "\n";
        orv::ui::showMessage(nullptr, orv::ui::MessageKind::Information, message);
        return exitAlreadyRunning;
    }
    const orv::data::StartFiles startFiles = orv::data::probeStartFiles(directory.path.toStdString());
    const bool sampleCopied = orv::ui::installSampleElements(directory.path);
    if (!sampleCopied)
        std::cerr << "orvantis: the sample element file could not be copied into "
                  << directory.path.toLocal8Bit().constData() << "\n";

#ifdef ORVANTIS_WITH_KEYCHAIN
    auto secrets = std::make_unique<orv::data::KeychainSecretStore>();
#else
    // Without a keyring the passwords live for this session only, and the user is told.
    auto secrets = std::make_unique<orv::data::MemorySecretStore>();
    secrets->reachable = false;
#endif
    orv::ui::ProgramContext context;
    context.programDirectory = directory.path;
    context.startFiles = startFiles;
    context.secrets = secrets.get();
    context.sampleCopyFailed = !sampleCopied;
    // Local programs read the position line on the session bus; without a bus, or with
    // the name held by another program, the TCP server still serves it.
    orv::server::PositionItem positionItem;
    positionItem.registerOnSessionBus();
    context.positionItem = &positionItem;

    // A signal or the end of the desktop session quits as the menu does, without the question
    // and without waiting for any box: from then on messages go to the standard error. One
    // that comes during the start closes the box the start shows, and the quit runs once
    // the window is built.
    orv::ui::MainWindow* startedWindow = nullptr;
    orv::ExternalQuit externalQuit([&startedWindow] {
        orv::ui::setMessageHandler(orv::ui::messageToStandardError);
        if (!startedWindow) {
            orv::ui::closeOpenBoxes();
            return false;
        }
        startedWindow->quitWithoutQuestion();
        return true;
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &externalQuit,
                     [&externalQuit](QSessionManager&) { externalQuit.sessionEnding(); });
    // The main window first; the other windows follow it.
    orv::ui::MainWindow mainWindow(context);
    orv::ui::QuestionDialog dialog;
    mainWindow.setDialog(&dialog);
    mainWindow.markStartupComplete();
    startedWindow = &mainWindow;
    if (externalQuit.requested()) {
        mainWindow.quitWithoutQuestion();
        return 0;
    }
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
#else
    std::cerr << "orvantis: this build has no windows; use --predict (see --help)\n";
    return orv::exitBadArguments;
#endif
}
