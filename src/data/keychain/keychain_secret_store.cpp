#include "keychain_secret_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace orv::data {

namespace {

// Runs a job to its end; the keyring answers asynchronously.
void runToEnd(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : service_(std::move(service)) {}

std::optional<std::string> KeychainSecretStore::read(const std::string& key) {
    QKeychain::ReadPasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(key));
    runToEnd(job);
    if (job.error() != QKeychain::NoError) return std::nullopt;
    return job.textData().toLatin1().toStdString();
}

bool KeychainSecretStore::isReachable() {
    QKeychain::ReadPasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(QStringLiteral("HOSTPASS"));
    runToEnd(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

bool KeychainSecretStore::write(const std::string& key, const std::string& secret) {
    if (secret.empty()) {
        QKeychain::DeletePasswordJob job(service_);
        job.setAutoDelete(false);
        job.setKey(QString::fromLatin1(key));
        runToEnd(job);
        return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
    }
    QKeychain::WritePasswordJob job(service_);
    job.setAutoDelete(false);
    job.setKey(QString::fromLatin1(key));
    job.setTextData(QString::fromLatin1(secret));
    runToEnd(job);
    return job.error() == QKeychain::NoError;
}

} // namespace orv::data
