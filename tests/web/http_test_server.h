/*
 * Runs a loopback HTTP/1.1 server for tests on its own thread. The constructor binds a free port
 * and starts serve(), which accepts one client at a time and passes it to handle(). handle() reads
 * the head and any Content-Length body, records the request under the mutex, asks the test's
 * Handler for a reply and sends it with Connection: close, optionally going silent part-way
 * through the body. Tests read the record from their own thread through requests() and count().
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the download tests: each request is answered
// by the test's handler, one connection per request, and the server stops with the test.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orv::test {

struct HttpRequest {
    std::string method;
    std::string path;                           // with its query
    std::map<std::string, std::string> headers; // names in lower case
    // Bytes after the blank line, read up to Content-Length or until the 5 s read deadline.
    std::string body;
};

// Content-Length is always the full body size, even when stallAfter cuts what is sent, so the
// client waits for bytes that never come.
struct HttpReply {
    // Goes into the status line with a fixed reason phrase, so only the number matters.
    int status = 200;
    // Sent in order after Content-Length and Connection; a repeated name, such as two Set-Cookie
    // lines, is allowed.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Sends only this many bytes of the body, then keeps the connection open and silent.
    std::size_t stallAfter = std::string::npos;
};

// Cannot be copied or moved, because its mutex and atomic forbid it, so the this that the thread
// captures stays valid.
class HttpTestServer {
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // The socket is listening before the thread starts, so connections queue (backlog 8) as soon
    // as the constructor returns.
    explicit HttpTestServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back, so several
        // servers can run at once.
        address.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // stop_ is set first so serve() leaves its 50 ms poll loop, or a stall ends at its next poll;
    // only after the join is the listener closed, since the thread polls it.
    ~HttpTestServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Returns a copy under the lock, because the serving thread may be appending at the same time.
    std::vector<HttpRequest> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    // Compares the whole path, query included: /a?x=1 does not count for /a.
    int count(const std::string& path) const {
        const auto all = requests();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [&](const HttpRequest& r) { return r.path == path; }));
    }

private:
    // True only when something is waiting within timeoutMs; a time-out and an error both give
    // false.
    bool readable(int fd, int timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, timeoutMs) > 0;
    }

    // Clients are served one after another, so a stalling reply delays every later connection
    // until it ends.
    void serve() {
        while (!stop_) {
            // The short poll, rather than a blocking accept, is what lets the loop notice stop_.
            if (!readable(listener_, 50)) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            handle(client);
            ::close(client);
        }
    }

    // A client that closes, fails or sends no blank line within 5 s gets no answer and leaves no
    // record.
    void handle(int client) {
        std::string data;
        char buffer[4096];
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (data.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            if (!readable(client, 50)) continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            data.append(buffer, static_cast<std::size_t>(n));
        }
        const std::size_t headerEnd = data.find("\r\n\r\n");
        if (headerEnd == std::string::npos) return;
        HttpRequest request;
        // The request line is split at its first two spaces: "GET /a?b=1 HTTP/1.1" gives method
        // GET and path /a?b=1.
        const std::size_t lineEnd = data.find("\r\n");
        const std::string requestLine = data.substr(0, lineEnd);
        request.method = requestLine.substr(0, requestLine.find(' '));
        const std::size_t pathStart = requestLine.find(' ') + 1;
        request.path = requestLine.substr(pathStart, requestLine.find(' ', pathStart) - pathStart);
        // Each later line of the head is a header; a line without a colon is skipped, and a
        // repeated name keeps its last value.
        for (std::size_t at = lineEnd + 2; at < headerEnd;) {
            const std::size_t end = data.find("\r\n", at);
            const std::string line = data.substr(at, end - at);
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return std::tolower(c); });
                request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
            }
            at = end + 2;
        }
        // Whatever arrived after the head already belongs to the body.
        request.body = data.substr(headerEnd + 4);
        const std::size_t length =
            request.headers.count("content-length") ? std::stoul(request.headers["content-length"]) : 0;
        // The rest of the body is read under the same 5 s deadline that began with the head.
        while (request.body.size() < length && std::chrono::steady_clock::now() < deadline) {
            if (!readable(client, 50)) continue;
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.body.append(buffer, static_cast<std::size_t>(n));
        }
        {
            // Recorded before the handler runs, so a request counts even when its reply then
            // stalls.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        // The handler runs on the serving thread, not on the test's thread.
        const HttpReply reply = handler_(request);
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                           " X\r\nContent-Length: " + std::to_string(reply.body.size()) +
                           "\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        head += "\r\n";
        send(client, head);
        // substr with npos sends the whole body; with stallAfter = 500 only the first 500 bytes go
        // out.
        send(client, reply.body.substr(0, reply.stallAfter));
        if (reply.stallAfter == std::string::npos) return;
        // Silent until the client gives up or the test ends (at most 20 s).
        const auto stallEnd = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Anything the client sends meanwhile is discarded; the stall ends early once recv reports
        // its close or an error.
        while (!stop_ && std::chrono::steady_clock::now() < stallEnd) {
            if (readable(client, 50) && ::recv(client, buffer, sizeof buffer, 0) <= 0) return;
        }
    }

    // Loops because send may write only part; MSG_NOSIGNAL turns a write to a closed peer into an
    // error return rather than SIGPIPE, and that error just ends the sending.
    static void send(int client, const std::string& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::send(client, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    Handler handler_;
    int listener_ = -1;
    unsigned short port_ = 0;
    // Atomic because the destructor writes it from the test's thread while serve() reads it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Mutable so that the const requests() can lock it.
    mutable std::mutex mutex_;
    std::vector<HttpRequest> requests_;
};

} // namespace orv::test
