#include "ui/web/WebLink.h"

#include "data/element_age.h"
#include "ui/common/TextBridge.h"
#include "ui/web/AboutDialog.h"
#include "ui/web/DownloadNotice.h"
#include "ui/web/ElementAgeAlarm.h"

#include <QAction>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace orv::ui {

namespace {

DateTime localDateTime(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    return DateTime::fromCivil(date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
                               clock.second() + clock.msec() / 1000.0L);
}

// The host of a download address, to name the source on a button; empty when none is set.
QString sourceHost(const std::string& url) {
    if (url.empty() || url == "http://") return {};
    return QUrl(latin1Text(url)).host();
}

} // namespace

WebLink::WebLink(WebLinkHost host, QWidget* mainWindow)
    : QObject(mainWindow), host_(std::move(host)), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("WebLink"));
    web_ = new ElementDownloadWindow(host_.web, mainWindow);
    alarm_ = new ElementAgeAlarm(mainWindow);
    notice_ = new DownloadNotice(mainWindow);
    about_ = new AboutDialog(host_.web.configuration, host_.menuInfoVersion, mainWindow);
    rename_ = new RenameWindow(host_.rename, mainWindow);
    connect(alarm_, &ElementAgeAlarm::answered, this, &WebLink::ageAlarmAnswered);
    connect(alarm_, &ElementAgeAlarm::automaticDownloadDue, this, [this] {
        web_->setAutoMode(true);
        web_->clearStatus();
    });
    connect(web_, &ElementDownloadWindow::windowClosed, this, &WebLink::afterAutomaticDownload);
    mainWindow->installEventFilter(this);
}

void WebLink::elementFileRead(const QString& path, const std::optional<data::ElementAge>& age) {
    const QFileInfo file(path);
    if (!file.exists()) return;
    lastFileName_ = file.fileName();
    lastAge_ = age;
    const data::Configuration& config = host_.web.configuration();
    if (!data::ageCheckWanted(config)) return;
    const long double days =
        age ? age->days : host_.clock->now().days - localDateTime(file.lastModified()).days;
    if (!data::elementsTooOld(days, config.delayTle)) {
        if (mainWindow_->isVisible()) alarm_->hide();
        return;
    }
    if (!mainWindow_->isVisible()) {
        alarmPending_ = true;
        return;
    }
    initPanelWasShown_ = host_.initialisationShown();
    showAgeAlarm();
}

void WebLink::showAgeAlarm() {
    const data::Configuration& config = host_.web.configuration();
    const std::string& source = config.groups[static_cast<std::size_t>(host_.web.activeGroup() - 1)].url;
    alarm_->showAlarm(lastFileName_, config.delayTle, config.autoDownload,
                      lastAge_ ? latin1Text(lastAge_->satellite) : QString(),
                      lastAge_ ? data::wholeDaysOld(lastAge_->days) : -1, sourceHost(source));
}

void WebLink::ageAlarmAnswered(bool download, bool dontWarn) {
    downloadRequested_ = download;
    if (dontWarn) host_.web.configuration().alarmTle = false;
    if (!download) return;
    host_.showSettings();
    if (downloadRequested_) openDownloadWindow();
}

void WebLink::openDownloadWindow() {
    const bool press = downloadRequested_;
    downloadRequested_ = false;
    web_->openForActiveGroup(press);
}

void WebLink::updateElements() {
    downloadRequested_ = false;
    web_->openForActiveGroup(true);
}

void WebLink::openAboutBox() {
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void WebLink::openRenameWindow() {
    rename_->show();
    rename_->raise();
    rename_->activateWindow();
}

void WebLink::closeRenameWindow() {
    rename_->close();
}

void WebLink::checkReleaseAtStart() {
    if (host_.menuInfoVersion->isChecked()) about_->checkAtStart();
}

void WebLink::afterAutomaticDownload() {
    if (!web_->autoMode() || web_->status() != ElementDownloadWindow::Status::Completed) return;
    web_->setAutoMode(false);
    notice_->showNotice(lastFileName_);
    if (!initPanelWasShown_) host_.explore();
}

bool WebLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainWindow_) {
        switch (event->type()) {
        case QEvent::Paint:
        case QEvent::Show:
            // An alarm that came while the main window was hidden shows once it is drawn.
            if (alarmPending_) {
                alarmPending_ = false;
                QTimer::singleShot(0, this, [this] {
                    initPanelWasShown_ = host_.initialisationShown();
                    showAgeAlarm();
                });
            }
            break;
        case QEvent::WindowActivate:
            QTimer::singleShot(0, this, &WebLink::afterAutomaticDownload);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv::ui
