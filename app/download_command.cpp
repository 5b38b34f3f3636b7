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

struct DownloadOptions {
    web::DownloadRequest request;
    bool passwordFromInput = false;
    std::filesystem::path home; // --home: where the addresses' state is kept
};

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
            if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError{option + " needs a value"};
            return args[++i];
        };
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
            std::getline(in, request.loginPassword);
            if (!request.loginPassword.empty() && request.loginPassword.back() == '\r')
                request.loginPassword.pop_back();
        } else if (auto stored = lookup ? lookup(request.loginUser, request.loginUrl) : std::nullopt) {
            request.loginPassword = *stored;
        }
        if (request.loginPassword.empty()) {
            err << "orvantis: no password for \"" << request.loginUser
                << "\" in the keyring; give it on standard input with --password-stdin\n";
            return exitBadArguments;
        }
    }

    const std::filesystem::path folder =
        options.home.empty() ? std::filesystem::absolute(request.target).parent_path() : options.home;
    web::SourceLedger ledger(folder / web::sourceLedgerFileName);
    ledger.load();
    const std::string target = request.target.string();
    const std::int64_t now = unixSeconds(clock.now());
    const web::PolicyDecision decision = web::beginRequest(ledger, request, now);
    if (decision.permission == web::Permission::TooSoon) {
        // Not an error: the file of the last download is the newest the source allows.
        out << web::statusText(web::DownloadResult::TooSoon) << " (" << decision.secondsSinceLastRequest / 60
            << " min ago; --force to download anyway): " << target << " unchanged\n";
        return exitOk;
    }
    if (decision.permission == web::Permission::AfterAnError) {
        out << web::statusText(web::DownloadResult::AfterAnError) << " ("
            << (decision.errorStatus == web::htmlAnswer ? std::string("an HTML page")
                                                        : web::httpStatusText(decision.errorStatus))
            << "; --force to try again): " << target << " unchanged\n";
        return exitDownloadFailed;
    }

    web::HttpSession session;
    const web::DownloadOutcome outcome = web::downloadElementFile(session, request);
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
    data::Configuration config = data::defaultConfiguration(programDirectory);
    data::ReadEnvironment environment;
    environment.canOpen = [](const std::string&) { return true; };
    const bool iniExists = std::filesystem::exists(programDirectory / data::configurationFileName);
    data::LoadConfiguration(config, programDirectory, iniExists, environment);
    for (std::size_t group = 1; group <= data::groupCount; ++group) {
        const data::GroupSettings& settings = config.groups[group - 1];
        if (settings.loginUserName != user || settings.loginUrl != loginUrl) continue;
        if (auto secret = secrets.read(data::loginPasswordKey(group)); secret && !secret->empty())
            return secret;
        if (!settings.loginPassword.empty()) return settings.loginPassword;
    }
    return std::nullopt;
}

} // namespace orv
