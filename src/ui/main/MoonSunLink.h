#pragma once
// The main window's side of the Moon and Sun windows: their menu items, the station,
// clock and rotator they read, and their places among the sources that steer the rotator.

#include "ui/moon/MoonSunHost.h"

namespace orv::ui {

class MainWindow;
class MoonWindow;
class SunWindow;

class MoonSunLink final : public MoonSunHost {
public:
    explicit MoonSunLink(MainWindow& form);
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
    MoonWindow* moon_ = nullptr;
    SunWindow* sun_ = nullptr;
    bool reopenChecked_ = false;
};

} // namespace orv::ui
