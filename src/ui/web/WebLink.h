#pragma once
// The main window's side of fresh elements: the download window opened from the
// initialisation panel, the age check of every element file read, the age alarm with
// its automatic download, and the notice and restart of the live display afterwards.

#include "engine/clock.h"
#include "ui/web/TFormWEB.h"

#include <QObject>
#include <QString>

#include <functional>

namespace orv::ui {

class TFormAlarmTLE;
class TFormTLEinfo;

struct WebLinkHost {
    WebHost web;
    Clock* clock = nullptr;
    std::function<bool()> initialisationShown;
    // The main window's "&Settings" command, and its EXPLORE command.
    std::function<void()> showSettings;
    std::function<void()> explore;
};

class WebLink : public QObject {
    Q_OBJECT
public:
    // Watches mainWindow for its painting and activation.
    WebLink(WebLinkHost host, QWidget* mainWindow);

    // The age check of the element file just read.
    void elementFileRead(const QString& path);
    // The download button of the initialisation panel.
    void openDownloadWindow();

    TFormWEB* downloadWindow() const { return web_; }
    TFormAlarmTLE* ageAlarmWindow() const { return alarm_; }
    TFormTLEinfo* noticeWindow() const { return notice_; }
    bool alarmPending() const { return alarmPending_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAgeAlarm();
    void ageAlarmAnswered(bool download, bool dontWarn);
    void afterAutomaticDownload();

    WebLinkHost host_;
    QWidget* mainWindow_;
    TFormWEB* web_;
    TFormAlarmTLE* alarm_;
    TFormTLEinfo* notice_;
    QString lastFileName_; // the name part of the last element file read
    bool downloadRequested_ = false;
    bool initPanelWasShown_ = false;
    bool alarmPending_ = false;
};

} // namespace orv::ui
