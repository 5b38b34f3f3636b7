#include "ui/web/ElementDownloadWindow.h"

#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/web/HelpTextWindow.h"
#include "web/celestrak_query.h"
#include "web/element_download.h"
#include "web/site_login.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace orv::ui {

namespace {

namespace msg = web::messages;

// The library's texts (status line and failure details) live in this translation context.
QString webText(const char* english) {
    return QCoreApplication::translate("ElementDownloadWindow", english);
}

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

bool addressSet(const QString& url) {
    return !url.isEmpty() && url != QStringLiteral("http://");
}

// The entries of the source picker.
constexpr int sourceGroup = 0;
constexpr int sourceNumber = 1;
constexpr int sourceName = 2;
constexpr int sourceAddress = 3;

ElementDownloadWindow::Status statusOf(web::DownloadResult result) {
    switch (result) {
    case web::DownloadResult::Completed:
        return ElementDownloadWindow::Status::Completed;
    case web::DownloadResult::UrlError:
        return ElementDownloadWindow::Status::UrlError;
    case web::DownloadResult::LoginFailed:
        return ElementDownloadWindow::Status::LoginFailed;
    case web::DownloadResult::NotText:
        return ElementDownloadWindow::Status::NotText;
    case web::DownloadResult::ExtractFailed:
        return ElementDownloadWindow::Status::ExtractFailed;
    case web::DownloadResult::NotModified:
        return ElementDownloadWindow::Status::NotModified;
    case web::DownloadResult::TooSoon:
        return ElementDownloadWindow::Status::TooSoon;
    case web::DownloadResult::AfterAnError:
        return ElementDownloadWindow::Status::AfterAnError;
    default:
        return ElementDownloadWindow::Status::DownloadFailed;
    }
}

} // namespace

