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

HfBeamLink::HfBeamLink(MainWindow& form) : form_(form) {
    form_.steering_.setSource(
        SteeringSource::Satellite, [this] { return form_.explorer().controls().track->isChecked(); },
        [this] { form_.explorer().controls().track->click(); });
    form_.steering_.setSource(
        SteeringSource::Hf, [this] { return window_ && window_->state().hfTrackingOn; },
        [this] { window_->SpeedButtonTrackHFClick(); });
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
    const QString target = QDir(form_.context_.programDirectory).filePath(QStringLiteral("example.bdx"));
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

// The separator chosen in the DX window; TAB while there is none.
std::string HfBeamLink::listSeparator() const {
    const DxWindow* dx = form_.dxWindow();
    return dx ? dx->location().listSeparator : std::string("\t");
}

data::Configuration& HfBeamLink::configuration() {
    return form_.config_;
}

rotator::RotatorFramework& HfBeamLink::rotator() {
    return form_.rotator();
}

bool HfBeamLink::trackEnabled() const {
    return form_.explorer().controls().track->isEnabled();
}

std::string HfBeamLink::antennaStatus() const {
    return form_.rotator_->antennaStatus(form_.settingsPanel().options().minimumElevation);
}

void HfBeamLink::takeRotator() {
    form_.steering_.takeOver(SteeringSource::Hf);
}

void HfBeamLink::hfWindowClosed() {
    form_.MenuHFBeam->setChecked(false);
}

void MainWindow::MenuHFBeamClick() {
    hfBeam_->menuClicked(MenuHFBeam->isChecked());
}

} // namespace orv::ui
