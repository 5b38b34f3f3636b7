#pragma once
// A Hamlib daemon (rotctld or rigctld) with its dummy back end on a free 127.0.0.1
// port, started and ended by the test, and a second connection that asks it questions.
// Every wait is bounded.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <string>
#include <vector>

namespace orv::test {

// Processes events until the condition holds or the time is up.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// A port nobody listens on right now.
inline int freeLoopbackPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

class HamlibDaemon {
public:
    explicit HamlibDaemon(QString program) : program_(std::move(program)) {}
    ~HamlibDaemon() { kill(); }
    HamlibDaemon(const HamlibDaemon&) = delete;
    HamlibDaemon& operator=(const HamlibDaemon&) = delete;

    static bool installed(const QString& program) {
        return !QStandardPaths::findExecutable(program).isEmpty();
    }

    // Starts the dummy back end, on the given port or a free one; true once it accepts.
    bool start(int port = 0) {
        port_ = port ? port : freeLoopbackPort();
        process_.setProgram(program_);
        process_.setArguments({"-m", "1", "-T", "127.0.0.1", "-t", QString::number(port_)});
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start();
        if (!process_.waitForStarted(5000)) return false;
        return waitUntil([this] {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
            return probe.waitForConnected(200);
        });
    }

    void kill() {
        asker_.abort();
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }

    int port() const { return port_; }

    // Sends a command on the test's own connection and reads the lines of its answer.
    std::vector<std::string> ask(const std::string& command, int lines) {
        if (asker_.state() != QAbstractSocket::ConnectedState) {
            asker_.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
            if (!asker_.waitForConnected(2000)) return {};
        }
        asker_.write(QByteArray::fromStdString(command + "\n"));
        asker_.waitForBytesWritten(2000);
        std::vector<std::string> answer;
        QElapsedTimer timer;
        timer.start();
        while (static_cast<int>(answer.size()) < lines && timer.elapsed() < 3000) {
            if (!asker_.canReadLine() && !asker_.waitForReadyRead(500)) continue;
            while (asker_.canReadLine() && static_cast<int>(answer.size()) < lines)
                answer.push_back(asker_.readLine().trimmed().toStdString());
        }
        return answer;
    }

private:
    QString program_;
    QProcess process_;
    QTcpSocket asker_;
    int port_ = 0;
};

// A peer on 127.0.0.1 that answers every connection with lines that never end in "RPRT",
// as fast as the connection takes them, until the other side hangs up.
class StreamingDaemon {
public:
    StreamingDaemon() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { feed(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                feed(socket);
            }
        });
    }
    bool start() { return server_.listen(QHostAddress::LocalHost, 0); }
    int port() const { return server_.serverPort(); }
    long long bytesSent() const { return sent_; }

private:
    void feed(QTcpSocket* socket) {
        static const QByteArray chunk = QByteArray("get_pos:\n").repeated(8192);
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * chunk.size()) {
            socket->write(chunk);
            sent_ += chunk.size();
        }
    }

    QTcpServer server_;
    long long sent_ = 0;
};

} // namespace orv::test
