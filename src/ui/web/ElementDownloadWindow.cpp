/*
 * Builds the element download window: its constructor creates, names and lays out every control,
 * then wires the buttons and the DownloadTask's signals to the methods below. openForActiveGroup
 * loads the active group's settings into the fields and can press Download at once. download and
 * startDownload turn the fields into a DownloadRequest, ask the source ledger whether the address
 * may be fetched now, and start the task. The task's stageChanged, progress and finished signals
 * then drive the status line, progress bar and buttons. status_ and detail_ keep the state rather
 * than its text, so retranslateUi can redraw it, and a hide by the program cancels any transfer,
 * writes the fields back to the configuration and emits windowClosed.
 */
#include "ui/web/ElementDownloadWindow.h"
#include "ui/common/KeyRange.h"
#include "ui/web/ElementDownloadWindowNames.h"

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
    // The English text is the lookup key; Qt returns it unchanged when no translation exists for
    // it.
    return QCoreApplication::translate("ElementDownloadWindow", english);
}

// Returns the same pointer, so a control can be created and named in one expression while keeping
// its exact type.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

bool addressSet(const QString& url) {
    return !url.isEmpty() && url != QStringLiteral("http://");
}

// The entries of the source picker.
constexpr int sourceGroup = 0;
// These values are positions in the picker: they must match the four items added in the
// constructor, which retranslateUi, showSourceOfAddress and sourcePicked all address by index.
constexpr int sourceNumber = 1;
constexpr int sourceName = 2;
constexpr int sourceAddress = 3;

// Any result not listed, through the default branch, is shown as DownloadFailed.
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

