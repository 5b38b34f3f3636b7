#pragma once
// Reading back what the print tests wrote to PDF, with poppler's pdftotext and pdfinfo.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace orv::test {

// The printed lines: words keep their order but not their spacing; blank lines and the page
// number at the foot are dropped.
inline QStringList pdfLines(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000)) qFatal("pdftotext did not finish");
    static const QRegularExpression pageNumber(QStringLiteral("^\\d+$"));
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QString words = line.simplified();
        if (!words.isEmpty() && !pageNumber.match(words).hasMatch()) lines << words;
    }
    return lines;
}

// The document's title, as the print job named it.
inline QString pdfTitle(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(20000)) qFatal("pdfinfo did not finish");
    for (const QString& line : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Title:"))) return line.mid(6).trimmed();
    return {};
}

} // namespace orv::test
