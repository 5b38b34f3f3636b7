#include "WebPageDialog.h"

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

WebPageDialog::WebPageDialog(web::WebExportSettings& settings, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), settings_(settings) {
    setObjectName(QStringLiteral("FormHTML"));
    auto* layout = new QVBoxLayout(this);

    CheckBoxEnableHTML = new QCheckBox(this);
    CheckBoxEnableHTML->setObjectName(QStringLiteral("CheckBoxEnableHTML"));
    CheckBoxEnableUploadFTP = new QCheckBox(this);
    CheckBoxEnableUploadFTP->setObjectName(QStringLiteral("CheckBoxEnableUploadFTP"));
    layout->addWidget(CheckBoxEnableHTML);
    layout->addWidget(CheckBoxEnableUploadFTP);

    auto* server = new QGridLayout;
    LabelHost = makeLabel(this, "LabelHost");
    LabelHostDir = makeLabel(this, "LabelHostDir");
    LabelUser = makeLabel(this, "LabelUser");
    LabelPass = makeLabel(this, "LabelPass");
    EditHost = makeEdit(this, "EditHost");
    EditHostDir = makeEdit(this, "EditHostDir");
    Edituser = makeEdit(this, "Edituser");
    EditPass = makeEdit(this, "EditPass");
    EditPass->setEchoMode(QLineEdit::Password);
    const std::array<std::pair<QLabel*, QLineEdit*>, 4> rows{
        {{LabelHost, EditHost}, {LabelHostDir, EditHostDir}, {LabelUser, Edituser}, {LabelPass, EditPass}}};
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        server->addWidget(rows[static_cast<std::size_t>(row)].first, row, 0);
        server->addWidget(rows[static_cast<std::size_t>(row)].second, row, 1);
        rows[static_cast<std::size_t>(row)].first->setBuddy(rows[static_cast<std::size_t>(row)].second);
    }
    layout->addLayout(server);

    auto* refresh = new QHBoxLayout;
    LabelRefreshBrowser = makeLabel(this, "LabelRefreshBrowser");
    SpinEditRefreshBrowser = new QSpinBox(this);
    SpinEditRefreshBrowser->setObjectName(QStringLiteral("SpinEditRefreshBrowser"));
    SpinEditRefreshBrowser->setRange(web::minBrowserRefreshSeconds, web::maxBrowserRefreshSeconds);
    SpinEditRefreshBrowser->setSingleStep(10);
    LabelRefreshBrowser->setBuddy(SpinEditRefreshBrowser);
    refresh->addWidget(LabelRefreshBrowser);
    refresh->addWidget(SpinEditRefreshBrowser);
    refresh->addStretch();
    layout->addLayout(refresh);

    GroupBoxJPG = new QGroupBox(this);
    GroupBoxJPG->setObjectName(QStringLiteral("GroupBoxJPG"));
    auto* sizes = new QVBoxLayout(GroupBoxJPG);
    auto* sizeGroup = new QButtonGroup(this);
    for (std::size_t k = 0; k < RadioButtonSize.size(); ++k) {
        auto* choice = new QRadioButton(GroupBoxJPG);
        choice->setObjectName(QStringLiteral("RadioButtonSize%1").arg(k + 1));
        sizeGroup->addButton(choice, static_cast<int>(k) + 1);
        sizes->addWidget(choice);
        RadioButtonSize[k] = choice;
    }
    layout->addWidget(GroupBoxJPG);

    auto* buttons = new QHBoxLayout;
    ButtonTestHTML = new QPushButton(this);
    ButtonTestHTML->setObjectName(QStringLiteral("ButtonTestHTML"));
    ButtonTestUpload = new QPushButton(this);
    ButtonTestUpload->setObjectName(QStringLiteral("ButtonTestUpload"));
    BitBtnOK = new QPushButton(this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setDefault(true);
    for (QPushButton* button : {ButtonTestHTML, ButtonTestUpload, BitBtnOK})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    LabelHTML = makeLabel(this, "LabelHTML");
    LabelUpload = makeLabel(this, "LabelUpload");
    LabelNotice = makeLabel(this, "LabelNotice");
    LabelNotice->setWordWrap(true);
    layout->addWidget(LabelHTML);
    layout->addWidget(LabelUpload);
    layout->addWidget(LabelNotice);

    connect(CheckBoxEnableHTML, &QCheckBox::clicked, this, &WebPageDialog::CheckBoxEnableHTMLClick);
    connect(CheckBoxEnableUploadFTP, &QCheckBox::clicked, this, &WebPageDialog::CheckBoxEnableUploadFTPClick);
    connect(EditHost, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.host = latin1Bytes(t); });
    connect(EditHostDir, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.hostDir = latin1Bytes(t); });
    connect(Edituser, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.user = latin1Bytes(t); });
    connect(EditPass, &QLineEdit::textChanged, this,
            [this](const QString& t) { settings_.password = utf8Bytes(t); });
    connect(SpinEditRefreshBrowser, &QSpinBox::valueChanged, this,
            [this](int seconds) { settings_.browserRefreshSeconds = seconds; });
    connect(sizeGroup, &QButtonGroup::idClicked, this, [this](int size) { settings_.imageSize = size; });
    connect(ButtonTestHTML, &QPushButton::clicked, this, &WebPageDialog::testHtmlRequested);
    connect(ButtonTestUpload, &QPushButton::clicked, this, &WebPageDialog::testUploadRequested);
    connect(BitBtnOK, &QPushButton::clicked, this, &WebPageDialog::close);
    retranslateUi();
}

