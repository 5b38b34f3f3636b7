#include "ui/antenna/FullTurnAlarm.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv::ui {

FullTurnAlarm::FullTurnAlarm(QAbstractButton* trackButton, QWidget* parent)
    : QWidget(parent,
              Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      trackButton_(trackButton) {
    setObjectName(QStringLiteral("FormAlarm"));
    LabelAlarm = new QLabel(this);
    LabelAlarm->setObjectName(QStringLiteral("LabelAlarm"));
    LabelAlarm->setWordWrap(true);
    LabelAlarm->setStyleSheet(QStringLiteral("color:red"));
    BitBtnYes = new QPushButton(this);
    BitBtnYes->setObjectName(QStringLiteral("BitBtnYes"));
    BitBtnNo = new QPushButton(this);
    BitBtnNo->setObjectName(QStringLiteral("BitBtnNo"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnYes);
    buttons->addWidget(BitBtnNo);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelAlarm);
    layout->addLayout(buttons);

    connect(BitBtnYes, &QPushButton::clicked, this, &FullTurnAlarm::BitBtnYesClick);
    connect(BitBtnNo, &QPushButton::clicked, this, &FullTurnAlarm::BitBtnNoClick);
    retranslateUi();
}

void FullTurnAlarm::BitBtnYesClick() {
    if (trackButton_ && !trackButton_->isChecked()) trackButton_->click();
    hide();
}

void FullTurnAlarm::BitBtnNoClick() {
    hide();
}

void FullTurnAlarm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

// The text follows the language chosen since the dialog was last shown.
void FullTurnAlarm::showEvent(QShowEvent* event) {
    retranslateUi();
    QWidget::showEvent(event);
}

void FullTurnAlarm::retranslateUi() {
    setWindowTitle(QStringLiteral("ORVANTIS"));
    LabelAlarm->setText(tr("Tracking has been stopped on a 360\u00b0 azimuth step. Nevertheless, do you want "
                           "to resume tracking ?"));
    BitBtnYes->setText(tr("Yes"));
    BitBtnNo->setText(tr("No"));
}

} // namespace orv::ui
