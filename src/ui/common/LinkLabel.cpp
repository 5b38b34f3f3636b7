/*
 * An underlined blue label with a pointing-hand cursor; a left-button release emits clicked and
 * then opens the stored address, while a label without an address only emits clicked.
 */
#include "ui/common/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace orv::ui {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setStyleSheet(QStringLiteral("color: blue"));
    setCursor(Qt::PointingHandCursor);
    // This placeholder text shows until setUrl is called.
    setText(QStringLiteral("Http://"));
}

void LinkLabel::setUrl(const QString& url) {
    url_ = url;
    setText(url);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first, whatever the button.
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    emit clicked();
    if (!url_.isEmpty()) QDesktopServices::openUrl(QUrl(url_));
}

} // namespace orv::ui
