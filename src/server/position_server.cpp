/*
 * Runs the TCP position server on Qt's event loop. start binds one QTcpServer per address,
 * acceptConnections places each new socket in one of ten client slots, and readRequests feeds its
 * bytes through RequestLines into handleRequest. LIST is answered at once, while SHOW only records
 * a pending slot that showTimer_ later hands to the host. publishLine fans each line out to the
 * clients and the D-Bus item, and the two sent-flags in ServerState hold back repeated not-in-view
 * lines. release is the single path that frees a slot.
 */
#include "position_server.h"

#include "data/configuration.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace orv::server {

namespace {

// Every line sent ends in CR LF.
QByteArray wireLine(const QByteArray& text) {
    return text + "\r\n";
}

} // namespace

int ServerState::clientCount() const {
    // Counted afresh from the slots rather than kept in a separate counter.
    return static_cast<int>(std::count_if(clients.begin(), clients.end(),
                                          [](const ClientSlot& slot) { return slot.socket != nullptr; }));
}

PositionServer::PositionServer(PositionServerHost& host, QObject* parent) : QObject(parent), host_(host) {
    // While this single-shot timer runs, new SHOW requests only overwrite pendingShow_;
    // showPending restarts it with showIntervalMs after each show it runs.
    showTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &PositionServer::showPending);
    // This timer repeats every 10 s and runs only between start and stop.
    idleTimer_.setInterval(idleSweepSeconds * 1000);
    connect(&idleTimer_, &QTimer::timeout, this, &PositionServer::sweepIdleClients);
}

QString PositionServer::statusText(ServerStatus status) {
    switch (status) {
    case ServerStatus::Initial:
        return tr("Server stopped");
    case ServerStatus::Stopped:
        return tr("Server is stopped");
    case ServerStatus::RunningNotConnected:
        return tr("Server is running not connected");
    case ServerStatus::RunningConnected:
        return tr("Server is running and connected");
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

QString PositionServer::noAddressMessage() {
    return tr("Cannot proceed until you select at least one IP to bind!");
}

QString PositionServer::startFailureMessage() const {
    return tr("Error starting server") + QStringLiteral("\n\n") + state_.errors.join(QLatin1Char('\n'));
}

QString PositionServer::exposureNotice(const QStringList& addresses) {
    return tr("Anyone on the network of %1 can read the position: the server asks for no login.")
        .arg(addresses.join(QStringLiteral(", ")));
}

QByteArray PositionServer::greeting() {
    return QByteArray("Connected to ORVANTIS V") + data::programVersion;
}

QByteArray PositionServer::wireName(const QString& name) {
    // LIST and SHOW both go through this conversion, so a name a client copies from LIST matches
    // on SHOW; for example, My "Sat" goes as My 'Sat'.
    return name.toLatin1().replace('"', '\'');
}

StartOutcome PositionServer::start(const ServerSettings& settings) {
    // Returns before stop, so a running server keeps running when no address is given.
    if (settings.boundAddresses.isEmpty()) return StartOutcome::NoAddress;
    // A restart drops the old listeners and clients first.
    stop();
    state_.errors.clear();

    const std::optional<quint16> port = portNumber(settings.port);
    if (!port) {
        state_.errors.append(tr("The port \"%1\" is not a number from 1 to 65535.").arg(settings.port));
    } else {
        // Every address is tried even after a failure, so errors collects all the reasons at once.
        for (const QString& text : settings.boundAddresses) {
            const QHostAddress address(text);
            if (address.isNull()) {
                state_.errors.append(tr("\"%1\" is not an IP address.").arg(text));
                continue;
            }
            auto* listener = new QTcpServer(this);
            if (!listener->listen(address, *port)) {
                state_.errors.append(
                    QStringLiteral("%1 (%2): %3").arg(text).arg(*port).arg(listener->errorString()));
                delete listener;
                continue;
            }
            connect(listener, &QTcpServer::newConnection, this,
                    [this, listener] { acceptConnections(listener); });
            listeners_.push_back(listener);
        }
    }
    // A single error also closes the listeners that did bind: the server starts on all addresses
    // or on none.
    if (!state_.errors.isEmpty()) {
        stop();
        return StartOutcome::Failed;
    }
    bound_ = settings.boundAddresses;
    // The port is present here, since a missing port would have added an error above.
    port_ = *port;
    state_.running = true;
    idleTimer_.start();
    setStatus(ServerStatus::RunningNotConnected);
    return StartOutcome::Started;
}

void PositionServer::stop() {
    for (QTcpServer* listener : listeners_) {
        listener->close();
        delete listener;
    }
    listeners_.clear();
    bound_.clear();
    port_ = 0;
    // closeAll runs while running is still set, so a server that had clients may signal
    // RunningNotConnected just before the final Stopped.
    closeAll();
    idleTimer_.stop();
    showTimer_.stop();
    // A queued SHOW is dropped so that it never runs after stop.
    pendingShow_.reset();
    state_.running = false;
    setStatus(ServerStatus::Stopped);
}

void PositionServer::closeAll() {
    for (ClientSlot& slot : state_.clients)
        if (slot.socket) release(slot.socket);
}

void PositionServer::acceptConnections(QTcpServer* listener) {
    // Drains every pending connection in turn, since one newConnection signal may stand for
    // several.
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        // Parenting the socket to the server deletes it together with the server if it is never
        // released.
        socket->setParent(this);
        const auto free = std::find_if(state_.clients.begin(), state_.clients.end(),
                                       [](const ClientSlot& slot) { return slot.socket == nullptr; });
        if (free == state_.clients.end()) {
            // The ten slots are taken: the newcomer is not served.
            socket->abort();
            socket->deleteLater();
            continue;
        }
        *free = ClientSlot{socket, {}, 0};
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { release(socket); });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequests(socket); });
        // With no satellite in view, the not-in-view line counts as already sent, so publishLine
        // does not send it again to all clients.
        if (!host_.satelliteInView()) state_.satelliteLineSent = true;
        updateConnected();
        if (host_.explorerShown()) send(socket, wireLine(greeting()));
        // The greeting's send may have released the socket, hence the check; bytes that arrived
        // before readyRead was connected are read now.
        if (slotOf(socket) && socket->bytesAvailable() > 0) readRequests(socket);
    }
}

