#include "hamlib_connection.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace orv::rotator {

// One socket's life: connecting, answering, draining after close. It deletes itself when
// its socket ends; the connection forgets it before that.
class HamlibSession final : public QObject {
public:
    HamlibSession(HamlibConnection* owner, std::string host, int port, int connectTimeoutMs,
                  int answerTimeoutMs)
        : owner_(owner), host_(std::move(host)), port_(port), connectTimeoutMs_(connectTimeoutMs),
          answerTimeoutMs_(answerTimeoutMs) {
        timer_.setSingleShot(true);
        QObject::connect(&socket_, &QTcpSocket::connected, this, [this] { connected(); });
        QObject::connect(&socket_, &QTcpSocket::readyRead, this, [this] { readAnswers(); });
        QObject::connect(&socket_, &QTcpSocket::errorOccurred, this,
                         [this](QAbstractSocket::SocketError) { ended(); });
        QObject::connect(&socket_, &QTcpSocket::disconnected, this, [this] { ended(); });
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { timedOut(); });
    }

    // Connects once the previous session, if any, has ended: the daemon serves each
    // connection on its own, so a command on this one could otherwise overtake the last
    // commands of the previous one.
    void startAfter(HamlibSession* previous) {
        if (!previous || previous->finished()) {
            start();
            return;
        }
        QObject::connect(previous, &QObject::destroyed, this, [this] { start(); });
    }

    void send(const std::string& line, HamlibConnection::AnswerHandler handler) {
        waiting_.push_back(std::move(handler));
        const QByteArray bytes = QByteArray::fromStdString(line + "\n");
        if (!connected_) {
            pending_ += bytes;
            return;
        }
        write(bytes);
    }

    // Closed by its connection: what is queued still goes out and the socket ends once
    // the peer has answered it, so that a command on a later connection cannot overtake
    // it in the daemon. A peer that cannot be reached is still reported.
    void drain() {
        draining_ = true;
        for (HamlibConnection::AnswerHandler& handler : waiting_)
            handler = nullptr;
        if (!connected_) {
            if (pending_.isEmpty()) finish();
            return;
        }
        if (waiting_.empty())
            socket_.disconnectFromHost();
        else if (!timer_.isActive())
            timer_.start(answerTimeoutMs_);
    }

    void forgetOwner() { owner_ = nullptr; }
    bool finished() const { return finished_; }

    void finish() {
        if (finished_) return;
        finished_ = true;
        QObject::disconnect(&socket_, nullptr, this, nullptr);
        timer_.stop();
        socket_.abort();
        deleteLater();
    }

private:
    void start() {
        if (finished_) return;
        timer_.start(connectTimeoutMs_);
        socket_.connectToHost(QString::fromStdString(host_), static_cast<quint16>(port_));
    }

    void write(const QByteArray& bytes) {
        socket_.write(bytes);
        socket_.flush();
        if (!timer_.isActive()) timer_.start(answerTimeoutMs_);
    }

    void connected() {
        connected_ = true;
        timer_.stop();
        if (!pending_.isEmpty()) write(std::exchange(pending_, {}));
        if (draining_ && waiting_.empty()) socket_.disconnectFromHost();
    }

    void readAnswers() {
        const QByteArray bytes = socket_.readAll();
        for (const HamlibAnswer& answer : reader_.read(std::string_view(bytes.constData(), bytes.size()))) {
            HamlibConnection::AnswerHandler handler;
            if (!waiting_.empty()) {
                handler = std::move(waiting_.front());
                waiting_.pop_front();
            }
            if (waiting_.empty())
                timer_.stop();
            else
                timer_.start(answerTimeoutMs_);
            if (draining_) {
                if (!waiting_.empty()) continue;
                socket_.disconnectFromHost();
                return;
            }
            // The handler may close or reopen the connection, and so end this session.
            QPointer<HamlibSession> alive(this);
            if (handler && owner_) handler(answer);
            if (!alive || draining_) return;
        }
        switch (reader_.fault()) {
        case HamlibAnswerReader::Fault::None:
            break;
        case HamlibAnswerReader::Fault::EndlessLine:
            failed(NetworkFailure::Lost);
            break;
        case HamlibAnswerReader::Fault::EndlessAnswer:
            failed(NetworkFailure::EndlessAnswer);
            break;
        }
    }

    void ended() {
        if (draining_ && connected_) {
            finish();
            return;
        }
        failed(connected_ ? NetworkFailure::Lost : NetworkFailure::Unreachable);
    }

    void timedOut() {
        if (draining_ && connected_) {
            finish();
            return;
        }
        failed(connected_ ? NetworkFailure::NoAnswer : NetworkFailure::Unreachable);
    }

    void failed(NetworkFailure failure) {
        if (finished_) return;
        HamlibConnection* owner = owner_;
        finish();
        if (owner) owner->sessionFailed(this, failure);
    }

    HamlibConnection* owner_;
    std::string host_;
    int port_;
    int connectTimeoutMs_;
    int answerTimeoutMs_;
    QTcpSocket socket_{this};
    QTimer timer_{this};
    QByteArray pending_;
    std::deque<HamlibConnection::AnswerHandler> waiting_;
    HamlibAnswerReader reader_;
    bool connected_ = false;
    bool draining_ = false;
    bool finished_ = false;
};

HamlibConnection::HamlibConnection(int connectTimeoutMs, int answerTimeoutMs)
    : connectTimeoutMs_(connectTimeoutMs), answerTimeoutMs_(answerTimeoutMs) {}

HamlibConnection::~HamlibConnection() {
    abort();
    for (const QPointer<HamlibSession>& session : draining_)
        if (session) session->forgetOwner();
}

void HamlibConnection::open(const std::string& host, int port) {
    if (session_) return;
    std::erase_if(draining_, [](const QPointer<HamlibSession>& s) { return s.isNull() || s->finished(); });
    HamlibSession* previous = draining_.empty() ? nullptr : draining_.back().data();
    session_ = new HamlibSession(this, host, port, connectTimeoutMs_, answerTimeoutMs_);
    session_->startAfter(previous);
}

bool HamlibConnection::isOpen() const {
    return session_ != nullptr;
}

void HamlibConnection::send(const std::string& line, AnswerHandler handler) {
    if (session_) session_->send(line, std::move(handler));
}

void HamlibConnection::close() {
    if (!session_) return;
    HamlibSession* session = std::exchange(session_, nullptr);
    draining_.emplace_back(session);
    session->drain();
}

bool HamlibConnection::settled() const {
    return !session_ && std::all_of(draining_.begin(), draining_.end(), [](const QPointer<HamlibSession>& s) {
        return s.isNull() || s->finished();
    });
}

void HamlibConnection::abort() {
    if (!session_) return;
    std::exchange(session_, nullptr)->finish();
}

void HamlibConnection::sessionFailed(HamlibSession* session, NetworkFailure failure) {
    if (session == session_)
        session_ = nullptr;
    else if (failure != NetworkFailure::Unreachable)
        return; // a closed connection that reached its peer has nothing more to say
    if (onFailure) onFailure(failure);
}

} // namespace orv::rotator
