/*
 * Edits the live web page's export settings through a reference to them, so each field writes its
 * value straight into the settings as it changes, and OK only closes the window. Every time the
 * window is shown, fillFields copies the settings back into the fields and buttons. Two status
 * values, one for the page and one for the upload, are turned into the status lines by showLabels.
 * The owning map window sets these values through showPageWritten and showUploadStatus. The two
 * test buttons only emit signals, leaving the writing and the upload to whoever is connected to
 * them.
 */
#include "WebPageDialog.h"
#include "ui/common/KeyRange.h"
#include "ui/map/WebPageDialogNames.h"

#include "ui/common/NamedControls.h"
#include "ui/common/TextBridge.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orv::ui {

// The settings are held by reference, so they must outlive the dialog. There is no cancel: every
// edit is already stored.
WebPageDialog::WebPageDialog(web::WebExportSettings& settings, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), settings_(settings) {
    setObjectName(QString::fromLatin1(webPageDialogNames::window));
    auto* layout = new QVBoxLayout(this);

    pageBox_ = new QCheckBox(this);
    pageBox_->setObjectName(QString::fromLatin1(webPageDialogNames::pageBox));
    uploadBox_ = new QCheckBox(this);
    uploadBox_->setObjectName(QString::fromLatin1(webPageDialogNames::uploadBox));
    layout->addWidget(pageBox_);
    layout->addWidget(uploadBox_);

    auto* server = new QGridLayout;
    hostLabel_ = makeLabel(this, webPageDialogNames::hostLabel);
    hostFolderLabel_ = makeLabel(this, webPageDialogNames::hostFolderLabel);
    userLabel_ = makeLabel(this, webPageDialogNames::userLabel);
    passwordLabel_ = makeLabel(this, webPageDialogNames::passwordLabel);
    hostField_ = makeEdit(this, webPageDialogNames::hostField);
    hostFolderField_ = makeEdit(this, webPageDialogNames::hostFolderField);
    userField_ = makeEdit(this, webPageDialogNames::userField);
    passwordField_ = makeEdit(this, webPageDialogNames::passwordField);
    passwordField_->setEchoMode(QLineEdit::Password);
    const std::array<std::pair<QLabel*, QLineEdit*>, 4> rows{{{hostLabel_, hostField_},
                                                              {hostFolderLabel_, hostFolderField_},
                                                              {userLabel_, userField_},
                                                              {passwordLabel_, passwordField_}}};
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        server->addWidget(rows[static_cast<std::size_t>(row)].first, row, 0);
        server->addWidget(rows[static_cast<std::size_t>(row)].second, row, 1);
        // Buddies let each label's shortcut move focus to its field.
        rows[static_cast<std::size_t>(row)].first->setBuddy(rows[static_cast<std::size_t>(row)].second);
    }
    layout->addLayout(server);

    auto* refresh = new QHBoxLayout;
    browserRefreshLabel_ = makeLabel(this, webPageDialogNames::browserRefreshLabel);
    browserRefreshSeconds_ = new QSpinBox(this);
    browserRefreshSeconds_->setObjectName(QString::fromLatin1(webPageDialogNames::browserRefreshSeconds));
    // The spin box's range comes from the "BROWSER_PERIOD" key, and it moves in steps of 10
    // seconds.
    setKeyRange(browserRefreshSeconds_, "BROWSER_PERIOD");
    browserRefreshSeconds_->setSingleStep(10);
    browserRefreshLabel_->setBuddy(browserRefreshSeconds_);
    refresh->addWidget(browserRefreshLabel_);
    refresh->addWidget(browserRefreshSeconds_);
    refresh->addStretch();
    layout->addLayout(refresh);

    pictureSizeBox_ = new QGroupBox(this);
    pictureSizeBox_->setObjectName(QString::fromLatin1(webPageDialogNames::pictureSizeBox));
    auto* sizes = new QVBoxLayout(pictureSizeBox_);
    auto* sizeGroup = new QButtonGroup(this);
    for (std::size_t k = 0; k < sizeButtons_.size(); ++k) {
        auto* choice = new QRadioButton(pictureSizeBox_);
        choice->setObjectName(QString::fromLatin1(webPageDialogNames::sizeButtons[k]));
        // Button ids run from 1 to 5 and are stored directly as imageSize: id 1 is Original, and
        // ids 2 to 5 are the fixed sizes.
        sizeGroup->addButton(choice, static_cast<int>(k) + 1);
        sizes->addWidget(choice);
        sizeButtons_[k] = choice;
    }
    layout->addWidget(pictureSizeBox_);

    auto* buttons = new QHBoxLayout;
    testPageButton_ = new QPushButton(this);
    testPageButton_->setObjectName(QString::fromLatin1(webPageDialogNames::testPageButton));
    testUploadButton_ = new QPushButton(this);
    testUploadButton_->setObjectName(QString::fromLatin1(webPageDialogNames::testUploadButton));
    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QString::fromLatin1(webPageDialogNames::okButton));
    okButton_->setDefault(true);
    for (QPushButton* button : {testPageButton_, testUploadButton_, okButton_})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    pageStatusLabel_ = makeLabel(this, webPageDialogNames::pageStatusLabel);
    uploadStatusLabel_ = makeLabel(this, webPageDialogNames::uploadStatusLabel);
    noticeLabel_ = makeLabel(this, webPageDialogNames::noticeLabel);
    noticeLabel_->setWordWrap(true);
    layout->addWidget(pageStatusLabel_);
    layout->addWidget(uploadStatusLabel_);
    layout->addWidget(noticeLabel_);

    connect(pageBox_, &QCheckBox::clicked, this, &WebPageDialog::applyPageSwitch);
    connect(uploadBox_, &QCheckBox::clicked, this, &WebPageDialog::applyUploadSwitch);
    // The host, folder and user are stored as Latin-1 bytes and the password as UTF-8. fillFields
    // converts them back the same way.
    connect(hostField_, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.host = latin1Bytes(t); });
    connect(hostFolderField_, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.hostDir = latin1Bytes(t); });
    connect(userField_, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.user = latin1Bytes(t); });
    connect(passwordField_, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.password = utf8Bytes(t); });
    connect(browserRefreshSeconds_, &QSpinBox::valueChanged, this,
            [this](int seconds) { settings_.browserRefreshSeconds = seconds; });
    // idClicked fires only on a user's click, so setChecked in fillFields does not write to the
    // settings.
    connect(sizeGroup, &QButtonGroup::idClicked, this, [this](int size) { settings_.imageSize = size; });
    connect(testPageButton_, &QPushButton::clicked, this, &WebPageDialog::testHtmlRequested);
    connect(testUploadButton_, &QPushButton::clicked, this, &WebPageDialog::testUploadRequested);
    connect(okButton_, &QPushButton::clicked, this, &WebPageDialog::close);
    retranslateUi();
}