// session_ is declared before task_, so it is already built when task_ receives it; ledger_ must
// read host_, because host has been moved from by then.
ElementDownloadWindow::ElementDownloadWindow(WebHost host, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), host_(std::move(host)), task_(session_),
      ledger_(QFile::encodeName(host_.sourceLedgerFile).toStdString()) {
    setObjectName(QString::fromLatin1(elementDownloadWindowNames::window));

    loginAddressLabel_ = named(new QLabel(this), elementDownloadWindowNames::loginAddressLabel);
    loginAddressField_ = named(new QLineEdit(this), elementDownloadWindowNames::loginAddressField);
    loginHelpButton_ = named(new QToolButton(this), elementDownloadWindowNames::loginHelpButton);
    loginHelpButton_->setText(QStringLiteral("?"));
    userNameLabel_ = named(new QLabel(this), elementDownloadWindowNames::userNameLabel);
    userNameField_ = named(new QLineEdit(this), elementDownloadWindowNames::userNameField);
    passwordLabel_ = named(new QLabel(this), elementDownloadWindowNames::passwordLabel);
    // A password field: the password is never shown on screen.
    passwordField_ = named(new QLineEdit(this), elementDownloadWindowNames::passwordField);
    passwordField_->setEchoMode(QLineEdit::Password);
    sourceLabel_ = named(new QLabel(this), elementDownloadWindowNames::sourceLabel);
    sourcePicker_ = named(new QComboBox(this), elementDownloadWindowNames::sourcePicker);
    // Four empty items so that indexes 0 to 3 exist; retranslateUi fills in their texts.
    sourcePicker_->addItems({QString(), QString(), QString(), QString()});
    sourceValueField_ = named(new QLineEdit(this), elementDownloadWindowNames::sourceValueField);
    addressLabel_ = named(new QLabel(this), elementDownloadWindowNames::addressLabel);
    addressField_ = named(new QLineEdit(this), elementDownloadWindowNames::addressField);
    addressHelpButton_ = named(new QToolButton(this), elementDownloadWindowNames::addressHelpButton);
    addressHelpButton_->setText(QStringLiteral("?"));
    fileLabel_ = named(new QLabel(this), elementDownloadWindowNames::fileLabel);
    fileField_ = named(new QLineEdit(this), elementDownloadWindowNames::fileField);
    browseButton_ = named(new QPushButton(this), elementDownloadWindowNames::browseButton);
    statusLine_ = named(new QLabel(this), elementDownloadWindowNames::statusLine);
    statusLine_->setFrameShape(QFrame::Panel);
    statusLine_->setFrameShadow(QFrame::Sunken);
    statusLine_->setAlignment(Qt::AlignCenter);
    detailLabel_ = named(new QLabel(this), elementDownloadWindowNames::detailLabel);
    detailLabel_->setWordWrap(true);
    progressBar_ = named(new QProgressBar(this), elementDownloadWindowNames::progressBar);
    // A range of 0..1 at value 0 shows an empty bar; startDownload switches it to 0..0, Qt's busy
    // indicator.
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(true);
    // No text on the bar until progress reports a byte count.
    progressBar_->setFormat(QString());
    ageAlarmBox_ = named(new QCheckBox(this), elementDownloadWindowNames::ageAlarmBox);
    ageLimitDays_ = named(new QSpinBox(this), elementDownloadWindowNames::ageLimitDays);
    setKeyRange(ageLimitDays_, "DELAY_TLE");
    daysLabel_ = named(new QLabel(this), elementDownloadWindowNames::daysLabel);
    automaticDownloadBox_ = named(new QCheckBox(this), elementDownloadWindowNames::automaticDownloadBox);
    downloadButton_ = named(new QPushButton(this), elementDownloadWindowNames::downloadButton);
    downloadButton_->setDefault(true);
    continueButton_ = named(new QPushButton(this), elementDownloadWindowNames::continueButton);
    // Continue is enabled only after a failed login, and Cancel only while a download runs,
    // through setDownloading.
    continueButton_->setEnabled(false);
    cancelButton_ = named(new QPushButton(this), elementDownloadWindowNames::cancelButton);
    cancelButton_->setEnabled(false);
    disconnectButton_ = named(new QPushButton(this), elementDownloadWindowNames::disconnectButton);
    closeButton_ = named(new QPushButton(this), elementDownloadWindowNames::closeButton);
    helpButton_ = named(new QToolButton(this), elementDownloadWindowNames::helpButton);
    helpButton_->setText(QStringLiteral("?"));
    loginNote_ = named(new QLabel(this), elementDownloadWindowNames::loginNote);
    // The red note stays hidden until finished reports LoginFailed.
    loginNote_->setStyleSheet(QStringLiteral("color: red"));
    loginNote_->setWordWrap(true);
    loginNote_->hide();
    autoCloseTimer_ = new QTimer(this);
    autoCloseTimer_->setObjectName(QString::fromLatin1(elementDownloadWindowNames::autoCloseTimer));
    // A single shot, autoCloseMs (1000 ms) after a completed automatic download, leads to
    // closeAfterAutomaticDownload.
    autoCloseTimer_->setInterval(autoCloseMs);
    autoCloseTimer_->setSingleShot(true);

    // Three columns: fields span columns 0 and 1, and the small buttons sit in column 2 beside
    // them.
    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(loginAddressLabel_, row++, 0, 1, 3);
    grid->addWidget(loginAddressField_, row, 0, 1, 2);
    grid->addWidget(loginHelpButton_, row++, 2);
    grid->addWidget(userNameLabel_, row, 0);
    grid->addWidget(passwordLabel_, row++, 1);
    grid->addWidget(userNameField_, row, 0);
    grid->addWidget(passwordField_, row++, 1);
    grid->addWidget(sourceLabel_, row++, 0, 1, 3);
    grid->addWidget(sourcePicker_, row, 0);
    grid->addWidget(sourceValueField_, row++, 1, 1, 2);
    grid->addWidget(addressLabel_, row++, 0, 1, 3);
    grid->addWidget(addressField_, row, 0, 1, 2);
    grid->addWidget(addressHelpButton_, row++, 2);
    grid->addWidget(fileLabel_, row++, 0, 1, 3);
    grid->addWidget(fileField_, row, 0, 1, 2);
    grid->addWidget(browseButton_, row++, 2);
    grid->addWidget(statusLine_, row++, 0, 1, 3);
    grid->addWidget(progressBar_, row++, 0, 1, 3);
    grid->addWidget(detailLabel_, row++, 0, 1, 3);
    auto* age = new QHBoxLayout;
    age->addWidget(ageAlarmBox_);
    age->addWidget(ageLimitDays_);
    age->addWidget(daysLabel_);
    age->addStretch(1);
    grid->addLayout(age, row++, 0, 1, 3);
    grid->addWidget(automaticDownloadBox_, row++, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    // The casts give the initializer list a single element type.
    for (QWidget* button : {static_cast<QWidget*>(downloadButton_), static_cast<QWidget*>(continueButton_),
                            static_cast<QWidget*>(cancelButton_), static_cast<QWidget*>(disconnectButton_),
                            static_cast<QWidget*>(closeButton_), static_cast<QWidget*>(helpButton_)})
        buttons->addWidget(button);
    grid->addLayout(buttons, row++, 0, 1, 3);
    grid->addWidget(loginNote_, row++, 0, 1, 3);
    // Columns 0 and 1 share the extra width equally; column 2 keeps the size of its buttons.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    connect(downloadButton_, &QPushButton::clicked, this, &ElementDownloadWindow::download);
    connect(continueButton_, &QPushButton::clicked, this, &ElementDownloadWindow::continueAfterLogin);
    connect(cancelButton_, &QPushButton::clicked, this, &ElementDownloadWindow::cancelDownload);
    connect(disconnectButton_, &QPushButton::clicked, this, &ElementDownloadWindow::disconnectAndClose);
    connect(closeButton_, &QPushButton::clicked, this, &ElementDownloadWindow::closeWindow);
    connect(browseButton_, &QPushButton::clicked, this, &ElementDownloadWindow::browseForFile);
    // The main window receives helpTopic (12) and shows that help.
    connect(helpButton_, &QToolButton::clicked, this, [this] { emit helpRequested(helpTopic); });
    connect(loginHelpButton_, &QToolButton::clicked, this, [this] {
        // Each help window is created on first use, owned by this window and reused afterwards.
        if (!loginHelp_) loginHelp_ = new HelpTextWindow(downloadLoginHelp, this);
        loginHelp_->show();
        loginHelp_->raise();
    });
    connect(addressHelpButton_, &QToolButton::clicked, this, [this] {
        if (!addressHelp_) addressHelp_ = new HelpTextWindow(downloadAddressHelp, this);
        addressHelp_->show();
        addressHelp_->raise();
    });
    connect(ageAlarmBox_, &QCheckBox::toggled, this, &ElementDownloadWindow::alarmControlsChanged);
    // Each change of any of the three alarm controls is written to the configuration at once.
    connect(ageLimitDays_, &QSpinBox::valueChanged, this, &ElementDownloadWindow::alarmControlsChanged);
    connect(automaticDownloadBox_, &QCheckBox::toggled, this, &ElementDownloadWindow::alarmControlsChanged);
    connect(autoCloseTimer_, &QTimer::timeout, this, &ElementDownloadWindow::closeAfterAutomaticDownload);
    // activated fires only on a user's choice, never on setCurrentIndex, so showSourceOfAddress
    // cannot trigger sourcePicked.
    connect(sourcePicker_, &QComboBox::activated, this, &ElementDownloadWindow::sourcePicked);
    // textEdited fires only on typing, not on setText, so sourcePicked setting the address does
    // not call showSourceOfAddress back, and the reverse holds too.
    connect(sourceValueField_, &QLineEdit::textEdited, this, &ElementDownloadWindow::sourcePicked);
    connect(addressField_, &QLineEdit::textEdited, this, &ElementDownloadWindow::showSourceOfAddress);
    connect(&task_, &web::DownloadTask::stageChanged, this, &ElementDownloadWindow::stageChanged);
    connect(&task_, &web::DownloadTask::progress, this, &ElementDownloadWindow::progress);
    connect(&task_, &web::DownloadTask::finished, this, &ElementDownloadWindow::finished);

    // Gives every control its first text and shows the Empty status.
    retranslateUi();
}

ElementDownloadWindow::~ElementDownloadWindow() = default;

// Empty gives an empty string; LoginPage, UrlError and ExtractFailed return their message as is,
// while the others go through webText.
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

// Runs from the constructor and on every show, so texts follow the current language.
void ElementDownloadWindow::retranslateUi() {
    setWindowTitle(tr("3-LINE ELEMENTS DOWNLOADING"));
    loginAddressLabel_->setText(tr("Login URL (http or https only) :"));
    userNameLabel_->setText(tr("Username"));
    passwordLabel_->setText(tr("Password"));
    sourceLabel_->setText(tr("Source (CelesTrak builds the address) :"));
    sourcePicker_->setItemText(sourceGroup, tr("CelesTrak group"));
    sourcePicker_->setItemText(sourceNumber, tr("Catalogue number"));
    sourcePicker_->setItemText(sourceName, tr("Satellite name"));
    sourcePicker_->setItemText(sourceAddress, tr("Address below"));
    sourcePicker_->setToolTip(tr("A CelesTrak group (amateur, weather, cubesat...), one satellite by its "
                                 "catalogue number or its name, or any address typed below"));
    addressLabel_->setText(tr("File URL (http or https only) :"));
    fileLabel_->setText(tr("to local file (full path):"));
    browseButton_->setText(tr("Browse"));
    ageAlarmBox_->setText(tr("Please, notify me if the TLE file is older than "));
    daysLabel_->setText(tr(" days"));
    automaticDownloadBox_->setText(tr("Automatic download if TLE file is too old"));
    downloadButton_->setText(tr("Download"));
    downloadButton_->setToolTip(tr("to start login or download if no login required"));
    continueButton_->setText(tr("Continue"));
    continueButton_->setToolTip(tr("to continue download after login success"));
    cancelButton_->setText(tr("Cancel"));
    cancelButton_->setToolTip(tr("to stop the download and keep the previous file"));
    disconnectButton_->setText(tr("Disconnect"));
    disconnectButton_->setToolTip(tr("to forget the login of this session and close"));
    closeButton_->setText(tr("Close"));
    loginNote_->setText(
        tr("Pse Login WEB site. If success click CONTINUE. If failure click CLOSE and check data"));
    // The status line follows the language: the flow keeps its state, not its text.
    setStatus(status_, detail_);
}

// Both values are kept so retranslateUi can show them again; the detail, held in English, is
// translated through its UTF-8 bytes, and an empty one clears the label.
void ElementDownloadWindow::setStatus(Status status, const QString& detail) {
    status_ = status;
    detail_ = detail;
    statusLine_->setText(statusText(status));
    detailLabel_->setText(detail.isEmpty() ? QString() : webText(detail.toUtf8().constData()));
}

void ElementDownloadWindow::openForActiveGroup(bool pressDownload) {
    const data::Configuration& config = host_.configuration();
    {
        // The blockers keep alarmControlsChanged from firing mid-load, which would write the
        // configuration with a mix of new and old values, e.g. the new alarm flag with the
        // previous day count.
        const QSignalBlocker b1(ageAlarmBox_), b2(ageLimitDays_), b3(automaticDownloadBox_);
        ageAlarmBox_->setChecked(config.alarmTle);
        ageLimitDays_->setValue(config.delayTle);
        automaticDownloadBox_->setChecked(config.autoDownload);
    }
    clearStatus();
    // Groups are numbered from 1, so group 1 is index 0; activeGroup must be within the
    // configuration's groups.
    const data::GroupSettings& source = config.groups[static_cast<std::size_t>(host_.activeGroup() - 1)];
    addressField_->setText(latin1Text(source.url));
    loginAddressField_->setText(latin1Text(source.loginUrl));
    userNameField_->setText(latin1Text(source.loginUserName));
    // The password is kept as UTF-8, the addresses and user name as Latin-1.
    passwordField_->setText(utf8Text(source.loginPassword));
    fileField_->setText(host_.activeElementFile());
    // The cursor goes to the end so that the end of a long address or path is what shows.
    for (QLineEdit* field : {addressField_, loginAddressField_, userNameField_, passwordField_, fileField_})
        field->setCursorPosition(field->text().size());
    // Sets the source picker from the address just loaded.
    showSourceOfAddress();
    // Clears the bar left by a previous download.
    progressBar_->setRange(0, 1);
    progressBar_->setValue(0);
    progressBar_->setFormat(QString());
    show();
    raise();
    activateWindow();
    if (pressDownload) download();
}

void ElementDownloadWindow::download() {
    // Download is disabled while a task runs, but the method is public and can be called directly.
    if (task_.running()) return;
    // A pending auto-close would otherwise close the window during the new download.
    autoCloseTimer_->stop();
    loginNote_->hide();
    continueButton_->setEnabled(false);
    const QString url = addressField_->text().trimmed();
    if (!addressSet(url)) {
        // A failed start ends automatic mode, so a later manual completion does not close the
        // window.
        autoMode_ = false;
        setStatus(Status::UrlError);
        return;
    }
    startDownload();
}

// User name and password are sent as typed; the addresses and target path are trimmed.
void ElementDownloadWindow::startDownload() {
    web::DownloadRequest request;
    request.url = latin1Bytes(addressField_->text().trimmed());
    request.target = QFile::encodeName(fileField_->text().trimmed()).toStdString();
    request.loginUrl = latin1Bytes(loginAddressField_->text().trimmed());
    request.loginUser = latin1Bytes(userNameField_->text());
    request.loginPassword = utf8Bytes(passwordField_->text());
    // With no checksum callback, checking is on.
    request.checkChecksums = !host_.checkChecksums || host_.checkChecksums();
    request.mode = autoMode_ ? web::DownloadMode::Automatic : web::DownloadMode::Manual;
    // The ledger can refuse the request or switch its mode to Forced.
    if (!allowedByTheSource(request)) {
        autoMode_ = false;
        return;
    }
    // finished records the outcome for this request and start time in the ledger.
    running_ = request;
    // Without a clock the start is 0; allowedByTheSource also skips its rules then.
    runningSince_ = host_.nowUnix ? host_.nowUnix() : 0;
    // A login runs only when a login address is set and the session is not already logged in at
    // that same address; the task's stages then update the status.
    const bool login = web::loginAddressSet(request.loginUrl) && session_.loggedInUrl != request.loginUrl;
    setStatus(login ? Status::LoginPage : Status::Downloading);
    // Busy indicator until progress reports a usable total.
    progressBar_->setRange(0, 0);
    progressBar_->setFormat(QString());
    setDownloading(true);
    task_.start(request);
}

// Without a ledger file or a clock there are no rules and every request is allowed; otherwise the
// ledger is loaded again from its file before each decision.
bool ElementDownloadWindow::allowedByTheSource(web::DownloadRequest& request) {
    if (host_.sourceLedgerFile.isEmpty() || !host_.nowUnix) return true;
    ledger_.load();
    web::PolicyDecision decision = web::beginRequest(ledger_, request, host_.nowUnix());
    if (decision.permission == web::Permission::AfterAnError) {
        setStatus(Status::AfterAnError, errorAnswerText(decision.errorStatus));
        return false;
    }
    if (decision.permission != web::Permission::TooSoon) return true;
    // Only a manual download can be forced, and only when a confirm callback exists and answers
    // yes; an automatic one is always refused here.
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
    // The forced request is put to the ledger again, and it runs only if that second decision is
    // Allowed.
    request.mode = web::DownloadMode::Forced;
    decision = web::beginRequest(ledger_, request, host_.nowUnix());
    return decision.permission == web::Permission::Allowed;
}

// htmlAnswer marks an HTML page received instead of elements; any other value is an HTTP status,
// shown by httpStatusText.
QString ElementDownloadWindow::errorAnswerText(long status) {
    return status == web::htmlAnswer
               ? tr("the last answer was an HTML page instead of elements; press Download to try again")
               : tr("the server answered %1; press Download to try again")
                     .arg(QString::fromStdString(web::httpStatusText(status)));
}

// Download and Cancel are never enabled together.
void ElementDownloadWindow::setDownloading(bool on) {
    downloadButton_->setEnabled(!on);
    cancelButton_->setEnabled(on);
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

// A known total that fits an int gives a measured bar, received being capped at the total (1200 of
// 1000 shows 1000); an unknown or larger total keeps the busy indicator, and the byte count shows
// either way.
void ElementDownloadWindow::progress(qint64 received, qint64 total) {
    if (total > 0 && total <= std::numeric_limits<int>::max()) {
        progressBar_->setRange(0, static_cast<int>(total));
        progressBar_->setValue(static_cast<int>(std::min(received, total)));
    } else {
        progressBar_->setRange(0, 0);
    }
    progressBar_->setFormat(tr("%1 bytes received").arg(received));
}

// The bar's range is kept at least 1 so a busy 0..0 bar becomes a real one, full on completion and
// empty otherwise; the outcome goes to the ledger only when a ledger file is set.
void ElementDownloadWindow::finished(const web::DownloadOutcome& outcome) {
    setDownloading(false);
    if (!host_.sourceLedgerFile.isEmpty()) web::recordOutcome(ledger_, running_, outcome, runningSince_);
    const Status status = statusOf(outcome.result);
    const int range = std::max(progressBar_->maximum(), 1);
    progressBar_->setRange(0, range);
    progressBar_->setValue(status == Status::Completed ? range : 0);
    if (status == Status::NotModified) {
        // The file here is the newest the source has: nothing to read again.
        autoMode_ = false;
        setStatus(status);
        return;
    }
    if (status != Status::Completed) {
        // The previous file is back in place; the next download logs in again.
        autoMode_ = false;
        // startDownload compares against loggedInUrl, so clearing it makes the next download log
        // in again.
        session_.loggedInUrl.clear();
        // A nonzero HTTP status gives the detail; otherwise the library's own detail text is
        // shown.
        setStatus(status, outcome.httpStatus != 0
                              ? tr("the server answered %1")
                                    .arg(QString::fromStdString(web::httpStatusText(outcome.httpStatus)))
                              : QString::fromStdString(outcome.detail));
        // Continue restarts the same request once the user has fixed the fields or the site is
        // ready.
        if (status == Status::LoginFailed) {
            loginNote_->show();
            continueButton_->setEnabled(true);
        }
        return;
    }
    setStatus(Status::Completed);
    // The library's target path is decoded and made absolute before the host sees it.
    const QString target = QFileInfo(QFile::decodeName(outcome.target.string().c_str())).absoluteFilePath();
    if (host_.elementFileDownloaded) host_.elementFileDownloaded(target);
    // status_ is read after the host's callback has run, so the timer starts only if the status is
    // still Completed then.
    if (autoMode_ && status_ == Status::Completed) autoCloseTimer_->start();
}

// When the timer fires, the window closes only if automatic mode and a Completed status still
// hold; download stops the timer, and a failure in between clears autoMode_.
void ElementDownloadWindow::closeAfterAutomaticDownload() {
    autoCloseTimer_->stop();
    if (autoMode_ && status_ == Status::Completed) closeWindow();
}

// The download again after a failed login, the fields corrected or the site ready.
void ElementDownloadWindow::continueAfterLogin() {
    if (task_.running()) return;
    loginNote_->hide();
    continueButton_->setEnabled(false);
    startDownload();
}

void ElementDownloadWindow::cancelDownload() {
    task_.cancel();
}

// Forgetting the login and cookies makes the next download log in from scratch; the closing itself
// goes through hideEvent.
void ElementDownloadWindow::disconnectAndClose() {
    task_.cancel();
    session_.loggedInUrl.clear();
    session_.clearCookies();
    closeWindow();
}

// close hides the window, and the non-spontaneous hideEvent then cancels, stores the fields and
// emits windowClosed.
void ElementDownloadWindow::closeWindow() {
    loginNote_->hide();
    continueButton_->setEnabled(false);
    close();
}

// The dialog opens in the folder of the current path; a cancelled dialog returns an empty string
// and the field is kept.
void ElementDownloadWindow::browseForFile() {
    const QString chosen =
        chooseOpenFile(this, QString(), QFileInfo(fileField_->text()).path(),
                       tr("2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)"));
    if (chosen.isEmpty()) return;
    fileField_->setText(chosen);
    fileField_->setCursorPosition(chosen.size());
}

// All three settings are written on every change, whichever control moved.
void ElementDownloadWindow::alarmControlsChanged() {
    data::Configuration& config = host_.configuration();
    config.alarmTle = ageAlarmBox_->isChecked();
    config.delayTle = ageLimitDays_->value();
    config.autoDownload = automaticDownloadBox_->isChecked();
}

// An address CelesTrak's query format does not match selects "Address below" and clears and
// disables the value field; a match selects Group, CatalogNumber or, for any other kind, Name, and
// shows its value.
void ElementDownloadWindow::showSourceOfAddress() {
    const auto source = web::celestrakSource(latin1Bytes(addressField_->text().trimmed()));
    const QSignalBlocker blocker(sourcePicker_);
    if (!source) {
        sourcePicker_->setCurrentIndex(sourceAddress);
        sourceValueField_->clear();
        sourceValueField_->setEnabled(false);
        return;
    }
    sourcePicker_->setCurrentIndex(source->kind == web::CelestrakQuery::Group           ? sourceGroup
                                   : source->kind == web::CelestrakQuery::CatalogNumber ? sourceNumber
                                                                                        : sourceName);
    sourceValueField_->setText(latin1Text(source->value));
    sourceValueField_->setEnabled(true);
}

// Called both when a source is picked and when its value is typed; "Address below" only disables
// the value field and leaves the address alone.
void ElementDownloadWindow::sourcePicked() {
    const int index = sourcePicker_->currentIndex();
    sourceValueField_->setEnabled(index != sourceAddress);
    if (index == sourceAddress) return;
    const auto current = web::celestrakSource(latin1Bytes(addressField_->text().trimmed()));
    // The current query's format is kept; a non-CelesTrak address uses the library's default
    // format.
    const std::string format = current ? current->format : web::defaultQueryFormat;
    const web::CelestrakQuery kind = index == sourceGroup    ? web::CelestrakQuery::Group
                                     : index == sourceNumber ? web::CelestrakQuery::CatalogNumber
                                                             : web::CelestrakQuery::Name;
    const std::string address =
        web::celestrakAddress(kind, latin1Bytes(sourceValueField_->text().trimmed()), format);
    // When celestrakAddress returns an empty string, the address field keeps its text.
    if (!address.empty()) addressField_->setText(latin1Text(address));
}

// Same 1-based group indexing as openForActiveGroup.
void ElementDownloadWindow::storeFields() {
    data::GroupSettings& source =
        host_.configuration().groups[static_cast<std::size_t>(host_.activeGroup() - 1)];
    source.url = latin1Bytes(addressField_->text().trimmed());
    source.loginUrl = latin1Bytes(loginAddressField_->text().trimmed());
    source.loginUserName = latin1Bytes(userNameField_->text());
    source.loginPassword = utf8Bytes(passwordField_->text());
    alarmControlsChanged();
}

void ElementDownloadWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    SecondaryWindow::showEvent(event);
}

void ElementDownloadWindow::hideEvent(QHideEvent* event) {
    SecondaryWindow::hideEvent(event);
    // A hide by the window system leaves everything running; only a hide by the program, as from
    // close, ends the session of the window.
    if (event->spontaneous()) return;
    // A transfer still running ends here; its file is restored by the download itself.
    task_.cancel();
    autoCloseTimer_->stop();
    continueButton_->setEnabled(false);
    storeFields();
    emit windowClosed();
}

} // namespace orv::ui
