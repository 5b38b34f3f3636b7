#pragma once
// OMM in CSV, as the main element sources serve it: a header line of field names (in any
// order, extra columns ignored), then one object per line. Fields may be quoted, with ""
// for a quote inside.

#include "omm_object.h"

#include <string_view>

namespace orv {

OmmObjects readOmmCsv(std::string_view bytes);

} // namespace orv
