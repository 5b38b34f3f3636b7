// What the user does with the mouse on the map: a right-click places the DX station at
// any zoom and centring, the symbols' hints, pictures of one's own for each centring,
// the map key, and the fast motion along the orbit, stepped by the test.

#include "../../engine/engine_fixtures.h"
#include "../ui_test_support.h"
#include "ui/map/MapHints.h"
#include "ui/map/MapKeyWindow.h"
#include "ui/map/MapRender.h"
#include "ui/map/MapWindow.h"
#include "ui/map/MapWindowNames.h"

#include "engine/dx_location.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using namespace orv;
using namespace orv::ui;

namespace {

// The main window's side as its one-second cycle keeps it for ISS over Paris, and the
// DX places the right-click hands over.
struct FakeMainWindow {
    // The test moves this clock by hand, and the MapWindow is built on the same one, so every feed
    // and track below is computed for the instant the test has set.
    Clock clock;
    // Each feed call replaces this snapshot and keeps it in a member, so what the returned feed
    // refers to stays alive until the next call.
    std::unique_ptr<MapSnapshot> snapshot;
    // Filled only by recomputeNextOrbit; every feed points at it, so the map sees a track only
    // after the map has asked for the next orbit.
    NextOrbitTrack track;
    // Each right-click the map passes on appends one point here; the tests count the entries to
    // tell whether a click reached the host.
    std::vector<GeoPoint> placed;
    std::string name; // the satellite's name as its element file writes it; empty: the set's own

