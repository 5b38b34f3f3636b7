#include "orbit_track.h"

#include "sgp4_track.h"

namespace orv {

namespace {

// The built-in model, stepped by its propagator exactly as before the choice of models.
class BuiltInTrack final : public OrbitTrack {
public:
    BuiltInTrack(const ElementSet& elements, const Station& station, const CalendarTime& startUtc,
                 long double stepDays) {
        propagator_.setup(elements, station, startUtc, stepDays);
    }
    const SatPosition* positionAt(long double offsetDays) override {
        return &propagator_.computePosition(offsetDays);
    }
    Sgp4Error error() const override { return Sgp4Error::None; }

private:
    Propagator propagator_;
};

} // namespace

std::string_view orbitModelKey(OrbitModel model) {
    return model == OrbitModel::Sgp4 ? "sgp4" : "builtin";
}

std::optional<OrbitModel> orbitModelFromKey(std::string_view key) {
    if (key == "builtin") return OrbitModel::BuiltIn;
    if (key == "sgp4") return OrbitModel::Sgp4;
    return std::nullopt;
}

std::unique_ptr<OrbitTrack> makeOrbitTrack(OrbitModel model, const ElementSet& elements,
                                           const Station& station, const CalendarTime& startUtc,
                                           long double stepDays) {
    if (model == OrbitModel::Sgp4) return std::make_unique<Sgp4Track>(elements, station, startUtc);
    return std::make_unique<BuiltInTrack>(elements, station, startUtc, stepDays);
}

} // namespace orv
