#pragma once
// Servers for the upload tests on 127.0.0.1: pyftpdlib (Debian python3-pyftpdlib) with
// one user, a password and a home folder; a port that takes connections and never
// speaks; and a port on which nothing listens.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace orv::test {

// pyftpdlib serving home to user with password; it ends with the test (its standard
// input closes, even when the test dies).
class FtpTestServer {
public:
    FtpTestServer(const std::string& user, const std::string& password, const std::filesystem::path& home) {
        const std::filesystem::path script = ORVANTIS_SOURCE_DIR "/tests/web/ftp_test_server.py";
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QString::fromStdString(script.string()), QString::fromStdString(user),
                        QString::fromStdString(password), QString::fromStdString(home.string())});
        if (!process_.waitForStarted(10000)) return;
        QElapsedTimer waited;
        waited.start();
        while (!process_.canReadLine() && waited.elapsed() < 15000 && process_.state() == QProcess::Running)
            process_.waitForReadyRead(500);
        port_ = process_.readLine().trimmed().toInt();
    }
    ~FtpTestServer() {
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    QProcess process_;
    int port_ = 0;
};

inline int loopbackSocket(sockaddr_in& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return fd;
}

// Takes connections (the kernel completes the handshake) and never answers.
class SilentServer {
public:
    SilentServer() {
        sockaddr_in address{};
        fd_ = loopbackSocket(address);
        ::listen(fd_, 8);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(fd_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A port on which nothing listens: a server that is down.
inline std::string closedPortHost() {
    sockaddr_in address{};
    const int fd = loopbackSocket(address);
    ::close(fd);
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

} // namespace orv::test