    // All three callbacks capture this, so the FakeMainWindow must outlive any MapWindow built
    // from the host; every test declares it before the window for that reason.
    MapHost host() {
        MapHost h;
        // Rebuilt on each call at clock.now(), so advancing the clock and refreshing is enough to
        // move the live position.
        h.feed = [this] {
            snapshot = mapSnapshot(test::iss2018(), test::paris(), clock.now());
            MapFeed feed = snapshot->feed;
            // An empty name keeps the satellite name from the element set; any other text replaces
            // it, as the markup test needs.
            if (!name.empty()) feed.satName = name;
            feed.orbitTrack = &track;
            return feed;
        };
        // Computes a fresh snapshot at the current clock time and keeps only its track, which the
        // feed then points at.
        h.recomputeNextOrbit = [this] {
            track = mapSnapshot(test::iss2018(), test::paris(), clock.now())->track;
        };
        h.placeDx = [this](long double lat, long double lonW) { placed.push_back({lat, lonW}); };
        return h;
    }
};

// The text a label shows: its markup rendered when it takes the text as markup.
QString shownText(const QLabel& label) {
    // Follows QLabel's own choice: rich text when the format says so, or under AutoText when
    // Qt::mightBeRichText judges the text to be markup.
    const bool markup = label.textFormat() == Qt::RichText ||
                        (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!markup) return label.text();
    // A QTextDocument renders the markup and drops the tags, giving the characters the label
    // actually displays.
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// Finds the first ISS pass over Paris searched from midnight of 2018-01-21 and steps back from its
// AOS; minutes are turned into days, so 10 minutes is 10/1440 ≈ 0.00694 day.
DateTime beforeFirstPass(long double minutes) {
    const DateTime start = DateTime::fromCivil(2018, 1, 21, 0, 0);
    return searchPass(test::iss2018(), test::paris(), start, start, 5).aosUtc.plusDays(-minutes / 1440);
}

// A single-colour 600×300 picture, so whichever pixel earthAt samples, it reads exactly the fill
// colour once the picture is in use.
QImage filled(QColor colour) {
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

} // namespace

class TestMapInteraction : public QObject {
    Q_OBJECT

    template <class T> static T* child(const QWidget& w, const char* name) {
        // A missing control stops the whole run with qFatal rather than leaving a null pointer for
        // the next call.
        T* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    // isHidden reflects an explicit hide of the label itself, independent of whether the window is
    // on screen.
    static bool shown(const MapWindow& w, const char* name) { return !child<QLabel>(w, name)->isHidden(); }
    // Samples pixel (3, 296) of the composed canvas, near its bottom-left corner, where the Earth
    // picture shows and symbols are not expected.
    static QColor earthAt(MapWindow& w) { return w.canvas()->composed().pixelColor(3, 296); }

private slots:
    void aRightClickPlacesTheDxWhereTheUserClicked() {
        struct Case {
            int zoom;
            bool centre180;
            QPoint click;
            long double lat, lonW;
            const char* locator;
        };
        // At zoom 100 and centre 0 the map spans 600×300, with 0.6° per pixel from the centre
        // (300, 150); a click at (150, 75) is 150 px west and 75 px north, giving 90°W and 45°N.
        // Centred on 180, the middle pixel is longitude 180 and the left edge is 0, so west of the
        // middle means east longitudes.
        const Case cases[] = {
            {100, false, {300, 150}, 0, 0, "JJ00AA"},   {200, false, {600, 300}, 0, 0, "JJ00AA"},
            {100, false, {150, 75}, 45, 90, "EN55AA"},  {200, false, {300, 150}, 45, 90, "EN55AA"},
            {100, true, {0, 150}, 0, 0, "JJ00AA"},      {100, true, {300, 150}, 0, 180, "AJ00AA"},
            {150, true, {225, 113}, 45, -90, "NN55AA"},
        };
        for (const Case& c : cases) {
            // Zoom, centring and click point go into every failure message, so a failing case can
            // be told apart from the others.
            const QString at = QStringLiteral("%1 %2 %3,%4")
                                   .arg(c.zoom)
                                   .arg(c.centre180 ? 180 : 0)
                                   .arg(c.click.x())
                                   .arg(c.click.y());
            FakeMainWindow main;
            // Ten minutes before the first pass the satellite is not yet in view.
            main.clock.set(beforeFirstPass(10));
            MapSettings settings;
            settings.zoomPercent = c.zoom;
            settings.centre180 = c.centre180;
            MapWindow w(main.host(), main.clock, settings);
            w.show();
            w.setUp();
            // A left click must not place anything; only the right button moves the DX station.
            QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, c.click);
            QVERIFY2(main.placed.empty(), qPrintable(at));
            QTest::mouseClick(w.canvas(), Qt::RightButton, {}, c.click);
            QVERIFY2(main.placed.size() == 1, qPrintable(at));
            QVERIFY2(std::abs(static_cast<double>(main.placed[0].latDeg - c.lat)) < 1e-9, qPrintable(at));
            QVERIFY2(std::abs(static_cast<double>(main.placed[0].lonWestDeg - c.lonW)) < 1e-9,
                     qPrintable(at));
            DxLocation dx;
            // The placed point is run through the engine's own placement to check that it lands in
            // the grid square expected for the click.
            placeDxAt(dx, main.placed[0].latDeg, main.placed[0].lonWestDeg, '.');
            QCOMPARE(QString::fromStdString(dx.dxLocatorText), QString::fromLatin1(c.locator));
            // The marker's centre is the clicked pixel.
            QVERIFY(shown(w, "ImageDX"));
            QCOMPARE(child<QLabel>(w, "ImageDX")->pos(), c.click - QPoint(4, 4));
            // A second click over the marker itself reaches the map below it.
            QTest::mouseClick(child<QLabel>(w, "ImageDX"), Qt::RightButton, {}, QPoint(4, 4));
            QVERIFY2(main.placed.size() == 2, qPrintable(at));
            QCOMPARE(static_cast<double>(main.placed[1].lonWestDeg), static_cast<double>(c.lonW));
        }
    }

    void hintsGiveDegreesAndMinutes() {
        struct Case {
            long double lat, lonW;
            const char* text;
        };
        // Minutes are truncated rather than rounded: 0.99° is 59.4′, shown as 59′, and 0.85417° is
        // 51.25′, shown as 51′. A negative lonW is shown as east, and zero counts as N and W.
        const Case cases[] = {
            {-12.5L, 0.75L, "LAT:12°30'S  LON:0°45'W"},
            {48.85417L, -2.208333L, "LAT:48°51'N  LON:2°12'E"},
            {-0.5L, -179.99L, "LAT:0°30'S  LON:179°59'E"},
            {0, 0, "LAT:0°0'N  LON:0°0'W"},
        };
        for (const Case& c : cases)
            QCOMPARE(hintCoordinates(c.lat, c.lonW), QString::fromUtf8(c.text));

        // The mouse over a symbol rebuilds its hint; the hint shows it.
        FakeMainWindow main;
        main.clock.set(beforeFirstPass(10));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        w.setUp();
        // Pulls the host's feed into the scene, so feed() and the symbols below reflect the main
        // window's data.
        w.followMainWindow();
        // Triggers the Sun item so the ImageSun label is one of the symbols checked below.
        child<QAction>(w, mapWindowNames::sunItem)->trigger();
        const MapFeed& feed = w.scene().feed();
        const QString name = QString::fromStdString(feed.satName);
        // Only one of the two future-position labels is shown, depending on the eclipse state at
        // the next visibility; the test follows whichever one is up.
        const char* future = shown(w, "ImageSat_Futur") ? "ImageSat_Futur" : "ImageSatEclipseFutur";
        const struct {
            const char* name;
            MapSymbol symbol;
            QString hint;
        } symbols[] = {
            {"ImageQRA", MapSymbol::QRA,
             QStringLiteral("QRA  ") +
                 hintCoordinates(feed.station.latitudeDeg, feed.station.longitudeWestDeg)},
            {"ImageSun", MapSymbol::Sun,
             QStringLiteral("SUN  ") +
                 hintCoordinates(w.scene().state().subSolar.latDeg, w.scene().state().subSolar.lonWestDeg)},
            {future, shown(w, "ImageSat_Futur") ? MapSymbol::SatFutur : MapSymbol::SatEclipseFutur,
             name + QStringLiteral("  ") +
                 hintCoordinates(feed.futurePoint.latDeg, feed.futurePoint.lonWest180) +
                 QStringLiteral(" (next visibility)")},
        };
        // For each symbol, a mouse move must rebuild the stored hint, and a ToolTip help event
        // must show that same string as the tooltip.
        for (const auto& s : symbols) {
            QLabel* label = child<QLabel>(w, s.name);
            QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), label->mapToGlobal(QPointF(4, 4)),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(label, &move);
            QCOMPARE(w.scene().state().hints[static_cast<std::size_t>(s.symbol)], s.hint);
            QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), label->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(label, &help);
            QCOMPARE(QToolTip::text(), s.hint);
        }
        // Hiding the tip keeps it from carrying over into the next test function.
        QToolTip::hideText();
    }

