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

    // What LabelUpload shows.
    enum class UploadStatus { None, Disabled, Running, Success, Failure };

    // The window edits settings in place; they must outlive it.
    WebPageDialog(web::WebExportSettings& settings, QWidget* parent = nullptr);

    // LabelHTML: the page was written at this local time.
    void showPageWritten(QTime localTime);
    void showUploadStatus(UploadStatus status);
    UploadStatus uploadStatus() const { return uploadStatus_; }

    void CheckBoxEnableHTMLClick();
    void CheckBoxEnableUploadFTPClick();

signals:
    void testHtmlRequested();
    void testUploadRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi() override;
    void FormShow();
    void showLabels();

    web::WebExportSettings& settings_;
    // The label states, shown again in the current language on a language change.
    enum class PageStatus { None, Disabled, Written };
    PageStatus pageStatus_ = PageStatus::None;
    QTime pageWrittenAt_;
    UploadStatus uploadStatus_ = UploadStatus::None;

    QCheckBox* CheckBoxEnableHTML = nullptr;
    QCheckBox* CheckBoxEnableUploadFTP = nullptr;
    QLabel* LabelHost = nullptr;
    QLabel* LabelHostDir = nullptr;
    QLabel* LabelUser = nullptr;
    QLabel* LabelPass = nullptr;
    QLineEdit* EditHost = nullptr;
    QLineEdit* EditHostDir = nullptr;
    QLineEdit* Edituser = nullptr;
    QLineEdit* EditPass = nullptr;
    QLabel* LabelRefreshBrowser = nullptr;
    QSpinBox* SpinEditRefreshBrowser = nullptr;
    QGroupBox* GroupBoxJPG = nullptr;
    std::array<QRadioButton*, 5> RadioButtonSize{};
    QPushButton* ButtonTestHTML = nullptr;
    QPushButton* ButtonTestUpload = nullptr;
    QPushButton* BitBtnOK = nullptr;
    QLabel* LabelHTML = nullptr;
    QLabel* LabelUpload = nullptr;
    QLabel* LabelNotice = nullptr;
};

} // namespace orv::ui
