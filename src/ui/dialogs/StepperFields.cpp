/*
 * Small builders for the date and time fields: makeArrow creates a named, auto-repeating arrow
 * button, arrowPair stacks an up arrow and a down arrow with no gap between them, and fieldText
 * passes a field's text to the engine as a std::string.
 */
#include "ui/dialogs/StepperFields.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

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
