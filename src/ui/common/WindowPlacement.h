#pragma once
// Window rectangles taken from the configuration file are brought onto the screens the
// computer has now: a file written with a larger or a second monitor, or edited by hand,
// must neither open a window of gigabytes nor leave it where nobody can see it.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace orv::ui {

// The window at topLeft with the wanted size, fitted into one of the available screen
// areas: the one it overlaps most, else the one nearest to its top-left corner. A size
// larger than that area is cut down to it, then the window is moved inside it. Negative
// sizes count as zero; without any screen area nothing moves.
QRect fitToScreens(const QPoint& topLeft, const QSize& wanted, const QList<QRect>& availableAreas);

// A top-level window's frame put where it was asked to be. The window manager frames a
// window some time after it is shown; a position asked before that may end up as the place
// of the window's inside, so that the frame opens a title bar higher. So the frame is
// checked at the window's first event once it is framed, and put right then.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget& window);
    void moveFrame(const QPoint& framePosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::optional<QPoint> checkAt_; // the place to check once the window is framed
};

// The available areas of the screens attached now (the desktop without its panels).
QList<QRect> availableScreenAreas();

} // namespace orv::ui
