#pragma once
// The main window's side of the Moon and Sun windows: their menu items, the station,
// clock and rotator they read, and their places among the sources that steer the rotator.

#include "ui/moon/MoonSunHost.h"

#include <functional>

namespace orv {
class Clock;
}

namespace orv::ui {

class MainMenus;
class MainWindow;
class MoonWindow;
class SunWindow;

class MoonSunLink final : public MoonSunHost {
public:
    // What the link drives and reads besides the window's public interface.
    struct Parts {
        MainMenus* menus = nullptr; // Moon, Sun, the redraw command, UTC and 24-hour display
        data::Configuration* configuration = nullptr;
        const Clock* clock = nullptr;
        // Every window of the program exists.
        std::function<bool()> startupComplete;
    };

    MoonSunLink(MainWindow& form, Parts parts);
    ~MoonSunLink() override;

    // "Moon" / "Sun" checked shows the window (after the station fields are checked),
    // unchecked closes it.
    void moonMenuClicked(bool checked);
    void sunMenuClicked(bool checked);
    // The hidden command: the Moon window's redraw button shows or hides.
    void redrawButtonCommand();
    // The settings command and a change of the station close both windows.
    void hideWindows();
    // The pass table is shown: the two menu items are enabled, and the Moon window open at
    // the last quit opens again (once).
    void passTableShown();
    // Quitting: the windows are hidden (their places kept); an open Moon window is noted.
    void closeForQuit();
    MoonWindow* moonWindow() const { return moon_; }
    SunWindow* sunWindow() const { return sun_; }

    SkyStation station() const override;
    DateTime nowLocal() const override;
    bool utcShown() const override;
    void setUtcShown(bool utc) override;
    bool clock24h() const override;
    data::Configuration& configuration() override;
    std::string listSeparator() const override;
    rotator::Steering& steering() override;
    QString trackHint() const override;
    void publishMoonLine(const server::MoonLineFields& fields) override;
    void moonWindowClosed() override;
    void sunWindowClosed() override;

private:
    bool stationComplete();

    MainWindow& form_;
    Parts parts_;
    MainMenus& menus_;
    MoonWindow* moon_ = nullptr;
    SunWindow* sun_ = nullptr;
    bool reopenChecked_ = false;
};

} // namespace orv::ui
