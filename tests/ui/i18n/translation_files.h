#pragma once
// The four translation files as the tests read them: every message with its context,
// English source and translation, and the state lupdate gave it.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace orv::test {

struct TranslationEntry {
    QString context;
    QString source;
    QString translation;
    // The plural forms of a message counted by %n; the translation alone otherwise.
    QStringList forms;
    QString type; // empty when finished; "unfinished", "obsolete" or "vanished" otherwise
};

// The text of an element, with lupdate's <byte value="xd"/> written back as characters;
// the texts of its <numerusform> children go to forms.
inline QString elementText(QXmlStreamReader& xml, QStringList* forms = nullptr) {
    QString text;
    const QString name = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            const QString form = elementText(xml);
            if (forms) *forms << form;
            text += form;
            continue;
        }
        if (xml.isCharacters()) text += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        if (xml.isEndElement() && xml.name() == name) break;
    }
    return text;
}

inline QList<TranslationEntry> readTranslationFile(const QString& path, QString* error = nullptr) {
    QList<TranslationEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot open %1").arg(path);
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TranslationEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("context")) {
            context.clear();
        } else if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = TranslationEntry{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = elementText(xml);
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = elementText(xml, &entry.forms);
            if (entry.forms.isEmpty()) entry.forms << entry.translation;
            entries << entry;
        }
    }
    if (xml.hasError() && error) *error = QStringLiteral("%1: %2").arg(path, xml.errorString());
    return entries;
}

} // namespace orv::test
