#include "rotctld.h"

namespace orv::rotator::rotctld {

std::string position(long long azimuthTenths, long long elevationTenths) {
    return "P " + tenths(azimuthTenths) + " " + tenths(elevationTenths);
}

WriteSequence stop() {
    return {{"S", 0}};
}

} // namespace orv::rotator::rotctld
