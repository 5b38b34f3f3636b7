/*
 * Implements the in-memory store over a map; while reachable is false, every read gives nullopt
 * and every write fails without touching the map.
 */
#include "secret_store.h"

namespace orv::data {

std::optional<std::string> MemorySecretStore::read(const std::string& key) {
    if (!reachable) return std::nullopt;
    const auto found = secrets.find(key);
    if (found == secrets.end()) return std::nullopt;
    return found->second;
}

bool MemorySecretStore::write(const std::string& key, const std::string& secret) {
    if (!reachable) return false;
    if (secret.empty())
        secrets.erase(key);
    else
        secrets[key] = secret;
    return true;
}

} // namespace orv::data
