#include "rigctld_tuner.h"

#include <charconv>

namespace orv::radio {

using rotator::HamlibConnection;
using rotator::NetworkFailure;

std::optional<long long> answeredFrequency(const HamlibConnection::Answer& answer) {
    if (answer.code != 0) return std::nullopt;
    static constexpr std::string_view key = "Frequency: ";
    for (const std::string& line : answer.lines) {
        if (line.compare(0, key.size(), key) != 0) continue;
        long long hz = 0;
        const char* first = line.data() + key.size();
        if (std::from_chars(first, line.data() + line.size(), hz).ec == std::errc{}) return hz;
    }
    return std::nullopt;
}

RigctldTuner::RigctldTuner(int connectTimeoutMs, int answerTimeoutMs)
    : connection_(connectTimeoutMs, answerTimeoutMs) {
    connection_.onFailure = [this](NetworkFailure failure) {
        asking_ = false;
        tuner_.reset();
        if (!onEvent) return;
        onEvent(failure == NetworkFailure::Unreachable ? RadioEvent::Unreachable
                : failure == NetworkFailure::Lost      ? RadioEvent::Lost
                : failure == NetworkFailure::NoAnswer  ? RadioEvent::NoAnswer
                                                       : RadioEvent::EndlessAnswer);
    };
}

void RigctldTuner::setEndpoint(const std::string& host, int port) {
    if (host == host_ && port == port_) return;
    stop();
    host_ = host;
    port_ = port;
}

void RigctldTuner::second(const TuneInput& input) {
    latest_ = input;
    if (!input.tuning) {
        if (connection_.isOpen() || tuner_.lastReceiveHz() || tuner_.held()) stop();
        return;
    }
    if (tuner_.held() || asking_) return;
    if (!connection_.isOpen()) connection_.open(host_, port_);
    asking_ = true;
    connection_.send("+f", [this](const HamlibConnection::Answer& answer) {
        asking_ = false;
        decide(answer);
    });
}

void RigctldTuner::decide(const HamlibConnection::Answer& readBack) {
    const TuneCommand command = tuner_.next(latest_, answeredFrequency(readBack));
    if (command.held) {
        if (onEvent) onEvent(RadioEvent::DialTaken);
        return;
    }
    if (command.receiveHz) send("+F " + std::to_string(*command.receiveHz));
    if (command.enableSplit) send("+S 1 VFOB");
    if (command.transmitHz) send("+I " + std::to_string(*command.transmitHz));
}

void RigctldTuner::send(const std::string& line) {
    if (onCommand) onCommand(line);
    connection_.send(line, [this, line](const HamlibConnection::Answer& answer) {
        if (answer.code != 0 && onCommand) onCommand(line + " RPRT " + std::to_string(answer.code));
    });
}

void RigctldTuner::stop() {
    connection_.close();
    tuner_.reset();
    asking_ = false;
}

} // namespace orv::radio
