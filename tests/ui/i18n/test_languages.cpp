// The five languages in the running program: a first start speaks English; a language
// chosen from the menu relabels the open windows at once, and windows opened later come
// up in it; the help and the getting-started guide open in the language, Italian reading
// the English help.

#include "../window_fixture.h"
#include "ui/dx/DxWindow.h"
#include "ui/explorer/OrbitWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/map/MapWindow.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace orv;
using namespace orv::ui;
using orv::test::WindowHarness;

namespace {

void choose(WindowHarness& h, const char* menuItem) {
    h.find<QAction>(QString::fromLatin1(menuItem))->trigger();
}

QUrl helpShown() {
    return HelpWindow::instance() ? HelpWindow::instance()->source() : QUrl();
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        if (HelpWindow::instance()) HelpWindow::instance()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aFirstStartSpeaksEnglish() {
        WindowHarness h;
        MainWindow& w = h.start();
        QCOMPARE(w.currentLanguage(), QStringLiteral("English"));
        QVERIFY(h.find<QAction>("MenuEnglish")->isChecked());
        QCOMPARE(h.find<QLabel>("LabelInitTitle")->text(), QStringLiteral("INITIALIZATION"));
        QCOMPARE(h.find<QPushButton>("BitBtn_OK_Location")->text(), QStringLiteral("EXPLORE"));
        QCOMPARE(h.find<QGroupBox>("GroupBoxStation")->title(), QStringLiteral("Station"));
        QCOMPARE(h.find<QAction>("MenuAide")->text(), QStringLiteral("&Help"));
    }

    // German chosen with the map and the DX window open relabels both at once; the
    // orbit window, opened afterwards, is German too.
    void germanRelabelsTheOpenWindows() {
        WindowHarness h;
        h.clock.set(DateTime::fromCivil(2018, 1, 21, 13, 9, 30));
        MainWindow& w = h.explore({"EYESAT-1 (AO-27)", "ISS (ZARYA)"});
        h.clickRow(1);
        h.tick();
        QVERIFY(w.explorer().shown());
        QTest::mouseClick(h.find<QToolButton>("SpeedButtonMap"), Qt::LeftButton);
        QTest::mouseClick(h.find<QToolButton>("SpeedButtonDX"), Qt::LeftButton);
        MapWindow* map = w.mapWindow();
        DxWindow* dx = w.dxWindow();
        QVERIFY(map && map->isVisible());
        QVERIFY(dx && dx->isVisible());
        QVERIFY(map->windowTitle().startsWith(QLatin1String("ORVANTIS MAP")));

        choose(h, "MenuDeutsch");
        QCOMPARE(w.currentLanguage(), QStringLiteral("Deutsch"));
        // The other windows relabel as soon as the event loop runs.
        QTRY_VERIFY2(map->windowTitle().startsWith(QStringLiteral("ORVANTIS-KARTE")),
                     qPrintable(map->windowTitle()));
        QTRY_COMPARE(dx->findChild<QGroupBox*>(QStringLiteral("GroupBoxDXInfos"))->title(),
                     QStringLiteral("DX-Infos"));
        // The map's status line and the DX listing's heading speak it too; a label shows
        // its ampersand once.
        map->followMainWindow();
        const QString status = map->findChild<QLabel*>(QStringLiteral("PanelRouge"))->text();
        QVERIFY2(status.startsWith(QStringLiteral(" Rot: aktuelle Abdeckung")) ||
                     status.startsWith(QStringLiteral(" Violett: aktuelle Abdeckung")),
                 qPrintable(status));
        QCOMPARE(dx->findChild<QLabel*>(QStringLiteral("LabelHeaderDX"))->text(),
                 QStringLiteral(" DATUM & ORTSZEIT   EL   AZ   ENTF.  SQU"));
        QVERIFY(h.find<QGroupBox>("GroupBoxPrevisions")
                    ->title()
                    .startsWith(QStringLiteral("Hörbarkeit der Satelliten")));

        QTest::mouseClick(h.find<QPushButton>("BitBtnOrbit"), Qt::LeftButton);
        auto* orbit = w.findChild<OrbitWindow*>();
        QVERIFY(orbit && orbit->isVisible());
        QVERIFY(orbit->windowTitle().startsWith(QStringLiteral("BAHN [")));

        choose(h, "MenuEnglish");
        QTRY_VERIFY(map->windowTitle().startsWith(QLatin1String("ORVANTIS MAP")));
        QTRY_VERIFY(orbit->windowTitle().startsWith(QStringLiteral("ORBIT [")));
    }

    // The Help command opens the table of contents of the language's help; Italian
    // opens the English help. The guide is French in French, English otherwise.
    void theHelpOpensInTheLanguage_data() {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("guide");
        QTest::newRow("English") << "MenuEnglish"
                                 << "orvantis_en.html"
                                 << "getting_started.html";
        QTest::newRow("Spanish") << "MenuEspagnol"
                                 << "orvantis_es.html"
                                 << "getting_started.html";
        QTest::newRow("French") << "MenuFrancais"
                                << "orvantis_fr.html"
                                << "comment_demarrer.html";
        QTest::newRow("German") << "MenuDeutsch"
                                << "orvantis_de.html"
                                << "getting_started.html";
        QTest::newRow("Italian") << "MenuItalien"
                                 << "orvantis_en.html"
                                 << "getting_started.html";
    }
    void theHelpOpensInTheLanguage() {
        QFETCH(QString, menuItem);
        QFETCH(QString, help);
        QFETCH(QString, guide);
        WindowHarness h;
        h.start();
        choose(h, qPrintable(menuItem));
        h.find<QAction>("MenuAide")->trigger();
        QCOMPARE(helpShown(), QUrl(QStringLiteral("qrc:/resources/help/%1#contents").arg(help)));
        QVERIFY(HelpWindow::instance()->isVisible());
        h.find<QAction>("menugettingstarted")->trigger();
        QCOMPARE(helpShown(), QUrl(QStringLiteral("qrc:/resources/help/%1").arg(guide)));
    }

    // The help buttons of the settings panel open their sections: the alarms, the rotator.
    void theSettingsPanelOpensItsTopics() {
        WindowHarness h;
        h.start();
        QTest::mouseClick(h.find<QToolButton>("SpeedButtonHelpAlarm"), Qt::LeftButton);
        QCOMPARE(helpShown(), QUrl(QStringLiteral("qrc:/resources/help/orvantis_en.html#topic4")));
        QTest::mouseClick(h.find<QPushButton>("BitBtnAntenne"), Qt::LeftButton);
        auto* help = h.window->findChild<QToolButton*>(QStringLiteral("SpeedButtonHelpAntenne"));
        QVERIFY(help);
        QTest::mouseClick(help, Qt::LeftButton);
        QCOMPARE(helpShown(), QUrl(QStringLiteral("qrc:/resources/help/orvantis_en.html#topic13")));
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
