#pragma once
// The date and time fields with their up and down arrows that the starting-date and
// print dialogs share.

#include <QString>

#include <string>

class QLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace orv::ui {

// An auto-repeating arrow button.
QToolButton* makeArrow(QWidget* parent, const char* name, Qt::ArrowType arrow);
// The up arrow above the down arrow.
QLayout* arrowPair(QToolButton* up, QToolButton* down);
// A field's text for the engine's stepper rules.
std::string fieldText(const QLineEdit* field);

} // namespace orv::ui