void WebPageDialog::showEvent(QShowEvent* event) {
    // The fields are refilled before the base class shows the window, so they match the settings
    // each time it opens.
    fillFields();
    SecondaryWindow::showEvent(event);
}

void WebPageDialog::fillFields() {
    retranslateUi();
    hostField_->setText(latin1Text(settings_.host));
    hostFolderField_->setText(latin1Text(settings_.hostDir));
    userField_->setText(latin1Text(settings_.user));
    passwordField_->setText(utf8Text(settings_.password));
    // An imageSize outside 1 to 5 shows Original: 7 checks button 1, and the stored value stays 7
    // until the user clicks a size.
    const int size = settings_.imageSize >= 1 && settings_.imageSize <= 5 ? settings_.imageSize : 1;
    sizeButtons_[static_cast<std::size_t>(size - 1)]->setChecked(true);
    browserRefreshSeconds_->setValue(settings_.browserRefreshSeconds);
    // The upload choice is restored only when the page is enabled. With the page disabled,
    // applyPageSwitch clears uploadEnabled and unchecks and disables the upload box.
    const bool upload = settings_.uploadEnabled;
    pageBox_->setChecked(settings_.htmlEnabled);
    applyPageSwitch();
    if (settings_.htmlEnabled) {
        uploadBox_->setChecked(upload);
        applyUploadSwitch();
    }
}

