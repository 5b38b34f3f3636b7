#pragma once
// Passwords are never written into the configuration file: they live in a secret
// store (the system keyring in the program, memory in tests) under a key named
// after their configuration key ("LOGIN_PASSWORD1", "HOSTPASS").

#include <map>
#include <optional>
#include <string>

namespace orv::data {

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The stored secret; nullopt when none is stored or the store cannot be reached.
    virtual std::optional<std::string> read(const std::string& key) = 0;
    // Stores the secret (an empty one removes the key); false when the store cannot be reached.
    virtual bool write(const std::string& key, const std::string& secret) = 0;
    // Whether the store answers at all (a missing key is an answer).
    virtual bool isReachable() = 0;
};

// A store in memory; reachable can be cleared to play a system without a keyring.
class MemorySecretStore : public SecretStore {
public:
    std::optional<std::string> read(const std::string& key) override;
    bool write(const std::string& key, const std::string& secret) override;
    bool isReachable() override { return reachable; }

    bool reachable = true;
    std::map<std::string, std::string> secrets;
};

} // namespace orv::data