ClientSlot* PositionServer::slotOf(QTcpSocket* socket) {
    for (ClientSlot& slot : state_.clients)
        if (slot.socket == socket) return &slot;
    return nullptr;
}

void PositionServer::readRequests(QTcpSocket* socket) {
    ClientSlot* slot = slotOf(socket);
    if (!slot) return;
    // Any bytes received count as activity.
    slot->idleSeconds = 0;
    const QByteArray bytes = socket->readAll();
    for (const std::string& line : slot->requests.read(std::string_view(bytes.constData(), bytes.size()))) {
        if (!slotOf(socket)) return; // a request may have dropped the client
        handleRequest(parseRequest(line), socket);
    }
}

void PositionServer::handleRequest(const Request& request, QTcpSocket* socket) {
    // Index i of the names list is slot i + 1.
    const QStringList names = host_.slotNames();
    if (request.kind == Request::Kind::List) {
        QByteArray answer("LIST");
        for (const QString& name : names)
            if (!name.isEmpty()) answer += " \"" + wireName(name) + '"';
        send(socket, wireLine(answer));
        return;
    }
    // SHOW is ignored while the explorer is hidden, as is any line that asks for nothing.
    if (request.kind != Request::Kind::Show || !host_.explorerShown()) return;
    const QByteArray name = QByteArray::fromStdString(request.name);
    const auto match = std::find_if(names.begin(), names.end(),
                                    [&](const QString& slotName) { return wireName(slotName) == name; });
    // When two slots share a name, the first one wins; a match at index 2 shows slot 3.
    if (match != names.end()) requestShow(static_cast<int>(match - names.begin()) + 1);
}

