#include "MoonSunLink.h"

#include "MainWindow.h"

#include "ui/dialogs/UserMessages.h"
#include "ui/moon/MoonWindow.h"
#include "ui/moon/SunWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace orv::ui {

MoonSunLink::MoonSunLink(MainWindow& form) : form_(form) {
    form_.steering_.setSource(
        SteeringSource::Sun, [this] { return sun_ && sun_->trackingOn(); },
        [this] { sun_->SpeedButtonTrackSoleilClick(); });
    form_.steering_.setSource(
        SteeringSource::Moon, [this] { return moon_ && moon_->trackingOn(); },
        [this] { moon_->SpeedButtonTrackLuneClick(); });
    // A change of the station by the user closes both windows: they computed for the old one.
    const auto stationChanged = [this] {
        if (form_.startupComplete_) hideWindows();
    };
    for (QLineEdit* field : {form_.EditQRAlocator, form_.EditLattitude, form_.EditLongitude,
                             form_.EditAltitude, form_.EditLocalUTC})
        QObject::connect(field, &QLineEdit::textEdited, &form_, stationChanged);
    for (QCheckBox* box : {form_.CheckBox_lattitude_Nord, form_.CheckBox_lattitude_Sud,
                           form_.CheckBox_longitude_Ouest, form_.CheckBox_longitude_Est})
        QObject::connect(box, &QCheckBox::clicked, &form_, stationChanged);
}

MoonSunLink::~MoonSunLink() = default;

// The same three warnings as the station's OK button; the field concerned takes the focus.
bool MoonSunLink::stationComplete() {
    const auto refuse = [this](const QString& message, QWidget* focus) {
        beep();
        showMessage(&form_, MessageKind::Warning, message);
        focus->setFocus();
        return false;
    };
    if (form_.EditQRAlocator->text().isEmpty() || form_.EditLattitude->text().isEmpty() ||
        form_.EditLongitude->text().isEmpty())
        return refuse(MainWindow::tr("Enter your locator or lattitude+longitude, please ..."),
                      form_.EditQRAlocator);
    if (form_.EditAltitude->text().isEmpty())
        return refuse(MainWindow::tr("Enter your altitude please ..."), form_.EditAltitude);
    if (form_.EditLocalUTC->text().isEmpty())
        return refuse(MainWindow::tr("Enter your local time difference with UTC please..."),
                      form_.EditLocalUTC);
    Station station;
    if (!form_.buildStation(station))
        return refuse(MainWindow::tr("Enter your locator or lattitude+longitude, please ..."),
                      form_.EditQRAlocator);
    return true;
}

void MoonSunLink::moonMenuClicked(bool checked) {
    if (!checked) {
        if (moon_) moon_->close();
        return;
    }
    if (!stationComplete()) {
        form_.MenuLune->setChecked(false);
        return;
    }
    if (!moon_) moon_ = new MoonWindow(*this, &form_);
    if (moon_->isMinimized()) moon_->showNormal();
    moon_->show();
    moon_->raise();
    form_.MenuEME->setEnabled(true);
}

void MoonSunLink::sunMenuClicked(bool checked) {
    if (!checked) {
        if (sun_) sun_->close();
        return;
    }
    if (!stationComplete()) {
        form_.MenuSoleil->setChecked(false);
        return;
    }
    if (!sun_) sun_ = new SunWindow(*this, &form_);
    sun_->show();
    sun_->raise();
}

void MoonSunLink::redrawButtonCommand() {
    if (moon_) moon_->toggleRedrawButton();
}

void MoonSunLink::hideWindows() {
    if (moon_) moon_->hide();
    if (sun_) sun_->hide();
}

void MoonSunLink::passTableShown() {
    form_.MenuLune->setEnabled(true);
    form_.MenuSoleil->setEnabled(true);
    if (reopenChecked_) return;
    reopenChecked_ = true;
    if (!form_.config_.formMoon) return;
    form_.MenuLune->setChecked(true);
    moonMenuClicked(true);
}

void MoonSunLink::closeForQuit() {
    form_.config_.formMoon = moon_ && moon_->isVisible();
    hideWindows();
}

SkyStation MoonSunLink::station() const {
    Station station;
    form_.buildStation(station);
    SkyStation sky;
    sky.locator = station.locator;
    sky.latitudeDeg = station.latitudeDeg;
    sky.longitudeEastDeg = -station.longitudeWestDeg;
    sky.altitudeM = station.altitudeM;
    sky.utcOffsetHours = station.utcOffsetHours;
    sky.minElevationDeg = station.minElevationDeg;
    return sky;
}

DateTime MoonSunLink::nowLocal() const {
    return form_.context_.clock->now();
}

bool MoonSunLink::utcShown() const {
    return form_.utcShown();
}

void MoonSunLink::setUtcShown(bool utc) {
    if (form_.MenuTU->isChecked() != utc) form_.MenuTU->trigger();
}

bool MoonSunLink::clock24h() const {
    return form_.MenuDisplay24h->isChecked();
}

data::Configuration& MoonSunLink::configuration() {
    return form_.config_;
}

rotator::RotatorFramework& MoonSunLink::rotator() {
    return form_.rotator();
}

bool MoonSunLink::trackEnabled() const {
    return form_.explorer().controls().track->isEnabled();
}

QString MoonSunLink::trackHint() const {
    return form_.explorer().controls().track->toolTip();
}

void MoonSunLink::takeRotator(SteeringSource source) {
    form_.steering_.takeOver(source);
}

void MoonSunLink::publishMoonLine(const server::MoonLineFields& fields) {
    form_.publishMoonLine(fields);
}

void MoonSunLink::moonWindowClosed() {
    form_.MenuLune->setChecked(false);
}

void MoonSunLink::sunWindowClosed() {
    form_.MenuSoleil->setChecked(false);
}

void MainWindow::MenuLuneClick() {
    moonSun_->moonMenuClicked(MenuLune->isChecked());
}

void MainWindow::MenuSoleilClick() {
    moonSun_->sunMenuClicked(MenuSoleil->isChecked());
}

void MainWindow::MenuEMEClick() {
    moonSun_->redrawButtonCommand();
}

} // namespace orv::ui
