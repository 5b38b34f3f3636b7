#pragma once
// TrakBox.
//
// Wire: 9600 8N1, no handshake, write only. One command per move: "AZaaa ELee" + CR
// with whole degrees, the elevation on two digits and at most 90 (AZ045 EL05). The
// box has no South-stop mode. A blank line (" " + CR) stops it. It leaves its host
// mode on "Q" + CR (it needs 300 ms) and "7" + CR selects the computer-controlled
// mode; at quit the user chooses to leave it in host mode or to quit host mode.

#include "protocol.h"

namespace orv::rotator::trakbox {

inline constexpr int commandWaitMs = 25; // pause after each command write
WriteSequence command(long long azimuthDeg, long long elevationDeg);
WriteSequence stop();
// Sent when TrakBox is selected, on a port opened for the purpose and closed after.
WriteSequence hostModeStart();
// Sent at quit: stay in host mode, or leave it.
WriteSequence hostModeEnd(bool stayInHostMode);

} // namespace orv::rotator::trakbox
