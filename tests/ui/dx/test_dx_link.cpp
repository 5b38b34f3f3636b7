// The DX window opened from the explorer view of the real main window: the DX button,
// the one-second step driven by the main window's cycle (the live minute, the
// synchronised listings, a DX row handed to the explorer and the map), a DX placed by
// a right-click on the map, closing the explorer, and the DX settings kept over a restart.

#include "../window_fixture.h"
#include "ui/dialogs/QuestionDialogNames.h"
#include "ui/dx/DxWindow.h"
#include "ui/dx/DxWindowNames.h"
#include "ui/map/MapWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace orv;
using namespace orv::ui;
using orv::test::WindowHarness;

namespace {

// LO-19 rises over JN18CU at 13:10 local time and sets after 13:24.
const QStringList satellites{"ISS (ZARYA)", "LUSAT (LO-19)"};
constexpr int lo19 = 2;

QStringList rows(QListWidget* list) {
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines << list->item(row)->text();
    return lines;
}

int topRow(QListWidget* list) {
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : -1;
}

void quit(WindowHarness& h) {
    QTimer::singleShot(0, &h.dialog,
                       [&h] { h.dialog.findChild<QPushButton*>(questionDialogNames::yesButton)->click(); });
    h.window->findChild<QAction*>(QStringLiteral("MenuQuitter"))->trigger();
}

} // namespace

class TestDxLink : public QObject {
    Q_OBJECT

