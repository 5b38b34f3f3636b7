#pragma once
// Hints over the symbols of the map and the 24-hour chart: their text comes from those
// windows, their background tells what the symbol is.

#include <QColor>
#include <QString>

class QPoint;
class QWidget;

namespace orv::ui {

enum class HintSource {
    Chart24h,
    StationMarker,
    DxMarker,
    Sun,
    Satellite,
    EclipsedSatellite,
    FutureSatellite,
    OrbitSymbol,
};

QColor hintColour(HintSource source);

// Shows a hint at a screen position with the background of its source. Other hints keep
// the usual background.
void DoShowHint(const QPoint& globalPosition, const QString& text, HintSource source, QWidget* widget);

} // namespace orv::ui
