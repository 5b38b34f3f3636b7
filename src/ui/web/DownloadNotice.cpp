/*
 * Shows a frameless, always-on-top tool window naming the element file that was just updated.
 * showNotice stores the name, sizes the window, centres it on the primary screen, shows it and
 * starts a single-shot timer of showMs that calls closeNotice. A language change rebuilds the text
 * with the stored name.
 */
#include "ui/web/DownloadNotice.h"
#include "ui/web/DownloadNoticeNames.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace orv::ui {

DownloadNotice::DownloadNotice(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QString::fromLatin1(downloadNoticeNames::window));
    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QString::fromLatin1(downloadNoticeNames::messageLabel));
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setMargin(16);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel_);
    closeTimer_ = new QTimer(this);
    closeTimer_->setObjectName(QString::fromLatin1(downloadNoticeNames::closeTimer));
    closeTimer_->setInterval(showMs);
    closeTimer_->setSingleShot(true);
    connect(closeTimer_, &QTimer::timeout, this, &DownloadNotice::closeNotice);
    retranslateUi();
}

QString DownloadNotice::text() const {
    return messageLabel_->text();
}

void DownloadNotice::retranslateUi() {
    setWindowTitle(tr("Orvantis Info"));
    // Before the first showNotice, fileName_ is empty and the sentence shows no file name.
    messageLabel_->setText(tr("The TLE file ") + fileName_ + tr(" has been updated!"));
}

void DownloadNotice::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void DownloadNotice::showNotice(const QString& fileName) {
    fileName_ = fileName;
    retranslateUi();
    // The size is adjusted first so that rect() matches the new text before centring. For example,
    // an area of 0,0,1920x1040 has centre (959,519), and a 300x80 window has centre (149,39), so
    // the window moves to (810,480).
    adjustSize();
    // With no primary screen the window keeps its current position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
    // start restarts a timer that is already running, so a repeated notice gets its full showMs.
    closeTimer_->start();
}

void DownloadNotice::closeNotice() {
    closeTimer_->stop();
    hide();
}

} // namespace orv::ui
