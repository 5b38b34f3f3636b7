/*
 * Runs HTTP and HTTPS transfers through libcurl, where every handle of a session shares one cookie
 * store, so cookies set by submitForm reach later get calls. Each request takes a fresh easy
 * handle from Shared::newHandle, configured with the session's limits. That handle then goes to
 * perform, which collects the body up to a size limit and keeps the validators of the final
 * answer. perform turns curl's result into an HttpResponse and frees the handle. A per-transfer
 * state, shared with the callbacks, carries the cancel flag, the stall watch and the progress
 * handler. Free helpers check that an address is http or https and resolve a reference against a
 * base address.
 */
#include "http_session.h"

#include "data/configuration.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

namespace orv::web {

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State of one transfer, shared by perform and the write and progress callbacks. It lives on
// perform's stack, which works because the callbacks run only inside curl_easy_perform.
struct TransferState {
    std::string* body = nullptr;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const ProgressHandler* progress = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    std::chrono::seconds stallLimit{30};
    // Starts at -1, so the first progress call always counts as a change and starts the stall
    // clock.
    curl_off_t lastReceived = -1;
    std::chrono::steady_clock::time_point lastChange = std::chrono::steady_clock::now();
    bool stalled = false;
};

struct HeaderState {
    std::string etag;
    std::string lastModified;
};

// Returns the text after the colon, without leading blanks or trailing blanks, CR and LF. For
// example, 'ETag:  "x1"\r\n' gives '"x1"'. An empty or blank value gives an empty string.
std::string trimmedValue(const std::string& line, std::size_t colon) {
    const std::size_t start = line.find_first_not_of(" \t", colon + 1);
    const std::size_t end = line.find_last_not_of(" \t\r\n");
    if (start == std::string::npos || end == std::string::npos || end < start) return {};
    return line.substr(start, end - start + 1);
}

// Matches only when the first colon sits exactly after a name equal to the given one, ignoring
// case. That position check also proves the line is long enough for the comparison. "X-ETag:" and
// "ETagX:" do not match.
bool namedHeader(const std::string& line, const std::string& name, std::size_t& colon) {
    colon = line.find(':');
    if (colon != name.size()) return false;
    return std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Keeps the validators of the last answer (those of a redirect are forgotten).
std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<HeaderState*>(user);
    const std::string line(data, size * count);
    std::size_t colon = 0;
    // Every status line starts a new answer, so only the final answer after redirects keeps its
    // validators. Returning the full size keeps the transfer going.
    if (line.rfind("HTTP/", 0) == 0)
        *state = HeaderState{};
    else if (namedHeader(line, "ETag", colon))
        state->etag = trimmedValue(line, colon);
    else if (namedHeader(line, "Last-Modified", colon))
        state->lastModified = trimmedValue(line, colon);
    return size * count;
}

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    const std::size_t bytes = size * count;
    // A chunk that would pass the limit is refused whole. With a 10 MB limit, 9 MB held and a 2 MB
    // chunk, the sum is 11 MB, so tooLarge is set.
    if (state->body->size() + bytes > state->maxBytes) {
        state->tooLarge = true;
        return 0; // ends the transfer with a write error
    }
    state->body->append(data, bytes);
    return bytes;
}

// Cancelling is checked first. After that, any change in the received count resets the stall
// clock, and no change for longer than stallLimit marks the transfer stalled and aborts it. This
// also covers the wait before the first byte. Both aborts end in CURLE_ABORTED_BY_CALLBACK, and
// perform tells them apart by the stalled flag.
int transferInfo(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* state = static_cast<TransferState*>(user);
    if (state->cancel && state->cancel->load()) return 1;
    const auto now = std::chrono::steady_clock::now();
    if (received != state->lastReceived) {
        state->lastReceived = received;
        state->lastChange = now;
    } else if (now - state->lastChange > state->stallLimit) {
        state->stalled = true;
        return 1;
    }
    if (state->progress && *state->progress) (*state->progress)(received, total);
    return 0;
}

} // namespace

