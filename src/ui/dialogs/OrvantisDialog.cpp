#include "ui/dialogs/OrvantisDialog.h"

#include "ui/help/HelpPages.h"

#include <QEvent>
#include <QKeyEvent>

namespace orv::ui {

OrvantisDialog::OrvantisDialog(int helpTopic, QWidget* parent) : QDialog(parent), helpTopic_(helpTopic) {
    // Every help request of a window opens the help at its topic.
    connect(this, &OrvantisDialog::helpRequested, this, [](int topic) { openHelpTopic(topic); });
}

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
