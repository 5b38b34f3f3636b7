// With a desktop whose decimal separator is the comma, the main window shows "123,4" but
// the position line the server's clients receive still carries "AZ:123.4".

#include "../window_fixture.h"
#include "ui/server/ServerPanelNames.h"

#include "../../server/line_client.h"

#include "ui/server/ServerPanel.h"

#include <QApplication>
#include <QListWidget>
#include <QtTest>

#include <clocale>

namespace serverPanelNames = orv::ui::serverPanelNames;

using orv::server::test::LineClient;
using orv::test::WindowHarness;

class TestServerCommaLocale : public QObject {
    Q_OBJECT
private slots:
    void linesKeepThePoint();
};

void TestServerCommaLocale::linesKeepThePoint() {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    WindowHarness h;
    // LO-19 is up over JN18CU at 13:12.
    h.clock.set(orv::DateTime::fromCivil(2018, 1, 21, 13, 12, 10));
    const quint16 port = orv::server::test::freePort();
    auto& w = h.start();
    h.enterStation();
    QTest::mouseClick(h.find<QPushButton>("BitBtnServer"), Qt::LeftButton);
    h.find<QListWidget>(serverPanelNames::addressList)
        ->findItems("127.0.0.1", Qt::MatchExactly)
        .first()
        ->setCheckState(Qt::Checked);
    h.type(serverPanelNames::portField, QString::number(port));
    QTest::mouseClick(h.find<QPushButton>(serverPanelNames::okButton), Qt::LeftButton);
    h.clickEntry(1, "LUSAT (LO-19)");
    QTest::mouseClick(h.find<QPushButton>("BitBtn_OK_Location"), Qt::LeftButton);
    h.clickRow(1);
    QVERIFY(w.explorer().shown());

    LineClient client(port);
    QVERIFY(client.connected);
    QVERIFY(client.waitForLines(1)); // the greeting
    h.tick();
    QVERIFY(w.explorer().satelliteVisibleNow());
    QVERIFY(client.waitForLines(2));
    const QString azimuth = h.edit("EditAzimut")->text();
    const QString elevation = h.edit("EditElevation")->text();
    QVERIFY2(azimuth.contains(',') && elevation.contains(','), qPrintable(azimuth + ' ' + elevation));
    const QString line = QString::fromLatin1(client.lines.back());
    QVERIFY2(
        line.startsWith(QStringLiteral("LUSAT (LO-19) AZ:%1 EL:%2 RR:")
                            .arg(QString(azimuth).replace(',', '.'), QString(elevation).replace(',', '.'))),
        qPrintable(line));
    QVERIFY2(!line.contains(','), qPrintable(line));
}

int main(int argc, char** argv) {
    // The desktop's locale is read when the application starts.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    // As the program does: the C library's number conversions stay in "C".
    std::setlocale(LC_NUMERIC, "C");
    TestServerCommaLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_server_comma_locale.moc"
