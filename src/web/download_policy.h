#pragma once
// The rules that keep a download address from being blocked by its server: at most one
// automatic request per address every two hours, no automatic request after an error
// answer until the user asks, and conditional requests so an unchanged file is not sent
// again. A manual download may override the two-hour rule once the user confirmed it.

#include "source_ledger.h"

#include <cstdint>
#include <string>

namespace orv::web {

inline constexpr std::int64_t minimumRequestIntervalSeconds = 2 * 3600;

enum class DownloadMode {
    Automatic, // the age alarm, a scheduled job
    Manual,    // the user pressed Download
    Forced     // the user confirmed a download inside the two-hour interval
};

enum class Permission {
    Allowed,
    TooSoon,     // the address was asked less than two hours ago
    AfterAnError // automatic, and the address's last answer was an error
};

struct PolicyDecision {
    Permission permission = Permission::Allowed;
    std::int64_t secondsSinceLastRequest = 0; // with TooSoon
    long errorStatus = 0;                     // with AfterAnError
};

// Whether a request to the address may be made now (seconds, UTC).
PolicyDecision mayRequest(const SourceRecord& record, std::int64_t nowUnix, DownloadMode mode);

} // namespace orv::web
