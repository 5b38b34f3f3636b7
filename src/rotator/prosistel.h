#pragma once
// ProSisTel controllers.
//
// Wire: 9600 8N1, no handshake, write only; every frame starts with STX (byte 2)
// and ends with CR. Each move first sends the status requests STX "AS" and STX "ES",
// then the goto frames STX "AGaaa" for azimuth and STX "EGeee" for elevation
// (whole degrees, three digits), each axis only when it moved by the minimum step.
// The controller treats the out-of-range goto 977 as "stop this axis".
// 25 ms after every frame.

#include "protocol.h"

namespace orv::rotator::prosistel {

inline constexpr int commandWaitMs = 25; // pause after each command write
WriteSequence statusRequests();
Write azimuthCommand(long long azimuthDeg);
Write elevationCommand(long long elevationDeg);
// Both axes, azimuth first.
WriteSequence command(long long azimuthDeg, long long elevationDeg);
WriteSequence stop();

} // namespace orv::rotator::prosistel
