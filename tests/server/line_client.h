#pragma once
// Test peers of the position server: a TCP client on 127.0.0.1 that collects the lines
// it receives, a free port, and a window stand-in for the server's questions.

#include "server/position_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <vector>

namespace orv::server::test {

inline constexpr int waitMs = 5000;

// A port nobody listens on right now.
inline quint16 freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

inline ServerSettings loopbackSettings(quint16 port) {
    ServerSettings settings;
    settings.boundAddresses = {QStringLiteral("127.0.0.1")};
    settings.port = QString::number(port);
    return settings;
}

class LineClient {
public:
    explicit LineClient(quint16 port) {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { collect(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        connected = socket.waitForConnected(waitMs);
    }

    void sendText(const QByteArray& bytes) {
        socket.write(bytes);
        socket.flush();
    }
    // Waits until at least count lines came, or the time bound; true when they came.
    bool waitForLines(std::size_t count) {
        return QTest::qWaitFor([&] { return lines.size() >= count; }, waitMs);
    }
    // Lets queued traffic arrive, for checks that nothing (more) came.
    static void settle() {
        for (int round = 0; round < 5; ++round)
            QTest::qWait(10);
    }
    bool waitClosed() {
        return QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, waitMs);
    }

    QTcpSocket socket;
    bool connected = false;
    std::vector<QByteArray> lines;

private:
    void collect() {
        pending.append(socket.readAll());
        for (qsizetype end; (end = pending.indexOf("\r\n")) >= 0;) {
            lines.push_back(pending.left(end));
            pending.remove(0, end + 2);
        }
    }
    QByteArray pending;
};

class FakeHost : public PositionServerHost {
public:
    bool explorerShown() const override { return explorer; }
    bool satelliteInView() const override { return inView; }
    QStringList slotNames() const override { return names; }
    int shownSlot() const override { return explorer ? current : 0; }
    void showSatellite(int slot) override {
        shown.push_back(slot);
        current = slot;
    }

    bool explorer = true;
    bool inView = false;
    QStringList names = QStringList(15, QString());
    int current = 0; // the slot the explorer shows
    std::vector<int> shown;
};

} // namespace orv::server::test
