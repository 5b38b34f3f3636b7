#pragma once
// The release check: the version list at the address the user set is downloaded and
// the version published for this program is read from it.

#include "http_session.h"

#include <atomic>
#include <string>

namespace orv::web {

// The version published for the program; empty when no address is set or the list
// cannot be fetched or read, or when cancel was set during the transfer.
std::string fetchPublishedVersion(HttpSession& session, const std::string& versionListUrl,
                                  const std::atomic<bool>* cancel = nullptr);

} // namespace orv::web
