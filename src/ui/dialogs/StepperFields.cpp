#include "ui/dialogs/StepperFields.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

QLineEdit* makeField(QWidget* parent, const char* name, int length, bool readOnly) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(length);
    field->setReadOnly(readOnly);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(length + 2, QLatin1Char('W'))));
    return field;
}

QToolButton* makeArrow(QWidget* parent, const char* name, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    return button;
}

QLayout* arrowPair(QToolButton* up, QToolButton* down) {
    auto* pair = new QVBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(up);
    pair->addWidget(down);
    return pair;
}

std::string fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

} // namespace orv::ui
