#pragma once
// What the main window's source files share: the layout's reference sizes, the
// translation of the engine's English texts, file names as the system stores them and
// the making of named controls.

#include "engine/calendar.h"
#include "ui/common/TextBridge.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <string>

namespace orv::ui::mainwindow {

// Reference sizes of the layout at scale 1.
constexpr int referenceRowPitch = 13;
constexpr int referenceBaseWidth = 260;
constexpr int referenceInitWidth = 683;
constexpr int referenceInitHeight = 440;
constexpr int referenceGrowth = 5;

inline QString translated(const std::string& english) {
    return QCoreApplication::translate("Messages", english.c_str());
}

// File names are bytes in the system's encoding, whatever the files hold.
inline std::string toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
inline QString fromPath(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

inline QDateTime toQDateTime(DateTime time) {
    int year, month, day, hour, minute, second;
    time.civil(year, month, day, hour, minute, second);
    return QDateTime(QDate(year, month, day), QTime(hour, minute).addSecs(second));
}

inline QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

inline QCheckBox* makeCheckBox(QWidget* parent, const char* name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

inline QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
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

inline QFont fixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace orv::ui::mainwindow
