#pragma once
// The download window: fetches a group's element file from the web on a worker thread
// (site login, HTML answers tried again, gzip unpacked, the previous file kept until
// the new one is good), with a progress bar and a Cancel; it also holds the age-alarm
// settings.

#include "data/configuration.h"
#include "ui/dialogs/SecondaryWindow.h"
#include "web/download_task.h"
#include "web/http_session.h"

#include <QString>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace orv::ui {

class HelpTextWindow;

// What the download window needs from the main window.
struct WebHost {
    // The record holding every group's download source and the age-alarm settings.
    std::function<data::Configuration&()> configuration;
    std::function<int()> activeGroup;           // 1..10
    std::function<QString()> activeElementFile; // the active group's element-file path
    std::function<bool()> checkChecksums;       // the element reader's checksum test
    // A downloaded file replaced path; the main window reads it when it is the active group's.
    std::function<void(const QString& path)> elementFileDownloaded;
    // The yes/no question; true for yes. Empty: no.
    std::function<bool(const QString& question)> confirm;
    // Now, in seconds since 1970 UTC, for the rules of the download addresses.
    std::function<std::int64_t()> nowUnix;
    // The file that keeps each address's state between runs.
    QString sourceLedgerFile;
};

class ElementDownloadWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 12;
    static constexpr int autoCloseMs = 1000;

    // The state the status line shows; the flow tests it.
    enum class Status {
        Empty,
        LoginPage,
        CheckingLogin,
        Downloading,
        NotText,
        Extracting,
        Completed,
        DownloadFailed,
        LoginFailed,
        UrlError,
        ExtractFailed,
        NotModified,
        TooSoon,
        AfterAnError
    };

    explicit ElementDownloadWindow(WebHost host, QWidget* parent = nullptr);
    ~ElementDownloadWindow() override;

    // Shows the window for the active group; presses Download when asked.
    void openForActiveGroup(bool pressDownload);

    void download();
    void continueAfterLogin();
    void disconnectAndClose();
    void closeWindow();
    void cancelDownload();
    void browseForFile();
    // The pause after an automatic download: its timer calls it, then the window closes.
    void closeAfterAutomaticDownload();

    bool autoMode() const { return autoMode_; }
    void setAutoMode(bool on) { autoMode_ = on; }
    Status status() const { return status_; }
    void clearStatus() { setStatus(Status::Empty); }
    bool downloading() const { return task_.running(); }
    QTimer* autoCloseTimer() const { return autoCloseTimer_; }
    // The session keeps the site's cookies for the run; tests shorten its limits.
    web::HttpSession& session() { return session_; }

    // The status texts as the status line shows them, in the current language.
    static QString statusText(Status status);
    // Why the address is held after an error answer (an HTTP status or htmlAnswer).
    static QString errorAnswerText(long status);

signals:
    // The window was closed (however) and its fields went back into the configuration.
    void windowClosed();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setStatus(Status status, const QString& detail = {});
    void startDownload();
    // The rules of the address: false when the download must not run (the status says why).
    bool allowedByTheSource(web::DownloadRequest& request);
    void stageChanged(web::DownloadStage stage);
    void progress(qint64 received, qint64 total);
    void finished(const web::DownloadOutcome& outcome);
    void setDownloading(bool on);
    void storeFields();
    void alarmControlsChanged();
    // The source picker follows the address, and builds CelesTrak's query addresses.
    void showSourceOfAddress();
    void sourcePicked();

    WebHost host_;
    web::HttpSession session_;
    web::DownloadTask task_;
    Status status_ = Status::Empty;
    QString detail_; // why the last download failed, in English
    bool autoMode_ = false;
    web::SourceLedger ledger_;
    web::DownloadRequest running_;  // the request of the download under way
    std::int64_t runningSince_ = 0; // and its start, for the rules of its address
    HelpTextWindow* loginHelp_ = nullptr;
    HelpTextWindow* addressHelp_ = nullptr;

    QLabel* loginAddressLabel_;
    QLineEdit* loginAddressField_;
    QLabel* userNameLabel_;
    QLineEdit* userNameField_;
    QLabel* passwordLabel_;
    QLineEdit* passwordField_;
    QToolButton* loginHelpButton_;
    QLabel* sourceLabel_;
    QComboBox* sourcePicker_;
    QLineEdit* sourceValueField_;
    QLabel* addressLabel_;
    QLineEdit* addressField_;
    QToolButton* addressHelpButton_;
    QLabel* fileLabel_;
    QLineEdit* fileField_;
    QPushButton* browseButton_;
    QLabel* statusLine_;
    QLabel* detailLabel_;
    QProgressBar* progressBar_;
    QCheckBox* ageAlarmBox_;
    QSpinBox* ageLimitDays_;
    QLabel* daysLabel_;
    QCheckBox* automaticDownloadBox_;
    QPushButton* downloadButton_;
    QPushButton* continueButton_;
    QPushButton* cancelButton_;
    QPushButton* disconnectButton_;
    QPushButton* closeButton_;
    QToolButton* helpButton_;
    QLabel* loginNote_;
    QTimer* autoCloseTimer_;
};

} // namespace orv::ui