    // A name from an element file is text, never markup: the hint shows it as written.
    void aSatellitesNameWithMarkupIsShownAsWritten() {
        FakeMainWindow main;
        main.name = "<h1 style=\"color:red\">EVIL</h1>";
        main.clock.set(beforeFirstPass(10));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        w.setUp();
        w.followMainWindow();
        const bool futureShown = shown(w, "ImageSat_Futur");
        QLabel* label = child<QLabel>(w, futureShown ? "ImageSat_Futur" : "ImageSatEclipseFutur");
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), label->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        // The stored hint must begin with the raw name, tags and all.
        const QString hint = w.scene().state().hints[static_cast<std::size_t>(
            futureShown ? MapSymbol::SatFutur : MapSymbol::SatEclipseFutur)];
        QVERIFY(hint.startsWith(QString::fromStdString(main.name)));
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), label->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(label, &help);
        const QLabel* tip = nullptr;
        // The tooltip is found as the visible top-level widget of Qt's QTipLabel class; its
        // rendered text equals the raw hint only if the tip took the text as plain text.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->inherits("QTipLabel") && top->isVisible()) tip = qobject_cast<QLabel*>(top);
        QVERIFY(tip);
        QCOMPARE(shownText(*tip), hint);
        QToolTip::hideText();
    }

    void picturesOfOnesOwnForEachCentring() {
        // Collects the messages the map window shows, so warnings and errors can be checked
        // without a dialog on screen.
        test::Recorder recorder;
        QTemporaryDir folder;
        const QDir dir(folder.path());
        QVERIFY(filled(QColor(255, 0, 255)).save(dir.filePath("mine.png")));
        QVERIFY(filled(QColor(0, 255, 255)).save(dir.filePath("mine.bmp")));
        // A .bmp file holding text that cannot be read as a picture.
        QFile broken(dir.filePath("broken.bmp"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QString answer;
        QString presetName, filter;
        // Replaces the file dialog: each trigger returns whatever answer holds at that moment, and
        // an empty answer acts as a cancel. The preset name and filter the map passes are
        // recorded, and the previous handler is restored at the end.
        const OpenFileHandler previous =
            setOpenFileHandler([&](QWidget*, const QString&, const QString& preset, const QString& f) {
                presetName = preset;
                filter = f;
                return answer;
            });

        FakeMainWindow main;
        main.clock.set(beforeFirstPass(10));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        // The built-in picture's colour, sampled before any picture of the user's is set.
        const QColor builtIn = earthAt(w);

        // A picture for the centring on 180 is kept but not shown while centred on 0.
        answer = dir.filePath("mine.png");
        child<QAction>(w, mapWindowNames::userMap180Item)->trigger();
        // The map warns once, naming the 180 centring, before the dialog opens.
        QCOMPARE(recorder.messages.size(), 1);
        QVERIFY(recorder.messages[0].startsWith(QStringLiteral("================ W A R N I N G")));
        QVERIFY(recorder.messages[0].contains(QStringLiteral("latitude 0 / longitude 180")));
        QCOMPARE(presetName, QStringLiteral("original.bmp"));
        QVERIFY(filter.startsWith(QStringLiteral("BitMap image")));
        QCOMPARE(QString::fromStdString(w.settings().userMap180), dir.filePath("mine.png"));
        QCOMPARE(earthAt(w), builtIn);
        QVERIFY(child<QAction>(w, mapWindowNames::userMap180Item)
                    ->text()
                    .endsWith(QStringLiteral("[") + answer + "]"));
        QCOMPARE(child<QAction>(w, mapWindowNames::userMap0Item)->text(),
                 QStringLiteral("If centered on longitude 0 []"));
        // Switching to the 180 centring shows the picture already kept for it.
        child<QAction>(w, mapWindowNames::centre180Item)->trigger();
        QCOMPARE(earthAt(w), QColor(255, 0, 255));

        // What cannot be read as a picture changes nothing.
        for (const char* bad : {"broken.bmp", "missing.bmp"}) {
            recorder.messages.clear();
            answer = dir.filePath(QString::fromLatin1(bad));
            child<QAction>(w, mapWindowNames::userMap180Item)->trigger();
            QCOMPARE(recorder.messages.last(), QStringLiteral("Bitmap error"));
            QCOMPARE(QString::fromStdString(w.settings().userMap180), dir.filePath("mine.png"));
            QCOMPARE(earthAt(w), QColor(255, 0, 255));
        }
        // A bitmap for the active centring shows at once; "original.bmp" restores the built-in one.
        answer = dir.filePath("mine.bmp");
        child<QAction>(w, mapWindowNames::userMap180Item)->trigger();
        QCOMPARE(earthAt(w), QColor(0, 255, 255));
        // The file named original.bmp need not exist; choosing that name clears the setting and
        // brings back the built-in picture.
        answer = dir.filePath("original.bmp");
        child<QAction>(w, mapWindowNames::userMap180Item)->trigger();
        QVERIFY(w.settings().userMap180.empty());
        // Only the change away from the user's picture is checked, not the built-in colour itself.
        QVERIFY(earthAt(w) != QColor(0, 255, 255));
        // Cancelling the dialog changes nothing.
        answer.clear();
        child<QAction>(w, mapWindowNames::userMap0Item)->trigger();
        QVERIFY(w.settings().userMap0.empty());

        // A picture of the program's directory is kept by its bare name and found again at start.
        const QString before = QDir::currentPath();
        // With the folder as the current directory, a picture chosen from it is stored by bare
        // name, as the comparison below shows.
        QDir::setCurrent(folder.path());
        // Centring on 0 first makes the userMap0 picture the active one, so it shows at once.
        child<QAction>(w, mapWindowNames::centre0Item)->trigger();
        answer = dir.filePath("mine.png");
        child<QAction>(w, mapWindowNames::userMap0Item)->trigger();
        QCOMPARE(w.settings().userMap0, std::string("mine.png"));
        QCOMPARE(earthAt(w), QColor(255, 0, 255));
        recorder.messages.clear();
        // A second window built from the saved settings must find the bare name again without any
        // message.
        MapWindow again(main.host(), main.clock, w.settings());
        again.show();
        QVERIFY(recorder.messages.isEmpty());
        QCOMPARE(earthAt(again), QColor(255, 0, 255));
        // The current directory and the dialog handler are restored, so later tests see neither
        // change.
        QDir::setCurrent(before);
        setOpenFileHandler(previous);
    }

    void theMapKey() {
        FakeMainWindow main;
        main.clock.set(beforeFirstPass(10));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        child<QAction>(w, mapWindowNames::keyItem)->trigger();
        // The key window is owned by the map and reached through it; the trigger above is what
        // shows it.
        MapKeyWindow* key = w.keyWindow();
        QVERIFY(key->isVisible());
        QCOMPARE(key->windowTitle(), QStringLiteral("MAP KEY"));
        QCOMPARE(key->rowText(0), QStringLiteral("Local station location"));
        QCOMPARE(key->rowText(1), QStringLiteral("DX station location (click right to change location)"));
        // The last row is found through rowCount, so it stays correct if rows are added in
        // between.
        QCOMPARE(key->rowText(MapKeyWindow::rowCount - 1),
                 QStringLiteral("Move the mouse on an element to know more about it"));
        // Relabelled in the current language on every show; hidden with the map.
        key->hide();
        // With this translator installed, translated texts come back with a leading "#"; showing
        // the key again must pick up the current language.
        test::MarkingTranslator marking;
        QCoreApplication::installTranslator(&marking);
        child<QAction>(w, mapWindowNames::keyItem)->trigger();
        QCOMPARE(key->rowText(0), QStringLiteral("#Local station location"));
        QCoreApplication::removeTranslator(&marking);
        // Hiding the map must hide its key with it.
        w.hide();
        QVERIFY(!key->isVisible());
    }

    void fastMotionWalksTheOrbitTrack() {
        FakeMainWindow main;
        // Forty minutes before the pass, so the remaining track is long enough to step through, as
        // the check on size requires.
        main.clock.set(beforeFirstPass(40));
        MapWindow w(main.host(), main.clock, MapSettings{});
        w.show();
        w.setUp();
        w.followMainWindow();
        // The coverage-plus mode asks the host for the next orbit, which fills main.track and
        // enables fast motion.
        child<QAction>(w, mapWindowNames::coveragePlusItem)->trigger();
        auto* button = child<QToolButton>(w, mapWindowNames::fastMotionButton);
        auto* timer = child<QTimer>(w, mapWindowNames::fastTimer);
        QVERIFY(button->isEnabled());
        // The index of the orbit track entry the map shows; fast motion steps it by one.
        const int now = w.scene().state().orbitIndex;
        const int size = static_cast<int>(main.track.points.size());
        QVERIFY(now >= 1 && size > now + 5);
        const auto orbitSymbol = [&w] {
            return child<QLabel>(w, shown(w, "ImageSatOrbite") ? "ImageSatOrbite" : "ImageSatEclipseOrbit")
                ->pos();
        };
        // Each step shows the next entry of the track; the test steps, the timer does not.
        const auto start = [&] {
            QTest::mouseClick(button, Qt::LeftButton);
            timer->stop();
        };

        start();
        QVERIFY(w.fastRunning());
        QVERIFY(button->isChecked());
        QCOMPARE(w.scene().state().orbitIndex, now + 1);
        QPoint place = orbitSymbol();
        for (int k = 2; k <= 4; ++k) {
            w.stepFastMotion();
            QCOMPARE(w.scene().state().orbitIndex, now + k);
            QVERIFY(orbitSymbol() != place);
            place = orbitSymbol();
        }
        QVERIFY(child<QLabel>(w, mapWindowNames::satellitePanel)
                    ->text()
                    .startsWith(QStringLiteral(" Violet: Current coverage; Satellite not visible")));
        // The refresh leaves the orbit position to the motion.
        main.clock.advanceSeconds(120);
        w.refreshMap();
        QCOMPARE(w.scene().state().orbitIndex, now + 4);

        // To the end: the last entry, a pause of 2 s, then the map redrawn at the present minute.
        while (w.scene().state().orbitIndex < size)
            w.stepFastMotion();
        QVERIFY(w.fastRunning());
        QCOMPARE(timer->interval(), 2000);
        w.stepFastMotion();
        QVERIFY(!w.fastRunning());
        QVERIFY(!button->isChecked());
        // At the end the map is drawn at the present minute, so the index falls back below the
        // track size.
        QVERIFY(w.scene().state().orbitIndex < size);

        // Released by hand, hidden, or by setUp, the motion stops there.
        start();
        const int first = w.scene().state().orbitIndex;
        // Releasing the button by hand stops the motion and takes the index back from where the
        // motion was.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!w.fastRunning());
        QVERIFY(w.scene().state().orbitIndex < first);
        start();
        w.setUp();
        QVERIFY(!w.fastRunning() && !button->isChecked());
        child<QAction>(w, mapWindowNames::coveragePlusItem)->trigger();
        start();
        w.hide();
        QVERIFY(!w.fastRunning() && !button->isChecked());
        const int stopped = w.scene().state().orbitIndex;
        // Once the motion has stopped, a step changes nothing.
        w.stepFastMotion();
        QCOMPARE(w.scene().state().orbitIndex, stopped);

        // With the track at its end the button only comes back up.
        w.show();
        child<QAction>(w, mapWindowNames::coveragePlusItem)->trigger();
        // Forces the index to the end of the track and re-enables the button, so the click below
        // meets a track with nothing left to walk.
        w.scene().state().orbitIndex = size;
        button->setEnabled(true);
        start();
        QVERIFY(!w.fastRunning() && !button->isChecked());
    }
};

QTEST_MAIN(TestMapInteraction)
#include "test_map_interaction.moc"
