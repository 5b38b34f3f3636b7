#pragma once
// The settings of the live web page: the page and its upload switched on, the FTP
// server and log-in, the picture's size in the page and the browser's refresh period,
// with buttons that write the page or upload it at once. The map window does the work
// and reports it in the two status labels.

#include "ui/dialogs/SecondaryWindow.h"

#include "web/map_page.h"

#include <QTime>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace orv::ui {

class WebPageDialog : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 11;

    // What the upload status line shows.
    enum class UploadStatus { None, Disabled, Running, Success, Failure };

    // The window edits settings in place; they must outlive it.
    WebPageDialog(web::WebExportSettings& settings, QWidget* parent = nullptr);

    // The page status line: the page was written at this local time.
    void showPageWritten(QTime localTime);
    void showUploadStatus(UploadStatus status);
    UploadStatus uploadStatus() const { return uploadStatus_; }

    void applyPageSwitch();
    void applyUploadSwitch();

signals:
    void testHtmlRequested();
    void testUploadRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi() override;
    void fillFields();
    void showLabels();

    web::WebExportSettings& settings_;
    // The label states, shown again in the current language on a language change.
    enum class PageStatus { None, Disabled, Written };
    PageStatus pageStatus_ = PageStatus::None;
    QTime pageWrittenAt_;
    UploadStatus uploadStatus_ = UploadStatus::None;

    QCheckBox* pageBox_ = nullptr;
    QCheckBox* uploadBox_ = nullptr;
    QLabel* hostLabel_ = nullptr;
    QLabel* hostFolderLabel_ = nullptr;
    QLabel* userLabel_ = nullptr;
    QLabel* passwordLabel_ = nullptr;
    QLineEdit* hostField_ = nullptr;
    QLineEdit* hostFolderField_ = nullptr;
    QLineEdit* userField_ = nullptr;
    QLineEdit* passwordField_ = nullptr;
    QLabel* browserRefreshLabel_ = nullptr;
    QSpinBox* browserRefreshSeconds_ = nullptr;
    QGroupBox* pictureSizeBox_ = nullptr;
    std::array<QRadioButton*, 5> sizeButtons_{};
    QPushButton* testPageButton_ = nullptr;
    QPushButton* testUploadButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QLabel* pageStatusLabel_ = nullptr;
    QLabel* uploadStatusLabel_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
};

} // namespace orv::ui
