#include "ui/dialogs/DegreeConverter.h"
#include "ui/common/TextBridge.h"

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

QLineEdit* makeField(QWidget* parent, const char* name, int length, const QString& text) {
    auto* field = new QLineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(length);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(length + 2, QLatin1Char('0'))));
    return field;
}

} // namespace

DegreeConverter::DegreeConverter(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QStringLiteral("FormConv"));

    LabelFields = new QLabel(this);
    LabelFields->setObjectName(QStringLiteral("LabelFields"));
    EditDegrees = makeField(this, "EditDegrees", 3, QStringLiteral("000"));
    EditMinutes = makeField(this, "EditMinutes", 2, QStringLiteral("00"));
    EditSeconds = makeField(this, "EditSeconds", 2, QStringLiteral("00"));
    EditMilliseconds = makeField(this, "EditMilliseconds", 3, QStringLiteral("000"));
    LabelDecimal = new QLabel(this);
    LabelDecimal->setObjectName(QStringLiteral("LabelDecimal"));
    EditDecimal = new QLineEdit(this);
    EditDecimal->setObjectName(QStringLiteral("EditDecimal"));
    EditDecimal->setReadOnly(true);
    LabelNote = new QLabel(this);
    LabelNote->setObjectName(QStringLiteral("LabelNote"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelFields, 0, 0, 1, 4);
    grid->addWidget(EditDegrees, 1, 0);
    grid->addWidget(EditMinutes, 1, 1);
    grid->addWidget(EditSeconds, 1, 2);
    grid->addWidget(EditMilliseconds, 1, 3);
    grid->addWidget(LabelDecimal, 2, 0, 1, 2);
    grid->addWidget(EditDecimal, 2, 2, 1, 2);
    grid->addWidget(LabelNote, 3, 0, 1, 4);

    fields_ = {EditDegrees, EditMinutes, EditSeconds, EditMilliseconds};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        accepted_[i] = fields_[i]->text();
        connect(fields_[i], &QLineEdit::textChanged, this, [this, i] { fieldChanged(static_cast<int>(i)); });
    }

    retranslateUi();
    showResult();
}

void DegreeConverter::retranslateUi() {
    setWindowTitle(tr("Deg/Min/Sec => Decimal"));
    LabelFields->setText(tr("Degrees  Min     Sec    ms"));
    LabelDecimal->setText(tr("Decimal deg."));
    LabelNote->setText(tr("Orvantis needs decimal degrees"));
}

// A field that is not an integer below its limit returns to its last accepted text.
void DegreeConverter::fieldChanged(int field) {
    const auto index = static_cast<std::size_t>(field);
    QLineEdit* edit = fields_[index];
    if (arcFieldValue(static_cast<ArcField>(field), edit->text().toStdString())) {
        accepted_[index] = edit->text();
    } else {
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
    EditDecimal->setText(QString::fromStdString(decimalDegreesText(degrees, localeDecimalSeparator())));
}

void DegreeConverter::showEvent(QShowEvent* event) {
    retranslateUi();
    QDialog::showEvent(event);
}

} // namespace orv::ui
