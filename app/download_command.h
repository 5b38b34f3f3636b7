#pragma once
// The headless download: "orvantis --download URL --output FILE", for cron jobs and
// stations without a screen. The same transfer, checks, gzip unpacking and ".bak"
// restoration as the download window; one line of result on standard output.

#include "engine/clock.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace orv::data {
class SecretStore;
}

namespace orv {

inline constexpr int exitDownloadFailed = 1;

// The login password of user for the login address, or nullopt when none is stored.
using PasswordLookup =
    std::function<std::optional<std::string>(const std::string& user, const std::string& loginUrl)>;

// Runs "--download" with the arguments that follow the program name. in gives the
// password with --password-stdin; otherwise passwords come from lookup. It follows the
// rules of an automatic download (at most one request per address every two hours, none
// after an error answer) unless --force; the addresses' state is kept in the --home
// folder, else beside the output file. clock gives "now".
int runDownload(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                const PasswordLookup& lookup, const Clock& clock);

// The password stored for the group of the configuration in programDirectory whose
// login user and address are these: the keyring first, then an old configuration
// file that still holds it.
std::optional<std::string> storedLoginPassword(const std::filesystem::path& programDirectory,
                                               data::SecretStore& secrets, const std::string& user,
                                               const std::string& loginUrl);

// Its usage lines and its section of "--help".
std::string downloadCommandUsage();
std::string downloadCommandHelp();

} // namespace orv
