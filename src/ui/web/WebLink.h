#pragma once
// The main window's side of fresh elements and of the small services around them: the
// download window opened from the initialisation panel, the age check of every element
// file read, the age alarm with its automatic download, the notice and restart of the
// live display afterwards, the about box with the release check, and the rename window.

#include "data/element_age.h"
#include "engine/clock.h"
#include "ui/dialogs/RenameWindow.h"
#include "ui/web/ElementDownloadWindow.h"

#include <QObject>

class QAction;
#include <QString>

#include <functional>
#include <optional>

namespace orv::ui {

class ElementAgeAlarm;
class AboutDialog;
class DownloadNotice;

struct WebLinkHost {
    WebHost web;
    Clock* clock = nullptr;
    std::function<bool()> initialisationShown;
    // The main window's "&Settings" command, and its EXPLORE command.
    std::function<void()> showSettings;
    std::function<void()> explore;
    // The main window's check-at-start menu item, kept equal to the about box's box.
    QAction* menuInfoVersion = nullptr;
    RenameHost rename;
};

class WebLink : public QObject {
    Q_OBJECT
public:
    // Watches mainWindow for its painting and activation.
    WebLink(WebLinkHost host, QWidget* mainWindow);

    // The age check of the element file just read: the age of its elements, or, when no
    // set of it could be read, the age of the file itself.
    void elementFileRead(const QString& path, const std::optional<data::ElementAge>& age);
    // The download button of the initialisation panel.
    void openDownloadWindow();
    // "Update elements": the download window, its Download pressed at once.
    void updateElements();
    void openAboutBox();
    void openRenameWindow();
    // The passes were computed with the names as they are: a renaming is over.
    void closeRenameWindow();
    // The release check at start, when it is asked for.
    void checkReleaseAtStart();

    ElementDownloadWindow* downloadWindow() const { return web_; }
    ElementAgeAlarm* ageAlarmWindow() const { return alarm_; }
    DownloadNotice* noticeWindow() const { return notice_; }
    AboutDialog* aboutBox() const { return about_; }
    RenameWindow* renameWindow() const { return rename_; }
    bool alarmPending() const { return alarmPending_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showAgeAlarm();
    void ageAlarmAnswered(bool download, bool dontWarn);
    void afterAutomaticDownload();

    WebLinkHost host_;
    QWidget* mainWindow_;
    ElementDownloadWindow* web_;
    ElementAgeAlarm* alarm_;
    DownloadNotice* notice_;
    AboutDialog* about_;
    RenameWindow* rename_;
    QString lastFileName_;                    // the name part of the last element file read
    std::optional<data::ElementAge> lastAge_; // the age of its elements, when they could be read
    bool downloadRequested_ = false;
    bool initPanelWasShown_ = false;
    bool alarmPending_ = false;
};

} // namespace orv::ui
