// The four translation files: in step with the code, every message translated, and every
// placeholder and keyboard accelerator of a source kept in its translations; the texts the
// program's documentation fixes in a language are used exactly.

#include "translation_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using orv::test::readTranslationFile;
using orv::test::TranslationEntry;

namespace {

// The language codes in a fixed order; fixedTextsAreUsedExactly takes its i-th expected
// translation for languages[i], so this order must match its es, fr, de, it columns.
const char* const languages[] = {"es", "fr", "de", "it"};

QString translationFile(const QString& directory, const char* language) {
    // Builds the path of one language's file, for example directory "/x/i18n" with "fr" gives
    // "/x/i18n/orvantis_fr.ts".
    return QStringLiteral("%1/orvantis_%2.ts").arg(directory, QLatin1String(language));
}

QStringList placeholders(const QString& text) {
    // Matches a percent sign followed by digits, such as "%1" or "%12"; "%n" does not match. The
    // pattern is static, so it is built once for all calls.
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    // Sorting turns the matches into a multiset, so a translation may reorder placeholders but
    // must keep each one and its repeat count: "%2 of %1" and "%1 of %2" both give ["%1", "%2"].
    std::sort(found.begin(), found.end());
    return found;
}

// "&x" marks the accelerator x; "&&" shows one "&"; "& " is a plain ampersand.
struct Ampersands {
    int accelerators = 0;
    int escaped = 0;
    // The defaulted comparison is equal only when both counts are equal.
    bool operator==(const Ampersands&) const = default;
};
Ampersands ampersands(const QString& text) {
    Ampersands found;
    // The loop stops one character before the end, so a final lone '&' counts as neither kind. For
    // example "&&Save &File" gives one escaped pair and one accelerator (the F).
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++found.escaped;
            // Skipping the second '&' keeps "&&x" from also counting as an accelerator on x.
            ++i;
        } else if (!text[i + 1].isSpace()) {
            ++found.accelerators;
        }
    }
    return found;
}

// Gives one line per faulty entry, for example [fr] Ctx: "Yes" -> "Oui".
QString describe(const char* language, const TranslationEntry& entry) {
    return QStringLiteral("[%1] %2: \"%3\" -> \"%4\"")
        .arg(QLatin1String(language), entry.context, entry.source, entry.translation);
}

} // namespace

class TestTranslationFiles : public QObject {
    Q_OBJECT

private slots:
    // Every message of the files is translated; none is left from texts the code no
    // longer has.
    void everyMessageIsFinished() {
        // Any error from reading fails at once, with the message that readTranslationFile gave.
        for (const char* language : languages) {
            QString error;
            const QList<TranslationEntry> entries = readTranslationFile(
                translationFile(QStringLiteral(ORVANTIS_SOURCE_DIR "/i18n"), language), &error);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            // Sets a floor on the message count, so a file that opens but holds few messages fails
            // here instead of passing the checks below.
            QVERIFY(entries.size() > 400);
            QStringList faults;
            for (const TranslationEntry& entry : entries)
                if (!entry.type.isEmpty() || entry.forms.contains(QString()))
                    faults << describe(language, entry) + QStringLiteral(" (%1)").arg(entry.type);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        }
    }