void WebPageDialog::showEvent(QShowEvent* event) {
    FormShow();
    SecondaryWindow::showEvent(event);
}

void WebPageDialog::FormShow() {
    retranslateUi();
    EditHost->setText(latin1Text(settings_.host));
    EditHostDir->setText(latin1Text(settings_.hostDir));
    Edituser->setText(latin1Text(settings_.user));
    EditPass->setText(utf8Text(settings_.password));
    const int size = settings_.imageSize >= 1 && settings_.imageSize <= 5 ? settings_.imageSize : 1;
    RadioButtonSize[static_cast<std::size_t>(size - 1)]->setChecked(true);
    SpinEditRefreshBrowser->setValue(settings_.browserRefreshSeconds);
    const bool upload = settings_.uploadEnabled;
    CheckBoxEnableHTML->setChecked(settings_.htmlEnabled);
    CheckBoxEnableHTMLClick();
    if (settings_.htmlEnabled) {
        CheckBoxEnableUploadFTP->setChecked(upload);
        CheckBoxEnableUploadFTPClick();
    }
}

void WebPageDialog::CheckBoxEnableHTMLClick() {
    settings_.htmlEnabled = CheckBoxEnableHTML->isChecked();
    if (settings_.htmlEnabled) {
        CheckBoxEnableUploadFTP->setEnabled(true);
        pageStatus_ = PageStatus::None;
    } else {
        settings_.uploadEnabled = false;
        CheckBoxEnableUploadFTP->setChecked(false);
        CheckBoxEnableUploadFTP->setEnabled(false);
        pageStatus_ = PageStatus::Disabled;
        uploadStatus_ = UploadStatus::Disabled;
    }
    showLabels();
}

void WebPageDialog::CheckBoxEnableUploadFTPClick() {
    settings_.uploadEnabled = CheckBoxEnableUploadFTP->isChecked();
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

void WebPageDialog::showLabels() {
    switch (pageStatus_) {
    case PageStatus::None:
        LabelHTML->clear();
        break;
    case PageStatus::Disabled:
        LabelHTML->setText(tr("HTML disabled"));
        break;
    case PageStatus::Written:
        LabelHTML->setText(tr("Update:") + pageWrittenAt_.toString(QStringLiteral("HH:mm:ss")));
        break;
    }
    switch (uploadStatus_) {
    case UploadStatus::None:
        LabelUpload->clear();
        break;
    case UploadStatus::Disabled:
        LabelUpload->setText(tr("Upload disabled"));
        break;
    case UploadStatus::Running:
        LabelUpload->setText(tr("Upload process"));
        break;
    case UploadStatus::Success:
        LabelUpload->setText(tr("Upload success"));
        break;
    case UploadStatus::Failure:
        LabelUpload->setText(tr("Upload failure"));
        break;
    }
}

void WebPageDialog::retranslateUi() {
    setWindowTitle(tr("ORVANTIS HTML"));
    CheckBoxEnableHTML->setText(tr("Check to enable the HTML creation each minute"));
    CheckBoxEnableUploadFTP->setText(tr("Check to upload on ftp server each minute"));
    LabelHost->setText(tr("host: ftp."));
    LabelHostDir->setText(tr("host dir:"));
    LabelUser->setText(tr("user:"));
    LabelPass->setText(tr("pw:"));
    LabelRefreshBrowser->setText(tr("Refresh period of the browser (sec)"));
    GroupBoxJPG->setTitle(tr("JPG"));
    RadioButtonSize[0]->setText(tr("Original"));
    const char* pairs[] = {"1200 x 600 px", "900 x 450 px", "600 x 300 px", "300 x 150 px"};
    for (std::size_t k = 1; k < RadioButtonSize.size(); ++k)
        RadioButtonSize[k]->setText(QString::fromLatin1(pairs[k - 1]));
    ButtonTestHTML->setText(tr("TEST HTML"));
    ButtonTestUpload->setText(tr("TEST Upload"));
    BitBtnOK->setText(tr("OK"));
    LabelNotice->setText(
        tr("The HTML page and relevant image are saved in the \"html\" directory of Orvantis. "
           "If upload on ftp server is enabled, give authorization to the firewall."));
    showLabels();
}

} // namespace orv::ui
