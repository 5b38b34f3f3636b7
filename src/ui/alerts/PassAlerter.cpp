/*
 * Turns due pass alerts into actions outside the window: a desktop notification over the session
 * D-Bus and a detached run of the operator's program. second() is fed once a second. alerts_
 * decides which alerts are due, and settings_ decides what each alert kind triggers. Warnings and
 * AOS notify, while AOS and LOS run the command.
 */
#include "ui/alerts/PassAlerter.h"
#include "ui/common/TextBridge.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QVariantMap>

namespace orv::ui {

namespace {

constexpr const char* notificationService = "org.freedesktop.Notifications";
constexpr const char* notificationPath = "/org/freedesktop/Notifications";

} // namespace

PassAlerter::PassAlerter(QObject* parent) : QObject(parent) {}

// Each field is zero-padded to its width. For example, year 2018, month 1, day 21 at 13:10:00
// gives "2018-01-21T13:10:00Z".
QString utcArgument(DateTime utc) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    utc.civil(year, month, day, hour, minute, second);
    return QStringLiteral("%1-%2-%3T%4:%5:%6Z")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}

void PassAlerter::second(DateTime nowUtc, const std::vector<data::AlertPass>& passes, int warningMinutes) {
    // The alerts are followed even while both are off, so that switching one on later
    // does not raise what already went by.
    for (const data::Alert& alert : alerts_.due(nowUtc, passes, warningMinutes)) {
        // LOS never raises a notification; only the warning and AOS do.
        if (settings_.notify && alert.kind != data::AlertKind::Los) notify(alert);
        // The program never runs for a warning. Only AOS and LOS reach runCommand.
        if (settings_.runCommand && alert.kind != data::AlertKind::Warning) runCommand(alert);
    }
}

void PassAlerter::notify(const data::Alert& alert) {
    const QString name = latin1Text(alert.pass.satellite);
    const QString summary = alert.kind == data::AlertKind::Warning
                                ? tr("%1 rises in %n minute(s)", nullptr, alert.minutesToAos).arg(name)
                                : tr("%1 is rising now").arg(name);
    const QString body = tr("Maximum elevation %1\u00b0, AOS azimuth %2\u00b0")
                             .arg(alert.pass.maxElevationDeg)
                             .arg(alert.pass.aosAzimuthDeg);
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(notificationService), QLatin1String(notificationPath),
                                       QLatin1String(notificationService), QStringLiteral("Notify"));
    // Notify's arguments in the order the notification spec requires: application name,
    // replaces-id 0 (a new notification), no icon, summary, body, no actions, no hints, and
    // timeout -1 (the server's default).
    call << QStringLiteral("Orvantis") << 0u << QString() << summary << body << QStringList() << QVariantMap()
         << -1;
    // Sent without waiting: a desktop without a notification service changes nothing.
    QDBusConnection::sessionBus().asyncCall(call);
}

void PassAlerter::runCommand(const data::Alert& alert) {
    // With no command set, nothing runs, even when runCommand is switched on.
    if (settings_.command.empty()) return;
    const QStringList arguments{
        alert.kind == data::AlertKind::Aos ? QStringLiteral("AOS") : QStringLiteral("LOS"),
        latin1Text(alert.pass.satellite), utcArgument(alert.pass.aosUtc), utcArgument(alert.pass.losUtc)};
    // No shell is involved, so a satellite name with spaces stays one argument. The program is not
    // waited for.
    QProcess::startDetached(utf8Text(settings_.command), arguments);
}

} // namespace orv::ui
