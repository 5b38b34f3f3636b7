// The orbit window draws the ellipse, the Earth and the satellite, and labels them.

#include "../ui_test_support.h"
#include "ui/explorer/OrbitWindow.h"
#include "ui/explorer/OrbitWindowNames.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace orv;
using namespace orv::ui;

using orv::test::MarkingTranslator;

namespace {

ElementSet elements(const char* name, long double meanMotion, long double eccentricity) {
    ElementSet e;
    e.name = name;
    e.meanMotionRevPerDay = meanMotion;
    e.eccentricity = eccentricity;
    return e;
}

} // namespace

class TestOrbitWindow : public QObject {
    Q_OBJECT

    QString label(const OrbitWindow& w, const char* name) {
        auto* child = w.findChild<QLabel*>(QString::fromLatin1(name));
        if (!child) qFatal("no label %s", name);
        return child->text();
    }

private slots:
    // An eccentric orbit: perigee at the left end, apogee at the right, the Earth at the focus.
    void eccentricOrbitAtPerigeeAndApogee() {
        OrbitWindow w;
        // At perigee (radius a - c) with phase 0, live: lime at the left end of the major axis.
        w.setOrbit({elements("MOLNIYA 1-91", 2.0L, 0.7L), true, 7983.067228541457L + 0, 0});
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("ORBIT [MOLNIYA 1-91]"));
        QCOMPARE(label(w, orbitWindowNames::apogeeLabel), QStringLiteral("A(apogee)=38859 km"));
        QCOMPARE(label(w, orbitWindowNames::perigeeLabel), QStringLiteral("P(perigee)=1605 km"));
        QCOMPARE(label(w, orbitWindowNames::altitudeLabel), QStringLiteral("Sat altitude=1605 km"));
        QCOMPARE(w.picture().pixelColor(10, 117), QColor(0, 255, 0));
        QCOMPARE(w.picture().pixelColor(55, 117), QColor(0, 0, 128)); // the Earth's centre, the focus

        // At apogee (phase 128), not visible: purple at the right end; the window redraws
        // at once because it is shown.
        w.setOrbit({elements("MOLNIYA 1-91", 2.0L, 0.7L), false, 45237.38096L, 128});
        QCOMPARE(w.picture().pixelColor(310, 117), QColor(128, 0, 128));
        QVERIFY(w.picture().pixelColor(10, 117) != QColor(0, 255, 0));
        QCOMPARE(label(w, orbitWindowNames::altitudeLabel), QStringLiteral("Sat altitude=38859 km"));
    }

    // A circular orbit: equal heights, the Earth in the middle, the place from the phase.
    void circularOrbitTakesThePlaceFromThePhase() {
        OrbitWindow w;
        w.show();
        w.setOrbit({elements("GEO", 1.0027L, 0), true, 42165.23441L, 64});
        QCOMPARE(label(w, orbitWindowNames::apogeeLabel), QStringLiteral("A(apogee)=35787 km"));
        QCOMPARE(label(w, orbitWindowNames::perigeeLabel), QStringLiteral("P(perigee)=35787 km"));
        QCOMPARE(w.picture().pixelColor(160, 160), QColor(0, 0, 128));
        // Phase 64 is a quarter orbit: the top of the circle.
        QCOMPARE(w.picture().pixelColor(160, 10), QColor(0, 255, 0));
        w.setOrbit({elements("GEO", 1.0027L, 0), true, 42165.23441L, 192});
        QCOMPARE(w.picture().pixelColor(160, 310), QColor(0, 255, 0));
        QVERIFY(w.picture().pixelColor(160, 10) != QColor(0, 255, 0));
    }

    void attitudeLineFromTheSatellite() {
        OrbitWindow w;
        ElementSet e = elements("GEO", 1.0027L, 0);
        e.hasAttitude = true;
        e.attitudeLonDeg = 270; // ALON - 180 = 90: the line points down
        w.setOrbit({e, true, 42165.23441L, 64});
        w.show();
        QVERIFY(w.picture().pixelColor(160, 22).lightness() < 64);
        e.hasAttitude = false;
        w.setOrbit({e, true, 42165.23441L, 64});
        QCOMPARE(w.picture().pixelColor(160, 22), QColor(Qt::white));
    }

    // A mean motion of 0 cannot be drawn: the labels are empty and the picture blank.
    void noMeanMotionDrawsNothing() {
        OrbitWindow w;
        w.setOrbit({elements("DECAYED", 0, 0), false, 7000, 0});
        w.show();
        QVERIFY(label(w, orbitWindowNames::apogeeLabel).isEmpty());
        QVERIFY(label(w, orbitWindowNames::altitudeLabel).isEmpty());
        for (int x = 0; x < OrbitWindow::drawingWidth; x += 7)
            for (int y = 0; y < OrbitWindow::drawingHeight; y += 7)
                QCOMPARE(w.picture().pixelColor(x, y), QColor(Qt::white));
        QCOMPARE(w.windowTitle(), QStringLiteral("ORBIT [DECAYED]"));
    }

    // A hidden window draws when it is shown again.
    void showingRedraws() {
        OrbitWindow w;
        w.setOrbit({elements("GEO", 1.0027L, 0), true, 42165.23441L, 64});
        QCOMPARE(w.picture().pixelColor(160, 160), QColor(Qt::white));
        w.show();
        QCOMPARE(w.picture().pixelColor(160, 160), QColor(0, 0, 128));
    }

    void f1AsksForHelpTopic6() {
        OrbitWindow w;
        w.show();
        QSignalSpy help(&w, &OrbitWindow::helpRequested);
        QTest::keyClick(&w, Qt::Key_F1);
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 6);
    }

    void relabelsOnLanguageChange() {
        OrbitWindow w;
        w.setOrbit({elements("GEO", 1.0027L, 0), true, 42165.23441L, 64});
        w.show();
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.windowTitle(), QStringLiteral("#ORBIT [GEO]"));
        QCOMPARE(label(w, orbitWindowNames::apogeeLabel), QStringLiteral("#A(apogee)=35787# km"));
        QCOMPARE(label(w, orbitWindowNames::visibleLabel),
                 QStringLiteral("#Satellite is green : visible, actual position"));
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(w.windowTitle(), QStringLiteral("ORBIT [GEO]"));
    }
};

QTEST_MAIN(TestOrbitWindow)
#include "test_orbit_window.moc"
