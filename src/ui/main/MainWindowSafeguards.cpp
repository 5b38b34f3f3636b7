// The main window's part in keeping the user's data: window places read from the file are
// brought onto the screens, and what a first start could not copy is told in the window.
// (The settings panel keeps the groups whose element files cannot be read.)

#include "ui/main/MainWindow.h"

#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"
#include "ui/dialogs/UserMessages.h"

#include <QDir>

#include <algorithm>

namespace orv::ui {

namespace {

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
    framePlacement_->moveFrame(fitted.topLeft());
    resize(baseWidth_ + growth[1], baseHeight + growth[0]);
}

void MainWindow::reportSampleCopy() {
    if (!context_.sampleCopyFailed) return;
    const SatelliteGroup& group = groups().group(1);
    showMessage(
        this, MessageKind::Error,
        tr("The sample element file could not be copied into %1 (is the disk full?).\nGroup %2 has no "
           "element file until one is chosen for it.")
            .arg(QDir::toNativeSeparators(context_.programDirectory), latin1Text(group.caption)));
}

} // namespace orv::ui
