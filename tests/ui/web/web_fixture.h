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

// The sets with every epoch replaced by epoch ("YYDDD.DDDDDDDD") and the checksums of
// their first lines made right again: elements as fresh as a test needs.
inline std::string withEpoch(const std::string& sets, const std::string& epoch) {
    std::string out;
    std::size_t start = 0;
    while (start < sets.size()) {
        std::size_t end = sets.find("\r\n", start);
        if (end == std::string::npos) end = sets.size();
        std::string line = sets.substr(start, end - start);
        if (line.size() == 69 && line.rfind("1 ", 0) == 0 && epoch.size() == 14) {
            line = line.substr(0, 18) + epoch + line.substr(32, 36);
            int sum = 0;
            for (char c : line)
                sum += c == '-' ? 1 : (c >= '0' && c <= '9' ? c - '0' : 0);
            line += static_cast<char>('0' + sum % 10);
        }
        out += line + "\r\n";
        start = end + 2;
    }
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
