#pragma once
// Doppler tuning over Hamlib's radio daemon, rigctld: each second the radio's receive
// frequency is read back ("f"), the tuner decides, and the new frequencies go out
// ("F" receive, "S 1 VFOB" then "I" for the split transmit VFO). Commands use the
// extended answer form ("+f"), so that every answer ends with its "RPRT n" line.
// Nothing here waits on the network: a second whose read-back is still outstanding
// is skipped, and failures come back through onEvent.

#include "doppler_tuner.h"
#include "rotator/hamlib_connection.h"

#include <functional>
#include <string>

namespace orv::radio {

enum class RadioEvent {
    Unreachable,   // rigctld refused the connection, or it did not come up in time
    Lost,          // the connection broke
    NoAnswer,      // an answer did not come in time
    EndlessAnswer, // the daemon went on sending lines without the "RPRT" that ends an answer
    DialTaken,     // the operator turned the dial without "follow": tuning holds
};

class RigctldTuner {
public:
    explicit RigctldTuner(int connectTimeoutMs = 5000, int answerTimeoutMs = 5000);

    // The daemon's place; an open connection ends, the next second connects there.
    void setEndpoint(const std::string& host, int port);
    void setSettings(TuneSettings settings) { tuner_.setSettings(settings); }

    // Once a second, with tuning on or off.
    void second(const TuneInput& input);
    // Tuning ends: the connection closes and the next start sends both frequencies.
    void stop();

    const DopplerTuner& tuner() const { return tuner_; }

    std::function<void(RadioEvent)> onEvent;
    // Each command line sent, and " RPRT n" after one the radio refused.
    std::function<void(const std::string&)> onCommand;

private:
    void decide(const rotator::HamlibConnection::Answer& readBack);
    void send(const std::string& line);

    rotator::HamlibConnection connection_;
    DopplerTuner tuner_;
    std::string host_ = "127.0.0.1";
    int port_ = 4532;
    TuneInput latest_;
    bool asking_ = false;
};

// The frequency in an answer to "+f" ("Frequency: 145900000"); nullopt when none.
std::optional<long long> answeredFrequency(const rotator::HamlibConnection::Answer& answer);

} // namespace orv::radio
