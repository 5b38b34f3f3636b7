#pragma once
// What the main window's source files share: the layout's reference sizes, the
// translation of the engine's English texts and file names as the system stores them.

#include "engine/calendar.h"
#include "ui/common/NamedControls.h"
#include "ui/common/TextBridge.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFont>
#include <QFontDatabase>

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

inline QFont fixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace orv::ui::mainwindow
