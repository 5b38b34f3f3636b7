#include "SteeringSources.h"

namespace orv::ui {

void SteeringSources::setSource(SteeringSource source, std::function<bool()> isOn,
                                std::function<void()> switchOff) {
    sources_[static_cast<std::size_t>(source)] = {std::move(isOn), std::move(switchOff)};
}

void SteeringSources::takeOver(SteeringSource taker) const {
    for (std::size_t k = 0; k < sources_.size(); ++k)
        if (k != static_cast<std::size_t>(taker)) switchOff(sources_[k]);
}

void SteeringSources::switchAllOff() const {
    for (const Entry& entry : sources_)
        switchOff(entry);
}

void SteeringSources::switchOff(const Entry& entry) {
    if (entry.isOn && entry.switchOff && entry.isOn()) entry.switchOff();
}

} // namespace orv::ui
