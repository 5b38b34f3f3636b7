/*
 * Runs the headless download. parseArguments turns the arguments into a DownloadRequest plus local
 * options. runDownload then finds the login password, asks the per-address ledger whether a
 * request is allowed now, downloads, passes the outcome to the ledger and prints one result line.
 * Its exit status separates success (including an unchanged or not-yet-due file), a failed or held
 * download, and bad arguments. storedLoginPassword serves as the password lookup by reading the
 * data folder's configuration and secret store.
 */
#include "download_command.h"

#include "data/configuration.h"
#include "data/secret_store.h"
#include "engine/system_time.h"
#include "predict_command.h"
#include "web/element_download.h"
#include "web/site_login.h"

#include <istream>
#include <ostream>

namespace orv {

namespace {

// What the arguments give: the request handed to the web layer, whether the password comes from
// standard input, and a folder that overrides where the address ledger is kept.
struct DownloadOptions {
    web::DownloadRequest request;
    bool passwordFromInput = false;
    std::filesystem::path home; // --home: where the addresses' state is kept
};

// A local exception type, separate from the one the shared argument readers throw; runDownload
// catches only this one.
struct UsageError {
    std::string message;
};

DownloadOptions parseArguments(const std::vector<std::string>& args) {
    DownloadOptions options;
    // A scheduled job: the rules of an automatic download, unless the user forces it.
    options.request.mode = web::DownloadMode::Automatic;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        auto value = [&]() -> const std::string& {
            // A missing or empty next argument is refused; any other is consumed as the value, so
            // "--output --force" stores "--force" as the file name.
            if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError{option + " needs a value"};
            return args[++i];
        };
        // Options may come in any order, and a repeated one overwrites the earlier value;
        // --download itself is the option that carries the URL.
        if (option == "--download")
            options.request.url = value();
        else if (option == "--output")
            options.request.target = value();
        else if (option == "--user")
            options.request.loginUser = value();
        else if (option == "--login-url")
            options.request.loginUrl = value();
        else if (option == "--password-stdin")
            options.passwordFromInput = true;
        else if (option == "--no-checksums")
            options.request.checkChecksums = false;
        else if (option == "--force")
            options.request.mode = web::DownloadMode::Forced;
        else if (option == "--home")
            options.home = value();
        else if (option == "--password")
            throw UsageError{"--password: a password is never given on the command line; use "
                             "--password-stdin or the keyring"};
        else
            throw UsageError{"unknown option \"" + option + "\" (see --help)"};
    }
    if (!web::isWebAddress(options.request.url))
        throw UsageError{"--download: \"" + options.request.url + "\" is not an http or https address"};
    if (options.request.target.empty()) throw UsageError{"--output FILE is required"};
    const bool user = !options.request.loginUser.empty();
    const bool login = web::loginAddressSet(options.request.loginUrl);
    // User and login address must be both given or both absent; loginAddressSet decides whether
    // the address counts as given.
    if (user != login) throw UsageError{"--user and --login-url go together"};
    if (login && !web::isWebAddress(options.request.loginUrl))
        throw UsageError{"--login-url: \"" + options.request.loginUrl + "\" is not an http or https address"};
    if (options.passwordFromInput && !login)
        throw UsageError{"--password-stdin needs --user and --login-url"};
    return options;
}

} // namespace

