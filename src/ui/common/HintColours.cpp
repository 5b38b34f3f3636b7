#include "ui/common/HintColours.h"

#include "ui/common/TextBridge.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

namespace orv::ui {

QColor hintColour(HintSource source) {
    switch (source) {
    case HintSource::Chart24h:
        return QColor(0, 255, 255);
    case HintSource::StationMarker:
    case HintSource::DxMarker:
        return QColor(192, 255, 255);
    case HintSource::Sun:
        return QColor(255, 255, 0);
    case HintSource::Satellite:
    case HintSource::EclipsedSatellite:
        return QColor(96, 255, 96);
    case HintSource::FutureSatellite:
        return QColor(192, 220, 192);
    case HintSource::OrbitSymbol:
        return QColor(255, 192, 255);
    }
    return QColor(255, 255, 225);
}

void DoShowHint(const QPoint& globalPosition, const QString& text, HintSource source, QWidget* widget) {
    // The hints begin with a satellite's name, which is a file's text.
    QToolTip::showText(globalPosition, asWritten(text), widget);
    // Only the label of this hint is coloured; the global hint palette stays as it is.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->inherits("QTipLabel") || !top->isVisible()) continue;
        QPalette coloured = QToolTip::palette();
        coloured.setColor(QPalette::ToolTipBase, hintColour(source));
        coloured.setColor(QPalette::Window, hintColour(source));
        coloured.setColor(QPalette::ToolTipText, Qt::black);
        top->setPalette(coloured);
    }
}

} // namespace orv::ui
