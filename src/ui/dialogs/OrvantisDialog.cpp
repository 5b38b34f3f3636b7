#include "ui/dialogs/OrvantisDialog.h"

#include <QEvent>
#include <QKeyEvent>

namespace orv::ui {

OrvantisDialog::OrvantisDialog(int helpTopic, QWidget* parent) : QDialog(parent), helpTopic_(helpTopic) {}

void OrvantisDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void OrvantisDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(helpTopic_);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace orv::ui
