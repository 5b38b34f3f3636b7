#pragma once
// The one rotator, four sources that may steer it: satellite tracking, the Sun, the Moon
// and the HF beam heading. Starting one switches the others off, each by its own button's
// off action, in the order satellite, Sun, Moon, HF. Each window registers its source.

#include <array>
#include <functional>

namespace orv::ui {

enum class SteeringSource { Satellite = 0, Sun = 1, Moon = 2, Hf = 3 };

class SteeringSources {
public:
    // isOn: the source's command button is down; switchOff: that button's off action.
    void setSource(SteeringSource source, std::function<bool()> isOn, std::function<void()> switchOff);
    // Every other registered source that is on is switched off.
    void takeOver(SteeringSource taker) const;
    // Every registered source that is on is switched off (the antennas go to park).
    void switchAllOff() const;

private:
    struct Entry {
        std::function<bool()> isOn;
        std::function<void()> switchOff;
    };
    static void switchOff(const Entry& entry);

    std::array<Entry, 4> sources_;
};

} // namespace orv::ui
