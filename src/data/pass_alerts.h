#pragma once
// Which pass alerts are due: the warning some minutes before AOS, AOS and LOS of each
// satellite of the pass table, each raised once per pass as the clock crosses it. A
// pass already under way when it is first seen raises its AOS alert (the operator
// still wants to know), one already over raises nothing. Standard C++ only.

#include "engine/calendar.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace orv::data {

// One pass of the table, as the alerts tell it.
struct AlertPass {
    std::string satellite;
    DateTime aosUtc;
    DateTime losUtc;
    int maxElevationDeg = 0;
    int aosAzimuthDeg = 0;
};

enum class AlertKind { Warning, Aos, Los };

// Whether a pass of these times can raise its warning or AOS alert now: callers leave the
// other passes out (and need not work out their details).
bool alertWindowOpen(DateTime aosUtc, DateTime losUtc, DateTime nowUtc, int warningMinutes);

struct Alert {
    AlertKind kind;
    AlertPass pass;
    int minutesToAos = 0; // the warning's delay, whole minutes rounded up
};

class PassAlerts {
public:
    // The alerts the clock crossed since the last call; warningMinutes before AOS.
    std::vector<Alert> due(DateTime nowUtc, const std::vector<AlertPass>& passes, int warningMinutes);

private:
    // (satellite, AOS in whole minutes, kind) already raised.
    std::set<std::tuple<std::string, long long, AlertKind>> raised_;
    std::vector<AlertPass> inView_; // passes whose AOS was raised, until their LOS
};

} // namespace orv::data
