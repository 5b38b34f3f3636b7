#pragma once
// OMM in KVN (keyword = value notation): "KEY = value" lines, a unit in brackets after
// the value, COMMENT lines; each message starts with its CCSDS_OMM_VERS line.

#include "omm_object.h"

#include <string_view>

namespace orv {

OmmObjects readOmmKvn(std::string_view bytes);

} // namespace orv
