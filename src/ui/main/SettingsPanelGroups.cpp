// The settings panel's satellite groups: their tabs, element file fields and satellite
// lists, the group-name panel and the reset button. An element file that cannot be read
// leaves its group's path and selection alone, and is named with its group.

#include "ui/main/MainWindowHelpers.h"
#include "ui/main/SatelliteListBox.h"
#include "ui/main/SettingsPanel.h"
#include "ui/main/SettingsPanelNames.h"

#include "data/group_element_loader.h"
#include "engine/element_file.h"
#include "ui/dialogs/UserMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orv::ui {

using namespace mainwindow;
namespace names = settingspanelnames;

namespace {

// A caption shown on a tab or a menu item, where "&" would mark a shortcut.
QString plainCaption(const std::string& caption) {
    // The caption is stored as Latin-1 bytes; each "&" is doubled so that Qt draws it as a literal
    // ampersand instead of taking the next letter as a shortcut: "R&D" becomes "R&&D" and is shown
    // as "R&D".
    return latin1Text(caption).replace("&", "&&");
}

// The path bytes are decoded with Qt's file-name encoding and their separators turned into the
// platform's own, for showing in messages only.
QString nativePath(const std::string& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
}

} // namespace

// Builds the element-file row, one tab per group, the hidden group-name panel and the list's
// labels; the group-name panel sits between the top row and the tabs, so opening it pushes the
// tabs down.
QGroupBox* SettingsPanel::buildGroupsBox() {
    groupsBox_ = new QGroupBox(this);
    groupsBox_->setObjectName(QLatin1String(names::groupsBox));
    elementFileLabel_ = makeLabel(groupsBox_);
    browseButton_ = makeButton(groupsBox_, names::browse);
    downloadButton_ = makeButton(groupsBox_, names::download);
    // The download button starts disabled here and nothing in this file enables it.
    downloadButton_->setEnabled(false);
    renameGroupButton_ = makeButton(groupsBox_, names::renameGroup);
    renameGroupButton_->setText(QStringLiteral("G..."));
    readAgainButton_ = makeButton(groupsBox_, names::readAgain);
    readAgainButton_->hide();
    groupTabs_ = new QTabWidget(groupsBox_);
    groupTabs_->setObjectName(QLatin1String(names::groupTabs));
    groupTabs_->setUsesScrollButtons(true);
    // Groups count from 1: group n's field and list sit at index n of their arrays and its page at
    // tab index n-1, so slot 0 of both arrays stays null.
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        auto* page = new QWidget(groupTabs_);
        page->setObjectName(QLatin1String(names::groupPagePrefix) + QString::number(n));
        auto* path = new QLineEdit(page);
        path->setObjectName(QLatin1String(names::elementFilePrefix) + QString::number(n));
        auto* list = new SatelliteListBox(page);
        list->setObjectName(QLatin1String(names::satelliteListPrefix) + QString::number(n));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(path);
        layout->addWidget(list, 1);
        // The tab text starts empty; showCaption later writes the group's caption into it.
        groupTabs_->addTab(page, QString());
        elementFileFields_[n] = path;
        satelliteLists_[n] = list;
    }
    satelliteListLabel_ = makeLabel(groupsBox_, names::satelliteListLabel);
    outOfWorkLabel_ = makeLabel(groupsBox_, names::outOfWork);
    // Hidden until fillSatelliteList finds a non-operational entry in the active group's
    // catalogue.
    outOfWorkLabel_->setStyleSheet(QStringLiteral("color:red;font-weight:bold"));
    outOfWorkLabel_->hide();

    groupNamePanel_ = new QWidget(groupsBox_);
    groupNamePanel_->setObjectName(QLatin1String(names::groupNamePanel));
    groupNameLabel_ = makeLabel(groupNamePanel_);
    groupNameField_ = makeEdit(groupNamePanel_, names::groupName);
    groupNameOkButton_ = makeButton(groupNamePanel_, names::groupNameOk);
    groupNameCancelButton_ = makeButton(groupNamePanel_, names::groupNameCancel);
    resetGroupButton_ = makeButton(groupNamePanel_, names::resetGroup);
    resetGroupButton_->setText(QStringLiteral("RAZ"));
    {
        auto* layout = new QHBoxLayout(groupNamePanel_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(groupNameLabel_);
        layout->addWidget(groupNameField_, 1);
        layout->addWidget(groupNameOkButton_);
        layout->addWidget(groupNameCancelButton_);
        layout->addWidget(resetGroupButton_);
    }
    // Shown only by renameGroup; confirmGroupName and resetGroup hide it again.
    groupNamePanel_->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(elementFileLabel_);
    top->addStretch();
    top->addWidget(browseButton_);
    top->addWidget(downloadButton_);
    top->addWidget(renameGroupButton_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(satelliteListLabel_);
    bottom->addStretch();
    bottom->addWidget(outOfWorkLabel_);
    auto* layout = new QVBoxLayout(groupsBox_);
    layout->addLayout(top);
    layout->addWidget(groupNamePanel_);
    layout->addWidget(groupTabs_, 1);
    layout->addLayout(bottom);
    return groupsBox_;
}

// The same escaped caption goes to the tab, at index groupIndex-1, and to the host's Group menu
// item, so the two never differ.
void SettingsPanel::showCaption(int groupIndex) {
    const QString caption = plainCaption(groups_.group(groupIndex).caption);
    groupTabs_->setTabText(groupIndex - 1, caption);
    host_.groupCaptionShown(groupIndex, caption);
}

// The menu item is enabled and checked together, and only when the group has a selection and its
// element file is not marked unreadable.
void SettingsPanel::updateGroupMenuItem(int groupIndex) {
    const bool selection = groups_.group(groupIndex).hasSelection() && groupAvailable(groupIndex);
    host_.enableGroupMenu(groupIndex, selection);
    host_.checkGroupMenu(groupIndex, selection);
}

bool SettingsPanel::openActiveGroup(int groupIndex) {
    // Out-of-range indexes from the configuration are pulled in: 0 becomes 1, and anything above
    // satelliteGroupCount becomes the last group.
    const int active = std::clamp(groupIndex, 1, satelliteGroupCount);
    // An older file names the selected satellites where this release keeps catalogue
    // numbers: reading each other group's element file once finds them, so the next save
    // keeps those selections too.
    if (host_.configurationFormatVersion() < 3)
        for (int n = 1; n <= satelliteGroupCount; ++n)
            if (n != active && groups_.group(n).hasSelection() && !groups_.group(n).elementFilePath.empty())
                readElementFile(n);
    groups_.setActiveIndex(active);
    // The active group's menu item is always checked, but enabled only while its file is readable.
    host_.enableGroupMenu(active, groupAvailable(active));
    host_.checkGroupMenu(active, true);
    {
        // Signals are blocked while the tab switches; the group is then opened by the direct call
        // below, whether or not the tab index actually changed.
        const QSignalBlocker blocker(groupTabs_);
        groupTabs_->setCurrentIndex(active - 1);
    }
    groupTabChanged(active - 1);
    // True only when the active path is set and readPaths_ still holds it: readElementFile stores
    // the path before loading, and elementFileUnreadable clears it on failure, so a failed read
    // gives false.
    return !groups_.active().elementFilePath.empty() &&
           readPaths_[static_cast<std::size_t>(active)] == fromPath(groups_.active().elementFilePath);
}

// Reads a group's element file from its field's text, not from the group's stored path; the
// group's catalogue is filled by the loader, then the list is refilled from it. Every host pointer
// used here must be set.
bool SettingsPanel::readElementFile(int groupIndex) {
    SatelliteGroup& group = groups_.group(groupIndex);
    QLineEdit* pathField = elementFileFields_[groupIndex];
    // The cursor goes to the end so that a long path shows its file name.
    pathField->setCursorPosition(pathField->text().size());
    // Recorded before loading, so that openActiveGroup can compare it and elementFileUnreadable
    // can clear it.
    readPaths_[static_cast<std::size_t>(groupIndex)] = pathField->text();
    data::GroupElementLoader loader(*host_.renames, *host_.radioFile, *host_.notesFile,
                                    host_.programDirectory.toStdString());
    const data::GroupElementLoader::Result result =
        loader.load(group, toPath(pathField->text()), ReadOptions{host_.checkChecksums()},
                    host_.configurationFormatVersion());
    // Merged satellite sections are told once per file per run, then each loader message is shown
    // as an error before success or failure is handled.
    reportTidiedFiles(result.merges);
    for (const std::string& message : result.messages)
        showMessage(window(), MessageKind::Error, translated(message));
    if (!result.read) {
        elementFileUnreadable(groupIndex, translated(result.problem), !result.fileMissing);
        // The panel is asked for only while the main window itself is visible, so a failure before
        // the window appears does not open it.
        if (!isVisible() && window()->isVisible()) host_.showPanel();
        return false;
    }
    // A successful read clears the unavailable mark, so updateGroupMenuItem may enable the group's
    // menu item again.
    groupUnavailable_[static_cast<std::size_t>(groupIndex)] = false;
    fillSatelliteList(groupIndex);
    // The clock's time is taken as local: with utcOffsetHours_ = 2, plusDays(-2/24) moves it back
    // two hours to UTC before the elements' age is worked out.
    const DateTime nowUtc = host_.clock->now().plusDays(-utcOffsetHours_ / 24);
    host_.elementFileRead(pathField->text(), data::groupElementAge(group, nowUtc));
    return true;
}

// Rebuilds a group's list from its catalogue with signals blocked, so the preselection does not
// look like the user's clicks.
void SettingsPanel::fillSatelliteList(int groupIndex) {
    const SatelliteGroup& group = groups_.group(groupIndex);
    SatelliteListBox* list = satelliteLists_[groupIndex];
    const QSignalBlocker blocker(list);
    list->clear();
    // shownSelected gives one flag per entry; entries past the end of a shorter vector are left
    // unselected.
    const std::vector<bool> selected = shownSelected(group);
    for (std::size_t k = 0; k < group.catalogue.entries.size(); ++k) {
        const CatalogueEntry& entry = group.catalogue.entries[k];
        auto* item = new QListWidgetItem(latin1Text(entry.name), list);
        item->setData(operationalRole, entry.operational);
        item->setSelected(k < selected.size() && selected[k]);
    }
    // The out-of-work label reflects only the active group; filling another group's list leaves it
    // alone.
    if (groupIndex == groups_.activeIndex()) outOfWorkLabel_->setVisible(group.catalogue.anyNonOperational);
}

void SettingsPanel::readActiveElementFile() {
    readElementFile(groups_.activeIndex());
}

QString SettingsPanel::activeElementFile() const {
    return elementFileFields_[groups_.activeIndex()]->text();
}

// Paths are compared in absolute form, so a relative field text still matches the downloaded
// file's full path; an empty field never matches.
bool SettingsPanel::elementFileReplaced(const QString& path) {
    const int active = groups_.activeIndex();
    const QString current = elementFileFields_[active]->text();
    if (current.isEmpty() || QFileInfo(current).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
        return false;
    readElementFile(active);
    updateGroupMenuItem(active);
    return true;
}

// Runs for a tab index (0-based), so group index = index + 1; the newly active group is read again
// from its field on every switch.
void SettingsPanel::groupTabChanged(int index) {
    const int groupIndex = index + 1;
    groups_.setActiveIndex(groupIndex);
    QLineEdit* path = elementFileFields_[groupIndex];
    path->setCursorPosition(path->text().size());
    if (path->text().isEmpty()) {
        // With no path, the catalogue and list are emptied without touching the group's selection.
        groups_.active().catalogue = Catalogue{};
        satelliteLists_[groupIndex]->clear();
        outOfWorkLabel_->hide();
    } else {
        readElementFile(groupIndex);
    }
    // This only turns the menu item on; a group without a selection or with an unreadable file
    // keeps whatever state its item had.
    if (groups_.active().hasSelection() && groupAvailable(groupIndex)) {
        host_.enableGroupMenu(groupIndex, true);
        host_.checkGroupMenu(groupIndex, true);
    }
    // If the rename panel is open, its field follows the newly active group's caption.
    if (groupNamePanel_->isVisible()) groupNameField_->setText(latin1Text(groups_.active().caption));
    host_.activeCaptionChanged();
}

// Every edit stores the typed path but reads nothing; only emptying the field drops the catalogue,
// the read path and the list, and turns the group's menu item off and unchecked.
void SettingsPanel::elementFileEdited(int groupIndex, const QString& text) {
    groups_.group(groupIndex).elementFilePath = toPath(text);
    if (!text.isEmpty()) return;
    groups_.group(groupIndex).catalogue = Catalogue{};
    readPaths_[static_cast<std::size_t>(groupIndex)].clear();
    satelliteLists_[groupIndex]->clear();
    if (groupIndex == groups_.activeIndex()) outOfWorkLabel_->hide();
    host_.enableGroupMenu(groupIndex, false);
    host_.checkGroupMenu(groupIndex, false);
}

// Same switch as openActiveGroup, without clamping and without the old-format reading of other
// groups.
void SettingsPanel::chooseGroup(int groupIndex) {
    groups_.setActiveIndex(groupIndex);
    {
        const QSignalBlocker blocker(groupTabs_);
        groupTabs_->setCurrentIndex(groupIndex - 1);
    }
    groupTabChanged(groupIndex - 1);
}

// Collects the list's selected rows in row order; a negative row under the cursor counts as no
// row.
void SettingsPanel::takeSelection(int groupIndex, std::optional<int> rowUnderCursor) {
    SatelliteListBox* list = satelliteLists_[groupIndex];
    std::vector<std::size_t> selected;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) selected.push_back(static_cast<std::size_t>(row));
    std::optional<std::size_t> under;
    if (rowUnderCursor && *rowUnderCursor >= 0) under = static_cast<std::size_t>(*rowUnderCursor);
    const SelectionOutcome outcome = selectFromCatalogue(groups_.group(groupIndex), selected, under);
    // When selectFromCatalogue refuses, because more than slotCount satellites would be selected,
    // the row it names is unselected in the list, with signals blocked and only if that row
    // exists.
    if (outcome.refused) {
        beep();
        showMessage(window(), MessageKind::Warning,
                    tr("%1 satellites maximum please ...").arg(orv::slotCount));
        if (outcome.deselect && static_cast<int>(*outcome.deselect) < list->count()) {
            const QSignalBlocker blocker(list);
            list->item(static_cast<int>(*outcome.deselect))->setSelected(false);
        }
    }
    updateGroupMenuItem(groupIndex);
}

// A left click updates the selection; any other button proposes renaming the entry under the
// cursor, ignoring rows outside the catalogue.
void SettingsPanel::satelliteListClicked(int groupIndex, Qt::MouseButton button, int row) {
    if (button == Qt::LeftButton) {
        takeSelection(groupIndex, row);
        return;
    }
    if (row < 0) return;
    const SatelliteGroup& group = groups_.group(groupIndex);
    if (static_cast<std::size_t>(row) >= group.catalogue.entries.size()) return;
    const CatalogueEntry& entry = group.catalogue.entries[static_cast<std::size_t>(row)];
    host_.renameSatellite(RenameProposal{entry.name, catalogNumberText(entry.catalogNumber)});
}

// The dialog opens in the folder of the active group's current path.
void SettingsPanel::browseElementFile() {
    const int active = groups_.activeIndex();
    const QString chosen =
        chooseOpenFile(window(), QString(), QFileInfo(elementFileFields_[active]->text()).path(),
                       tr("2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)"));
    if (chosen.isEmpty()) return;
    // errno is reset so that the number shown with the message comes from this open call.
    errno = 0;
    // Opened without waiting for a writer, so that a FIFO cannot block the window.
    const int file = ::open(QFile::encodeName(chosen).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The file is opened and closed only to check that it can be read; on failure the field keeps
    // its old path.
    if (file < 0) {
        const int error = errno;
        showMessage(window(), MessageKind::Information,
                    translated(data::messages::cantOpenSatelliteFile) + QStringLiteral(" ERR:%1").arg(error));
        return;
    }
    ::close(file);
    {
        // The field is set with its signals blocked, then the file is read from the field's new
        // text.
        const QSignalBlocker blocker(elementFileFields_[active]);
        elementFileFields_[active]->setText(chosen);
    }
    readElementFile(active);
    updateGroupMenuItem(active);
}

// The group-name panel opens with the active caption to edit and takes the focus.
void SettingsPanel::renameGroup() {
    groupNameField_->setText(latin1Text(groups_.active().caption));
    groupNamePanel_->show();
    groupNameField_->setFocus();
}

void SettingsPanel::confirmGroupName() {
    // The name is trimmed; an empty name or one with a comma only beeps and leaves the panel open.
    const QString name = groupNameField_->text().trimmed();
    // The configuration file separates the caption from the group's satellites with ",":
    // a comma in the caption would shift them all at the next start.
    if (name.isEmpty() || name.contains(QLatin1Char(','))) {
        beep();
        return;
    }
    // Stored as Latin-1 bytes, the form plainCaption reads back.
    groups_.active().caption = latin1Bytes(name);
    showCaption(groups_.activeIndex());
    host_.activeCaptionChanged();
    groupNamePanel_->hide();
}

void SettingsPanel::resetGroup() {
    const int active = groups_.activeIndex();
    // The group is reset first, so the caption shown is the reset one; the element-file field is
    // then emptied.
    groups_.active().reset();
    showCaption(active);
    host_.activeCaptionChanged();
    elementFileFields_[active]->clear();
    groupNamePanel_->hide();
}

// ---------------------------------------------------------------------------------
// Element files that cannot be read

void SettingsPanel::reportUnopenedElementFiles(const data::Configuration& config,
                                               const std::vector<std::size_t>& groupIndices) {
    // Group indices here count from 1, while config.groups counts from 0. Marking each group
    // unavailable makes elementFileUnreadable stay silent about it until start is complete.
    for (const std::size_t n : groupIndices) {
        const data::GroupSettings& stored = config.groups[n - 1];
        groupUnavailable_[n] = true;
        showElementFileProblem(QCoreApplication::translate("Messages", data::messages::cantOpenSatelliteFile),
                               stored.elementFilePath, stored.caption);
    }
}

// A read failure marks the group off and disables its menu item, leaving its check, path and
// selection as they are.
void SettingsPanel::elementFileUnreadable(int groupIndex, const QString& problem, bool fileExists) {
    const auto n = static_cast<std::size_t>(groupIndex);
    readPaths_[n].clear();
    // At start the configuration's reader has told the paths it could not open; a default
    // path the file did not name is not told when its file is absent.
    const bool reported = !host_.startupComplete() && (groupUnavailable_[n] || !fileExists);
    groupUnavailable_[n] = true;
    host_.enableGroupMenu(groupIndex, false);
    const SatelliteGroup& group = groups_.group(groupIndex);
    if (!reported) showElementFileProblem(problem, group.elementFilePath, group.caption);
}

void SettingsPanel::showElementFileProblem(const QString& problem, const std::string& path,
                                           const std::string& caption) {
    // The problem comes first, then the native path and the group's caption, then what becomes of
    // the group.
    showMessage(window(), MessageKind::Warning,
                problem + QStringLiteral("\n\n") + tr("File: %1").arg(nativePath(path)) +
                    QStringLiteral("\n") + tr("Group: %1").arg(latin1Text(caption)) + QStringLiteral("\n\n") +
                    tr("The group is off until its file can be read again; its path and its selection "
                       "are kept."));
}

bool SettingsPanel::groupAvailable(int groupIndex) const {
    return !groupUnavailable_[static_cast<std::size_t>(groupIndex)];
}

// tidyingReported_ holds file names already told this run, so each file is told at most once, with
// its merged satellites and the backup's path inside the program folder.
void SettingsPanel::reportTidiedFiles(const std::vector<data::SatInfoKeeper::Merge>& merges) {
    for (const data::SatInfoKeeper::Merge& merge : merges) {
        const QString file = QString::fromStdString(merge.fileName);
        if (tidyingReported_.contains(file)) continue;
        tidyingReported_.append(file);
        QStringList satellites;
        for (const std::string& name : merge.satellites)
            satellites << latin1Text(name);
        showMessage(
            window(), MessageKind::Information,
            tr("%1 held several sections for one satellite: only the last section of each was kept "
               "for %2.\nThe file as it was is kept as %3.")
                .arg(file, satellites.join(QStringLiteral(", ")),
                     QDir(host_.programDirectory)
                         .filePath(QString::fromStdString(data::backupPath(merge.fileName).string()))));
    }
}

// Returns the configuration's order when the same satellites are stored: read {A,B,C} against
// selection {C,A,B} keeps {A,B,C}; against {A,B,D} the new selection is stored.
std::array<std::string, orv::slotCount> SettingsPanel::selectionToStore(const data::Configuration& config,
                                                                        int groupIndex) const {
    // The satellites the element file lacked this run stay stored after the others.
    const auto selection = storedSelection(groups_.group(groupIndex));
    // The same satellites as read keep the order they were read in, so that a start and a
    // quit leave the file as it was.
    const auto& read = config.groups[static_cast<std::size_t>(groupIndex - 1)].selectedCatalog;
    return std::is_permutation(selection.begin(), selection.end(), read.begin(), read.end()) ? read
                                                                                             : selection;
}

// Tells nothing when the active group lacks none of its selected satellites.
void SettingsPanel::reportMissingSatellites() {
    const SatelliteGroup& group = groups_.active();
    if (group.missing.empty()) return;
    QStringList lines;
    for (const SelectedSatellite& satellite : group.missing) {
        std::string name = satellite.name;
        // A selection stored by number: the headers of Orvantis.dat and Orvantis.nfo may name it.
        for (const data::SatInfoFile* file : {host_.radioFile, host_.notesFile})
            for (const data::SectionIndexEntry& entry : file->index)
                if (name.empty() && sameCatalogNumber(entry.number, satellite.catalogNumber))
                    name = entry.name;
        const QString number = latin1Text(satellite.catalogNumber);
        // A satellite still without a name is shown by its catalogue number alone.
        lines << (name.empty() ? tr("catalogue number %1").arg(number)
                               : QStringLiteral("%1 (%2)").arg(latin1Text(name), number));
    }
    showMessage(window(), MessageKind::Warning,
                tr("The element file of group %1 lacks these selected satellites:\n%2\n\nThey stay in the "
                   "selection until you change it.")
                    .arg(latin1Text(group.caption), lines.join(QStringLiteral("\n"))));
}

} // namespace orv::ui
