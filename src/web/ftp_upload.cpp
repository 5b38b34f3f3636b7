/*
 * Uploads files to an FTP server with one libcurl easy handle that is reused for every file. The
 * typed host is first checked and rebuilt by ftpServerAddress. Each file then gets its own URL
 * (server, escaped directory, escaped remote name), its own read stream, and whatever is left of
 * one deadline shared by the whole batch. Cancelling goes through the progress callback. The first
 * failure stops the loop and returns its error, and files stored before it stay on the server.
 */
#include "ftp_upload.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>

namespace orv::web {

namespace {

// Runs libcurl's global setup once per process, however many uploads start and from however many
// threads.
void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl aborts the transfer with CURLE_ABORTED_BY_CALLBACK when this returns non-zero, and
// uploadFiles reports that as "cancelled". A null cancel pointer never stops the transfer.
int stopWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* cancel = static_cast<const std::atomic<bool>*>(user);
    return cancel && cancel->load() ? 1 : 0;
}

// Percent-encodes the whole text as one path segment, so "a b/c" becomes "a%20b%2Fc". A failed
// escape gives an empty string.
std::string escapedPathPart(CURL* curl, const std::string& text) {
    char* escaped = curl_easy_escape(curl, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

// Deleters for unique_ptr, so every early return in uploadFiles closes the open file and frees the
// handle.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// A part of a parsed address, empty when absent.
std::string urlPart(CURLU* url, CURLUPart part) {
    // curl_free accepts null, so the cleanup also holds when the part is absent.
    char* text = nullptr;
    std::string result;
    if (curl_url_get(url, part, &text, 0) == CURLUE_OK && text) result = text;
    curl_free(text);
    return result;
}

} // namespace

std::string ftpServerAddress(const std::string& host) {
    if (host.empty() || host.find_first_of("/@?#\\ \t\r\n") != std::string::npos) return {};
    CURLU* url = curl_url();
    std::string address;
    if (curl_url_set(url, CURLUPART_URL, ("ftp://" + host + "/").c_str(), 0) == CURLUE_OK) {
        const std::string name = urlPart(url, CURLUPART_HOST);
        const std::string port = urlPart(url, CURLUPART_PORT);
        if (!name.empty() && urlPart(url, CURLUPART_PATH) == "/")
            address = "ftp://" + name + (port.empty() ? "" : ":" + port) + "/";
    }
    curl_url_cleanup(url);
    return address;
}

FtpUploadResult uploadFiles(const FtpUploadRequest& request, const std::atomic<bool>* cancel) {
    FtpUploadResult result;
    const std::string server = ftpServerAddress(request.host);
    if (server.empty()) {
        result.error = "the host name is not valid";
        return result;
    }
    initialiseCurlOnce();
    std::unique_ptr<CURL, EasyCleanup> handle(curl_easy_init());
    CURL* curl = handle.get();
    if (!curl) {
        result.error = "the transfer could not be prepared";
        return result;
    }
    // One deadline for the whole batch. Each file may only use the time that the earlier files
    // left.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(request.totalTimeoutMs);
    // Cleared before each perform, so that an error message always belongs to the current file.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    // TLS is asked for, and the transfer goes on in plain text when the server refuses it. When
    // TLS is used, the peer certificate and the host name are both verified.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // One CWD to the directory exactly as typed, then STOR of the bare name.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // The transfer-info callback, and with it cancelling, only runs when progress is switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, cancel);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // The total is rounded up to whole seconds, with at least one: 50000 ms gives 50 s, and 0 ms
    // gives max(1, 0) = 1 s.
    const long responseSeconds = std::max(1L, (request.totalTimeoutMs + 999) / 1000);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, responseSeconds);

    // An empty directory leaves the server in the log-in directory. Otherwise the escaped
    // directory ends in "/", so that SINGLECWD sends it in one CWD.
    const std::string directory =
        request.directory.empty() ? std::string() : escapedPathPart(curl, request.directory) + "/";
    for (const FtpFile& file : request.files) {
        const long remainingMs = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count());
        if (remainingMs <= 0) {
            result.error = "the upload took too long";
            return result;
        }
        // Opened before the URL is set, so an unreadable file stops the batch before any transfer
        // of that file starts.
        std::unique_ptr<std::FILE, FileCloser> input(std::fopen(file.local.c_str(), "rb"));
        if (!input) {
            result.error = "cannot read " + file.local.filename().string();
            return result;
        }
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(file.local, sizeError);
        const std::string url = server + directory + escapedPathPart(curl, file.remoteName);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_READDATA, input.get());
        // A size that cannot be read is passed as -1, which tells libcurl the size is unknown.
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE,
                         sizeError ? static_cast<curl_off_t>(-1) : static_cast<curl_off_t>(size));
        // The connect timeout is capped by the time left: with 4000 ms left and a 15000 ms limit,
        // connecting gets 4000 ms.
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(request.connectTimeoutMs, remainingMs));
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, remainingMs);
        errorText[0] = '\0';
        const CURLcode code = curl_easy_perform(curl);
        if (code != CURLE_OK) {
            if (code == CURLE_ABORTED_BY_CALLBACK)
                result.error = "cancelled";
            else
                result.error = errorText[0] ? errorText : curl_easy_strerror(code);
            return result;
        }
    }
    result.ok = true;
    return result;
}

} // namespace orv::web
