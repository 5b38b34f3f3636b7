#include "download_policy.h"

namespace orv::web {

PolicyDecision mayRequest(const SourceRecord& record, std::int64_t nowUnix, DownloadMode mode) {
    PolicyDecision decision;
    if (mode == DownloadMode::Forced) return decision;
    if (mode == DownloadMode::Automatic && record.errorStatus != 0) {
        decision.permission = Permission::AfterAnError;
        decision.errorStatus = record.errorStatus;
        return decision;
    }
    // A clock set back before the last request does not hold the address for ever.
    const std::int64_t since = nowUnix - record.lastRequestUnix;
    if (record.lastRequestUnix != 0 && since >= 0 && since < minimumRequestIntervalSeconds) {
        decision.permission = Permission::TooSoon;
        decision.secondsSinceLastRequest = since;
    }
    return decision;
}

} // namespace orv::web
