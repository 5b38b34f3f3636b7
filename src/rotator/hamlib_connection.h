#pragma once
// One TCP connection to a Hamlib daemon (rotctld, rigctld): command lines out, answers
// back, each answer ending with its "RPRT n" line. Opening and sending return at once;
// the connection, the answers and the failures arrive through callbacks on the event
// loop. Every wait is bounded: a connection that does not come up, or an answer that
// does not come, ends the connection as a failure.

#include "hamlib_answers.h"
#include "links.h"

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace orv::rotator {

class HamlibSession;

class HamlibConnection {
public:
    using Answer = HamlibAnswer;
    using AnswerHandler = std::function<void(const Answer&)>;

    explicit HamlibConnection(int connectTimeoutMs = 5000, int answerTimeoutMs = 5000);
    ~HamlibConnection();
    HamlibConnection(const HamlibConnection&) = delete;
    HamlibConnection& operator=(const HamlibConnection&) = delete;

    // Called once per failure; the connection is then closed. May open again at once.
    std::function<void(NetworkFailure)> onFailure;

    // Starts connecting unless a connection is open or coming up.
    void open(const std::string& host, int port);
    bool isOpen() const;
    // Sends one command line ("\n" is added); lines sent while connecting wait for the
    // connection. The handler gets the command's answer.
    void send(const std::string& line, AnswerHandler handler = {});
    // Lines already sent still go out and are answered, then the connection ends; nothing
    // waits here. The next connection reaches the daemon only after that.
    void close();
    // Ends the connection at once.
    void abort();
    // No connection open, and the closed ones have sent what they had.
    bool settled() const;

private:
    friend class HamlibSession;
    void sessionFailed(HamlibSession* session, NetworkFailure failure);

    HamlibSession* session_ = nullptr;
    std::vector<QPointer<HamlibSession>> draining_;
    int connectTimeoutMs_;
    int answerTimeoutMs_;
};

} // namespace orv::rotator
