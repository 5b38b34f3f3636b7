#include "HfBeamLink.h"

#include "MainWindow.h"

#include "ui/common/TextBridge.h"
#include "ui/dx/DxWindow.h"
#include "ui/hf/BeamHeadingWindow.h"

#include "engine/numeric.h"
#include "engine/station.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace orv::ui {

HfBeamLink::HfBeamLink(MainWindow& form, Parts parts) : form_(form), parts_(std::move(parts)) {
    QObject::connect(parts_.menuItem, &QAction::triggered, &form_,
                     [this](bool checked) { menuClicked(checked); });
}

HfBeamLink::~HfBeamLink() = default;

void HfBeamLink::menuClicked(bool checked) {
    if (!checked) {
        if (window_) window_->close();
        return;
    }
    if (!window_) {
        installSampleList();
        window_ = new BeamHeadingWindow(*this, &form_);
    }
    window_->show();
}

// The sample list the help window points to, beside the user's own lists; a copy from the
// resources is read-only, and the user may edit it as a model.
void HfBeamLink::installSampleList() {
    const QString target = QDir(parts_.programDirectory).filePath(QStringLiteral("example.bdx"));
    if (QFileInfo::exists(target) || !QFile::copy(QStringLiteral(":/resources/example.bdx"), target)) return;
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void HfBeamLink::hideWindow() {
    if (window_) window_->hide();
}

std::optional<StationPlace> HfBeamLink::stationPlace() const {
    const std::optional<SettingsPanel::Coordinates> place = form_.settingsPanel().coordinates();
    if (!place) return std::nullopt;
    return StationPlace{place->latitudeDeg, -place->longitudeWestDeg};
}

char HfBeamLink::decimalSeparator() const {
    return SettingsPanel::decimalSeparator();
}

std::string HfBeamLink::listSeparator() const {
    return listSeparatorOf(form_.dxWindow());
}

data::Configuration& HfBeamLink::configuration() {
    return *parts_.configuration;
}

rotator::Steering& HfBeamLink::steering() {
    return form_.steering();
}

std::string HfBeamLink::antennaStatus() const {
    return form_.rotator().antennaStatus(form_.settingsPanel().options().minimumElevation);
}

void HfBeamLink::hfWindowClosed() {
    parts_.menuItem->setChecked(false);
}

} // namespace orv::ui
