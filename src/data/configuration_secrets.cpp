// The passwords of the configuration live in the desktop's keyring, never in Orvantis.ini.

#include "configuration.h"

#include "secret_store.h"

namespace orv::data {

std::string loginPasswordKey(std::size_t groupNumber) {
    return "LOGIN_PASSWORD" + std::to_string(groupNumber);
}

SecretsOutcome storeSecrets(const Configuration& config, SecretStore& store) {
    SecretsOutcome outcome;
    const auto put = [&](const std::string& key, const std::string& secret) {
        const auto clear = config.passwordsInClear.find(key);
        const bool unchangedFromFile = clear != config.passwordsInClear.end() && clear->second == secret;
        // An empty password removes the stored one only when it was read at start:
        // a keyring that woke up during the session must not lose what it held.
        if (secret.empty() && !config.secretsLoaded) return;
        if (store.write(key, secret) || secret.empty()) return;
        outcome.stored = false;
        if (unchangedFromFile) outcome.keptInClear.emplace(key, secret);
    };
    for (std::size_t n = 1; n <= groupCount; ++n)
        put(loginPasswordKey(n), config.groups[n - 1].loginPassword);
    put(hostPassKey, config.hostPass);
    return outcome;
}

void loadSecrets(Configuration& config, SecretStore& store) {
    config.secretsLoaded = store.isReachable();
    if (!config.secretsLoaded) return;
    for (std::size_t n = 1; n <= groupCount; ++n) {
        auto& password = config.groups[n - 1].loginPassword;
        if (password.empty()) password = store.read(loginPasswordKey(n)).value_or("");
    }
    if (config.hostPass.empty()) config.hostPass = store.read(hostPassKey).value_or("");
}

} // namespace orv::data
