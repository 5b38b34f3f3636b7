#include "ui/web/LoginHelpWindow.h"

namespace orv::ui {

LoginHelpWindow::LoginHelpWindow(QWidget* parent) : HelpTextWindow("FormHlpLogin", parent) {
    retranslateUi();
}

QString LoginHelpWindow::title() const {
    return tr("Login help");
}

QString LoginHelpWindow::helpText() const {
    return tr("Fill this field only if the WEB site requires a Login.\n\n"
              "For the satellite catalogue service, the login page is:\n"
              "https://www.space-track.org/auth/login\n\n"
              "Copy this address into the Login URL field, fill in your Username and Password and "
              "click Download.\n"
              "Orvantis loads the login page, logs in with your data and, when the login succeeds, "
              "downloads the TLE file.\n\n"
              "In case of failure, please verify your data.");
}

} // namespace orv::ui
