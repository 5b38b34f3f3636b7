#pragma once
// The age alarm: the element file just read is older than the set limit. The user may
// download a fresh one; with the automatic download on, the window presses OK itself
// after a short pause.

#include "ui/dialogs/SecondaryWindow.h"

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace orv::ui {

class ElementAgeAlarm : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 4;
    static constexpr int waitMs = 3000;

    explicit ElementAgeAlarm(QWidget* parent = nullptr);

    // Shows the alarm for the file name; with automatic on, OK is pressed when the timer fires.
    // satellite and ageDays name the oldest elements (ageDays < 0: only the file's date is known).
    // sourceHost names the group's download source on the OK button.
    void showAlarm(const QString& fileName, int limitDays, bool automatic, const QString& satellite = {},
                   int ageDays = -1, const QString& sourceHost = {});

    void acceptDownload();
    void declineDownload();
    void downloadAfterPause();
    QTimer* waitTimer() const { return pauseTimer_; }

signals:
    // OK (download) or No; dontWarn when the box asked to switch the alarm off for good.
    void answered(bool download, bool dontWarn);
    // The pause of the automatic download ended, just before OK is pressed.
    void automaticDownloadDue();

protected:
    void retranslateUi() override;

private:
    QString fileName_;
    int limitDays_ = 0;
    bool automatic_ = false;
    QString satellite_;
    int ageDays_ = -1;
    QString sourceHost_;

    QLabel* alarmLabel_;
    QLabel* ageLabel_;
    QLabel* questionLabel_;
    QLabel* noteLabel_;
    QCheckBox* stopAlarmsBox_;
    QPushButton* okButton_;
    QPushButton* noButton_;
    QTimer* pauseTimer_;
};

} // namespace orv::ui
