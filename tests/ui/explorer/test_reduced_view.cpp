// The explorer view's two sizes: "&Reduced" hides the listing and narrows the window,
// "&Normal" brings both back; each view keeps its own size across the switches, and the
// mode and the normal size across a restart.

#include "../large_screen.h"
#include "../window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QtTest>

using orv::test::WindowHarness;

namespace {

// Both names are given to explore; clickRow is then given lo19 in each test.
const QStringList satellites{"ISS (ZARYA)", "LUSAT (LO-19)"};
constexpr int lo19 = 2;

QAction* action(const orv::ui::MainWindow& window, const char* name) {
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

// The widget named PanelExplorer is the listing that the reduced view hides and the normal view
// shows again.
QWidget* listingPanel(const WindowHarness& h) {
    return h.find<QWidget>(QStringLiteral("PanelExplorer"));
}

// The explorer view's width and height as Orvantis.ini holds them (the last two of DISPLAY=).
QSize storedExplorerSize(const WindowHarness& h) {
    // This checks every line of the file in order, and the first DISPLAY= line with exactly eight
    // values wins.
    for (const QString& line : h.readDataFile(QStringLiteral("Orvantis.ini"))) {
        if (!line.startsWith(QStringLiteral("DISPLAY="))) continue;
        // mid(8) skips the eight characters of "DISPLAY=". For example,
        // "DISPLAY=a,b,c,d,e,f,640,480" gives eight values, and values 6 and 7 give QSize(640,
        // 480).
        const QStringList values = line.mid(8).split(QLatin1Char(','));
        if (values.size() == 8) return QSize(values[6].toInt(), values[7].toInt());
    }
    // With no matching line, the result is a default QSize, which is invalid (-1 by -1), so a
    // comparison with a real size fails.
    return {};
}

} // namespace

class TestReducedView : public QObject {
    Q_OBJECT
private slots:
    void eachViewKeepsItsSize();
    void theModeAndTheNormalSizeSurviveARestart();
};

void TestReducedView::eachViewKeepsItsSize() {
    WindowHarness h;
    h.clock.set(orv::DateTime::fromCivil(2018, 1, 21, 13, 0, 30));
    auto& w = h.explore(satellites);
    h.clickRow(lo19);
    QVERIFY(w.explorer().shown());
    QVERIFY(listingPanel(h)->isVisible());
    // The window grows by 30 by 20, so the normal size it must return to differs from the size it
    // opened with.
    w.resize(w.size() + QSize(30, 20));
    const QSize normal = w.size();

    action(w, "MenuFenetreReduite")->trigger();
    QVERIFY(action(w, "MenuFenetreReduite")->isChecked());
    QVERIFY(listingPanel(h)->isHidden());
    QVERIFY(w.explorer().shown());
    // The reduced window must be more than 100 pixels narrower than the normal one. The message
    // prints the actual width.
    QVERIFY2(w.width() < normal.width() - 100, qPrintable(QString::number(w.width())));
    QVERIFY(w.passTableShown());

    // The live view goes on without its listing.
    h.tick(60);
    QVERIFY(w.explorer().shown());
    QVERIFY(listingPanel(h)->isHidden());

    // The reduced view is resized too, so the later comparisons can tell the two stored sizes
    // apart.
    w.resize(w.width() + 10, w.height() + 15);
    const QSize reduced = w.size();
    action(w, "MenuFenetreNormale")->trigger();
    QVERIFY(listingPanel(h)->isVisible());
    QCOMPARE(w.size(), normal);

    // The picture switches between the two, each with its own size.
    QTest::mouseClick(h.find<QLabel>(QStringLiteral("Image1")), Qt::LeftButton);
    QVERIFY(action(w, "MenuFenetreReduite")->isChecked());
    QCOMPARE(w.size(), reduced);
    QTest::mouseClick(h.find<QLabel>(QStringLiteral("Image1")), Qt::LeftButton);
    QVERIFY(action(w, "MenuFenetreNormale")->isChecked());
    QCOMPARE(w.size(), normal);
}

void TestReducedView::theModeAndTheNormalSizeSurviveARestart() {
    WindowHarness h;
    h.clock.set(orv::DateTime::fromCivil(2018, 1, 21, 13, 0, 30));
    QSize normal;
    {
        auto& w = h.explore(satellites);
        h.clickRow(lo19);
        w.resize(w.size() + QSize(30, 20));
        normal = w.size();
        // The grown window must still lie inside the screen's available area. This size is the one
        // compared after the restart.
        QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
        action(w, "MenuFenetreReduite")->trigger();
        // The window is only used inside this block, and it quits while still in the reduced view.
        w.quitWithoutQuestion();
    }
    QVERIFY(h.readDataFile(QStringLiteral("Orvantis.ini")).contains(QStringLiteral("WINDOW=REDUCED")));
    // The file holds the normal size even though the program quit while reduced.
    QCOMPARE(storedExplorerSize(h), normal);

    // The same harness starts the program again, so it reads the Orvantis.ini written at the quit.
    auto& again = h.start();
    // QTRY_VERIFY keeps polling until the pass table appears after the restart.
    QTRY_VERIFY(again.passTableShown());
    QVERIFY(action(again, "MenuFenetreReduite")->isChecked());
    h.clickRow(lo19);
    QVERIFY(again.explorer().shown());
    QVERIFY(listingPanel(h)->isHidden());
    QVERIFY(again.width() < normal.width() - 100);
    action(again, "MenuFenetreNormale")->trigger();
    QVERIFY(listingPanel(h)->isVisible());
    QCOMPARE(again.size(), normal);

    again.quitWithoutQuestion();
    // After quitting in the normal view, the mode reads NORMAL and the stored size is still the
    // normal one.
    QVERIFY(h.readDataFile(QStringLiteral("Orvantis.ini")).contains(QStringLiteral("WINDOW=NORMAL")));
    QCOMPARE(storedExplorerSize(h), normal);
}

ORVANTIS_LARGE_SCREEN_TEST_MAIN(TestReducedView)
#include "test_reduced_view.moc"
