// The main window's side of the element downloads: the download button of the
// initialisation panel, the age check of every element file read, and the reading of a
// file the download window replaced.

#include "ui/main/TForm1.h"
#include "ui/web/WebLink.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace orv::ui {

void TForm1::createWebLink() {
    WebLinkHost host;
    host.web.configuration = [this]() -> data::Configuration& { return config_; };
    host.web.activeGroup = [this] { return groups_.activeIndex(); };
    host.web.activeElementFile = [this] { return EditFichier2LignesG[groups_.activeIndex()]->text(); };
    host.web.checkChecksums = [this] { return !MenuNoChecksum->isChecked(); };
    host.web.elementFileDownloaded = [this](const QString& path) {
        const int active = groups_.activeIndex();
        const QString current = EditFichier2LignesG[active]->text();
        if (current.isEmpty() || QFileInfo(current).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
            return;
        Lire_Fichier_2lignes(active);
        updateGroupMenuItem(active);
    };
    host.clock = context_.clock;
    host.initialisationShown = [this] { return initialisationShown(); };
    host.showSettings = [this] { MenuInitialisationClick(); };
    host.explore = [this] { BitBtn_OK_LocationClick(); };
    webLink_ = new WebLink(std::move(host), this);
    BitBtnWEB->setEnabled(true);
}

void TForm1::BitBtnWEBClick() {
    webLink_->openDownloadWindow();
}

} // namespace orv::ui
