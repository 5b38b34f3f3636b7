#pragma once
// The TCP position server: up to ten clients on the user-interface thread, event driven.
// It greets, answers "LIST", hands "SHOW" to the window, and publishes the position line
// once a second to every client and to the D-Bus item. The server asks for no login, so a
// client's requests are cheap to read and never run the window's work at the rate they come.

#include "position_item.h"
#include "request_lines.h"
#include "server_settings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace orv::server {

// What the server asks of the main window.
class PositionServerHost {
public:
    virtual bool explorerShown() const = 0;
    virtual bool satelliteInView() const = 0;
    // The satellite names of slots 1..15 of the active group (index 0 is slot 1); an
    // empty text for a free slot.
    virtual QStringList slotNames() const = 0;
    // The slot the explorer shows (1..15), 0 when none.
    virtual int shownSlot() const = 0;
    // The action of a click on the satellite's line of the pass table.
    virtual void showSatellite(int slot) = 0;

protected:
    ~PositionServerHost() = default;
};

enum class Body { Satellite, Moon };

enum class ServerStatus { Initial, Stopped, RunningNotConnected, RunningConnected };

enum class StartOutcome { Started, NoAddress, Failed };

struct ClientSlot {
    QTcpSocket* socket = nullptr; // null: free
    RequestLines requests;        // the client's bytes cut into request lines
    int idleSeconds = 0;          // since the client last sent or was sent a byte
};

struct ServerState {
    bool running = false;
    std::array<ClientSlot, 10> clients{}; // slots 1..10
    bool anyConnected = false;
    bool satelliteLineSent = false; // the not-in-view line went out since the last pass
    bool moonLineSent = false;
    QStringList errors; // of the last start

    int clientCount() const;
};

class PositionServer : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype maxLineBytes = RequestLines::maxLineBytes;
    // Bytes a client may leave unread beyond what the system buffers; past that it is
    // dropped, so one stalled client never makes the program's memory grow.
    static constexpr qint64 defaultSendLimit = 64 * 1024;
    // A "SHOW" rebuilds the explorer (tens of milliseconds for a long listing): requests
    // are merged, the last one wins, and the window runs at most one per interval.
    static constexpr int showIntervalMs = 250;
    // A client that has sent nothing and been sent nothing for this long is dropped, so a
    // crashed peer does not hold a slot for ever. The time is counted in sweeps.
    static constexpr int idleSweepSeconds = 10;
    static constexpr int idleLimitSeconds = 600;

    explicit PositionServer(PositionServerHost& host, QObject* parent = nullptr);

    // The D-Bus item that receives every published line (may be null).
    void setItem(PositionItem* item) { item_ = item; }
    void setSendLimit(qint64 bytes) { sendLimit_ = bytes; }

    // Stops, then listens on every address of the settings. Any address or port that
    // cannot be bound leaves the server stopped with the reasons in state().errors.
    StartOutcome start(const ServerSettings& settings);
    // Closes the listeners and every client.
    void stop();

    // The line of this second: sent to every client and set on the item. A body's
    // not-in-view line goes out once after each time in view.
    void publishLine(const QString& line, Body body, bool inView);
    // The satellite followed changed or its view closed: its next not-in-view line goes out.
    void resetSatelliteLine() { state_.satelliteLineSent = false; }

    const ServerState& state() const { return state_; }
    ServerStatus status() const { return status_; }
    // The addresses listened on; empty while stopped.
    const QStringList& boundAddresses() const { return bound_; }
    quint16 port() const { return port_; }

    static QString statusText(ServerStatus status);
    static QString noAddressMessage();
    QString startFailureMessage() const;
    // The notice for addresses other than loopback: the server asks for no login.
    static QString exposureNotice(const QStringList& addresses);
    static QByteArray greeting();
    // A name as "LIST" sends it and "SHOW" takes it: between double quotes, so a double
    // quote inside the name goes as an apostrophe.
    static QByteArray wireName(const QString& name);

    // Counts idleSweepSeconds more for every client and drops those idle past the limit.
    // The server's own timer calls it; tests call it to step the time.
    void sweepIdleClients();

signals:
    void statusChanged(orv::server::ServerStatus status);

private:
    void acceptConnections(QTcpServer* listener);
    void readRequests(QTcpSocket* socket);
    void handleRequest(const Request& request, QTcpSocket* socket);
    void requestShow(int slot);
    void showPending();
    void send(QTcpSocket* socket, const QByteArray& bytes);
    void sendToAll(const QByteArray& bytes);
    void release(QTcpSocket* socket);
    void closeAll();
    ClientSlot* slotOf(QTcpSocket* socket);
    void updateConnected();
    void setStatus(ServerStatus status);

    PositionServerHost& host_;
    QPointer<PositionItem> item_;
    std::vector<QTcpServer*> listeners_;
    ServerState state_;
    ServerStatus status_ = ServerStatus::Initial;
    QStringList bound_;
    quint16 port_ = 0;
    qint64 sendLimit_ = defaultSendLimit;
    std::optional<int> pendingShow_; // the slot of the last "SHOW" not yet run
    QTimer showTimer_;               // single shot: while it runs, a "SHOW" waits
    QTimer idleTimer_;
};

} // namespace orv::server
