#pragma once
// Controls made with their object names, by which the windows' code, the translations and
// the tests find them.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace orv::ui {

inline QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

inline QLineEdit* makeReadOnlyEdit(QWidget* parent, const char* name) {
    auto* edit = makeEdit(parent, name);
    edit->setReadOnly(true);
    return edit;
}

// A field for a few characters (a day, a month, a phase), as wide as that many of the widest
// letter and no wider.
inline QLineEdit* makeShortField(QWidget* parent, const char* name, int length, bool readOnly = false) {
    auto* field = makeEdit(parent, name);
    field->setMaxLength(length);
    field->setReadOnly(readOnly);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QString(length + 2, QLatin1Char('W'))));
    return field;
}

// A live value the window shows and the user reads, such as an azimuth.
inline QLineEdit* makeValueBox(QWidget* parent, const char* name) {
    auto* edit = makeReadOnlyEdit(parent, name);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}

inline QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& text = {}) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

inline QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

inline QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& text = {},
                                   bool checkable = false) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setCheckable(checkable);
    return button;
}

inline QSpinBox* makeSpin(QWidget* parent, const char* name, int low, int high, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

inline QLabel* makeLabel(QWidget* parent, const char* name = nullptr) {
    auto* label = new QLabel(parent);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

inline QAction* makeAction(QObject* parent, const char* name, bool checkable = false) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

} // namespace orv::ui
