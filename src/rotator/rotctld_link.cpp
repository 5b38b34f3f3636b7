#include "rotctld_link.h"

namespace orv::rotator {

RotctldLink::RotctldLink(int connectTimeoutMs, int answerTimeoutMs)
    : connection_(connectTimeoutMs, answerTimeoutMs) {
    connection_.onFailure = [this](NetworkFailure failure) {
        if (listener_) listener_->networkFailed(failure);
    };
}

void RotctldLink::open(const std::string& host, int port) {
    connection_.open(host, port);
}

void RotctldLink::write(const std::string& line) {
    connection_.send(line, [this](const HamlibConnection::Answer& answer) {
        if (listener_) listener_->networkAnswer(answer.code);
    });
}

} // namespace orv::rotator
