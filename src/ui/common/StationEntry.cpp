#include "ui/common/StationEntry.h"

#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"

#include "engine/numeric.h"
#include "engine/station.h"

#include <QCheckBox>
#include <QLineEdit>

#include <optional>

namespace orv::ui {

namespace {

// Writes a field rule's result back into its field, with the beep it asks for.
void applyEdit(QLineEdit* field, const FieldEdit& result) {
    if (result.changed) {
        field->setText(latin1Text(result.text));
        field->setCursorPosition(result.caret);
    }
    if (result.beep) beep();
}

} // namespace

StationEntry::StationEntry(const Fields& fields, char decimalSeparator, QObject* parent)
    : QObject(parent), fields_(fields), decimalSeparator_(decimalSeparator) {
    connect(fields_.locator, &QLineEdit::textEdited, this, &StationEntry::locatorTyped);
    for (QLineEdit* field : {fields_.latitude, fields_.longitude})
        connect(field, &QLineEdit::textEdited, this,
                [this, field](const QString& text) { coordinateTyped(field, text); });
    connect(fields_.altitude, &QLineEdit::textEdited, this, &StationEntry::altitudeTyped);
    for (QCheckBox* box : {fields_.north, fields_.south, fields_.west, fields_.east}) {
        connect(box, &QCheckBox::toggled, this,
                [this, box](bool checked) { hemisphereToggled(box, checked); });
        connect(box, &QCheckBox::clicked, this, [this, box] { hemisphereClicked(box); });
    }
}

void StationEntry::setLocator(const QString& text) {
    fields_.locator->setText(text.toUpper());
}

void StationEntry::setLatitude(const QString& magnitude) {
    fields_.latitude->setText(magnitude);
}

void StationEntry::setLongitude(const QString& magnitude) {
    fields_.longitude->setText(magnitude);
}

void StationEntry::setNorth(bool north) {
    (north ? fields_.north : fields_.south)->setChecked(true);
}

void StationEntry::setWest(bool west) {
    (west ? fields_.west : fields_.east)->setChecked(true);
}

void StationEntry::setAltitude(const QString& text) {
    fields_.altitude->setText(text);
    long double number = 0;
    altitudeM_ = parseDecimal(latin1Bytes(text), decimalSeparator_, number) ? number : 0;
}

void StationEntry::placeAt(const QString& latitude, bool north, const QString& longitude, bool west) {
    setNorth(north);
    setWest(west);
    setLatitude(latitude);
    setLongitude(longitude);
    updateLocator();
}

QString StationEntry::locator() const {
    return fields_.locator->text().toUpper();
}

QString StationEntry::latitudeText() const {
    return fields_.latitude->text();
}

QString StationEntry::longitudeText() const {
    return fields_.longitude->text();
}

bool StationEntry::north() const {
    return fields_.north->isChecked();
}

bool StationEntry::west() const {
    return fields_.west->isChecked();
}

QString StationEntry::altitudeText() const {
    return fields_.altitude->text();
}

// The locator is upper-cased as typed; while it names no cell (incomplete or empty) the
// coordinates are empty, so the fields never show a place the locator does not name.
void StationEntry::locatorTyped(const QString& text) {
    const FieldEdit edit = orv::locatorTyped(latin1Bytes(text), fields_.locator->cursorPosition());
    applyEdit(fields_.locator, edit);
    const auto place = edit.text.empty() ? std::nullopt : locatorToCoordinates(edit.text, decimalSeparator_);
    if (!place) {
        fields_.latitude->clear();
        fields_.longitude->clear();
    } else {
        fields_.latitude->setText(latin1Text(place->latitudeText));
        fields_.longitude->setText(latin1Text(place->longitudeText));
        setNorth(place->north);
        setWest(!place->east);
    }
    emit locatorEdited();
}

void StationEntry::coordinateTyped(QLineEdit* field, const QString& text) {
    std::optional<long double> value;
    applyEdit(field, numberTyped(latin1Bytes(text), field->cursorPosition(), decimalSeparator_, value));
    updateLocator();
    emit coordinatesEdited();
}

void StationEntry::altitudeTyped(const QString& text) {
    applyEdit(fields_.altitude, orv::altitudeTyped(latin1Bytes(text), fields_.altitude->cursorPosition(),
                                                   decimalSeparator_, altitudeM_));
    emit altitudeEdited();
}

// A click names a hemisphere: the clicked box stays ticked, even when it already was.
void StationEntry::hemisphereClicked(QCheckBox* box) {
    box->setChecked(true);
    updateLocator();
    emit coordinatesEdited();
}

// Exactly one box of each pair is ticked, whether the user or the code ticks it.
void StationEntry::hemisphereToggled(QCheckBox* box, bool checked) {
    QCheckBox* partner = partnerOf(box);
    if (partner->isChecked() == checked) partner->setChecked(!checked);
}

QCheckBox* StationEntry::partnerOf(const QCheckBox* box) const {
    return box == fields_.north   ? fields_.south
           : box == fields_.south ? fields_.north
           : box == fields_.west  ? fields_.east
                                  : fields_.west;
}

// The locator of the coordinates; empty when a field is empty or out of range for its box.
void StationEntry::updateLocator() {
    fields_.locator->setText(latin1Text(locatorFromCoordinates(
        latin1Bytes(fields_.longitude->text()), fields_.west->isChecked(),
        latin1Bytes(fields_.latitude->text()), fields_.south->isChecked(), decimalSeparator_)));
}

} // namespace orv::ui
