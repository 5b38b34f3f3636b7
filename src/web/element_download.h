#pragma once
// Fetching an element file: the optional site login, the transfer, the checks that the
// answer is an element file (not an HTML page, not empty, gzip unpacked, at least one
// valid element set), and the replacement of the target, with a ".bak" copy of the
// previous file that is put back whenever anything fails.

#include "download_policy.h"
#include "engine/element_file.h"
#include "http_session.h"

#include <QtGlobal>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>

namespace orv::web {

// The status-line texts of the download (English; the windows translate them).
namespace messages {
inline constexpr const char* downloading = QT_TRANSLATE_NOOP("ElementDownloadWindow", "Downloading ....");
inline constexpr const char* downloadFailed =
    QT_TRANSLATE_NOOP("ElementDownloadWindow", "Downloading error ");
inline constexpr const char* completed =
    QT_TRANSLATE_NOOP("ElementDownloadWindow", "Downloading completed OK");
inline constexpr const char* loginFailed = QT_TRANSLATE_NOOP("ElementDownloadWindow", "Login error");
inline constexpr const char* notText = QT_TRANSLATE_NOOP("ElementDownloadWindow", "Error ! Not Text file !");
inline constexpr const char* extracting = QT_TRANSLATE_NOOP("ElementDownloadWindow", "GZip extracting");
inline constexpr const char* checkingLogin =
    QT_TRANSLATE_NOOP("ElementDownloadWindow", "Checking cookie ... Please wait a few seconds");
inline constexpr const char* notModified =
    QT_TRANSLATE_NOOP("ElementDownloadWindow", "Not modified: the file here is up to date");
inline constexpr const char* tooSoon = QT_TRANSLATE_NOOP(
    "ElementDownloadWindow", "Not downloaded: this address was asked less than 2 hours ago");
inline constexpr const char* afterAnError = QT_TRANSLATE_NOOP(
    "ElementDownloadWindow", "Not downloaded: the last answer of this address was an error");
// Never translated.
inline constexpr const char* urlError = "URL error";
inline constexpr const char* extractFailed = "Extracting error";
inline constexpr const char* loginPage = "Login URL ....";
} // namespace messages

// At most this many answers that are HTML pages before a manual download gives up; an
// automatic one gives up at the first.
inline constexpr int maxDownloadAttempts = 4;

struct DownloadRequest {
    std::string url;
    std::filesystem::path target; // empty: the last part of the address, in the current folder
    std::string loginUrl = "http://";
    std::string loginUser;
    std::string loginPassword;
    bool checkChecksums = true;
    DownloadMode mode = DownloadMode::Manual;
    // Sent only while the target exists: a 304 answer then leaves it as it is.
    RequestConditions conditions;
};

enum class DownloadStage {
    LoginPage,   // loading the login page
    LoginSubmit, // the login form was submitted
    Downloading,
    NotText, // an HTML page came back; another attempt follows
    Extracting
};

enum class DownloadResult {
    Completed,
    NotModified, // the server's file has not changed since the copy the program holds
    TooSoon,     // refused by the rules of the address, no request made
    AfterAnError,
    UrlError, // no download address
    LoginFailed,
    TransferFailed,
    NotText, // an HTML page, at every attempt
    Empty,
    ExtractFailed,
    NoElements, // no element set passed the reader's checks
    WriteFailed,
    Cancelled
};

struct DownloadOutcome {
    DownloadResult result = DownloadResult::TransferFailed;
    int htmlPages = 0; // answers that were HTML pages
    std::size_t elementSets = 0;
    std::filesystem::path target;
    std::string detail;  // why it failed, in English
    long httpStatus = 0; // the HTTP error status of a refused transfer, 0 when none came
    std::string etag;    // the validators of the file received
    std::string lastModified;
};

// A download that ended well: a new file, or the file here still current.
inline bool downloadSucceeded(DownloadResult result) {
    return result == DownloadResult::Completed || result == DownloadResult::NotModified;
}

struct DownloadObserver {
    std::function<void(DownloadStage)> stage;
    ProgressHandler progress;
};

// Runs the whole download; blocks until it ends (run it on a worker thread). The target
// is replaced only by a checked element file; on any failure it keeps its old content.
DownloadOutcome downloadElementFile(HttpSession& session, const DownloadRequest& request,
                                    const DownloadObserver& observer = {},
                                    const std::atomic<bool>* cancel = nullptr);

// The rules of the address before a request: the decision, and when it is allowed, the
// request made conditional on the copy the target holds.
PolicyDecision beginRequest(const SourceLedger& ledger, DownloadRequest& request, std::int64_t nowUnix);
// The outcome kept for the address (and saved) when the address was asked (not after a
// failed login): the time of the request, the new validators, or the error answer that
// stops automatic downloads from it.
void recordOutcome(SourceLedger& ledger, const DownloadRequest& request, const DownloadOutcome& outcome,
                   std::int64_t requestUnix);

// "403 Forbidden": an HTTP status with its reason phrase when it is a common one.
std::string httpStatusText(long status);

// The status-line text of an outcome (one of the texts above).
const char* statusText(DownloadResult result);

// An answer whose first three bytes (after leading blanks) hold "<" and that holds no OMM
// message (an XML element file): an HTML page.
bool looksLikeHtml(const std::string& bytes);

// The number of element sets of the bytes (in any element format) that pass the element
// reader's checks, or why the reader refused the whole file.
std::variant<std::size_t, ElementFileError> validElementSets(const std::string& bytes, bool checkChecksums);

// The target's name when none is given: the text after the address's last "/";
// empty when that is no usable file name.
std::string fileNameFromAddress(const std::string& url);

} // namespace orv::web