// Owns the cookie share of one session, with one mutex guarding it for every lock request. It is
// held through a unique_ptr, so its address, which is given to libcurl as user data, stays fixed.
struct HttpSession::Shared {
    CURLSH* share = nullptr;
    std::mutex lock;

    Shared() {
        initialiseCurlOnce();
        share = curl_share_init();
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        // The unary + turns the captureless lambdas into plain function pointers, which the
        // variadic curl_share_setopt needs.
        curl_share_setopt(
            share, CURLSHOPT_LOCKFUNC, +[](CURL*, curl_lock_data, curl_lock_access, void* user) {
                static_cast<Shared*>(user)->lock.lock();
            });
        curl_share_setopt(
            share, CURLSHOPT_UNLOCKFUNC,
            +[](CURL*, curl_lock_data, void* user) { static_cast<Shared*>(user)->lock.unlock(); });
    }
    // Each method in this file frees the easy handles it makes before returning, so no handle
    // still uses the share when it is cleaned up.
    ~Shared() { curl_share_cleanup(share); }

    // An easy handle bound to the shared cookies with the session's limits.
    CURL* newHandle(const TransferLimits& limits) const {
        CURL* curl = curl_easy_init();
        if (!curl) return nullptr;
        curl_easy_setopt(curl, CURLOPT_SHARE, share);
        curl_easy_setopt(curl, CURLOPT_COOKIEFILE, ""); // cookie engine on, in memory only
        // Redirects are limited the same way, so a redirect can only lead to another http or https
        // address.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.overallTimeoutSeconds);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // A status of 400 or more ends the transfer as an error. perform still reads that status
        // afterwards.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, ""); // compressed answers, unpacked by curl
        curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent().c_str());
        return curl;
    }
};

HttpSession::HttpSession(TransferLimits limits) : shared_(std::make_unique<Shared>()), limits_(limits) {}
HttpSession::~HttpSession() = default;

namespace {

// Takes ownership of the handle and frees it once the transfer ends. Outcomes are tested in this
// order: success (where 304 sets notModified), stall, cancel, oversize, and then curl's own
// message. Stall must come before cancel, because both arrive as CURLE_ABORTED_BY_CALLBACK.
HttpResponse perform(CURL* curl, const std::string& url, const TransferLimits& limits,
                     const ProgressHandler& progress, const std::atomic<bool>* cancel,
                     const RequestConditions& conditions = {}) {
    HttpResponse response;
    if (!curl) {
        response.error = "the transfer could not be prepared";
        return response;
    }
    TransferState state;
    state.body = &response.body;
    state.maxBytes = limits.maxBytes;
    state.progress = &progress;
    state.cancel = cancel;
    state.stallLimit = std::chrono::seconds(limits.stallSeconds);
    char errorText[CURL_ERROR_SIZE] = {};
    // Always fetched from the server, never from a cache on the way.
    curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    // Conditional headers are sent only for the validators that are known. A 304 answer then still
    // counts as ok.
    if (!conditions.etag.empty())
        headers = curl_slist_append(headers, ("If-None-Match: " + conditions.etag).c_str());
    if (!conditions.lastModified.empty())
        headers = curl_slist_append(headers, ("If-Modified-Since: " + conditions.lastModified).c_str());
    HeaderState headerState;
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headerState);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, transferInfo);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    // Read even after a failure, so a refused answer's status (for example 404) is kept. It stays
    // 0 when no answer came.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    char* effective = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        response.effectiveUrl = effective;
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);

    response.etag = headerState.etag;
    response.lastModified = headerState.lastModified;
    if (code == CURLE_OK) {
        response.ok = true;
        response.notModified = response.status == 304;
    } else if (state.stalled) {
        response.error = "the server stopped sending for " + std::to_string(limits.stallSeconds) + " s";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response.cancelled = true;
        response.error = "cancelled";
    } else if (state.tooLarge) {
        // The limit is shown in whole megabytes, rounded down: a limit of 20971520 bytes reads "20
        // MB".
        response.error = "the file is larger than " + std::to_string(limits.maxBytes / (1024 * 1024)) + " MB";
    } else {
        response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    return response;
}

