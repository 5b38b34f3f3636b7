// The main window's help: the Help command, the getting-started guide and the help
// button of the alarm settings.

#include "ui/main/MainWindow.h"

#include "ui/help/HelpWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QToolButton>

namespace orv::ui {

namespace {
// The section on alarms, which the settings panel's alarm box opens.
constexpr int alarmHelpTopic = 4;
} // namespace

void MainWindow::buildHelpButtons() {
    auto* help = new QToolButton(GroupBoxMisc);
    help->setObjectName(QStringLiteral("SpeedButtonHelpAlarm"));
    help->setText(QStringLiteral("?"));
    if (auto* grid = qobject_cast<QGridLayout*>(GroupBoxMisc->layout())) grid->addWidget(help, 0, 2);
    connect(help, &QToolButton::clicked, this, [] { openHelpTopic(alarmHelpTopic); });
}

void MainWindow::menugettingstartedClick() {
    openGettingStarted();
}

void MainWindow::MenuAideClick() {
    openHelpContents();
}

} // namespace orv::ui
