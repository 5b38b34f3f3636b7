// The main window's side of the element downloads and the small services around them:
// the download button of the initialisation panel, the reading of a file the download
// window replaced, the about box with the release check at start, and the rename window.

#include "ui/common/TextBridge.h"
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
    host.menuInfoVersion = MenuInfoVersion;
    host.rename.table = [this]() -> data::RenameTable& { return config_.renames; };
    host.rename.takeProposal = [this]() -> std::optional<std::pair<QString, QString>> {
        if (!renameProposal_) return std::nullopt;
        // Renamings are kept by catalogue number, which survives a change of name.
        std::pair<QString, QString> proposal{latin1Text(renameProposal_->catalogNumber),
                                             latin1Text(renameProposal_->oldKey)};
        renameProposal_.reset();
        return proposal;
    };
    host.rename.renameChosen = [this](const std::string& oldKey, const std::string& newName) {
        for (int n = 1; n <= satelliteGroupCount; ++n) {
            SatelliteGroup& group = groups_.group(n);
            for (int slot = 1; slot <= orv::slotCount; ++slot) {
                const auto k = static_cast<std::size_t>(slot);
                if (group.selectedName[k] == oldKey || group.selectedCatalog[k] == oldKey)
                    group.selectedName[k] = newName;
            }
        }
    };
    host.rename.tableChanged = [this] { ButtonLire2lignesClick(); };
    webLink_ = new WebLink(std::move(host), this);
    BitBtnWEB->setEnabled(true);
    MenuAPropos->setEnabled(true);
}

void TForm1::MenuAProposClick() {
    webLink_->openAboutBox();
}

void TForm1::MenuRenameClick() {
    webLink_->openRenameWindow();
}

void TForm1::BitBtnWEBClick() {
    webLink_->openDownloadWindow();
}

} // namespace orv::ui
