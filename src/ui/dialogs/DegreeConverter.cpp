/*
 * Converts degrees, minutes, seconds and milliseconds to decimal degrees as the user types. Each
 * field change is checked by arcFieldValue; a text it takes becomes the field's entry in
 * accepted_, and any other is put back to the last accepted text with a beep. showResult always
 * computes from accepted_, so the decimal field never reflects a refused text.
 */
#include "ui/dialogs/DegreeConverter.h"
#include "ui/common/NamedControls.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/DegreeConverterNames.h"

#include "engine/degree_conversion.h"
#include "ui/dialogs/UserMessages.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

namespace orv::ui {

namespace {

// A short field, right-aligned and already holding its starting text.
QLineEdit* makeField(QWidget* parent, const char* name, int length, const QString& text) {
    auto* field = makeShortField(parent, name, length);
    field->setText(text);
    field->setAlignment(Qt::AlignRight);
    return field;
}

} // namespace

DegreeConverter::DegreeConverter(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QString::fromLatin1(degreeConverterNames::window));

    fieldsLabel_ = new QLabel(this);
    fieldsLabel_->setObjectName(QString::fromLatin1(degreeConverterNames::fieldsLabel));
    degreesField_ = makeField(this, degreeConverterNames::degreesField, 3, QStringLiteral("000"));
    minutesField_ = makeField(this, degreeConverterNames::minutesField, 2, QStringLiteral("00"));
    secondsField_ = makeField(this, degreeConverterNames::secondsField, 2, QStringLiteral("00"));
    millisecondsField_ = makeField(this, degreeConverterNames::millisecondsField, 3, QStringLiteral("000"));
    decimalLabel_ = new QLabel(this);
    decimalLabel_->setObjectName(QString::fromLatin1(degreeConverterNames::decimalLabel));
    decimalField_ = new QLineEdit(this);
    decimalField_->setObjectName(QString::fromLatin1(degreeConverterNames::decimalField));
    decimalField_->setReadOnly(true);
    noteLabel_ = new QLabel(this);
    noteLabel_->setObjectName(QString::fromLatin1(degreeConverterNames::noteLabel));

    auto* grid = new QGridLayout(this);
    grid->addWidget(fieldsLabel_, 0, 0, 1, 4);
    grid->addWidget(degreesField_, 1, 0);
    grid->addWidget(minutesField_, 1, 1);
    grid->addWidget(secondsField_, 1, 2);
    grid->addWidget(millisecondsField_, 1, 3);
    grid->addWidget(decimalLabel_, 2, 0, 1, 2);
    grid->addWidget(decimalField_, 2, 2, 1, 2);
    grid->addWidget(noteLabel_, 3, 0, 1, 4);

    // The order of fields_ matters: an index is cast to ArcField both when a field is checked and
    // when the result is computed.
    fields_ = {degreesField_, minutesField_, secondsField_, millisecondsField_};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // The starting text is the first one to return to; the connection comes after setText, so
        // filling the field ran no check.
        accepted_[i] = fields_[i]->text();
        connect(fields_[i], &QLineEdit::textChanged, this, [this, i] { fieldChanged(static_cast<int>(i)); });
    }

    // The decimal field shows the value of the starting texts before anything is typed.
    retranslateUi();
    showResult();
}

void DegreeConverter::retranslateUi() {
    setWindowTitle(tr("Deg/Min/Sec => Decimal"));
    fieldsLabel_->setText(tr("Degrees  Min     Sec    ms"));
    decimalLabel_->setText(tr("Decimal deg."));
    noteLabel_->setText(tr("Orvantis needs decimal degrees"));
}

// A field that is not an integer below its limit returns to its last accepted text.
void DegreeConverter::fieldChanged(int field) {
    const auto index = static_cast<std::size_t>(field);
    QLineEdit* edit = fields_[index];
    // The index is read as an ArcField, so the text is checked against that field's own limit.
    if (arcFieldValue(static_cast<ArcField>(field), edit->text().toStdString())) {
        accepted_[index] = edit->text();
    } else {
        // Without the blocker, restoring the text would raise textChanged again and re-enter this
        // method.
        const QSignalBlocker blocker(edit);
        edit->setText(accepted_[index]);
        beep();
    }
    showResult();
}

void DegreeConverter::showResult() {
    std::array<int, 4> values{};
    for (std::size_t i = 0; i < fields_.size(); ++i)
        values[i] = arcFieldValue(static_cast<ArcField>(i), accepted_[i].toStdString()).value_or(0);
    const long double degrees = decimalDegrees(values[0], values[1], values[2], values[3]);
    // The separator follows the system locale each time the result is shown.
    decimalField_->setText(QString::fromStdString(decimalDegreesText(degrees, localeDecimalSeparator())));
}

void DegreeConverter::showEvent(QShowEvent* event) {
    // The labels are set again at every showing, on top of the language-change handling.
    retranslateUi();
    QDialog::showEvent(event);
}

} // namespace orv::ui
