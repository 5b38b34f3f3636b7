#pragma once
// A pair of connected pseudo-terminals made by socat: the program writes to one end
// as to a serial port, the test reads the exact bytes at the other.

#include <QProcess>
#include <QRegularExpression>

#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace orv::rotator::test {

class PtyPair {
public:
    PtyPair() {
        socat_.start("socat", {"-d", "-d", "pty,raw,echo=0", "pty,raw,echo=0"});
        if (!socat_.waitForStarted(5000)) return;
        const QRegularExpression ptyLine("PTY is (\\S+)");
        QString output;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (output.count("PTY is") < 2 && std::chrono::steady_clock::now() < deadline) {
            socat_.waitForReadyRead(200);
            output += QString::fromLocal8Bit(socat_.readAllStandardError());
        }
        auto matches = ptyLine.globalMatch(output);
        if (matches.hasNext()) programEnd_ = matches.next().captured(1).toStdString();
        if (matches.hasNext()) testEnd_ = matches.next().captured(1).toStdString();
        if (testEnd_.empty()) return;
        reader_ = ::open(testEnd_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        // Holding the program's end open keeps socat alive while the program closes and
        // opens its port again.
        holder_ = ::open(programEnd_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    }
    ~PtyPair() {
        if (reader_ >= 0) ::close(reader_);
        if (holder_ >= 0) ::close(holder_);
        socat_.kill();
        socat_.waitForFinished(3000);
    }
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ready() const { return reader_ >= 0 && holder_ >= 0; }
    // The path the program opens as its serial port.
    const std::string& programEnd() const { return programEnd_; }

    // The bytes that arrive until `expected` of them are there (at most 5 s), and any that
    // follow within 50 ms, so that a surplus shows too.
    std::string read(std::size_t expected) {
        std::string bytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd fd{reader_, POLLIN, 0};
            if (::poll(&fd, 1, bytes.size() >= expected ? 50 : 100) <= 0) {
                if (bytes.size() >= expected) break;
                continue;
            }
            char buffer[256];
            const ssize_t n = ::read(reader_, buffer, sizeof buffer);
            if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

private:
    QProcess socat_;
    std::string programEnd_, testEnd_;
    int reader_ = -1;
    int holder_ = -1;
};

} // namespace orv::rotator::test
