#include "element_download.h"

#include "data/text_file.h"
#include "engine/element_file.h"
#include "gzip_member.h"
#include "site_login.h"

#include <cctype>
#include <system_error>
#include <variant>

namespace orv::web {

namespace fs = std::filesystem;

namespace {

fs::path withSuffix(const fs::path& path, const char* suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// A ".bak" left by a run that was interrupted while the target was missing is put back.
void recoverInterruptedRun(const fs::path& target) {
    std::error_code error;
    const fs::path backup = withSuffix(target, ".bak");
    if (!fs::exists(target, error) && fs::is_regular_file(backup, error)) fs::rename(backup, target, error);
}

// The copy goes to a temporary file first: a copy cut short (a full disk) never stands
// as the backup, which a later run would put back.
bool keepCopy(const fs::path& target, const fs::path& backup) {
    std::error_code error;
    const fs::path temporary = withSuffix(backup, ".~bk");
    fs::remove(temporary, error);
    if (fs::copy_file(target, temporary, error)) {
        fs::rename(temporary, backup, error);
        if (!error) return true;
    }
    fs::remove(temporary, error);
    return false;
}

// The checked bytes replace the target; the previous file is kept as ".bak" until the
// new one is in place, and put back if the replacement fails.
bool installElementFile(const fs::path& target, const std::string& bytes, std::string& detail) {
    std::error_code error;
    const fs::path backup = withSuffix(target, ".bak");
    const bool hadTarget = fs::is_regular_file(target, error);
    if (hadTarget && !keepCopy(target, backup)) {
        detail = "the previous file could not be kept as " + backup.filename().string();
        return false;
    }
    if (!data::replaceFileBytesAtomically(target, withSuffix(target, ".~dl"), bytes)) {
        if (hadTarget) fs::rename(backup, target, error);
        detail = QT_TRANSLATE_NOOP("ElementDownloadWindow", "the file could not be written");
        return false;
    }
    fs::remove(backup, error);
    return true;
}

DownloadOutcome failed(DownloadResult result, std::string detail, const DownloadOutcome& so_far) {
    DownloadOutcome outcome = so_far;
    outcome.result = result;
    outcome.detail = std::move(detail);
    return outcome;
}

} // namespace

bool looksLikeHtml(const std::string& bytes) {
    std::size_t start = 0;
    while (start < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[start])))
        ++start;
    return bytes.substr(start, 3).find('<') != std::string::npos && bytes.find("<omm") == std::string::npos &&
           bytes.find(":omm") == std::string::npos;
}

std::variant<std::size_t, ElementFileError> validElementSets(const std::string& bytes, bool checkChecksums) {
    ReadOptions options;
    options.checkChecksums = checkChecksums;
    const auto read = readElementBytes(bytes, options, nullptr);
    if (const auto* catalogue = std::get_if<Catalogue>(&read)) return catalogue->entries.size();
    return std::get<ElementFileError>(read);
}

