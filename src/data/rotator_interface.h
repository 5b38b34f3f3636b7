#pragma once
// The rotator interfaces, one list for the configuration and the rotator layer. The
// interfaces come in the order of the settings tabs; the rotator layer indexes its
// tables by that order. None, last, means no interface and is never an index.

namespace orv::data {

enum class RotatorInterface {
    PourSat,
    FodTrack,
    Gs232,
    EasyComm,
    TrakBox,
    Kct,
    ProSisTel,
    M2Orion,
    Egis,
    Hamlib, // a rotator daemon reached over the network (Hamlib's rotctld)
    None
};

} // namespace orv::data
