#pragma once
// The position line for local programs: the session D-Bus object /ORVANTIS_DATA under
// the program's well-known name, whose property ORVANTIS_SERVER holds the current line.
// Each new value is announced with the standard PropertiesChanged signal.

#include <QObject>
#include <QString>

namespace orv::server {

inline constexpr const char* busName = "org.orvantis.Orvantis";
inline constexpr const char* itemPath = "/ORVANTIS_DATA";
inline constexpr const char* itemInterface = "org.orvantis.Orvantis.Data";

class PositionItem : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvantis.Orvantis.Data")
    Q_PROPERTY(QString ORVANTIS_SERVER READ value)

public:
    explicit PositionItem(QObject* parent = nullptr);
    ~PositionItem() override;

    // Puts the object on the session bus under the well-known name; false when there is
    // no session bus or another program holds the name (the item then stays silent).
    bool registerOnSessionBus();
    bool registered() const { return registered_; }

    QString value() const { return value_; }
    // A new line; the change signal goes out only when the text differs.
    void setValue(const QString& line);

private:
    void unregister();

    QString value_;
    bool registered_ = false;
};

} // namespace orv::server
