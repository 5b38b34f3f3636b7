#pragma once
// Window rectangles taken from the configuration file are brought onto the screens the
// computer has now: a file written with a larger or a second monitor, or edited by hand,
// must neither open a window of gigabytes nor leave it where nobody can see it.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace orv::ui {

// The window at topLeft with the wanted size, fitted into one of the available screen
// areas: the one it overlaps most, else the one nearest to its top-left corner. A size
// larger than that area is cut down to it, then the window is moved inside it. Negative
// sizes count as zero; without any screen area nothing moves.
QRect fitToScreens(const QPoint& topLeft, const QSize& wanted, const QList<QRect>& availableAreas);

// The available areas of the screens attached now (the desktop without its panels).
QList<QRect> availableScreenAreas();

} // namespace orv::ui
