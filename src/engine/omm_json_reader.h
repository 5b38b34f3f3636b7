#pragma once
// OMM in JSON: an array of objects (or one object) with the OMM keys. Numbers may be
// written as numbers or as strings, as the two main sources differ; the digits are kept as
// written. Nesting deeper than a few levels ends the reading (what was read stays).

#include "omm_object.h"

#include <string_view>

namespace orv {

OmmObjects readOmmJson(std::string_view bytes);

} // namespace orv