// Builds the name=value pairs joined by "&", with names and values percent-encoded. For example,
// user "a b" and pw "x&y" give "user=a%20b&pw=x%26y". A failed escape leaves that piece empty.
std::string encodeFields(const FormFields& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        char* n = curl_easy_escape(nullptr, name.c_str(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
        if (!encoded.empty()) encoded += '&';
        encoded += std::string(n ? n : "") + "=" + (v ? v : "");
        curl_free(n);
        curl_free(v);
    }
    return encoded;
}

} // namespace

// Addresses that are not http or https are refused before any handle is made.
HttpResponse HttpSession::get(const std::string& url, const ProgressHandler& progress,
                              const std::atomic<bool>* cancel, const RequestConditions& conditions) {
    if (!isWebAddress(url)) {
        HttpResponse refused;
        refused.error = "only http and https addresses can be downloaded";
        return refused;
    }
    return perform(shared_->newHandle(limits_), url, limits_, progress, cancel, conditions);
}

HttpResponse HttpSession::submitForm(const std::string& url, const FormFields& fields, bool usePost,
                                     const std::atomic<bool>* cancel) {
    if (!isWebAddress(url)) {
        HttpResponse refused;
        refused.error = "the login form points to an address that is not http or https";
        return refused;
    }
    const std::string encoded = encodeFields(fields);
    CURL* curl = shared_->newHandle(limits_);
    std::string target = url;
    if (usePost) {
        if (curl) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, encoded.c_str());
    } else {
        target = url.substr(0, url.find('#'));
        target = target.substr(0, target.find('?')) + "?" + encoded;
    }
    // Form submissions send no conditions and report no progress.
    return perform(curl, target, limits_, {}, cancel);
}

// A fresh handle bound to the share sees the whole cookie store. The result is true when the store
// holds any cookie at all, for any site.
bool HttpSession::hasCookies() {
    CURL* curl = shared_->newHandle(limits_);
    if (!curl) return false;
    curl_slist* cookies = nullptr;
    curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &cookies);
    const bool any = cookies != nullptr;
    curl_slist_free_all(cookies);
    curl_easy_cleanup(curl);
    return any;
}

// "ALL" erases every cookie in the shared store. loggedInUrl is emptied as well.
void HttpSession::clearCookies() {
    CURL* curl = shared_->newHandle(limits_);
    if (!curl) return;
    curl_easy_setopt(curl, CURLOPT_COOKIELIST, "ALL");
    curl_easy_cleanup(curl);
    loggedInUrl.clear();
}

std::string userAgent() {
    return std::string("Orvantis/") + data::programVersion;
}

// True only when libcurl parses the text as a complete URL whose scheme is http or https (in any
// case) and whose host is non-empty. A text without a scheme fails to parse and gives false.
bool isWebAddress(const std::string& url) {
    CURLU* parsed = curl_url();
    bool web = false;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* scheme = nullptr;
        char* host = nullptr;
        if (curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
            std::string s = scheme;
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
            web = (s == "http" || s == "https") && host && *host;
        }
        curl_free(scheme);
        curl_free(host);
    }
    curl_url_cleanup(parsed);
    return web;
}

std::string resolveAddress(const std::string& base, const std::string& reference) {
    CURLU* parsed = curl_url();
    std::string resolved;
    if (curl_url_set(parsed, CURLUPART_URL, base.c_str(), 0) == CURLUE_OK &&
        curl_url_set(parsed, CURLUPART_URL, reference.empty() ? base.c_str() : reference.c_str(), 0) ==
            CURLUE_OK) {
        char* text = nullptr;
        if (curl_url_get(parsed, CURLUPART_URL, &text, 0) == CURLUE_OK) resolved = text;
        curl_free(text);
    }
    curl_url_cleanup(parsed);
    return resolved;
}

} // namespace orv::web
