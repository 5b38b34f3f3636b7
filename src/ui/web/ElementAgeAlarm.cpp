/*
 * Shows the element-age alarm above the other windows. showAlarm stores the file, the limit, the
 * oldest satellite and its age, the source host and the automatic flag, then rebuilds the texts.
 * In automatic mode it disables OK and starts pauseTimer_ for waitMs. When the timer fires,
 * downloadAfterPause emits automaticDownloadDue and then acts as OK. Either answer stops the
 * timer, hides the window, clears the stop-alarms box and emits answered with the choice and the
 * box's earlier state.
 */
#include "ui/web/ElementAgeAlarm.h"
#include "ui/web/ElementAgeAlarmNames.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace orv::ui {

ElementAgeAlarm::ElementAgeAlarm(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QString::fromLatin1(elementAgeAlarmNames::window));
    // The stay-on-top hint is added to the flags SecondaryWindow already set.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    alarmLabel_ = new QLabel(this);
    alarmLabel_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::alarmLabel));
    alarmLabel_->setAlignment(Qt::AlignCenter);
    ageLabel_ = new QLabel(this);
    ageLabel_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::ageLabel));
    ageLabel_->setAlignment(Qt::AlignCenter);
    ageLabel_->setWordWrap(true);
    questionLabel_ = new QLabel(this);
    questionLabel_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::questionLabel));
    questionLabel_->setAlignment(Qt::AlignCenter);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::noteLabel));
    noteLabel_->setAlignment(Qt::AlignCenter);
    stopAlarmsBox_ = new QCheckBox(this);
    stopAlarmsBox_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::stopAlarmsBox));
    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::okButton));
    noButton_ = new QPushButton(this);
    noButton_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::noButton));
    pauseTimer_ = new QTimer(this);
    pauseTimer_->setObjectName(QString::fromLatin1(elementAgeAlarmNames::pauseTimer));
    // The timer is not single-shot; every path that answers the alarm stops it.
    pauseTimer_->setInterval(waitMs);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(alarmLabel_);
    layout->addWidget(ageLabel_);
    layout->addWidget(questionLabel_);
    layout->addWidget(noteLabel_);
    layout->addWidget(stopAlarmsBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    buttons->addWidget(noButton_);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    connect(okButton_, &QPushButton::clicked, this, &ElementAgeAlarm::acceptDownload);
    connect(noButton_, &QPushButton::clicked, this, &ElementAgeAlarm::declineDownload);
    connect(pauseTimer_, &QTimer::timeout, this, &ElementAgeAlarm::downloadAfterPause);
    retranslateUi();
}

void ElementAgeAlarm::retranslateUi() {
    setWindowTitle(QStringLiteral("ORVANTIS"));
    // The line breaks put the file name on a line of its own between the two sentence fragments.
    alarmLabel_->setText(tr("The TLE file ") + QStringLiteral("\r\n") + fileName_ + QStringLiteral("\r\n") +
                         tr(" is older than ") + QString::number(limitDays_) + tr(" days !"));
    // A negative age hides this line: with the default -1 it is hidden, while satellite "X" with
    // ageDays 45 reads "The elements of X are 45 days old".
    ageLabel_->setVisible(ageDays_ >= 0);
    ageLabel_->setText(ageDays_ < 0 ? QString()
                                    : tr("The elements of %1 are %2 days old: its passes may be wrong.")
                                          .arg(satellite_)
                                          .arg(ageDays_));
    questionLabel_->setText(tr("Do you want to download a more recent release ?"));
    noteLabel_->setText(
        automatic_
            ? tr("PLEASE WAIT !") + QStringLiteral("\n\r") + tr("Orvantis is downloading the last TLE file")
            : tr("Automatic downloading is disabled.") + QStringLiteral("\n\r") + tr("Click OK to download"));
    stopAlarmsBox_->setText(tr("Don't warn me anymore when a TLE file is too old (not recommended !)"));
    noButton_->setText(tr("No"));
    // The one button that downloads at once says from where.
    okButton_->setText(sourceHost_.isEmpty() ? QStringLiteral("OK")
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
    // During the automatic pause OK is disabled, so only the timer or No can answer; No stays
    // enabled and stops the timer.
    okButton_->setEnabled(!automatic);
    // The stop in manual mode keeps a timer left from an earlier automatic alarm from answering
    // this one.
    if (automatic)
        pauseTimer_->start();
    else
        pauseTimer_->stop();
    show();
    raise();
}

void ElementAgeAlarm::downloadAfterPause() {
    pauseTimer_->stop();
    // The signal goes out before acceptDownload, so receivers hear of the automatic press before
    // answered(true, …).
    emit automaticDownloadDue();
    // OK is enabled again so that a later manual alarm starts with it usable.
    okButton_->setEnabled(true);
    acceptDownload();
}

void ElementAgeAlarm::acceptDownload() {
    pauseTimer_->stop();
    // The box is read before it is cleared, so the answer carries the user's choice and the next
    // alarm starts unticked.
    const bool dontWarn = stopAlarmsBox_->isChecked();
    stopAlarmsBox_->setChecked(false);
    hide();
    emit answered(true, dontWarn);
}

void ElementAgeAlarm::declineDownload() {
    pauseTimer_->stop();
    // The same reset as in acceptDownload: the choice is read, the box is cleared, then the window
    // hides and answered reports false.
    const bool dontWarn = stopAlarmsBox_->isChecked();
    stopAlarmsBox_->setChecked(false);
    hide();
    emit answered(false, dontWarn);
}

} // namespace orv::ui
