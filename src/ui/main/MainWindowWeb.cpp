// The main window's side of the element downloads and the small services around them:
// the download button of the initialisation panel, the reading of a file the download
// window replaced, the about box with the release check at start, and the rename window.

#include "ui/common/TextBridge.h"
#include "ui/main/MainMenus.h"
#include "ui/main/MainWindow.h"
#include "ui/web/WebLink.h"

#include "engine/system_time.h"
#include "ui/dialogs/QuestionDialog.h"

#include <QAction>
#include <QDir>
#include <QTimer>
#include <utility>

namespace orv::ui {

void MainWindow::createWebLink() {
    WebLinkHost host;
    host.web.configuration = [this]() -> data::Configuration& { return config_; };
    host.web.activeGroup = [this] { return groups().activeIndex(); };
    host.web.activeElementFile = [this] { return settings_->activeElementFile(); };
    host.web.checkChecksums = [this] { return !menus_->noChecksum()->isChecked(); };
    host.web.elementFileDownloaded = [this](const QString& path) {
        if (!settings_->elementFileReplaced(path)) return;
        if (std::exchange(rebuildAfterDownload_, false) && passTableShown() && !buildingPassTable_)
            buildPassTable();
    };
    host.web.confirm = [this](const QString& question) { return dialog_ && dialog_->ask(question) == 1; };
    host.web.nowUnix = [this] { return unixSeconds(context_.clock->now()); };
    host.web.sourceLedgerFile =
        QDir(context_.programDirectory).filePath(QString::fromLatin1(web::sourceLedgerFileName));
    host.clock = context_.clock;
    host.initialisationShown = [this] { return initialisationShown(); };
    host.showSettings = [this] { showSettings(); };
    host.explore = [this] { settings_->acceptStation(); };
    host.menuInfoVersion = menus_->releaseCheck();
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
            SatelliteGroup& group = settings_->groups().group(n);
            for (int slot = 1; slot <= orv::slotCount; ++slot) {
                const auto k = static_cast<std::size_t>(slot);
                if (group.selectedName[k] == oldKey || group.selectedCatalog[k] == oldKey)
                    group.selectedName[k] = newName;
            }
        }
    };
    host.rename.tableChanged = [this] { settings_->readActiveElementFile(); };
    webLink_ = new WebLink(std::move(host), this);
    settings_->enableServiceButton(SettingsPanel::Service::Download);
    connect(menus_->about(), &QAction::triggered, webLink_, &WebLink::openAboutBox);
    menus_->about()->setEnabled(true);
}

void MainWindow::openRenameWindow() {
    webLink_->openRenameWindow();
}

void MainWindow::openDownloadWindow() {
    webLink_->openDownloadWindow();
}

// The download of the active group's source at once; the pass table, when shown, is built
// again on the new elements.
void MainWindow::updateElements() {
    rebuildAfterDownload_ = passTableShown();
    webLink_->updateElements();
}

} // namespace orv::ui
