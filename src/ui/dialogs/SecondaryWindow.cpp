#include "ui/dialogs/SecondaryWindow.h"

#include "ui/help/HelpWindow.h"

#include <QEvent>
#include <QKeyEvent>

namespace orv::ui {

SecondaryWindow::SecondaryWindow(int helpTopic, QWidget* parent) : QDialog(parent), helpTopic_(helpTopic) {
    // Every help request of a window opens the help at its topic.
    connect(this, &SecondaryWindow::helpRequested, this, [](int topic) { openHelpTopic(topic); });
}

void SecondaryWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(helpTopic_);
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace orv::ui
