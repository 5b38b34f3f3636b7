#include "ui/web/ElementAgeAlarm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orv::ui {

ElementAgeAlarm::ElementAgeAlarm(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QStringLiteral("FormAlarmTLE"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    LabelAlarm = new QLabel(this);
    LabelAlarm->setObjectName(QStringLiteral("LabelAlarm"));
    LabelAlarm->setAlignment(Qt::AlignCenter);
    LabelAge = new QLabel(this);
    LabelAge->setObjectName(QStringLiteral("LabelAge"));
    LabelAge->setAlignment(Qt::AlignCenter);
    LabelAge->setWordWrap(true);
    LabelQuestion = new QLabel(this);
    LabelQuestion->setObjectName(QStringLiteral("LabelQuestion"));
    LabelQuestion->setAlignment(Qt::AlignCenter);
    LabelNote = new QLabel(this);
    LabelNote->setObjectName(QStringLiteral("LabelNote"));
    LabelNote->setAlignment(Qt::AlignCenter);
    CheckBoxNoAlarmTLE = new QCheckBox(this);
    CheckBoxNoAlarmTLE->setObjectName(QStringLiteral("CheckBoxNoAlarmTLE"));
    BitBtnOK = new QPushButton(this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnNO = new QPushButton(this);
    BitBtnNO->setObjectName(QStringLiteral("BitBtnNO"));
    Timerwait = new QTimer(this);
    Timerwait->setObjectName(QStringLiteral("Timerwait"));
    Timerwait->setInterval(waitMs);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelAlarm);
    layout->addWidget(LabelAge);
    layout->addWidget(LabelQuestion);
    layout->addWidget(LabelNote);
    layout->addWidget(CheckBoxNoAlarmTLE);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtnOK);
    buttons->addWidget(BitBtnNO);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(BitBtnOK, &QPushButton::clicked, this, &ElementAgeAlarm::BitBtnOKClick);
    connect(BitBtnNO, &QPushButton::clicked, this, &ElementAgeAlarm::BitBtnNOClick);
    connect(Timerwait, &QTimer::timeout, this, &ElementAgeAlarm::TimerwaitTimer);
    retranslateUi();
}

void ElementAgeAlarm::retranslateUi() {
    setWindowTitle(QStringLiteral("ORVANTIS"));
    LabelAlarm->setText(tr("The TLE file ") + QStringLiteral("\r\n") + fileName_ + QStringLiteral("\r\n") +
                        tr(" is older than ") + QString::number(limitDays_) + tr(" days !"));
    LabelAge->setVisible(ageDays_ >= 0);
    LabelAge->setText(ageDays_ < 0 ? QString()
                                   : tr("The elements of %1 are %2 days old: its passes may be wrong.")
                                         .arg(satellite_)
                                         .arg(ageDays_));
    LabelQuestion->setText(tr("Do you want to download a more recent release ?"));
    LabelNote->setText(
        automatic_
            ? tr("PLEASE WAIT !") + QStringLiteral("\n\r") + tr("Orvantis is downloading the last TLE file")
            : tr("Automatic downloading is disabled.") + QStringLiteral("\n\r") + tr("Click OK to download"));
    CheckBoxNoAlarmTLE->setText(tr("Don't warn me anymore when a TLE file is too old (not recommended !)"));
    BitBtnNO->setText(tr("No"));
    // The one button that downloads at once says from where.
    BitBtnOK->setText(sourceHost_.isEmpty() ? QStringLiteral("OK")
                                            : tr("Download now from %1").arg(sourceHost_));
}

void ElementAgeAlarm::showAlarm(const QString& fileName, int limitDays, bool automatic,
                                const QString& satellite, int ageDays, const QString& sourceHost) {
    fileName_ = fileName;
    sourceHost_ = sourceHost;
    satellite_ = satellite;
    ageDays_ = ageDays;
    limitDays_ = limitDays;
    automatic_ = automatic;
    retranslateUi();
    BitBtnOK->setEnabled(!automatic);
    if (automatic)
        Timerwait->start();
    else
        Timerwait->stop();
    show();
    raise();
}

void ElementAgeAlarm::TimerwaitTimer() {
    Timerwait->stop();
    emit automaticDownloadDue();
    BitBtnOK->setEnabled(true);
    BitBtnOKClick();
}

void ElementAgeAlarm::BitBtnOKClick() {
    Timerwait->stop();
    const bool dontWarn = CheckBoxNoAlarmTLE->isChecked();
    CheckBoxNoAlarmTLE->setChecked(false);
    hide();
    emit answered(true, dontWarn);
}

void ElementAgeAlarm::BitBtnNOClick() {
    Timerwait->stop();
    const bool dontWarn = CheckBoxNoAlarmTLE->isChecked();
    CheckBoxNoAlarmTLE->setChecked(false);
    hide();
    emit answered(false, dontWarn);
}

} // namespace orv::ui
