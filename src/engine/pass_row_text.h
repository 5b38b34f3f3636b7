#pragma once
// The pass table's fixed-column text: the satellite's name cut or padded to 11
// characters (1-11), ":" (12), the delay until AOS as HHhMM (13-17), a blank (18) and
// the duration as HHhMM (19-23). "##h##" stands for a delay of 100 hours or more or a
// pass that is over, and for a duration of 48 hours or more; a slot the orbit model
// cannot use shows "decayed" or "invalid" after its name.

#include "pass_table_row.h"

#include <string>

namespace orv {

// The first 12 characters of a row: the name cut or padded to 11, then ":".
std::string rowNamePrefix(const std::string& name);

// A delay or a duration as HHhMM.
std::string hoursAndMinutesText(std::chrono::minutes span);

std::string passRowText(const PassTableRow& row);

} // namespace orv
