/*
 * Publishes the current position line as a D-Bus property on the session bus. registerOnSessionBus
 * exports the object before claiming the well-known name, and unregister undoes both steps.
 * setValue stores every new line but emits PropertiesChanged only while the item is registered.
 */
#include "position_item.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QVariantMap>

namespace orv::server {

PositionItem::PositionItem(QObject* parent) : QObject(parent) {}

PositionItem::~PositionItem() {
    unregister();
}

bool PositionItem::registerOnSessionBus() {
    if (registered_) return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    // The object is exported before the name is claimed, so the name never points at an empty
    // path.
    if (!bus.registerObject(QString::fromLatin1(itemPath), this, QDBusConnection::ExportAllProperties))
        return false;
    if (!bus.registerService(QString::fromLatin1(busName))) {
        // A failed name claim withdraws the object again, so nothing is left half registered.
        bus.unregisterObject(QString::fromLatin1(itemPath));
        return false;
    }
    registered_ = true;
    return true;
}

void PositionItem::unregister() {
    if (!registered_) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QString::fromLatin1(itemPath));
    bus.unregisterService(QString::fromLatin1(busName));
    registered_ = false;
}

void PositionItem::setValue(const QString& line) {
    // An identical line neither stores nor signals.
    if (line == value_) return;
    value_ = line;
    // The value is kept even while unregistered, so a later read of the property still returns the
    // latest line.
    if (!registered_) return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(itemPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The PropertiesChanged arguments are the interface, the map of changed properties, and an
    // empty list of invalidated names.
    signal << QString::fromLatin1(itemInterface) << QVariantMap{{QStringLiteral("ORVANTIS_SERVER"), value_}}
           << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

} // namespace orv::server
