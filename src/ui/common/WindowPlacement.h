#pragma once
// Window rectangles taken from the configuration file are brought onto the screens the
// computer has now: a file written with a larger or a second monitor, or edited by hand,
// must neither open a window of gigabytes nor leave it where nobody can see it.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace orv::ui {

// The window at topLeft with the wanted size, fitted into one of the available screen
// areas: the one it overlaps most, else the one nearest to its top-left corner. A size
// larger than that area is cut down to it, then the window is moved inside it. Negative
// sizes count as zero; without any screen area nothing moves.
QRect fitToScreens(const QPoint& topLeft, const QSize& wanted, const QList<QRect>& availableAreas);

// The available areas of the screens attached now (the desktop without its panels).
QList<QRect> availableScreenAreas();

// Window places are kept as the top-left corner of the window's inside, without the frame
// the window manager adds: QWidget::setGeometry puts the inside there exactly whether the
// frame is known yet or not, whereas a place kept with its frame and given back before the
// first show (when the frame is not known) moves the window by the frame at every start.
QPoint insidePlace(const QWidget& window);

// Puts the window's inside at place with the given size, fitted onto a screen as
// fitToScreens does. Returns the inside's rectangle.
QRect placeInside(QWidget& window, const QPoint& place, const QSize& size);
// The same with the window's own size, which its layout may still set when it is shown.
QRect placeInside(QWidget& window, const QPoint& place);

} // namespace orv::ui
