#pragma once
// Sending files to an FTP server through libcurl: TLS whenever the server offers it
// (explicit FTPS), passive mode, binary transfers, one connection for all the files.
// The transfer blocks: callers run it on a worker thread.

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

namespace orv::web {

struct FtpFile {
    std::filesystem::path local;
    std::string remoteName;
};

struct FtpUploadRequest {
    std::string host;      // as the user typed it: "name" or "name:port"
    std::string directory; // changed to after the log-in; empty: stay in the log-in directory
    std::string user;
    std::string password;
    std::vector<FtpFile> files;
    long connectTimeoutMs = 15000;
    // The whole upload, every file included, ends by this time.
    long totalTimeoutMs = 50000;
};

struct FtpUploadResult {
    bool ok = false;
    std::string error; // why it failed, in English; never holds the password
};

// Logs in, changes directory, stores each file under its remote name, quits. cancel,
// when set, ends the transfer within about a second.
FtpUploadResult uploadFiles(const FtpUploadRequest& request, const std::atomic<bool>* cancel = nullptr);

// The server's address from the typed host: "ftp://name[:port]/"; empty when the text
// holds anything but a host name or address and an optional port.
std::string ftpServerAddress(const std::string& host);

} // namespace orv::web