int runDownload(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                const PasswordLookup& lookup, const Clock& clock) {
    DownloadOptions options;
    try {
        options = parseArguments(args);
    } catch (const UsageError& error) {
        err << "orvantis: " << error.message << "\n";
        return exitBadArguments;
    }
    web::DownloadRequest& request = options.request;
    if (!request.loginUser.empty()) {
        if (options.passwordFromInput) {
            // Only the first line of standard input is read. A trailing carriage return from a
            // CRLF line end is dropped so that it does not become part of the password.
            std::getline(in, request.loginPassword);
            if (!request.loginPassword.empty() && request.loginPassword.back() == '\r')
                request.loginPassword.pop_back();
        } else if (auto stored = lookup ? lookup(request.loginUser, request.loginUrl) : std::nullopt) {
            request.loginPassword = *stored;
        }
        // An empty password at this point, whether from an empty input line, a null lookup or a
        // lookup that found nothing, stops before any request is made.
        if (request.loginPassword.empty()) {
            err << "orvantis: no password for \"" << request.loginUser
                << "\" in the keyring; give it on standard input with --password-stdin\n";
            return exitBadArguments;
        }
    }

    // Without --home the ledger goes in the output file's folder. absolute() comes first, so a
    // bare name such as "elements.txt" gives the current directory instead of an empty parent.
    const std::filesystem::path folder =
        options.home.empty() ? std::filesystem::absolute(request.target).parent_path() : options.home;
    web::SourceLedger ledger(folder / web::sourceLedgerFileName);
    ledger.load();
    const std::string target = request.target.string();
    const std::int64_t now = unixSeconds(clock.now());
    const web::PolicyDecision decision = web::beginRequest(ledger, request, now);
    // A request too soon after the last one counts as success, with the file left as it is. The
    // elapsed time is printed in minutes, so 4500 seconds shows as 75 min.
    if (decision.permission == web::Permission::TooSoon) {
        // Not an error: the file of the last download is the newest the source allows.
        out << web::statusText(web::DownloadResult::TooSoon) << " (" << decision.secondsSinceLastRequest / 60
            << " min ago; --force to download anyway): " << target << " unchanged\n";
        return exitOk;
    }
    // A held address is a failure that names the error recorded earlier: the htmlAnswer marker
    // prints as an HTML page, and any other value as its HTTP status text.
    if (decision.permission == web::Permission::AfterAnError) {
        out << web::statusText(web::DownloadResult::AfterAnError) << " ("
            << (decision.errorStatus == web::htmlAnswer ? std::string("an HTML page")
                                                        : web::httpStatusText(decision.errorStatus))
            << "; --force to try again): " << target << " unchanged\n";
        return exitDownloadFailed;
    }

    web::HttpSession session;
    const web::DownloadOutcome outcome = web::downloadElementFile(session, request);
    // The outcome goes to the ledger before anything is printed or returned, so success and
    // failure alike reach it and are seen by the next run.
    web::recordOutcome(ledger, request, outcome, now);
    if (outcome.result == web::DownloadResult::Completed) {
        out << web::statusText(outcome.result) << ": " << outcome.elementSets << " element sets in " << target
            << "\n";
        return exitOk;
    }
    if (outcome.result == web::DownloadResult::NotModified) {
        out << web::statusText(outcome.result) << ": " << target << " unchanged\n";
        return exitOk;
    }
    // The status line's text without the blank that ends some of them.
    std::string status = web::statusText(outcome.result);
    // Trailing blanks are trimmed so that the parenthesis or the colon follows the status text
    // directly. A nonzero HTTP status is printed in preference to the detail text.
    while (!status.empty() && status.back() == ' ')
        status.pop_back();
    out << status;
    if (outcome.httpStatus != 0)
        out << " (the server answered " << web::httpStatusText(outcome.httpStatus) << ")";
    else if (!outcome.detail.empty())
        out << " (" << outcome.detail << ")";
    out << ": " << target << " unchanged\n";
    return exitDownloadFailed;
}

std::optional<std::string> storedLoginPassword(const std::filesystem::path& programDirectory,
                                               data::SecretStore& secrets, const std::string& user,
                                               const std::string& loginUrl) {
    // Starts from the folder's defaults and overlays the configuration file, telling the loader
    // whether that file exists; canOpen answers yes for every path.
    data::Configuration config = data::defaultConfiguration(programDirectory);
    data::ReadEnvironment environment;
    environment.canOpen = [](const std::string&) { return true; };
    const bool iniExists = std::filesystem::exists(programDirectory / data::configurationFileName);
    data::LoadConfiguration(config, programDirectory, iniExists, environment);
    // Groups are numbered from 1 for loginPasswordKey, while config.groups is indexed from 0. Each
    // group whose user and login address both match exactly is tried in order: first its secret
    // store entry if non-empty, then its configuration password. A match with neither moves on to
    // the next group.
    for (std::size_t group = 1; group <= data::groupCount; ++group) {
        const data::GroupSettings& settings = config.groups[group - 1];
        if (settings.loginUserName != user || settings.loginUrl != loginUrl) continue;
        if (auto secret = secrets.read(data::loginPasswordKey(group)); secret && !secret->empty())
            return secret;
        if (!settings.loginPassword.empty()) return settings.loginPassword;
    }
    return std::nullopt;
}

// Each line starts with seven blanks so that it aligns under "Usage: " in the combined help.
std::string downloadCommandUsage() {
    return "       orvantis --download URL --output FILE [--force] [--user NAME --login-url URL\n"
           "                [--password-stdin]]\n";
}

// The section ends with an empty line, which separates it from the next section when
// commandLineHelp joins them.
std::string downloadCommandHelp() {
    return "Headless download of an element file (for cron jobs and stations without a screen):\n"
           "  --download URL        http or https address of the element file (gzip files are unpacked)\n"
           "  --output FILE         the element file to replace; it is replaced only by a file that\n"
           "                        holds at least one valid element set, else left as it was\n"
           "  --user NAME           log in to the site as NAME before downloading\n"
           "  --login-url URL       the site's login page (a form with the fields identity and password)\n"
           "  --password-stdin      read the password from the first line of standard input; without\n"
           "                        it, the keyring's password of the group with this user and login\n"
           "                        page in the data folder's configuration (see --home) is used\n"
           "  --no-checksums        accept element lines whose checksums are wrong\n"
           "  --force               download even within two hours of the last request to the\n"
           "                        address, or after its error answer (as a user's own download)\n"
           "It asks an address at most once every two hours, asks only for a file newer than the\n"
           "one it holds (an unchanged file counts as success), and after an error answer (an HTTP\n"
           "error, an HTML page) does not ask that address again until --force: sources block\n"
           "addresses that ask too often. The state of each address is kept in Orvantis.sources in\n"
           "the --home folder, else beside the output file.\n"
           "It prints one line: the result and the file. Exit status: 0 downloaded, not modified or\n"
           "not yet due, 1 download failed or held after an error answer (the previous file is\n"
           "intact), 2 bad arguments. Passwords are never taken from the command line.\n"
           "\n";
}

} // namespace orv
