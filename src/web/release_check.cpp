/*
 * Downloads the version list with one GET on the given session and reads the published version
 * from its body only when the transfer succeeded.
 */
#include "release_check.h"

#include "data/version.h"

namespace orv::web {

std::string fetchPublishedVersion(HttpSession& session, const std::string& versionListUrl,
                                  const std::atomic<bool>* cancel) {
    if (versionListUrl.empty()) return {};
    const HttpResponse response = session.get(versionListUrl, {}, cancel);
    return response.ok ? data::publishedVersion(response.body) : std::string();
}

} // namespace orv::web
