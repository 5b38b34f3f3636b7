/*
 * Supplies the HelpTextWindow base with the title and body text of the help on the download
 * window's address field. The constructor gives the base an object name and then calls
 * retranslateUi.
 */
#include "ui/web/AddressHelpWindow.h"

namespace orv::ui {

AddressHelpWindow::AddressHelpWindow(QWidget* parent) : HelpTextWindow("FormHlpDownload", parent) {
    retranslateUi();
}

QString AddressHelpWindow::title() const {
    return tr("Download help");
}

QString AddressHelpWindow::helpText() const {
    // Both the title and the body pass through tr each time they are asked for, so the example
    // addresses can be changed by the translation as well.
    return tr("Fill this field with the URL address of the TLE file to be downloaded.\n\n"
              "Examples:\n"
              "- satellite catalogue service (login required):\n"
              "https://www.space-track.org/basicspacedata/query/class/gp/EPOCH/%3Enow-30/"
              "orderby/NORAD_CAT_ID/format/3le\n"
              "- public element server, amateur group:\n"
              "https://celestrak.org/NORAD/elements/amateur.txt\n"
              "(replace \"amateur\" by \"weather\" to get the weather satellites)\n"
              "- amateur-satellite organisation, current elements:\n"
              "https://www.amsat.org/tle/current/nasabare.txt\n\n"
              "The elements of the space station are in the amateur file.");
}

} // namespace orv::ui