std::string fileNameFromAddress(const std::string& url) {
    const std::string name = url.substr(url.rfind('/') + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\\') != std::string::npos) return {};
    return name;
}

const char* statusText(DownloadResult result) {
    switch (result) {
    case DownloadResult::Completed:
        return messages::completed;
    case DownloadResult::NotModified:
        return messages::notModified;
    case DownloadResult::TooSoon:
        return messages::tooSoon;
    case DownloadResult::AfterAnError:
        return messages::afterAnError;
    case DownloadResult::UrlError:
        return messages::urlError;
    case DownloadResult::LoginFailed:
        return messages::loginFailed;
    case DownloadResult::NotText:
        return messages::notText;
    case DownloadResult::ExtractFailed:
        return messages::extractFailed;
    default:
        return messages::downloadFailed;
    }
}

PolicyDecision beginRequest(const SourceLedger& ledger, DownloadRequest& request, std::int64_t nowUnix) {
    const SourceRecord record = ledger.record(request.url);
    const PolicyDecision decision = mayRequest(record, nowUnix, request.mode);
    if (decision.permission == Permission::Allowed) request.conditions = {record.etag, record.lastModified};
    return decision;
}

void recordOutcome(SourceLedger& ledger, const DownloadRequest& request, const DownloadOutcome& outcome,
                   std::int64_t requestUnix) {
    switch (outcome.result) {
    case DownloadResult::UrlError:
    case DownloadResult::LoginFailed:
    case DownloadResult::TooSoon:
    case DownloadResult::AfterAnError:
        return; // the address was not asked
    default:
        break;
    }
    SourceRecord record = ledger.record(request.url);
    record.lastRequestUnix = requestUnix;
    switch (outcome.result) {
    case DownloadResult::Completed:
    case DownloadResult::NotModified:
        record.etag = outcome.etag;
        record.lastModified = outcome.lastModified;
        record.errorStatus = 0;
        break;
    case DownloadResult::NotText:
        record.errorStatus = htmlAnswer;
        break;
    case DownloadResult::TransferFailed:
        if (outcome.httpStatus >= 400) record.errorStatus = outcome.httpStatus;
        break;
    default:
        // No answer of the server's (a time-out, a refused file): only the two-hour rule holds.
        break;
    }
    ledger.setRecord(request.url, record);
    ledger.save();
}

std::string httpStatusText(long status) {
    static const std::pair<long, const char*> reasons[] = {{400, "Bad Request"},
                                                           {401, "Unauthorized"},
                                                           {403, "Forbidden"},
                                                           {404, "Not Found"},
                                                           {410, "Gone"},
                                                           {429, "Too Many Requests"},
                                                           {500, "Internal Server Error"},
                                                           {502, "Bad Gateway"},
                                                           {503, "Service Unavailable"},
                                                           {504, "Gateway Timeout"}};
    std::string text = std::to_string(status);
    for (const auto& [code, reason] : reasons)
        if (code == status) text += std::string(" ") + reason;
    return text;
}

DownloadOutcome downloadElementFile(HttpSession& session, const DownloadRequest& request,
                                    const DownloadObserver& observer, const std::atomic<bool>* cancel) {
    const auto stage = [&](DownloadStage s) {
        if (observer.stage) observer.stage(s);
    };
    DownloadOutcome outcome;
    outcome.target = request.target.empty() ? fs::path(fileNameFromAddress(request.url)) : request.target;
    if (request.url.empty() || request.url == "http://" || outcome.target.empty())
        return failed(DownloadResult::UrlError,
                      QT_TRANSLATE_NOOP("ElementDownloadWindow", "no download address"), outcome);
    // Only a regular file is ever replaced: a device or a FIFO in its place would be lost.
    std::error_code error;
    if (fs::exists(outcome.target, error) && !fs::is_regular_file(outcome.target, error))
        return failed(DownloadResult::WriteFailed,
                      QT_TRANSLATE_NOOP("ElementDownloadWindow",
                                        "the file to write is not a regular file (a folder, a device or a "
                                        "FIFO is never replaced)"),
                      outcome);
    recoverInterruptedRun(outcome.target);
    std::error_code noFile;
    // Without a file here a "not modified" answer would leave the group without one.
    const RequestConditions conditions =
        fs::is_regular_file(outcome.target, noFile) ? request.conditions : RequestConditions{};
    const int htmlAttempts = request.mode == DownloadMode::Automatic ? 1 : maxDownloadAttempts;

    const bool withLogin = loginAddressSet(request.loginUrl);
    while (true) {
        if (withLogin && session.loggedInUrl != request.loginUrl) {
            session.loggedInUrl.clear();
            stage(DownloadStage::LoginPage);
            const LoginOutcome login =
                logIn(session, request.loginUrl, request.loginUser, request.loginPassword, cancel);
            if (login.result == LoginResult::Cancelled)
                return failed(DownloadResult::Cancelled,
                              QT_TRANSLATE_NOOP("ElementDownloadWindow", "cancelled"), outcome);
            if (login.result != LoginResult::LoggedIn)
                return failed(DownloadResult::LoginFailed, login.detail, outcome);
            stage(DownloadStage::LoginSubmit);
            session.loggedInUrl = request.loginUrl;
        }

        stage(DownloadStage::Downloading);
        const HttpResponse response = session.get(request.url, observer.progress, cancel, conditions);
        if (response.cancelled)
            return failed(DownloadResult::Cancelled, QT_TRANSLATE_NOOP("ElementDownloadWindow", "cancelled"),
                          outcome);
        if (!response.ok) {
            session.loggedInUrl.clear();
            if (response.status >= 400) outcome.httpStatus = response.status;
            return failed(DownloadResult::TransferFailed, response.error, outcome);
        }
        if (response.notModified) {
            outcome.result = DownloadResult::NotModified;
            outcome.etag = response.etag.empty() ? conditions.etag : response.etag;
            outcome.lastModified =
                response.lastModified.empty() ? conditions.lastModified : response.lastModified;
            return outcome;
        }
        if (response.body.empty())
            return failed(DownloadResult::Empty,
                          QT_TRANSLATE_NOOP("ElementDownloadWindow", "the server sent an empty file"),
                          outcome);

        if (looksLikeHtml(response.body)) {
            // Typically a login or error page: the login is made again before the next try.
            session.loggedInUrl.clear();
            if (++outcome.htmlPages >= htmlAttempts)
                return failed(DownloadResult::NotText,
                              QT_TRANSLATE_NOOP("ElementDownloadWindow",
                                                "the server sent an HTML page instead of elements"),
                              outcome);
            stage(DownloadStage::NotText);
            continue;
        }

        std::string elements = response.body;
        if (hasGzipSignature(elements)) {
            stage(DownloadStage::Extracting);
            auto unpacked = unpackFirstGzipMember(elements, session.limits().maxBytes);
            if (const auto* failure = std::get_if<GzipFailure>(&unpacked))
                return failed(
                    DownloadResult::ExtractFailed,
                    *failure == GzipFailure::TooLarge
                        ? QT_TRANSLATE_NOOP("ElementDownloadWindow",
                                            "the gzip file would unpack to far more than any element "
                                            "file (a gzip bomb): it is refused")
                        : QT_TRANSLATE_NOOP("ElementDownloadWindow",
                                            "the gzip file is damaged or incomplete"),
                    outcome);
            elements = std::move(std::get<std::string>(unpacked));
        }
        const auto sets = validElementSets(elements, request.checkChecksums);
        if (const auto* error = std::get_if<ElementFileError>(&sets);
            error && *error == ElementFileError::TooManyLines)
            return failed(
                DownloadResult::NoElements,
                QT_TRANSLATE_NOOP("ElementDownloadWindow",
                                  "the file has more than 3000 lines, more than an element file may "
                                  "hold: it is refused"),
                outcome);
        outcome.elementSets = std::holds_alternative<std::size_t>(sets) ? std::get<std::size_t>(sets) : 0;
        if (outcome.elementSets == 0)
            return failed(DownloadResult::NoElements,
                          QT_TRANSLATE_NOOP("ElementDownloadWindow", "the file holds no valid element set"),
                          outcome);

        std::string detail;
        if (!installElementFile(outcome.target, elements, detail))
            return failed(DownloadResult::WriteFailed, detail, outcome);
        outcome.result = DownloadResult::Completed;
        outcome.etag = response.etag;
        outcome.lastModified = response.lastModified;
        return outcome;
    }
}

} // namespace orv::web
