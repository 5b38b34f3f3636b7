#pragma once
// The rules of a station's entry fields, bound to the locator, latitude, longitude and
// altitude fields and the N/S and W/E boxes a window built: each field's typing rules with
// their beep, the coordinates of a typed locator, the locator of typed coordinates, the box
// pairs. The window keeps its layout and what the place means to it; the entry tells it
// what the user changed through its signals, once its own rules have run.

#include <QObject>
#include <QString>

class QCheckBox;
class QLineEdit;

namespace orv::ui {

class StationEntry : public QObject {
    Q_OBJECT
public:
    struct Fields {
        QLineEdit* locator;
        QLineEdit* latitude;
        QCheckBox* north;
        QCheckBox* south;
        QLineEdit* longitude;
        QCheckBox* west;
        QCheckBox* east;
        QLineEdit* altitude;
    };

    StationEntry(const Fields& fields, char decimalSeparator, QObject* parent);

    // Filled by code: no typing rule runs and nothing is told. Ticking a box by code
    // unticks its partner as a click does.
    void setLocator(const QString& text);
    void setLatitude(const QString& magnitude);
    void setLongitude(const QString& magnitude);
    void setNorth(bool north);
    void setWest(bool west);
    void setAltitude(const QString& text);
    // Coordinates filled by code, the locator computed from them.
    void placeAt(const QString& latitude, bool north, const QString& longitude, bool west);

    QString locator() const;
    QString latitudeText() const;
    QString longitudeText() const;
    bool north() const;
    bool west() const;
    QString altitudeText() const;
    // The altitude as the rules read it: 0 for an empty field or a lone "-".
    long double altitudeM() const { return altitudeM_; }
    char decimalSeparator() const { return decimalSeparator_; }

signals:
    // The user typed in the locator; the coordinates follow it (empty unless it names a cell).
    void locatorEdited();
    // The user typed a coordinate or clicked a hemisphere; the locator follows them.
    void coordinatesEdited();
    void altitudeEdited();

private:
    void locatorTyped(const QString& text);
    void coordinateTyped(QLineEdit* field, const QString& text);
    void altitudeTyped(const QString& text);
    void hemisphereClicked(QCheckBox* box);
    void hemisphereToggled(QCheckBox* box, bool checked);
    QCheckBox* partnerOf(const QCheckBox* box) const;
    void updateLocator();

    Fields fields_;
    char decimalSeparator_;
    long double altitudeM_ = 0;
};

} // namespace orv::ui
