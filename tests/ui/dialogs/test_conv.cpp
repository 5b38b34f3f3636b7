// The degree converter turns degrees, minutes, seconds and milliseconds into decimal degrees.

#include "../ui_test_support.h"
#include "ui/dialogs/DegreeConverter.h"
#include "ui/dialogs/DegreeConverterNames.h"
#include "ui/dialogs/UserMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace orv::ui;
using orv::test::MarkingTranslator;
using orv::test::Recorder;

// Each private slot is one test case; the recorder counts the beeps the converter makes.
class TestConv : public QObject {
    Q_OBJECT

    Recorder recorder;
    // Finds a line edit by object name; qFatal stops the run when none matches, so a renamed
    // control fails loudly instead of dereferencing null.
    QLineEdit* field(DegreeConverter& w, const char* name) {
        auto* child = w.findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!child) qFatal("no field %s", name);
        return child;
    }
    // Selecting all first makes the keys replace the field's text; otherwise the default "000"
    // would stay in front of what is typed.
    void type(DegreeConverter& w, const char* name, const QString& keys) {
        QLineEdit* target = field(w, name);
        target->setFocus();
        target->selectAll();
        QTest::keyClicks(target, keys);
    }

private slots:
    // Qt Test calls init before each test function, so every case counts beeps from zero.
    void init() { recorder.beeps = 0; }

    // Worked numbers: 45° 30' 36.500" is 45 + 30/60 + 36.5/3600 = 45 + 0.5 + 0.0101389, shown with
    // six decimals as 45.510139.
    void convertsAsTheUserTypes() {
        DegreeConverter w;
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Deg/Min/Sec => Decimal"));
        QCOMPARE(field(w, degreeConverterNames::degreesField)->text(), QStringLiteral("000"));
        QCOMPARE(field(w, degreeConverterNames::decimalField)->text(), QStringLiteral("0.000000"));
        QVERIFY(field(w, degreeConverterNames::decimalField)->isReadOnly());
        type(w, degreeConverterNames::degreesField, QStringLiteral("45"));
        type(w, degreeConverterNames::minutesField, QStringLiteral("30"));
        type(w, degreeConverterNames::secondsField, QStringLiteral("36"));
        type(w, degreeConverterNames::millisecondsField, QStringLiteral("500"));
        QCOMPARE(field(w, degreeConverterNames::decimalField)->text(), QStringLiteral("45.510139"));
        // An emptied field counts 0.
        field(w, degreeConverterNames::secondsField)->clear();
        // Without seconds the sum is 45 + 0.5 + 0.5/3600 = 45.500139.
        QCOMPARE(field(w, degreeConverterNames::decimalField)->text(), QStringLiteral("45.500139"));
        QCOMPARE(recorder.beeps, 0);
    }

    // A field refuses what is not an integer below its limit and keeps its last text.
    void refusesOutOfRangeInput_data() {
        // Each row gives a field, the keys typed after select-all and the text the field must
        // keep; every row expects exactly one beep.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("kept");
        // "18" is accepted; the "0" that would make 180 is refused.
        QTest::newRow("degrees 180") << degreeConverterNames::degreesField << "180"
                                     << "18";
        QTest::newRow("minutes 60") << degreeConverterNames::minutesField << "60"
                                    << "6";
        QTest::newRow("seconds letter") << degreeConverterNames::secondsField << "1a"
                                        << "1";
        // The refused sign leaves the selected default "000" in place instead of erasing it.
        QTest::newRow("milliseconds sign") << degreeConverterNames::millisecondsField << "-"
                                           << "000";
    }
    void refusesOutOfRangeInput() {
        QFETCH(QString, name);
        QFETCH(QString, keys);
        QFETCH(QString, kept);
        DegreeConverter w;
        w.show();
        type(w, qPrintable(name), keys);
        QCOMPARE(field(w, qPrintable(name))->text(), kept);
        QCOMPARE(recorder.beeps, 1);
    }

    void f1AsksForTheHelpTopic() {
        DegreeConverter w;
        w.show();
        // The first argument of the single helpRequested emission must be the converter's help
        // topic.
        QSignalSpy help(&w, &DegreeConverter::helpRequested);
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), DegreeConverter::helpTopic);
    }

    void relabelsOnLanguageChange() {
        DegreeConverter w;
        w.show();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Installing a translator posts LanguageChange events; delivering them now lets the dialog
        // relabel, with the "#" the marking translator adds, before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.windowTitle(), QStringLiteral("#Deg/Min/Sec => Decimal"));
        QCOMPARE(w.findChild<QLabel*>(QString::fromLatin1(degreeConverterNames::noteLabel))->text(),
                 QStringLiteral("#Orvantis needs decimal degrees"));
        // Removing the translator and delivering the new event must restore the plain title.
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.windowTitle(), QStringLiteral("Deg/Min/Sec => Decimal"));
    }
};

QTEST_MAIN(TestConv)
#include "test_conv.moc"
