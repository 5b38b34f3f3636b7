#pragma once
// Pass alerts outside the window: a desktop notification (freedesktop notifications
// over the session D-Bus) at the warning time and at AOS of each satellite of the
// table, and the operator's own program run at AOS and LOS with the satellite's name
// and times as separate arguments, without a shell. Both are settings, off by default.

#include "data/configuration.h"
#include "data/pass_alerts.h"

#include <QObject>

#include <vector>

namespace orv::ui {

class PassAlerter : public QObject {
    Q_OBJECT
public:
    explicit PassAlerter(QObject* parent = nullptr);

    void setSettings(const data::AlertSettings& settings) { settings_ = settings; }
    const data::AlertSettings& settings() const { return settings_; }

    // Once a second: the passes of the table and the warning delay in minutes.
    void second(DateTime nowUtc, const std::vector<data::AlertPass>& passes, int warningMinutes);

private:
    void notify(const data::Alert& alert);
    void runCommand(const data::Alert& alert);

    data::AlertSettings settings_;
    data::PassAlerts alerts_;
};

// "2018-01-21T13:10:00Z": a pass instant as the user's program gets it.
QString utcArgument(DateTime utc);

} // namespace orv::ui
