#pragma once
// The clocks of the windows: the time in the locale's long format, without the time-zone
// name that format adds, since each window shows the program's own "UTC" or "LOC".

#include <QLocale>
#include <QString>
#include <QTime>

namespace orv::ui {

inline QString longTimeWithoutZone(const QLocale& locale, const QTime& time) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\'')) quoted = !quoted;
        if (quoted || c != QLatin1Char('t')) kept += c;
    }
    return locale.toString(time, kept.trimmed());
}

} // namespace orv::ui
