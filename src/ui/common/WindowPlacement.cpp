/*
 * Fits saved window rectangles onto the screens and puts window frames where they were asked to
 * be. fitToScreens chooses one of the areas that availableScreenAreas lists, first by overlap and
 * then by distance, shrinks the size to that area and clamps the corner into it. FramePlacement
 * moves the window at once, remembers the position in checkAt_, and its event filter corrects the
 * frame a single time once the window manager has framed it.
 */
#include "ui/common/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace orv::ui {

namespace {

// Spans in 64 bits: values read from a file may sit at the ends of the int range.
long long overlap(long long begin, long long length, long long areaBegin, long long areaLength) {
    // The end of the overlap minus its start, never below zero. Example: begin 10, length 20
    // against area 0 to 25 gives min(30, 25) - max(10, 0) = 15; spans that do not meet give a
    // negative difference, which becomes 0.
    return std::max(0LL, std::min(begin + length, areaBegin + areaLength) - std::max(begin, areaBegin));
}

long long overlapArea(const QPoint& topLeft, int width, int height, const QRect& area) {
    return overlap(topLeft.x(), width, area.left(), area.width()) *
           overlap(topLeft.y(), height, area.top(), area.height());
}

// Distance, squared, from a point to the nearest point of an area.
double distanceSquared(const QPoint& point, const QRect& area) {
    // The last pixel of a span is begin + length - 1, so a point at x 150 beside an area with left
    // 0 and width 100 is 150 - 99 = 51 away; a point inside is 0 away.
    const auto gap = [](long long value, long long begin, long long length) {
        return static_cast<double>(value < begin             ? begin - value
                                   : value >= begin + length ? value - (begin + length - 1)
                                                             : 0);
    };
    const double dx = gap(point.x(), area.left(), area.width());
    const double dy = gap(point.y(), area.top(), area.height());
    return dx * dx + dy * dy;
}

} // namespace

QRect fitToScreens(const QPoint& topLeft, const QSize& wanted, const QList<QRect>& availableAreas) {
    const int width = std::max(0, wanted.width());
    const int height = std::max(0, wanted.height());
    if (availableAreas.isEmpty()) return QRect(topLeft, QSize(width, height));

    // The screen holding most of the window, else the one nearest to its top-left corner
    // (where the title bar begins).
    const QRect* chosen = nullptr;
    long long best = 0;
    for (const QRect& area : availableAreas) {
        const long long common = overlapArea(topLeft, width, height, area);
        // Strictly greater, so on a tie the earlier area is kept, and a window that overlaps
        // nothing leaves chosen null.
        if (common > best) {
            best = common;
            chosen = &area;
        }
    }
    if (!chosen) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const QRect& area : availableAreas) {
            const double distance = distanceSquared(topLeft, area);
            if (distance < nearest) {
                nearest = distance;
                chosen = &area;
            }
        }
    }

    // The size is cut first, so each clamp's upper bound is never below its lower one. Example: an
    // area from 0 with width 1920 and a window 2000 wide at x -50 become width 1920 and left
    // clamp(-50, 0, 0) = 0.
    const QSize size(std::min(width, chosen->width()), std::min(height, chosen->height()));
    const int left = std::clamp(topLeft.x(), chosen->left(), chosen->left() + chosen->width() - size.width());
    const int top = std::clamp(topLeft.y(), chosen->top(), chosen->top() + chosen->height() - size.height());
    return QRect(QPoint(left, top), size);
}

QList<QRect> availableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

FramePlacement::FramePlacement(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

void FramePlacement::moveFrame(const QPoint& framePosition) {
    window_.move(framePosition);
    // Kept until the first framed event, which compares the frame against it.
    checkAt_ = framePosition;
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // Without a frame yet (or without a window manager) there is nothing to check.
        if (watched == &window_ && checkAt_ && window_.isVisible() &&
            window_.frameGeometry() != window_.geometry()) {
            const QPoint wanted = *checkAt_;
            // Cleared before the move, so the events that the move raises find nothing to check
            // and the frame is put right at most once.
            checkAt_.reset();
            if (window_.frameGeometry().topLeft() != wanted) window_.move(wanted);
        }
        break;
    default:
        break;
    }
    // The event always goes on to the window unchanged.
    return QObject::eventFilter(watched, event);
}

} // namespace orv::ui
