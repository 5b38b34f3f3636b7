#pragma once
// What the download-window tests share: element sets taken from the sample file, and
// files read and written as bytes.

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <string>

namespace orv::test {

// The sets of the named satellites, taken from the sample element file.
inline std::string sampleSets(const QStringList& names) {
    QFile file(QStringLiteral(":/resources/amateur.txt"));
    if (!file.open(QIODevice::ReadOnly)) qFatal("no sample element file");
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QRegularExpression("\r?\n"));
    std::string out;
    for (int i = 0; i + 2 < lines.size(); ++i)
        if (names.contains(lines[i].trimmed()))
            out += (lines[i] + "\r\n" + lines[i + 1] + "\r\n" + lines[i + 2] + "\r\n").toStdString();
    return out;
}

inline std::string fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
}

inline void writeBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

} // namespace orv::test