    // lupdate over the sources finds no text that the files lack: every text of the code
    // is translated.
    void theFilesAreInStepWithTheCode() {
        // lupdate rewrites the files it is given, so it runs on copies in a directory that is
        // deleted when the test ends; the files under i18n stay untouched.
        QTemporaryDir copies;
        // "-no-obsolete" drops messages the code no longer has, and "-locations none" leaves out
        // source locations. Every path after "-ts" is taken as an output file, which is why the
        // copies are appended after it.
        QStringList arguments{QStringLiteral("-no-obsolete"),
                              QStringLiteral("-locations"),
                              QStringLiteral("none"),
                              QStringLiteral(ORVANTIS_SOURCE_DIR "/src"),
                              QStringLiteral(ORVANTIS_SOURCE_DIR "/app"),
                              QStringLiteral("-ts")};
        for (const char* language : languages) {
            const QString copy = translationFile(copies.path(), language);
            QVERIFY(
                QFile::copy(translationFile(QStringLiteral(ORVANTIS_SOURCE_DIR "/i18n"), language), copy));
            // The copy keeps the permissions of its original, which may be read-only. lupdate must
            // be able to write the copy.
            QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            arguments << copy;
        }
        QProcess lupdate;
        lupdate.start(QStringLiteral(ORVANTIS_LUPDATE), arguments);
        // Allows lupdate two minutes; if it is still running after that, the test fails.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);
        for (const char* language : languages) {
            QStringList missing;
            for (const TranslationEntry& entry :
                 readTranslationFile(translationFile(copies.path(), language)))
                if (!entry.type.isEmpty()) missing << describe(language, entry);
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("texts of the code without a translation:\n") +
                                missing.join(QLatin1Char('\n'))));
        }
    }

    // Checks every plural form, not only the joined translation. Each form must keep the source's
    // placeholders and the same numbers of accelerators and escaped ampersands.
    void placeholdersAndAcceleratorsSurvive() {
        QStringList faults;
        for (const char* language : languages) {
            for (const TranslationEntry& entry : readTranslationFile(
                     translationFile(QStringLiteral(ORVANTIS_SOURCE_DIR "/i18n"), language))) {
                for (const QString& form : entry.forms) {
                    if (placeholders(entry.source) != placeholders(form))
                        faults << QStringLiteral("placeholders ") + describe(language, entry);
                    if (!(ampersands(entry.source) == ampersands(form)))
                        faults << QStringLiteral("accelerator ") + describe(language, entry);
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Texts whose wording in each language is fixed, as the users of the earlier
    // releases know them.
    void fixedTextsAreUsedExactly_data() {
        QTest::addColumn<QString>("source");
        // The translations are listed in the same order as languages[].
        QTest::addColumn<QStringList>("translations"); // es, fr, de, it
        QTest::newRow("pass table title")
            << "Satellite visibility"
            << QStringList{"Visibilidad del satélite", "Visibilité des satellites",
                           "Hörbarkeit der Satelliten", "Visibilita' Satellite"};
        QTest::newRow("local time warning")
            << "Take note : LOCAL time !"
            << QStringList{"Tenga en cuenta : ¡hora LOCAL!", "ATTENTION : Heures locales !",
                           "ACHTUNG : Ortszeiten !", "Prendi nota : Gli orari sono in orari Legale !"};
        QTest::newRow("tracking hint")
            << "Start tracking"
            << QStringList{"Iniciar seguimiento", "Lancer la poursuite automatique",
                           "Antennensteuerung aktivieren", "Inizio Inseguimento"};
        QTest::newRow("yes") << "Yes" << QStringList{"Si", "Oui", "Ja", "Si"};
        QTest::newRow("no") << "No" << QStringList{"No", "Non", "Nein", "No"};
        QTest::newRow("quit") << "You quit ORVANTIS ! Are you sure ?"
                              << QStringList{"Está saliendo de ORVANTIS ¿Seguro?",
                                             "Vous quittez ORVANTIS ! Etes-vous sûr ?",
                                             "Sie verlassen ORVANTIS ! Sind Sie sicher ?",
                                             "Stai uscendo da ORVANTIS ! Sei Sicuro ?"};
        QTest::newRow("configuration not written")
            << "Can't create Orvantis.ini"
            << QStringList{"No puedo crear Orvantis.ini", "Ne peut créer Orvantis.ini",
                           "Kann nicht Orvantis.ini schaffen", "Non posso creare Orvantis.ini"};
        QTest::newRow("bad frequency") << "Incorrect frequency !"
                                       << QStringList{"¡Frecuencia incorrecta!", "Fréquence incorrecte !",
                                                      "Inkorrekte Frequenz !", "Frequenza non corretta !"};
        QTest::newRow("downloading") << "Downloading ...."
                                     << QStringList{"Descargando ....", "Téléchargement ....", "Ladung ....",
                                                    "Caricamento ...."};
        QTest::newRow("download completed")
            << "Downloading completed OK"
            << QStringList{"Descarga completada OK", "Téléchargement terminé OK", "Ladung fertig OK",
                           "Caricamento completato OK"};
        QTest::newRow("age alarm question")
            << "Do you want to download a more recent release ?"
            << QStringList{"¿Quiere descargar una versión más reciente?",
                           "Voulez-vous télécharger une version plus récente ?",
                           "Wollen Sie zum Download einer neueren Version ?",
                           "Vuoi scaricare una versione più recente ?"};
        QTest::newRow("rename cancel")
            << "CANCEL" << QStringList{"CANCELAR", "ANNULER", "ABBRECHEN", "CANCELLARE"};
        QTest::newRow("up to date") << "You are using the latest release!"
                                    << QStringList{"¡Está usando la última versión!",
                                                   "Vous utilisez la dernière version !",
                                                   "Sie verwenden die neueste Version!", "Siete aggiornati!"};
        // Italian shows the English texts of the map's picture warning and of the list help.
        QTest::newRow("list help in Italian")
            << "- 5th field : optional comment"
            << QStringList{"- 5.º campo : comentario opcional", "- 5e champ : commentaire facultatif",
                           "- 5. Feld : freier Kommentar", "- 5th field : optional comment"};
    }
    void fixedTextsAreUsedExactly() {
        QFETCH(QString, source);
        QFETCH(QStringList, translations);
        // The loop bound of 4 is the number of entries in languages[] and in each row's list.
        for (int i = 0; i < 4; ++i) {
            bool found = false;
            for (const TranslationEntry& entry : readTranslationFile(
                     translationFile(QStringLiteral(ORVANTIS_SOURCE_DIR "/i18n"), languages[i]))) {
                // Every entry with this source, in any context, must carry the expected wording.
                if (entry.source != source) continue;
                found = true;
                QCOMPARE(entry.translation, translations[i]);
            }
            // This fails when a file holds no message with this source at all.
            QVERIFY2(found, qPrintable(source));
        }
    }

    // A text looked up under a context the files do not hold is never translated: every
    // context the code names holds messages in each file.
    void everyContextTheCodeNamesIsInTheFiles() {
        // Captures the first string literal passed to translate, QT_TRANSLATE_NOOP or
        // QT_TRANSLATE_NOOP3, which is the context name. A context given by anything other than a
        // literal is not collected.
        static const QRegularExpression named(
            QStringLiteral("(?:translate|QT_TRANSLATE_NOOP3?)\\(\\s*\"([^\"]+)\""));
        QSet<QString> contexts;
        // Only .cpp and .h files under src are searched, including subdirectories.
        QDirIterator sources(QStringLiteral(ORVANTIS_SOURCE_DIR "/src"),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile file(sources.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const auto& match : named.globalMatch(QString::fromUtf8(file.readAll())))
                contexts.insert(match.captured(1));
        }
        // If the pattern ever stops matching, the set would be empty and the check below would
        // pass trivially; this line keeps that from happening.
        QVERIFY(contexts.contains(QStringLiteral("Messages")));
        for (const char* language : languages) {
            QSet<QString> held;
            for (const TranslationEntry& entry :
                 readTranslationFile(translationFile(QStringLiteral(ORVANTIS_SOURCE_DIR "/i18n"), language)))
                held.insert(entry.context);
            QStringList missing;
            for (const QString& context : contexts)
                if (!held.contains(context)) missing << context;
            QVERIFY2(missing.isEmpty(),
                     qPrintable(QStringLiteral("[%1] contexts without messages: %2")
                                    .arg(QLatin1String(language), missing.join(QStringLiteral(", ")))));
        }
    }

    // The Italian file must hold exactly two messages starting with the map's warning banner, and
    // each must be translated by its own English source.
    void theMapWarningStaysEnglishInItalian() {
        int warnings = 0;
        for (const TranslationEntry& entry :
             readTranslationFile(translationFile(QStringLiteral(ORVANTIS_SOURCE_DIR "/i18n"), "it"))) {
            // Only the start of the source is compared, so both warnings match whatever follows
            // the banner.
            if (!entry.source.startsWith(QLatin1String("================ W A R N I N G"))) continue;
            ++warnings;
            QCOMPARE(entry.translation, entry.source);
        }
        // The count also fails the test when a warning has gone from the file or a third one has
        // been added.
        QCOMPARE(warnings, 2);
    }
};

// Only files are read and a process is started, so the test runs under a core application without
// widgets.
QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "test_translation_files.moc"
