/*
 * Builds the about box and keeps two things in step: the check-at-start box with the main window's
 * action, through a pair of connections, and the release-list field with the configuration,
 * written on every edit. A release check runs through ReleaseCheckTask. checkForRelease or
 * checkAtStart starts it, disables the check button and records whether the outcome should be
 * silent. checkFinished then re-enables the button and reports the result. Each showing reloads
 * the texts, the box state and the address from the configuration, so the dialog reflects changes
 * made while it was hidden.
 */
#include "ui/web/AboutDialog.h"
#include "ui/web/AboutDialogNames.h"

#include "data/version.h"
#include "ui/common/LinkLabel.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"
#include "web/http_session.h"
#include "web/release_check_task.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

namespace orv::ui {

AboutDialog::AboutDialog(std::function<data::Configuration&()> configuration, QAction* checkAtStartItem,
                         QWidget* parent)
    : SecondaryWindow(helpTopic, parent), configuration_(std::move(configuration)),
      checkAtStartItem_(checkAtStartItem), check_(new web::ReleaseCheckTask(this)) {
    // The object names set here and on each control are the ones the tests look up.
    setObjectName(QString::fromLatin1(aboutDialogNames::window));
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QString::fromLatin1(aboutDialogNames::titleLabel));
    QFont big = titleLabel_->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    titleLabel_->setFont(big);
    titleLabel_->setAlignment(Qt::AlignCenter);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QString::fromLatin1(aboutDialogNames::noteLabel));
    noteLabel_->setStyleSheet(QStringLiteral("color: green"));
    noteLabel_->setWordWrap(true);
    websiteLink_ = new LinkLabel(this);
    websiteLink_->setObjectName(QString::fromLatin1(aboutDialogNames::websiteLink));
    releaseListLabel_ = new QLabel(this);
    releaseListLabel_->setObjectName(QString::fromLatin1(aboutDialogNames::releaseListLabel));
    releaseListField_ = new QLineEdit(this);
    releaseListField_->setObjectName(QString::fromLatin1(aboutDialogNames::releaseListField));
    noReleaseListLabel_ = new QLabel(this);
    noReleaseListLabel_->setObjectName(QString::fromLatin1(aboutDialogNames::noReleaseListLabel));
    noReleaseListLabel_->setWordWrap(true);
    checkForReleaseButton_ = new QPushButton(this);
    checkForReleaseButton_->setObjectName(QString::fromLatin1(aboutDialogNames::checkForReleaseButton));
    checkAtStartBox_ = new QCheckBox(this);
    checkAtStartBox_->setObjectName(QString::fromLatin1(aboutDialogNames::checkAtStartBox));
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QString::fromLatin1(aboutDialogNames::okButton));
    okButton_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel_);
    layout->addWidget(noteLabel_);
    layout->addWidget(websiteLink_);
    layout->addWidget(releaseListLabel_);
    layout->addWidget(releaseListField_);
    layout->addWidget(noReleaseListLabel_);
    layout->addWidget(checkForReleaseButton_);
    layout->addWidget(checkAtStartBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton_);
    layout->addLayout(buttons);

    connect(checkForReleaseButton_, &QPushButton::clicked, this, &AboutDialog::checkForRelease);
    connect(okButton_, &QPushButton::clicked, this, &QWidget::hide);
    // The two connections feed each other, but the loop stops at once, because setChecked emits
    // toggled only when the state actually changes.
    connect(checkAtStartBox_, &QCheckBox::toggled, checkAtStartItem_, &QAction::setChecked);
    connect(checkAtStartItem_, &QAction::toggled, checkAtStartBox_, &QCheckBox::setChecked);
    connect(releaseListField_, &QLineEdit::textEdited, this, &AboutDialog::releaseUrlEdited);
    connect(check_, &web::ReleaseCheckTask::finished, this, &AboutDialog::checkFinished);
    // The texts are filled once here and again on every show.
    retranslateUi();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::retranslateUi() {
    setWindowTitle(tr("About Orvantis"));
    // The title is not translated: it carries only the program name and the version string.
    titleLabel_->setText(QStringLiteral("Orvantis V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    noteLabel_->setText(tr("News and new releases are published on the web site:"));
    releaseListLabel_->setText(tr("Address of the release list (empty: no check):"));
    noReleaseListLabel_->setText(tr("No release list is set, so no check can be made. Type the http or https "
                                    "address of a release list above to check for new releases."));
    checkForReleaseButton_->setText(tr("Check if I am up to date"));
    checkAtStartBox_->setText(tr("Look for a new release when opening the program."));
}

void AboutDialog::showEvent(QShowEvent* event) {
    retranslateUi();
    {
        // The blocker stops the box's toggled signal from being pushed back to the action while
        // the box is being aligned with it.
        const QSignalBlocker blocker(checkAtStartBox_);
        checkAtStartBox_->setChecked(checkAtStartItem_->isChecked());
    }
    // setText does not emit textEdited, so releaseUrlEdited is called by hand to update the link,
    // the notes and the button for the loaded address.
    releaseListField_->setText(utf8Text(configuration_().releaseListUrl));
    releaseUrlEdited();
    SecondaryWindow::showEvent(event);
}

QString AboutDialog::releaseListUrl() const {
    // Trimmed, so an address typed with surrounding spaces is read and stored without them.
    return releaseListField_->text().trimmed();
}

// The link leads to the site that publishes the release list.
void AboutDialog::releaseUrlEdited() {
    const QString url = releaseListUrl();
    // Each edit goes straight into the configuration, with no OK or Cancel step; an empty field is
    // stored too and means no check.
    configuration_().releaseListUrl = utf8Bytes(url);
    const bool web = web::isWebAddress(url.toStdString());
    websiteLink_->setUrl(
        web ? QUrl(url).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString()
            : QString());
    // The note points at the site only when there is one to point at.
    noteLabel_->setVisible(web);
    websiteLink_->setVisible(web);
    noReleaseListLabel_->setVisible(!web);
    // The button needs an address that isWebAddress accepts and no check already running.
    checkForReleaseButton_->setEnabled(web && !check_->running());
}

bool AboutDialog::checking() const {
    return check_->running();
}

void AboutDialog::checkForRelease() {
    // If the task refuses to start, the silent flag and the button are left as they were.
    if (!check_->start(releaseListUrl())) return;
    silentCheck_ = false;
    checkForReleaseButton_->setEnabled(false);
}

void AboutDialog::checkAtStart() {
    const QString url = utf8Text(configuration_().releaseListUrl);
    // An empty stored address skips the check without calling start. Unlike checkForRelease, this
    // reads the configuration rather than the field.
    if (url.isEmpty() || !check_->start(url)) return;
    silentCheck_ = true;
    checkForReleaseButton_->setEnabled(false);
}

void AboutDialog::checkFinished(const QString& published) {
    // Re-enabling follows the field's current address, which may have been edited while the check
    // ran.
    checkForReleaseButton_->setEnabled(web::isWebAddress(releaseListUrl().toStdString()));
    // Messages are parented to the dialog while it is visible, otherwise to its parent widget.
    QWidget* parent = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    // An empty result means the check failed; only a check the user started reports it.
    if (published.isEmpty()) {
        if (!silentCheck_) showMessage(parent, MessageKind::Warning, tr("Internet failure !"));
        return;
    }
    // A newer release is announced even after a silent check, with a beep; "up to date" is shown
    // only for a check the user started.
    if (data::newerReleaseAvailable(data::programVersion, published.toStdString())) {
        beep();
        showMessage(parent, MessageKind::Information,
                    tr("A more recent release is available ! Please see menu ? About Orvantis"));
    } else if (!silentCheck_) {
        showMessage(parent, MessageKind::Information, tr("You are using the latest release!"));
    }
}

} // namespace orv::ui
