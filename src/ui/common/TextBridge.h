#pragma once
// Texts between the engine and data layers (std::string) and the widgets (QString).

#include <QLocale>
#include <QString>
#include <QTextDocument>

#include <string>

namespace orv::ui {

// Texts of the program's 8-bit files: satellite names, rows and listing lines.
inline QString latin1Text(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string latin1Bytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// Texts written in the source (messages) and system names such as device paths.
inline QString utf8Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string utf8Bytes(const QString& text) {
    return text.toUtf8().toStdString();
}

// A text shown exactly as written where the widget would take a text that begins with a
// tag as markup (hints, labels, message boxes): satellite names and other texts of files.
inline QString asWritten(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// The user's decimal separator, as the engine's number rules take it.
inline char localeDecimalSeparator() {
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

} // namespace orv::ui
