/*
 * Connects the Moon and Sun windows to the main window. The constructor wires the Moon, Sun and
 * redraw menu actions and the station-edited signal. The host methods the windows call pass
 * through to the main window's settings panel, menus, clock, configuration and rotator steering.
 * Each window is created the first time it is shown and kept afterwards; its pointer stays null
 * until then, so every use checks it first. Reopening the Moon window at start relies on
 * closeForQuit having stored formMoon at the previous quit, and on passTableShown reading it once.
 */
#include "MoonSunLink.h"

#include "MainMenus.h"
#include "MainWindow.h"

#include "ui/antenna/AntennaPanel.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/dx/DxWindow.h"
#include "ui/moon/MoonWindow.h"
#include "ui/moon/SunWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

namespace orv::ui {

// menus_ is bound through parts_.menus after parts_ has been moved in, which works because parts_
// is declared before menus_.
MoonSunLink::MoonSunLink(MainWindow& form, Parts parts)
    : form_(form), parts_(std::move(parts)), menus_(*parts_.menus) {
    // A change of the station by the user closes both windows: they computed for the old one.
    const auto stationChanged = [this] {
        // Station edits made before every window exists leave the windows alone.
        if (parts_.startupComplete()) hideWindows();
    };
    QObject::connect(&form_.settingsPanel(), &SettingsPanel::stationEdited, &form_, stationChanged);
    QObject::connect(menus_.moon(), &QAction::triggered, &form_,
                     [this](bool checked) { moonMenuClicked(checked); });
    QObject::connect(menus_.sun(), &QAction::triggered, &form_,
                     [this](bool checked) { sunMenuClicked(checked); });
    QObject::connect(menus_.moonRedrawButton(), &QAction::triggered, &form_,
                     [this] { redrawButtonCommand(); });
}

MoonSunLink::~MoonSunLink() = default;

// The same warnings as the station's EXPLORE button; the field concerned takes the focus.
bool MoonSunLink::stationComplete() {
    return form_.settingsPanel().completeStation().has_value();
}

void MoonSunLink::moonMenuClicked(bool checked) {
    if (!checked) {
        if (moon_) moon_->close();
        return;
    }
    if (!stationComplete()) {
        // The triggered signal has already checked the item, so an incomplete station has to
        // uncheck it again.
        menus_.moon()->setChecked(false);
        return;
    }
    // Created once with the main window as Qt parent; later clicks show the same window.
    if (!moon_) moon_ = new MoonWindow(*this, &form_);
    // A minimized Moon window is restored first, so that the menu click brings it back into sight.
    if (moon_->isMinimized()) moon_->showNormal();
    moon_->show();
    moon_->raise();
    menus_.moonRedrawButton()->setEnabled(true);
}

void MoonSunLink::sunMenuClicked(bool checked) {
    if (!checked) {
        if (sun_) sun_->close();
        return;
    }
    if (!stationComplete()) {
        menus_.sun()->setChecked(false);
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
    menus_.moon()->setEnabled(true);
    menus_.sun()->setEnabled(true);
    // Only the first table shown can reopen the Moon window; later tables only enable the two
    // items.
    if (reopenChecked_) return;
    reopenChecked_ = true;
    if (!parts_.configuration->formMoon) return;
    // The item is checked by hand because moonMenuClicked takes the state from its argument and
    // not from the action.
    menus_.moon()->setChecked(true);
    moonMenuClicked(true);
}

void MoonSunLink::closeForQuit() {
    // Read before hideWindows runs, since hiding would make isVisible false.
    parts_.configuration->formMoon = moon_ && moon_->isVisible();
    hideWindows();
}

SkyStation MoonSunLink::station() const {
    // Without a complete station, a default Station fills the fields.
    const Station station = form_.settingsPanel().station().value_or(Station{});
    SkyStation sky;
    sky.locator = station.locator;
    sky.latitudeDeg = station.latitudeDeg;
    // The station keeps longitude positive to the west and the sky windows take it positive to the
    // east: 2.35 W becomes -2.35.
    sky.longitudeEastDeg = -station.longitudeWestDeg;
    sky.altitudeM = station.altitudeM;
    sky.utcOffsetHours = station.utcOffsetHours;
    sky.minElevationDeg = station.minElevationDeg;
    return sky;
}

DateTime MoonSunLink::nowLocal() const {
    return parts_.clock->now();
}

bool MoonSunLink::utcShown() const {
    return form_.utcShown();
}

void MoonSunLink::setUtcShown(bool utc) {
    // The action is triggered rather than set, so whatever is connected to it switches the
    // display; nothing happens when it already matches.
    if (menus_.utcTime()->isChecked() != utc) menus_.utcTime()->trigger();
}

bool MoonSunLink::clock24h() const {
    return menus_.clock24h()->isChecked();
}

data::Configuration& MoonSunLink::configuration() {
    return *parts_.configuration;
}

std::string MoonSunLink::listSeparator() const {
    return listSeparatorOf(form_.dxWindow());
}

rotator::Steering& MoonSunLink::steering() {
    return form_.steering();
}

QString MoonSunLink::trackHint() const {
    return form_.antennaPanel()->trackHint();
}

void MoonSunLink::publishMoonLine(const server::MoonLineFields& fields) {
    form_.publishMoonLine(fields);
}

void MoonSunLink::moonWindowClosed() {
    // Keeps the menu check in step when the window is closed from its own frame.
    menus_.moon()->setChecked(false);
}

void MoonSunLink::sunWindowClosed() {
    menus_.sun()->setChecked(false);
}

} // namespace orv::ui