// The window's work runs from the event loop, never inside the reading of a request.
void PositionServer::requestShow(int slot) {
    if (slot == host_.shownSlot()) {
        // This also cancels an earlier queued request for another slot.
        pendingShow_.reset(); // the last request asks for what is shown
        return;
    }
    pendingShow_ = slot;
    // start(0) fires on the next pass of the event loop; while the interval from the last show is
    // still running, the request waits for it to fire.
    if (!showTimer_.isActive()) showTimer_.start(0);
}

void PositionServer::showPending() {
    if (!pendingShow_) return;
    const int slot = *pendingShow_;
    pendingShow_.reset();
    // Checked again, since the explorer may have closed or the slot may already be shown by the
    // time the timer fires.
    if (!host_.explorerShown() || slot == host_.shownSlot()) return;
    host_.showSatellite(slot);
    showTimer_.start(showIntervalMs);
}

void PositionServer::sweepIdleClients() {
    for (ClientSlot& slot : state_.clients) {
        if (!slot.socket) continue;
        // Example: after 60 sweeps of 10 s, idleSeconds reaches 600 and the client is dropped.
        slot.idleSeconds += idleSweepSeconds;
        if (slot.idleSeconds >= idleLimitSeconds) release(slot.socket);
    }
}

void PositionServer::send(QTcpSocket* socket, const QByteArray& bytes) {
    // A send also counts as activity, even when the client never reads.
    if (ClientSlot* slot = slotOf(socket)) slot->idleSeconds = 0;
    socket->write(bytes);
    socket->flush();
    // The slot is looked up again in case the socket was released during the write; a client with
    // more than sendLimit_ bytes queued is dropped.
    if (slotOf(socket) && socket->bytesToWrite() > sendLimit_) release(socket);
}

void PositionServer::sendToAll(const QByteArray& bytes) {
    for (ClientSlot& slot : state_.clients)
        if (slot.socket) send(slot.socket, bytes);
}

void PositionServer::publishLine(const QString& line, Body body, bool inView) {
    const bool itemOpen = item_ && item_->registered();
    const QByteArray bytes = wireLine(line.toLatin1());
    if (body == Body::Moon) {
        // A Moon line goes nowhere when neither the item nor any client would receive it; a
        // repeated not-in-view line is skipped.
        if ((!inView && state_.moonLineSent) || !(itemOpen || state_.anyConnected)) return;
        if (itemOpen) item_->setValue(line);
        sendToAll(bytes);
        // The flag is set by a not-in-view line and cleared by an in-view one, so one not-in-view
        // line goes out after each time in view.
        state_.moonLineSent = !inView;
        return;
    }
    if (inView) {
        // The item is updated even when no client is connected.
        if (itemOpen) item_->setValue(line);
        if (state_.anyConnected) {
            sendToAll(bytes);
            // Cleared only when clients actually received the in-view line.
            state_.satelliteLineSent = false;
        }
        return;
    }
    // With only the item open, the flag stays false, so the item is offered the line each second;
    // setValue ignores unchanged text.
    if (state_.satelliteLineSent || !(itemOpen || state_.anyConnected)) return;
    if (itemOpen) item_->setValue(line);
    if (state_.anyConnected) {
        sendToAll(bytes);
        state_.satelliteLineSent = true;
    }
}

// Frees the client's slot; the socket goes when control returns to the event loop.
void PositionServer::release(QTcpSocket* socket) {
    ClientSlot* slot = slotOf(socket);
    if (!slot) return;
    *slot = ClientSlot{};
    socket->disconnect(this);
    socket->abort();
    // deleteLater, because release may run inside one of this socket's own signals.
    socket->deleteLater();
    updateConnected();
}

void PositionServer::updateConnected() {
    state_.anyConnected = state_.clientCount() > 0;
    // anyConnected is kept current even while stopped, but the status changes only while running.
    if (!state_.running) return;
    setStatus(state_.anyConnected ? ServerStatus::RunningConnected : ServerStatus::RunningNotConnected);
}

void PositionServer::setStatus(ServerStatus status) {
    // The signal is emitted only on a real change.
    if (status == status_) return;
    status_ = status;
    emit statusChanged(status);
}

} // namespace orv::server
