#include "ui/web/DownloadNotice.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace orv::ui {

DownloadNotice::DownloadNotice(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormTLEinfo"));
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName(QStringLiteral("LabelInfo"));
    LabelInfo->setAlignment(Qt::AlignCenter);
    LabelInfo->setMargin(16);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelInfo);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(showMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &DownloadNotice::Timer1Timer);
    retranslateUi();
}

QString DownloadNotice::text() const {
    return LabelInfo->text();
}

void DownloadNotice::retranslateUi() {
    setWindowTitle(tr("Orvantis Info"));
    LabelInfo->setText(tr("The TLE file ") + fileName_ + tr(" has been updated!"));
}

void DownloadNotice::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void DownloadNotice::showNotice(const QString& fileName) {
    fileName_ = fileName;
    retranslateUi();
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    raise();
    Timer1->start();
}

void DownloadNotice::Timer1Timer() {
    Timer1->stop();
    hide();
}

} // namespace orv::ui
