#include "ui/web/AboutDialog.h"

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

AboutDialog::AboutDialog(std::function<data::Configuration&()> configuration, QAction* menuInfoVersion,
                         QWidget* parent)
    : SecondaryWindow(helpTopic, parent), configuration_(std::move(configuration)),
      menuInfoVersion_(menuInfoVersion), check_(new web::ReleaseCheckTask(this)) {
    setObjectName(QStringLiteral("FormAPropos"));
    LabelTitle = new QLabel(this);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    QFont big = LabelTitle->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    LabelTitle->setFont(big);
    LabelTitle->setAlignment(Qt::AlignCenter);
    LabelNote = new QLabel(this);
    LabelNote->setObjectName(QStringLiteral("LabelNote"));
    LabelNote->setStyleSheet(QStringLiteral("color: green"));
    LabelNote->setWordWrap(true);
    LabelUrl3 = new LinkLabel(this);
    LabelUrl3->setObjectName(QStringLiteral("LabelUrl3"));
    LabelReleaseUrl = new QLabel(this);
    LabelReleaseUrl->setObjectName(QStringLiteral("LabelReleaseUrl"));
    EditReleaseUrl = new QLineEdit(this);
    EditReleaseUrl->setObjectName(QStringLiteral("EditReleaseUrl"));
    LabelNoReleaseList = new QLabel(this);
    LabelNoReleaseList->setObjectName(QStringLiteral("LabelNoReleaseList"));
    LabelNoReleaseList->setWordWrap(true);
    BitBtnNewRelease = new QPushButton(this);
    BitBtnNewRelease->setObjectName(QStringLiteral("BitBtnNewRelease"));
    CheckBoxVersion = new QCheckBox(this);
    CheckBoxVersion->setObjectName(QStringLiteral("CheckBoxVersion"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTitle);
    layout->addWidget(LabelNote);
    layout->addWidget(LabelUrl3);
    layout->addWidget(LabelReleaseUrl);
    layout->addWidget(EditReleaseUrl);
    layout->addWidget(LabelNoReleaseList);
    layout->addWidget(BitBtnNewRelease);
    layout->addWidget(CheckBoxVersion);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    layout->addLayout(buttons);

    connect(BitBtnNewRelease, &QPushButton::clicked, this, &AboutDialog::BitBtnNewReleaseClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::hide);
    connect(CheckBoxVersion, &QCheckBox::toggled, menuInfoVersion_, &QAction::setChecked);
    connect(menuInfoVersion_, &QAction::toggled, CheckBoxVersion, &QCheckBox::setChecked);
    connect(EditReleaseUrl, &QLineEdit::textEdited, this, &AboutDialog::releaseUrlEdited);
    connect(check_, &web::ReleaseCheckTask::finished, this, &AboutDialog::checkFinished);
    retranslateUi();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::retranslateUi() {
    setWindowTitle(tr("About Orvantis"));
    LabelTitle->setText(QStringLiteral("Orvantis V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    LabelNote->setText(tr("News and new releases are published on the web site:"));
    LabelReleaseUrl->setText(tr("Address of the release list (empty: no check):"));
    LabelNoReleaseList->setText(tr("No release list is set, so no check can be made. Type the http or https "
                                   "address of a release list above to check for new releases."));
    BitBtnNewRelease->setText(tr("Check if I am up to date"));
    CheckBoxVersion->setText(tr("Look for a new release when opening the program."));
}

void AboutDialog::showEvent(QShowEvent* event) {
    retranslateUi();
    {
        const QSignalBlocker blocker(CheckBoxVersion);
        CheckBoxVersion->setChecked(menuInfoVersion_->isChecked());
    }
    EditReleaseUrl->setText(utf8Text(configuration_().releaseListUrl));
    releaseUrlEdited();
    SecondaryWindow::showEvent(event);
}

QString AboutDialog::releaseListUrl() const {
    return EditReleaseUrl->text().trimmed();
}

// The link leads to the site that publishes the release list.
void AboutDialog::releaseUrlEdited() {
    const QString url = releaseListUrl();
    configuration_().releaseListUrl = utf8Bytes(url);
    const bool web = web::isWebAddress(url.toStdString());
    LabelUrl3->setUrl(
        web ? QUrl(url).adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString()
            : QString());
    // The note points at the site only when there is one to point at.
    LabelNote->setVisible(web);
    LabelUrl3->setVisible(web);
    LabelNoReleaseList->setVisible(!web);
    BitBtnNewRelease->setEnabled(web && !check_->running());
}

bool AboutDialog::checking() const {
    return check_->running();
}

void AboutDialog::BitBtnNewReleaseClick() {
    if (!check_->start(releaseListUrl())) return;
    silentCheck_ = false;
    BitBtnNewRelease->setEnabled(false);
}

void AboutDialog::checkAtStart() {
    const QString url = utf8Text(configuration_().releaseListUrl);
    if (url.isEmpty() || !check_->start(url)) return;
    silentCheck_ = true;
    BitBtnNewRelease->setEnabled(false);
}

void AboutDialog::checkFinished(const QString& published) {
    BitBtnNewRelease->setEnabled(web::isWebAddress(releaseListUrl().toStdString()));
    QWidget* parent = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    if (published.isEmpty()) {
        if (!silentCheck_) showMessage(parent, MessageKind::Warning, tr("Internet failure !"));
        return;
    }
    if (data::newerReleaseAvailable(data::programVersion, published.toStdString())) {
        beep();
        showMessage(parent, MessageKind::Information,
                    tr("A more recent release is available ! Please see menu ? About Orvantis"));
    } else if (!silentCheck_) {
        showMessage(parent, MessageKind::Information, tr("You are using the latest release!"));
    }
}

} // namespace orv::ui
