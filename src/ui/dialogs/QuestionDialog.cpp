/*
 * A modal yes/no question that only its two buttons can end. ask resets answer_ to -1, centres the
 * dialog on the primary screen, shows it and runs a local event loop until finished is emitted.
 * answerYes and answerNo set answer_ before calling done, and closeEvent and reject refuse to
 * close while answer_ is still -1, so Esc and the window manager's close do nothing.
 */
#include "ui/dialogs/QuestionDialog.h"
#include "ui/dialogs/QuestionDialogNames.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orv::ui {

void layOutQuestion(QWidget* dialog, QLabel* message, QPushButton* yes, QPushButton* no) {
    auto* buttons = new QHBoxLayout;
    // A stretch on each side centres the two buttons.
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(message);
    layout->addLayout(buttons);
}

QuestionDialog::QuestionDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QString::fromLatin1(questionDialogNames::window));
    setModal(true);

    messageLabel_ = new QLabel(this);
    // Plain text, so a message is shown exactly as written.
    messageLabel_->setTextFormat(Qt::PlainText);
    messageLabel_->setObjectName(QString::fromLatin1(questionDialogNames::messageLabel));
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);
    yesButton_ = new QPushButton(this);
    yesButton_->setObjectName(QString::fromLatin1(questionDialogNames::yesButton));
    noButton_ = new QPushButton(this);
    noButton_->setObjectName(QString::fromLatin1(questionDialogNames::noButton));
    layOutQuestion(this, messageLabel_, yesButton_, noButton_);

    connect(yesButton_, &QPushButton::clicked, this, &QuestionDialog::answerYes);
    connect(noButton_, &QPushButton::clicked, this, &QuestionDialog::answerNo);
    retranslateUi();
}

int QuestionDialog::ask(const QString& message) {
    retranslateUi();
    messageLabel_->setText(message);
    // -1 means no answer yet; closeEvent and reject test it.
    answer_ = -1;
    adjustSize();
    // Without a primary screen the dialog keeps its position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
    noButton_->setFocus();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // The loop runs only if no answer came while the dialog was being shown; done emits finished,
    // which ends it.
    if (answer_ == -1) loop.exec();
    return answer_;
}

void QuestionDialog::answerYes() {
    // Set before done, so that reject lets the dialog close.
    answer_ = 1;
    done(QDialog::Accepted);
}

void QuestionDialog::answerNo() {
    answer_ = 0;
    done(QDialog::Rejected);
}

void QuestionDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

// Only the two buttons end the dialog: Esc and the window manager's close are refused.
void QuestionDialog::closeEvent(QCloseEvent* event) {
    if (answer_ == -1)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void QuestionDialog::reject() {
    // Esc reaches here and is refused until a button has answered.
    if (answer_ != -1) QDialog::reject();
}

void QuestionDialog::retranslateUi() {
    // The title is the same in every language; only the button texts are translated.
    setWindowTitle(QStringLiteral("ORVANTIS"));
    yesButton_->setText(tr("Yes"));
    noButton_->setText(tr("No"));
}

} // namespace orv::ui
