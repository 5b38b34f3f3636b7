// The main window's help: the Help command and the getting-started guide.

#include "ui/main/MainWindow.h"

#include "ui/help/HelpWindow.h"

namespace orv::ui {

void MainWindow::menugettingstartedClick() {
    openGettingStarted();
}

void MainWindow::MenuAideClick() {
    openHelpContents();
}

} // namespace orv::ui