    template <class T> static T* child(DxWindow& w, const char* name) {
        auto* found = w.findChild<T*>(QString::fromLatin1(name));
        if (!found) qFatal("no control %s", name);
        return found;
    }
    static void type(DxWindow& w, const char* name, const QString& keys) {
        auto* edit = child<QLineEdit>(w, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, keys);
    }

private slots:
    void theDxButtonTheCycleAndARestart() {
        WindowHarness h;
        {
            h.clock.set(DateTime::fromCivil(2018, 1, 21, 13, 12, 30));
            MainWindow& w = h.explore(satellites);
            h.clickRow(lo19);
            h.tick();
            QVERIFY(w.explorer().shown());
            QVERIFY(w.explorer().satelliteVisibleNow());
            QVERIFY(w.explorer().liveLine() >= 0);

            // The button shows the window for the explorer's satellite and stays down.
            auto* button = h.find<QToolButton>("SpeedButtonDX");
            QVERIFY(button->isEnabled());
            QTest::mouseClick(button, Qt::LeftButton);
            DxWindow* dx = w.dxWindow();
            QVERIFY(dx && dx->isVisible());
            QVERIFY(button->isChecked());
            QCOMPARE(dx->windowTitle(), QStringLiteral("DX via LUSAT (LO-19)"));
            auto* dxList = child<QListWidget>(*dx, dxWindowNames::listing);
            QCOMPARE(rows(dxList),
                     QStringList{QStringLiteral("Enter Locator or Latitude/Longitude, please")});

            // The station's own square hears the whole pass; the live minute is highlighted
            // by the main window's cycle.
            type(*dx, dxWindowNames::locatorField, QStringLiteral("JN18CU"));
            QTest::mouseClick(child<QPushButton>(*dx, dxWindowNames::okButton), Qt::LeftButton);
            auto* mainList = h.find<QListWidget>("ListBoxEphemerids");
            QCOMPARE(dxList->count(), mainList->count());
            QCOMPARE(dx->covisibility().firstMinute(), 0);
            QVERIFY(dx->timerRunning());
            QCOMPARE(dx->highlightRow(), -1);
            h.tick();
            QCOMPARE(dx->highlightRow(), w.explorer().liveLine());
            QVERIFY(dxList->item(w.explorer().liveLine())->isSelected());
            QCOMPARE(dxList->item(w.explorer().liveLine())->text().left(18),
                     mainList->item(w.explorer().liveLine())->text().left(18));

            // A DX row clicked becomes the explorer's clicked line at the next second.
            QTest::mouseClick(dxList->viewport(), Qt::LeftButton, {},
                              dxList->visualItemRect(dxList->item(4)).center());
            QCOMPARE(w.explorer().clickedLine(), -1);
            h.tick();
            QCOMPARE(w.explorer().clickedLine(), 4);
            QCOMPARE(dx->clickedPassRow(), -1);
            QCOMPARE(QString::fromStdString(w.explorer().mapLineText()),
                     QString::fromStdString(w.explorer().listingLines()[4].substr(0, 19)));

            // Synchronised, the listing of the window that is not active follows the other's
            // top row (both views made short enough to scroll).
            QTest::mouseClick(h.find<QToolButton>("SpeedButtonSynchro"), Qt::LeftButton);
            QVERIFY(!h.find<QToolButton>("SpeedButtonSurbrillance")->isChecked());
            dx->resize(dx->width(), 220);
            mainList->setFixedHeight(60);
            mainList->scrollToItem(mainList->item(6), QAbstractItemView::PositionAtTop);
            QCOMPARE(topRow(mainList), 6);
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            h.tick();
            QCOMPARE(topRow(dxList), 6);
            // The offscreen platform leaves a dialog's activation to the application.
            QApplication::setActiveWindow(dx);
            QVERIFY(dx->isActiveWindow());
            dxList->scrollToItem(dxList->item(9), QAbstractItemView::PositionAtTop);
            h.tick();
            QCOMPARE(topRow(mainList), 9 + dx->covisibility().firstMinute());
            QCOMPARE(topRow(dxList), 9);

            // A right-click at the centre of the map makes the DX JJ00AA and shows the DX window
            // again; the map draws the DX the window keeps.
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!dx->isVisible());
            QTest::mouseClick(h.find<QToolButton>("SpeedButtonMap"), Qt::LeftButton);
            MapWindow* map = w.mapWindow();
            map->setUp();
            QTest::mouseClick(map->canvas(), Qt::RightButton, {}, QPoint(300, 150));
            QVERIFY(dx->isVisible());
            QVERIFY(button->isChecked());
            QCOMPARE(child<QLineEdit>(*dx, dxWindowNames::locatorField)->text(), QStringLiteral("JJ00AA"));
            QCOMPARE(child<QLineEdit>(*dx, dxWindowNames::latitudeField)->text(), QStringLiteral("0"));
            QCOMPARE(w.mapFeed().dxLatText, std::string("N0"));
            QCOMPARE(w.mapFeed().dxLonText, std::string("W0"));
            map->followMainWindow();
            QVERIFY(!map->findChild<QLabel*>(QStringLiteral("ImageDX"))->isHidden());
            QCOMPARE(map->findChild<QLabel*>(QStringLiteral("ImageDX"))->pos(), QPoint(296, 146));

            // A second click hides it and releases the button; closing the explorer hides it.
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!dx->isVisible());
            QVERIFY(!button->isChecked());
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(dx->isVisible());
            QTest::mouseClick(h.find<QToolButton>("BitBtnClosePanelExplorer"), Qt::LeftButton);
            QVERIFY(!dx->isVisible());
            QVERIFY(!button->isChecked());
            // Hidden, the window takes no step.
            QVERIFY(!dx->timerRunning());

            quit(h);
            QVERIFY(w.quitting());
        }
        const QStringList lines = h.readDataFile(QStringLiteral("Orvantis.ini"));
        QVERIFY2(lines.contains(QStringLiteral("QRA_LOCATOR_DX=JJ00AA")), qPrintable(lines.join('|')));
        QVERIFY(lines.contains(QStringLiteral("LATTITUDE_DX=N0")));
        QVERIFY(lines.contains(QStringLiteral("SYNCHRO=ON")));

        MainWindow& again = h.start();
        QTRY_VERIFY(again.passTableShown());
        QVERIFY(h.find<QToolButton>("SpeedButtonSynchro")->isChecked());
        QCOMPARE(again.mapFeed().dxLonText, std::string("W0"));
        h.clickRow(lo19);
        h.tick();
        QTest::mouseClick(h.find<QToolButton>("SpeedButtonDX"), Qt::LeftButton);
        DxWindow* dx = again.dxWindow();
        QVERIFY(dx->isVisible());
        QCOMPARE(child<QLineEdit>(*dx, dxWindowNames::locatorField)->text(), QStringLiteral("JJ00AA"));
        QCOMPARE(rows(child<QListWidget>(*dx, dxWindowNames::listing)),
                 QStringList{QStringLiteral("  This DX can't be heard during this pass!")});
    }
};

QTEST_MAIN(TestDxLink)
#include "test_dx_link.moc"
