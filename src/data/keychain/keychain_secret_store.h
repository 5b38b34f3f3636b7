#pragma once
// Passwords in the system keyring (Secret Service, KWallet) through QtKeychain.

#include "data/secret_store.h"

#include <QString>

namespace orv::data {

class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = QStringLiteral("Orvantis"));

    // Each call waits for the keyring's answer in a local event loop.
    std::optional<std::string> read(const std::string& key) override;
    bool write(const std::string& key, const std::string& secret) override;
    bool isReachable() override;

private:
    QString service_;
};

} // namespace orv::data
