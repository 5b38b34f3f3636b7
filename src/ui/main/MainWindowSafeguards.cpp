// The main window's part in keeping the user's data: element files that cannot be read
// leave their group's path and selection alone and are named with their group; window
// places read from the file are brought onto the screens; what the start-up tidying
// merged and what a first start could not copy are told in the window.

#include "ui/main/MainWindow.h"

#include "data/sat_info_keeper.h"
#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"
#include "ui/dialogs/UserMessages.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <algorithm>

namespace orv::ui {

namespace {

QString fromPath(const std::string& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
}

// A growth of the pass-table view read from the file shrinks to what the screen leaves
// beside the base size; the base size itself is the layout's own and stays.
int fittedGrowth(int growth, int fitted, int base) {
    return growth > 0 ? std::min(growth, std::max(0, fitted - base)) : growth;
}

} // namespace

void MainWindow::fitPlacementReadFromFile(const data::Configuration& defaults) {
    const QList<QRect> areas = availableScreenAreas();
    if (areas.isEmpty()) return;
    auto& display = config_.display;
    // Growths are bounded at once, so that the sizes made from them stay within int.
    int largest = 0;
    for (const QRect& area : areas)
        largest = std::max({largest, area.width(), area.height()});
    for (int& growth : config_.resize)
        growth = std::clamp(growth, -largest, largest);

    if (display[2] != defaults.display[2] || display[3] != defaults.display[3] ||
        config_.displayInit != defaults.displayInit) {
        const QRect fitted = fitToScreens(QPoint(display[2], display[3]),
                                          QSize(config_.displayInit[1], config_.displayInit[0]), areas);
        display[2] = fitted.x();
        display[3] = fitted.y();
        config_.displayInit = {fitted.height(), fitted.width()};
    }
    const bool explorerSized = display[6] > 0 && display[7] > 0;
    if (explorerSized && !std::equal(display.begin() + 4, display.end(), defaults.display.begin() + 4)) {
        const QRect fitted =
            fitToScreens(QPoint(display[4], display[5]), QSize(display[6], display[7]), areas);
        display = {display[0], display[1], display[2],     display[3],
                   fitted.x(), fitted.y(), fitted.width(), fitted.height()};
    }
}

void MainWindow::placePassTableView(int baseHeight) {
    auto& display = config_.display;
    auto& growth = config_.resize; // height, width
    // The frame around the window is known once the window has been shown.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QRect fitted =
        fitToScreens(QPoint(display[0], display[1]),
                     QSize(baseWidth_ + growth[1], baseHeight + growth[0]) + frame, availableScreenAreas());
    growth[0] = fittedGrowth(growth[0], fitted.height() - frame.height(), baseHeight);
    growth[1] = fittedGrowth(growth[1], fitted.width() - frame.width(), baseWidth_);
    display[0] = fitted.x();
    display[1] = fitted.y();
    move(fitted.topLeft());
    resize(baseWidth_ + growth[1], baseHeight + growth[0]);
}

void MainWindow::reportUnopenedElementFiles(const std::vector<std::size_t>& groupIndices) {
    for (const std::size_t n : groupIndices) {
        const data::GroupSettings& stored = config_.groups[n - 1];
        groupUnavailable_[n] = true;
        showElementFileProblem(QCoreApplication::translate("Messages", data::messages::cantOpenSatelliteFile),
                               stored.elementFilePath, stored.caption);
    }
}

void MainWindow::elementFileUnreadable(int groupIndex, const QString& problem, bool fileExists) {
    const auto n = static_cast<std::size_t>(groupIndex);
    readPaths_[n].clear();
    // At start the configuration's reader has told the paths it could not open; a default
    // path the file did not name is not told when its file is absent.
    const bool reported = !startupComplete_ && (groupUnavailable_[n] || !fileExists);
    groupUnavailable_[n] = true;
    MenuGroupeN[groupIndex]->setEnabled(false);
    const SatelliteGroup& group = groups_.group(groupIndex);
    if (!reported) showElementFileProblem(problem, group.elementFilePath, group.caption);
}

void MainWindow::showElementFileProblem(const QString& problem, const std::string& path,
                                        const std::string& caption) {
    showMessage(this, MessageKind::Warning,
                problem + QStringLiteral("\n\n") + tr("File: %1").arg(fromPath(path)) + QStringLiteral("\n") +
                    tr("Group: %1").arg(latin1Text(caption)) + QStringLiteral("\n\n") +
                    tr("The group is off until its file can be read again; its path and its selection "
                       "are kept."));
}

void MainWindow::elementFileReadAgain(int groupIndex) {
    groupUnavailable_[static_cast<std::size_t>(groupIndex)] = false;
}

bool MainWindow::groupAvailable(int groupIndex) const {
    return !groupUnavailable_[static_cast<std::size_t>(groupIndex)];
}

void MainWindow::reportTidiedFiles(const std::vector<data::SatInfoKeeper::Merge>& merges) {
    for (const data::SatInfoKeeper::Merge& merge : merges) {
        const QString file = QString::fromStdString(merge.fileName);
        if (tidyingReported_.contains(file)) continue;
        tidyingReported_.append(file);
        QStringList satellites;
        for (const std::string& name : merge.satellites)
            satellites << latin1Text(name);
        showMessage(
            this, MessageKind::Information,
            tr("%1 held several sections for one satellite: only the last section of each was kept "
               "for %2.\nThe file as it was is kept as %3.")
                .arg(file, satellites.join(QStringLiteral(", ")),
                     QDir(context_.programDirectory)
                         .filePath(QString::fromStdString(data::backupPath(merge.fileName).string()))));
    }
}

std::array<std::string, orv::slotCount> MainWindow::selectionToStore(int groupIndex) const {
    // The satellites the element file lacked this run stay stored after the others.
    const auto selection = storedSelection(groups_.group(groupIndex));
    // The same satellites as read keep the order they were read in, so that a start and a
    // quit leave the file as it was.
    const auto& read = config_.groups[static_cast<std::size_t>(groupIndex - 1)].selectedCatalog;
    return std::is_permutation(selection.begin(), selection.end(), read.begin(), read.end()) ? read
                                                                                             : selection;
}

void MainWindow::reportMissingSatellites() {
    const SatelliteGroup& group = groups_.active();
    if (group.missing.empty()) return;
    QStringList lines;
    for (const SelectedSatellite& satellite : group.missing) {
        std::string name = satellite.name;
        // A selection stored by number: the headers of Orvantis.dat and Orvantis.nfo may name it.
        for (const data::SatInfoFile* file : {&radioFile_, &notesFile_})
            for (const data::SectionIndexEntry& entry : file->index)
                if (name.empty() && sameCatalogNumber(entry.number, satellite.catalogNumber))
                    name = entry.name;
        const QString number = latin1Text(satellite.catalogNumber);
        lines << (name.empty() ? tr("catalogue number %1").arg(number)
                               : QStringLiteral("%1 (%2)").arg(latin1Text(name), number));
    }
    showMessage(this, MessageKind::Warning,
                tr("The element file of group %1 lacks these selected satellites:\n%2\n\nThey stay in the "
                   "selection until you change it.")
                    .arg(latin1Text(group.caption), lines.join(QStringLiteral("\n"))));
}

void MainWindow::reportSampleCopy() {
    if (!context_.sampleCopyFailed) return;
    const SatelliteGroup& group = groups_.group(1);
    showMessage(
        this, MessageKind::Error,
        tr("The sample element file could not be copied into %1 (is the disk full?).\nGroup %2 has no "
           "element file until one is chosen for it.")
            .arg(QDir::toNativeSeparators(context_.programDirectory), latin1Text(group.caption)));
}

} // namespace orv::ui
