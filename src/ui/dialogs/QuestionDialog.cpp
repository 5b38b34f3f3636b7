#include "ui/dialogs/QuestionDialog.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace orv::ui {

QuestionDialog::QuestionDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FormDialog"));
    setModal(true);

    LabelDialog = new QLabel(this);
    LabelDialog->setTextFormat(Qt::PlainText);
    LabelDialog->setObjectName(QStringLiteral("LabelDialog"));
    LabelDialog->setAlignment(Qt::AlignCenter);
    LabelDialog->setWordWrap(true);
    ButtonYes = new QPushButton(this);
    ButtonYes->setObjectName(QStringLiteral("ButtonYes"));
    ButtonNo = new QPushButton(this);
    ButtonNo->setObjectName(QStringLiteral("ButtonNo"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonYes);
    buttons->addWidget(ButtonNo);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelDialog);
    layout->addLayout(buttons);

    connect(ButtonYes, &QPushButton::clicked, this, &QuestionDialog::ButtonYesClick);
    connect(ButtonNo, &QPushButton::clicked, this, &QuestionDialog::ButtonNoClick);
    retranslateUi();
}

int QuestionDialog::ask(const QString& message) {
    retranslateUi();
    LabelDialog->setText(message);
    answer_ = -1;
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
    ButtonNo->setFocus();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    if (answer_ == -1) loop.exec();
    return answer_;
}

void QuestionDialog::ButtonYesClick() {
    answer_ = 1;
    done(QDialog::Accepted);
}

void QuestionDialog::ButtonNoClick() {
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
    if (answer_ != -1) QDialog::reject();
}

void QuestionDialog::retranslateUi() {
    setWindowTitle(QStringLiteral("ORVANTIS"));
    ButtonYes->setText(tr("Yes"));
    ButtonNo->setText(tr("No"));
}

} // namespace orv::ui
