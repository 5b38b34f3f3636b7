#pragma once
// The release check: the version list at the address the user set is downloaded and
// the version published for this program is read from it.

#include "http_session.h"

#include <string>

namespace orv::web {

// The version published for the program; empty when no address is set or the list
// cannot be fetched or read.
std::string fetchPublishedVersion(HttpSession& session, const std::string& versionListUrl);

} // namespace orv::web