// Turning the page off also turns the upload off and locks its box. Turning it on only unlocks the
// box, leaving the upload choice as it was.
void WebPageDialog::applyPageSwitch() {
    settings_.htmlEnabled = pageBox_->isChecked();
    if (settings_.htmlEnabled) {
        uploadBox_->setEnabled(true);
        pageStatus_ = PageStatus::None;
    } else {
        settings_.uploadEnabled = false;
        uploadBox_->setChecked(false);
        uploadBox_->setEnabled(false);
        pageStatus_ = PageStatus::Disabled;
        uploadStatus_ = UploadStatus::Disabled;
    }
    showLabels();
}

void WebPageDialog::applyUploadSwitch() {
    settings_.uploadEnabled = uploadBox_->isChecked();
    // With the upload off, its status line says so; with the upload on, the line is cleared until
    // a result arrives.
    uploadStatus_ = settings_.uploadEnabled ? UploadStatus::None : UploadStatus::Disabled;
    showLabels();
}

void WebPageDialog::showPageWritten(QTime localTime) {
    pageStatus_ = PageStatus::Written;
    pageWrittenAt_ = localTime;
    showLabels();
}

void WebPageDialog::showUploadStatus(UploadStatus status) {
    uploadStatus_ = status;
    showLabels();
}

// Each status value maps to one text, and None empties its line.
void WebPageDialog::showLabels() {
    switch (pageStatus_) {
    case PageStatus::None:
        pageStatusLabel_->clear();
        break;
    case PageStatus::Disabled:
        pageStatusLabel_->setText(tr("HTML disabled"));
        break;
    case PageStatus::Written:
        // Example: a page written at 14:05:09 shows "Update:" followed by 14:05:09.
        pageStatusLabel_->setText(tr("Update:") + pageWrittenAt_.toString(QStringLiteral("HH:mm:ss")));
        break;
    }
    switch (uploadStatus_) {
    case UploadStatus::None:
        uploadStatusLabel_->clear();
        break;
    case UploadStatus::Disabled:
        uploadStatusLabel_->setText(tr("Upload disabled"));
        break;
    case UploadStatus::Running:
        uploadStatusLabel_->setText(tr("Upload process"));
        break;
    case UploadStatus::Success:
        uploadStatusLabel_->setText(tr("Upload success"));
        break;
    case UploadStatus::Failure:
        uploadStatusLabel_->setText(tr("Upload failure"));
        break;
    }
}

void WebPageDialog::retranslateUi() {
    setWindowTitle(tr("ORVANTIS HTML"));
    pageBox_->setText(tr("Check to enable the HTML creation each minute"));
    uploadBox_->setText(tr("Check to upload on ftp server each minute"));
    hostLabel_->setText(tr("host: ftp."));
    hostFolderLabel_->setText(tr("host dir:"));
    userLabel_->setText(tr("user:"));
    passwordLabel_->setText(tr("pw:"));
    browserRefreshLabel_->setText(tr("Refresh period of the browser (sec)"));
    pictureSizeBox_->setTitle(tr("JPG"));
    sizeButtons_[0]->setText(tr("Original"));
    // The pixel sizes are not translated. pairs[k - 1] labels button k, because button 0 is
    // Original.
    const char* pairs[] = {"1200 x 600 px", "900 x 450 px", "600 x 300 px", "300 x 150 px"};
    for (std::size_t k = 1; k < sizeButtons_.size(); ++k)
        sizeButtons_[k]->setText(QString::fromLatin1(pairs[k - 1]));
    testPageButton_->setText(tr("TEST HTML"));
    testUploadButton_->setText(tr("TEST Upload"));
    okButton_->setText(tr("OK"));
    noticeLabel_->setText(
        tr("The HTML page and relevant image are saved in the \"html\" directory of Orvantis. "
           "If upload on ftp server is enabled, give authorization to the firewall."));
    // Redraws the status lines, so they too appear in the new language.
    showLabels();
}

} // namespace orv::ui
