#pragma once
// What the position server listens on, as the configuration keeps it, and the list of
// addresses the user chooses from.

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orv::server {

inline constexpr const char* defaultPort = "10987";

struct ServerSettings {
    QStringList boundAddresses; // the checked entries of the address list
    QString port = QString::fromLatin1(defaultPort);

    bool operator==(const ServerSettings&) const = default;
};

// Every local address, "127.0.0.1" first when the stack does not list it.
QStringList addressList(const QList<QHostAddress>& localAddresses);
// The same for the addresses of this machine.
QStringList localAddressList();

// The port text as a TCP port (1..65535); nullopt when it is not one.
std::optional<quint16> portNumber(const QString& portText);

// The bound addresses anyone on their network can reach (not loopback).
QStringList exposedAddresses(const QStringList& boundAddresses);

} // namespace orv::server
