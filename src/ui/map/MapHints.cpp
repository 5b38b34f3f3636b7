#include "MapHints.h"

#include <cmath>

namespace orv::ui {

namespace {

QString degreesAndMinutes(long double value, char positive, char negative) {
    const long double degrees = std::trunc(value);
    const long double minutes = std::fabs(std::trunc((value - degrees) * 60));
    return QString::number(static_cast<long long>(std::fabs(degrees))) + QChar(0xB0) +
           QString::number(static_cast<long long>(minutes)) + QLatin1Char('\'') +
           QLatin1Char(value < 0 ? negative : positive);
}

} // namespace

QString hintCoordinates(long double latDeg, long double lonWestDeg) {
    return QStringLiteral("LAT:") + degreesAndMinutes(latDeg, 'N', 'S') + QStringLiteral("  LON:") +
           degreesAndMinutes(lonWestDeg, 'W', 'E');
}

} // namespace orv::ui
