#include "ui/web/HelpTextWindow.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orv::ui {

const HelpText downloadAddressHelp{
    "FormHlpDownload", QT_TRANSLATE_NOOP("orv::ui::HelpTextWindow", "Download help"),
    QT_TRANSLATE_NOOP("orv::ui::HelpTextWindow",
                      "Fill this field with the URL address of the TLE file to be downloaded.\n\n"
                      "Examples:\n"
                      "- satellite catalogue service (login required):\n"
                      "https://www.space-track.org/basicspacedata/query/class/gp/EPOCH/%3Enow-30/"
                      "orderby/NORAD_CAT_ID/format/3le\n"
                      "- public element server, amateur group:\n"
                      "https://celestrak.org/NORAD/elements/amateur.txt\n"
                      "(replace \"amateur\" by \"weather\" to get the weather satellites)\n"
                      "- amateur-satellite organisation, current elements:\n"
                      "https://www.amsat.org/tle/current/nasabare.txt\n\n"
                      "The elements of the space station are in the amateur file.")};

const HelpText downloadLoginHelp{
    "FormHlpLogin", QT_TRANSLATE_NOOP("orv::ui::HelpTextWindow", "Login help"),
    QT_TRANSLATE_NOOP("orv::ui::HelpTextWindow",
                      "Fill this field only if the WEB site requires a Login.\n\n"
                      "For the satellite catalogue service, the login page is:\n"
                      "https://www.space-track.org/auth/login\n\n"
                      "Copy this address into the Login URL field, fill in your Username and Password and "
                      "click Download.\n"
                      "Orvantis loads the login page, logs in with your data and, when the login succeeds, "
                      "downloads the TLE file.\n\n"
                      "In case of failure, please verify your data.")};

HelpTextWindow::HelpTextWindow(const HelpText& help, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), help_(help) {
    setObjectName(QString::fromLatin1(help.objectName));
    helpText_ = new QPlainTextEdit(this);
    helpText_->setObjectName(QStringLiteral("MemoHelp"));
    helpText_->setReadOnly(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(helpText_);
    resize(520, 300);
    retranslateUi();
}

QString HelpTextWindow::text() const {
    return helpText_->toPlainText();
}

void HelpTextWindow::retranslateUi() {
    setWindowTitle(QCoreApplication::translate("orv::ui::HelpTextWindow", help_.title));
    helpText_->setPlainText(QCoreApplication::translate("orv::ui::HelpTextWindow", help_.text));
}

void HelpTextWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    SecondaryWindow::showEvent(event);
}

} // namespace orv::ui
