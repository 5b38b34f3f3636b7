#pragma once
// OMM in XML, the CCSDS NDM/OMM layout: one <omm>, or many inside an <ndm>, each field an
// element of its own (<EPOCH>, <MEAN_MOTION>, ...) wherever it sits in the message. A
// document type that declares entities is refused, so no entity is expanded and none is
// fetched; nesting deeper than OMM's own ends the reading (what was read stays).

#include "omm_object.h"

#include <string_view>

namespace orv {

OmmObjects readOmmXml(std::string_view bytes);

} // namespace orv
