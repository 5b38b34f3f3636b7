#pragma once
// HTTP and HTTPS transfers through libcurl, with the cookies of a site login kept for
// the whole run. Transfers block: callers run them on a worker thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orv::web {

struct TransferLimits {
    long connectTimeoutSeconds = 20;
    long overallTimeoutSeconds = 600;
    // A transfer that receives nothing for this long is ended.
    long stallSeconds = 30;
    long maxRedirects = 10;
    // An element file is a few hundred kilobytes; anything far larger is not one.
    std::size_t maxBytes = 64u * 1024 * 1024;
};

// Bytes received so far and the announced total (0 when unknown).
using ProgressHandler = std::function<void(std::int64_t received, std::int64_t total)>;

// The validators of the copy the program holds: the server answers 304 "not modified"
// instead of sending the same file again.
struct RequestConditions {
    std::string etag;         // sent as If-None-Match
    std::string lastModified; // sent as If-Modified-Since
};

struct HttpResponse {
    bool ok = false;          // a 2xx or 304 answer received in full
    bool notModified = false; // 304: the copy the program holds is current
    bool cancelled = false;   // ended by the cancel flag
    long status = 0;          // the last HTTP status, 0 when none arrived
    std::string body;
    std::string effectiveUrl; // after redirects
    std::string error;        // why it failed, in English
    std::string etag;         // the validators of the final answer, when it gave them
    std::string lastModified;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpSession {
public:
    explicit HttpSession(TransferLimits limits = {});
    ~HttpSession();
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;

    // Only http and https addresses are fetched, redirects included; certificates are
    // checked; the proxy comes from the environment (http_proxy, https_proxy, no_proxy).
    HttpResponse get(const std::string& url, const ProgressHandler& progress = {},
                     const std::atomic<bool>* cancel = nullptr, const RequestConditions& conditions = {});
    // Submits form fields (URL-encoded) as a POST, or as a GET query when usePost is false.
    HttpResponse submitForm(const std::string& url, const FormFields& fields, bool usePost,
                            const std::atomic<bool>* cancel = nullptr);

    bool hasCookies();
    void clearCookies();

    const TransferLimits& limits() const { return limits_; }
    void setLimits(const TransferLimits& limits) { limits_ = limits; }

    // The login address whose login completed in this run; empty when none.
    std::string loggedInUrl;

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
    TransferLimits limits_;
};

// The User-Agent of every request: the program's name and version.
std::string userAgent();

// True for an address of the http or https scheme with a host.
bool isWebAddress(const std::string& url);

// The address reference resolved against base (the page it was found on); empty when
// it cannot be resolved.
std::string resolveAddress(const std::string& base, const std::string& reference);

} // namespace orv::web
