#pragma once
// Fetching an element file: the optional site login, the transfer, the checks that the
// answer is an element file (not an HTML page, not empty, gzip unpacked, at least one
// valid element set), and the replacement of the target, with a ".bak" copy of the
// previous file that is put back whenever anything fails.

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
inline constexpr const char* downloading = QT_TRANSLATE_NOOP("TFormWEB", "Downloading ....");
inline constexpr const char* downloadFailed = QT_TRANSLATE_NOOP("TFormWEB", "Downloading error ");
inline constexpr const char* completed = QT_TRANSLATE_NOOP("TFormWEB", "Downloading completed OK");
inline constexpr const char* loginFailed = QT_TRANSLATE_NOOP("TFormWEB", "Login error");
inline constexpr const char* notText = QT_TRANSLATE_NOOP("TFormWEB", "Error ! Not Text file !");
inline constexpr const char* extracting = QT_TRANSLATE_NOOP("TFormWEB", "GZip extracting");
inline constexpr const char* checkingLogin =
    QT_TRANSLATE_NOOP("TFormWEB", "Checking cookie ... Please wait a few seconds");
// Never translated.
inline constexpr const char* urlError = "URL error";
inline constexpr const char* extractFailed = "Extracting error";
inline constexpr const char* loginPage = "Login URL ....";
} // namespace messages

// At most this many answers that are HTML pages before the download gives up.
inline constexpr int maxDownloadAttempts = 4;

struct DownloadRequest {
    std::string url;
    std::filesystem::path target; // empty: the last part of the address, in the current folder
    std::string loginUrl = "http://";
    std::string loginUser;
    std::string loginPassword;
    bool checkChecksums = true;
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
    std::string detail; // why it failed, in English
};

struct DownloadObserver {
    std::function<void(DownloadStage)> stage;
    ProgressHandler progress;
};

// Runs the whole download; blocks until it ends (run it on a worker thread). The target
// is replaced only by a checked element file; on any failure it keeps its old content.
DownloadOutcome downloadElementFile(HttpSession& session, const DownloadRequest& request,
                                    const DownloadObserver& observer = {},
                                    const std::atomic<bool>* cancel = nullptr);

// The status-line text of an outcome (one of the texts above).
const char* statusText(DownloadResult result);

// An answer whose first three bytes (after leading blanks) hold "<": an HTML page.
bool looksLikeHtml(const std::string& bytes);

// The number of element sets of the bytes that pass the element reader's checks, or why
// the reader refused the whole file.
std::variant<std::size_t, ElementFileError> validElementSets(const std::string& bytes, bool checkChecksums);

// The target's name when none is given: the text after the address's last "/";
// empty when that is no usable file name.
std::string fileNameFromAddress(const std::string& url);

} // namespace orv::web
