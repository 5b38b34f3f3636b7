/*
 * Builds the list of addresses the position server can bind to, reads the port text, and keeps the
 * bound addresses that are not loopback. addressList and exposedAddresses both work on address
 * text, so entries compare as strings.
 */
#include "server_settings.h"

#include <QNetworkInterface>

namespace orv::server {

QStringList addressList(const QList<QHostAddress>& localAddresses) {
    QStringList list;
    for (const QHostAddress& address : localAddresses) {
        const QString text = address.toString();
        // Several interfaces can report the same address, so only its first appearance is kept.
        if (!list.contains(text)) list.append(text);
    }
    const QString loopback = QStringLiteral("127.0.0.1");
    if (!list.contains(loopback)) list.prepend(loopback);
    return list;
}

QStringList localAddressList() {
    return addressList(QNetworkInterface::allAddresses());
}

std::optional<quint16> portNumber(const QString& portText) {
    bool ok = false;
    const uint value = portText.trimmed().toUInt(&ok);
    // Rejects text that is empty or not a number. Also rejects 0 and values over 65535: " 8080 "
    // gives 8080 after trimming, "70000" gives nullopt.
    if (!ok || value == 0 || value > 65535) return std::nullopt;
    return static_cast<quint16>(value);
}

QStringList exposedAddresses(const QStringList& boundAddresses) {
    QStringList exposed;
    for (const QString& text : boundAddresses)
        if (!QHostAddress(text).isLoopback()) exposed.append(text);
    return exposed;
}

} // namespace orv::server