ElementDownloadWindow::ElementDownloadWindow(WebHost host, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), host_(std::move(host)), task_(session_),
      ledger_(QFile::encodeName(host_.sourceLedgerFile).toStdString()) {
    setObjectName(QStringLiteral("FormWEB"));

    LabelLoginURL = named(new QLabel(this), "LabelLoginURL");
    EditLoginURL = named(new QLineEdit(this), "EditLoginURL");
    SpeedButtonHlpLogin = named(new QToolButton(this), "SpeedButtonHlpLogin");
    SpeedButtonHlpLogin->setText(QStringLiteral("?"));
    LabelUserName = named(new QLabel(this), "LabelUserName");
    EditLoginUsername = named(new QLineEdit(this), "EditLoginUsername");
    Label1 = named(new QLabel(this), "Label1");
    // A password field: the password is never shown on screen.
    EditLoginPassword = named(new QLineEdit(this), "EditLoginPassword");
    EditLoginPassword->setEchoMode(QLineEdit::Password);
    LabelSource = named(new QLabel(this), "LabelSource");
    ComboBoxSource = named(new QComboBox(this), "ComboBoxSource");
    ComboBoxSource->addItems({QString(), QString(), QString(), QString()});
    EditSourceValue = named(new QLineEdit(this), "EditSourceValue");
    LabelFromWEB = named(new QLabel(this), "LabelFromWEB");
    EditURL = named(new QLineEdit(this), "EditURL");
    SpeedButtonHlpDownload = named(new QToolButton(this), "SpeedButtonHlpDownload");
    SpeedButtonHlpDownload->setText(QStringLiteral("?"));
    LabelToFile = named(new QLabel(this), "LabelToFile");
    EditFile = named(new QLineEdit(this), "EditFile");
    ButtonParcourir = named(new QPushButton(this), "ButtonParcourir");
    PanelDownload = named(new QLabel(this), "PanelDownload");
    PanelDownload->setFrameShape(QFrame::Panel);
    PanelDownload->setFrameShadow(QFrame::Sunken);
    PanelDownload->setAlignment(Qt::AlignCenter);
    LabelDetail = named(new QLabel(this), "LabelDetail");
    LabelDetail->setWordWrap(true);
    ProgressBarDownload = named(new QProgressBar(this), "ProgressBarDownload");
    ProgressBarDownload->setRange(0, 1);
    ProgressBarDownload->setValue(0);
    ProgressBarDownload->setTextVisible(true);
    ProgressBarDownload->setFormat(QString());
    CheckBoxDateTLE = named(new QCheckBox(this), "CheckBoxDateTLE");
    SpinEditDateTLE = named(new QSpinBox(this), "SpinEditDateTLE");
    SpinEditDateTLE->setRange(1, 14);
    LabelJoursTLE = named(new QLabel(this), "LabelJoursTLE");
    CheckBoxAutoDownload = named(new QCheckBox(this), "CheckBoxAutoDownload");
    BitBtnOKWEB = named(new QPushButton(this), "BitBtnOKWEB");
    BitBtnOKWEB->setDefault(true);
    BitBtnContinue = named(new QPushButton(this), "BitBtnContinue");
    BitBtnContinue->setEnabled(false);
    BitBtnStop = named(new QPushButton(this), "BitBtnStop");
    BitBtnStop->setEnabled(false);
    BitBtnDisconnect = named(new QPushButton(this), "BitBtnDisconnect");
    BitBtnCancelWEB = named(new QPushButton(this), "BitBtnCancelWEB");
    SpeedButtonhelpFile = named(new QToolButton(this), "SpeedButtonhelpFile");
    SpeedButtonhelpFile->setText(QStringLiteral("?"));
    LabelLoginNote = named(new QLabel(this), "LabelLoginNote");
    LabelLoginNote->setStyleSheet(QStringLiteral("color: red"));
    LabelLoginNote->setWordWrap(true);
    LabelLoginNote->hide();
    TimerAutoClose = new QTimer(this);
    TimerAutoClose->setObjectName(QStringLiteral("TimerAutoClose"));
    TimerAutoClose->setInterval(autoCloseMs);
    TimerAutoClose->setSingleShot(true);

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(LabelLoginURL, row++, 0, 1, 3);
    grid->addWidget(EditLoginURL, row, 0, 1, 2);
    grid->addWidget(SpeedButtonHlpLogin, row++, 2);
    grid->addWidget(LabelUserName, row, 0);
    grid->addWidget(Label1, row++, 1);
    grid->addWidget(EditLoginUsername, row, 0);
    grid->addWidget(EditLoginPassword, row++, 1);
    grid->addWidget(LabelSource, row++, 0, 1, 3);
    grid->addWidget(ComboBoxSource, row, 0);
    grid->addWidget(EditSourceValue, row++, 1, 1, 2);
    grid->addWidget(LabelFromWEB, row++, 0, 1, 3);
    grid->addWidget(EditURL, row, 0, 1, 2);
    grid->addWidget(SpeedButtonHlpDownload, row++, 2);
    grid->addWidget(LabelToFile, row++, 0, 1, 3);
    grid->addWidget(EditFile, row, 0, 1, 2);
    grid->addWidget(ButtonParcourir, row++, 2);
    grid->addWidget(PanelDownload, row++, 0, 1, 3);
    grid->addWidget(ProgressBarDownload, row++, 0, 1, 3);
    grid->addWidget(LabelDetail, row++, 0, 1, 3);
    auto* age = new QHBoxLayout;
    age->addWidget(CheckBoxDateTLE);
    age->addWidget(SpinEditDateTLE);
    age->addWidget(LabelJoursTLE);
    age->addStretch(1);
    grid->addLayout(age, row++, 0, 1, 3);
    grid->addWidget(CheckBoxAutoDownload, row++, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    for (QWidget* button :
         {static_cast<QWidget*>(BitBtnOKWEB), static_cast<QWidget*>(BitBtnContinue),
          static_cast<QWidget*>(BitBtnStop), static_cast<QWidget*>(BitBtnDisconnect),
          static_cast<QWidget*>(BitBtnCancelWEB), static_cast<QWidget*>(SpeedButtonhelpFile)})
        buttons->addWidget(button);
    grid->addLayout(buttons, row++, 0, 1, 3);
    grid->addWidget(LabelLoginNote, row++, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(BitBtnOKWEB, &QPushButton::clicked, this, &ElementDownloadWindow::BitBtnOKWEBClick);
    connect(BitBtnContinue, &QPushButton::clicked, this, &ElementDownloadWindow::BitBtnContinueClick);
    connect(BitBtnStop, &QPushButton::clicked, this, &ElementDownloadWindow::BitBtnStopClick);
    connect(BitBtnDisconnect, &QPushButton::clicked, this, &ElementDownloadWindow::BitBtnDisconnectClick);
    connect(BitBtnCancelWEB, &QPushButton::clicked, this, &ElementDownloadWindow::BitBtnCancelWEBClick);
    connect(ButtonParcourir, &QPushButton::clicked, this, &ElementDownloadWindow::ButtonParcourirClick);
    connect(SpeedButtonhelpFile, &QToolButton::clicked, this, [this] { emit helpRequested(helpTopic); });
    connect(SpeedButtonHlpLogin, &QToolButton::clicked, this, [this] {
        if (!hlpLogin_) hlpLogin_ = new HelpTextWindow(downloadLoginHelp, this);
        hlpLogin_->show();
        hlpLogin_->raise();
    });
    connect(SpeedButtonHlpDownload, &QToolButton::clicked, this, [this] {
        if (!hlpDownload_) hlpDownload_ = new HelpTextWindow(downloadAddressHelp, this);
        hlpDownload_->show();
        hlpDownload_->raise();
    });
    connect(CheckBoxDateTLE, &QCheckBox::toggled, this, &ElementDownloadWindow::alarmControlsChanged);
    connect(SpinEditDateTLE, &QSpinBox::valueChanged, this, &ElementDownloadWindow::alarmControlsChanged);
    connect(CheckBoxAutoDownload, &QCheckBox::toggled, this, &ElementDownloadWindow::alarmControlsChanged);
    connect(TimerAutoClose, &QTimer::timeout, this, &ElementDownloadWindow::TimerAutoCloseTimer);
    connect(ComboBoxSource, &QComboBox::activated, this, &ElementDownloadWindow::sourcePicked);
    connect(EditSourceValue, &QLineEdit::textEdited, this, &ElementDownloadWindow::sourcePicked);
    connect(EditURL, &QLineEdit::textEdited, this, &ElementDownloadWindow::showSourceOfAddress);
    connect(&task_, &web::DownloadTask::stageChanged, this, &ElementDownloadWindow::stageChanged);
    connect(&task_, &web::DownloadTask::progress, this, &ElementDownloadWindow::progress);
    connect(&task_, &web::DownloadTask::finished, this, &ElementDownloadWindow::finished);

    retranslateUi();
}

ElementDownloadWindow::~ElementDownloadWindow() = default;

QString ElementDownloadWindow::statusText(Status status) {
    switch (status) {
    case Status::Empty:
        return {};
    case Status::LoginPage:
        return QString::fromLatin1(msg::loginPage);
    case Status::CheckingLogin:
        return webText(msg::checkingLogin);
    case Status::Downloading:
        return webText(msg::downloading);
    case Status::NotText:
        return webText(msg::notText);
    case Status::Extracting:
        return webText(msg::extracting);
    case Status::Completed:
        return webText(msg::completed);
    case Status::DownloadFailed:
        return webText(msg::downloadFailed);
    case Status::LoginFailed:
        return webText(msg::loginFailed);
    case Status::UrlError:
        return QString::fromLatin1(msg::urlError);
    case Status::ExtractFailed:
        return QString::fromLatin1(msg::extractFailed);
    case Status::NotModified:
        return webText(msg::notModified);
    case Status::TooSoon:
        return webText(msg::tooSoon);
    case Status::AfterAnError:
        return webText(msg::afterAnError);
    }
    return {};
}

void ElementDownloadWindow::retranslateUi() {
    setWindowTitle(tr("3-LINE ELEMENTS DOWNLOADING"));
    LabelLoginURL->setText(tr("Login URL (http or https only) :"));
    LabelUserName->setText(tr("Username"));
    Label1->setText(tr("Password"));
    LabelSource->setText(tr("Source (CelesTrak builds the address) :"));
    ComboBoxSource->setItemText(sourceGroup, tr("CelesTrak group"));
    ComboBoxSource->setItemText(sourceNumber, tr("Catalogue number"));
    ComboBoxSource->setItemText(sourceName, tr("Satellite name"));
    ComboBoxSource->setItemText(sourceAddress, tr("Address below"));
    ComboBoxSource->setToolTip(tr("A CelesTrak group (amateur, weather, cubesat...), one satellite by its "
                                  "catalogue number or its name, or any address typed below"));
    LabelFromWEB->setText(tr("File URL (http or https only) :"));
    LabelToFile->setText(tr("to local file (full path):"));
    ButtonParcourir->setText(tr("Browse"));
    CheckBoxDateTLE->setText(tr("Please, notify me if the TLE file is older than "));
    LabelJoursTLE->setText(tr(" days"));
    CheckBoxAutoDownload->setText(tr("Automatic download if TLE file is too old"));
    BitBtnOKWEB->setText(tr("Download"));
    BitBtnOKWEB->setToolTip(tr("to start login or download if no login required"));
    BitBtnContinue->setText(tr("Continue"));
    BitBtnContinue->setToolTip(tr("to continue download after login success"));
    BitBtnStop->setText(tr("Cancel"));
    BitBtnStop->setToolTip(tr("to stop the download and keep the previous file"));
    BitBtnDisconnect->setText(tr("Disconnect"));
    BitBtnDisconnect->setToolTip(tr("to forget the login of this session and close"));
    BitBtnCancelWEB->setText(tr("Close"));
    LabelLoginNote->setText(
        tr("Pse Login WEB site. If success click CONTINUE. If failure click CLOSE and check data"));
    // The status line follows the language: the flow keeps its state, not its text.
    setStatus(status_, detail_);
}

void ElementDownloadWindow::setStatus(Status status, const QString& detail) {
    status_ = status;
    detail_ = detail;
    PanelDownload->setText(statusText(status));
    LabelDetail->setText(detail.isEmpty() ? QString() : webText(detail.toUtf8().constData()));
}

void ElementDownloadWindow::openForActiveGroup(bool pressDownload) {
    const data::Configuration& config = host_.configuration();
    {
        const QSignalBlocker b1(CheckBoxDateTLE), b2(SpinEditDateTLE), b3(CheckBoxAutoDownload);
        CheckBoxDateTLE->setChecked(config.alarmTle);
        SpinEditDateTLE->setValue(config.delayTle);
        CheckBoxAutoDownload->setChecked(config.autoDownload);
    }
    clearStatus();
    const data::GroupSettings& source = config.groups[static_cast<std::size_t>(host_.activeGroup() - 1)];
    EditURL->setText(latin1Text(source.url));
    EditLoginURL->setText(latin1Text(source.loginUrl));
    EditLoginUsername->setText(latin1Text(source.loginUserName));
    EditLoginPassword->setText(utf8Text(source.loginPassword));
    EditFile->setText(host_.activeElementFile());
    for (QLineEdit* field : {EditURL, EditLoginURL, EditLoginUsername, EditLoginPassword, EditFile})
        field->setCursorPosition(field->text().size());
    showSourceOfAddress();
    ProgressBarDownload->setRange(0, 1);
    ProgressBarDownload->setValue(0);
    ProgressBarDownload->setFormat(QString());
    show();
    raise();
    activateWindow();
    if (pressDownload) BitBtnOKWEBClick();
}

void ElementDownloadWindow::BitBtnOKWEBClick() {
    if (task_.running()) return;
    TimerAutoClose->stop();
    LabelLoginNote->hide();
    BitBtnContinue->setEnabled(false);
    const QString url = EditURL->text().trimmed();
    if (!addressSet(url)) {
        autoMode_ = false;
        setStatus(Status::UrlError);
        return;
    }
    startDownload();
}

void ElementDownloadWindow::startDownload() {
    web::DownloadRequest request;
    request.url = latin1Bytes(EditURL->text().trimmed());
    request.target = QFile::encodeName(EditFile->text().trimmed()).toStdString();
    request.loginUrl = latin1Bytes(EditLoginURL->text().trimmed());
    request.loginUser = latin1Bytes(EditLoginUsername->text());
    request.loginPassword = utf8Bytes(EditLoginPassword->text());
    request.checkChecksums = !host_.checkChecksums || host_.checkChecksums();
    request.mode = autoMode_ ? web::DownloadMode::Automatic : web::DownloadMode::Manual;
    if (!allowedByTheSource(request)) {
        autoMode_ = false;
        return;
    }
    running_ = request;
    runningSince_ = host_.nowUnix ? host_.nowUnix() : 0;
    const bool login = web::loginAddressSet(request.loginUrl) && session_.loggedInUrl != request.loginUrl;
    setStatus(login ? Status::LoginPage : Status::Downloading);
    ProgressBarDownload->setRange(0, 0);
    ProgressBarDownload->setFormat(QString());
    setDownloading(true);
    task_.start(request);
}

bool ElementDownloadWindow::allowedByTheSource(web::DownloadRequest& request) {
    if (host_.sourceLedgerFile.isEmpty() || !host_.nowUnix) return true;
    ledger_.load();
    web::PolicyDecision decision = web::beginRequest(ledger_, request, host_.nowUnix());
    if (decision.permission == web::Permission::AfterAnError) {
        setStatus(Status::AfterAnError, errorAnswerText(decision.errorStatus));
        return false;
    }
    if (decision.permission != web::Permission::TooSoon) return true;
    const bool force =
        request.mode == web::DownloadMode::Manual && host_.confirm &&
        host_.confirm(tr("The elements were downloaded from this address %1 minutes ago. Sources such as "
                         "CelesTrak block addresses that ask more often than every 2 hours, and then "
                         "nobody behind that address gets elements. Download again anyway?")
                          .arg(decision.secondsSinceLastRequest / 60));
    if (!force) {
        setStatus(Status::TooSoon);
        return false;
    }
    request.mode = web::DownloadMode::Forced;
    decision = web::beginRequest(ledger_, request, host_.nowUnix());
    return decision.permission == web::Permission::Allowed;
}

QString ElementDownloadWindow::errorAnswerText(long status) {
    return status == web::htmlAnswer
               ? tr("the last answer was an HTML page instead of elements; press Download to try again")
               : tr("the server answered %1; press Download to try again")
                     .arg(QString::fromStdString(web::httpStatusText(status)));
}

void ElementDownloadWindow::setDownloading(bool on) {
    BitBtnOKWEB->setEnabled(!on);
    BitBtnStop->setEnabled(on);
}

void ElementDownloadWindow::stageChanged(web::DownloadStage stage) {
    switch (stage) {
    case web::DownloadStage::LoginPage:
        setStatus(Status::LoginPage);
        break;
    case web::DownloadStage::LoginSubmit:
        setStatus(Status::CheckingLogin);
        break;
    case web::DownloadStage::Downloading:
        setStatus(Status::Downloading);
        break;
    case web::DownloadStage::NotText:
        setStatus(Status::NotText);
        break;
    case web::DownloadStage::Extracting:
        setStatus(Status::Extracting);
        break;
    }
}

void ElementDownloadWindow::progress(qint64 received, qint64 total) {
    if (total > 0 && total <= std::numeric_limits<int>::max()) {
        ProgressBarDownload->setRange(0, static_cast<int>(total));
        ProgressBarDownload->setValue(static_cast<int>(std::min(received, total)));
    } else {
        ProgressBarDownload->setRange(0, 0);
    }
    ProgressBarDownload->setFormat(tr("%1 bytes received").arg(received));
}

void ElementDownloadWindow::finished(const web::DownloadOutcome& outcome) {
    setDownloading(false);
    if (!host_.sourceLedgerFile.isEmpty()) web::recordOutcome(ledger_, running_, outcome, runningSince_);
    const Status status = statusOf(outcome.result);
    const int range = std::max(ProgressBarDownload->maximum(), 1);
    ProgressBarDownload->setRange(0, range);
    ProgressBarDownload->setValue(status == Status::Completed ? range : 0);
    if (status == Status::NotModified) {
        // The file here is the newest the source has: nothing to read again.
        autoMode_ = false;
        setStatus(status);
        return;
    }
    if (status != Status::Completed) {
        // The previous file is back in place; the next download logs in again.
        autoMode_ = false;
        session_.loggedInUrl.clear();
        setStatus(status, outcome.httpStatus != 0
                              ? tr("the server answered %1")
                                    .arg(QString::fromStdString(web::httpStatusText(outcome.httpStatus)))
                              : QString::fromStdString(outcome.detail));
        if (status == Status::LoginFailed) {
            LabelLoginNote->show();
            BitBtnContinue->setEnabled(true);
        }
        return;
    }
    setStatus(Status::Completed);
    const QString target = QFileInfo(QFile::decodeName(outcome.target.string().c_str())).absoluteFilePath();
    if (host_.elementFileDownloaded) host_.elementFileDownloaded(target);
    if (autoMode_ && status_ == Status::Completed) TimerAutoClose->start();
}

void ElementDownloadWindow::TimerAutoCloseTimer() {
    TimerAutoClose->stop();
    if (autoMode_ && status_ == Status::Completed) BitBtnCancelWEBClick();
}

// The download again after a failed login, the fields corrected or the site ready.
void ElementDownloadWindow::BitBtnContinueClick() {
    if (task_.running()) return;
    LabelLoginNote->hide();
    BitBtnContinue->setEnabled(false);
    startDownload();
}

void ElementDownloadWindow::BitBtnStopClick() {
    task_.cancel();
}

void ElementDownloadWindow::BitBtnDisconnectClick() {
    task_.cancel();
    session_.loggedInUrl.clear();
    session_.clearCookies();
    BitBtnCancelWEBClick();
}

void ElementDownloadWindow::BitBtnCancelWEBClick() {
    LabelLoginNote->hide();
    BitBtnContinue->setEnabled(false);
    close();
}

void ElementDownloadWindow::ButtonParcourirClick() {
    const QString chosen =
        chooseOpenFile(this, QString(), QFileInfo(EditFile->text()).path(),
                       tr("2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)"));
    if (chosen.isEmpty()) return;
    EditFile->setText(chosen);
    EditFile->setCursorPosition(chosen.size());
}

void ElementDownloadWindow::alarmControlsChanged() {
    data::Configuration& config = host_.configuration();
    config.alarmTle = CheckBoxDateTLE->isChecked();
    config.delayTle = SpinEditDateTLE->value();
    config.autoDownload = CheckBoxAutoDownload->isChecked();
}

void ElementDownloadWindow::showSourceOfAddress() {
    const auto source = web::celestrakSource(latin1Bytes(EditURL->text().trimmed()));
    const QSignalBlocker blocker(ComboBoxSource);
    if (!source) {
        ComboBoxSource->setCurrentIndex(sourceAddress);
        EditSourceValue->clear();
        EditSourceValue->setEnabled(false);
        return;
    }
    ComboBoxSource->setCurrentIndex(source->kind == web::CelestrakQuery::Group           ? sourceGroup
                                    : source->kind == web::CelestrakQuery::CatalogNumber ? sourceNumber
                                                                                         : sourceName);
    EditSourceValue->setText(latin1Text(source->value));
    EditSourceValue->setEnabled(true);
}

void ElementDownloadWindow::sourcePicked() {
    const int index = ComboBoxSource->currentIndex();
    EditSourceValue->setEnabled(index != sourceAddress);
    if (index == sourceAddress) return;
    const auto current = web::celestrakSource(latin1Bytes(EditURL->text().trimmed()));
    const std::string format = current ? current->format : web::defaultQueryFormat;
    const web::CelestrakQuery kind = index == sourceGroup    ? web::CelestrakQuery::Group
                                     : index == sourceNumber ? web::CelestrakQuery::CatalogNumber
                                                             : web::CelestrakQuery::Name;
    const std::string address =
        web::celestrakAddress(kind, latin1Bytes(EditSourceValue->text().trimmed()), format);
    if (!address.empty()) EditURL->setText(latin1Text(address));
}

void ElementDownloadWindow::storeFields() {
    data::GroupSettings& source =
        host_.configuration().groups[static_cast<std::size_t>(host_.activeGroup() - 1)];
    source.url = latin1Bytes(EditURL->text().trimmed());
    source.loginUrl = latin1Bytes(EditLoginURL->text().trimmed());
    source.loginUserName = latin1Bytes(EditLoginUsername->text());
    source.loginPassword = utf8Bytes(EditLoginPassword->text());
    alarmControlsChanged();
}

void ElementDownloadWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    SecondaryWindow::showEvent(event);
}

void ElementDownloadWindow::hideEvent(QHideEvent* event) {
    SecondaryWindow::hideEvent(event);
    if (event->spontaneous()) return;
    // A transfer still running ends here; its file is restored by the download itself.
    task_.cancel();
    TimerAutoClose->stop();
    BitBtnContinue->setEnabled(false);
    storeFields();
    emit windowClosed();
}

} // namespace orv::ui
