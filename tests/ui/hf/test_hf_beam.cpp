// The HF beam window on the offscreen platform: headings from the place lists, the
// manual heading, the favourites, the user's list file, and a GS-232 on a socat
// pseudo-terminal pair turned by the azimuth command.

#include "../ui_test_support.h"

#include "../../rotator/pty_pair.h"
#include "../../rotator/recording_links.h"

#include "data/configuration.h"
#include "rotator/steering.h"
#include "rotator/system_links.h"
#include "ui/hf/BeamHeadingWindow.h"
#include "ui/hf/FavouriteHeadingsDialog.h"
#include "ui/hf/HfBeamHost.h"
#include "ui/hf/PlaceListHelpWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <fstream>

namespace rot = orv::rotator;
using orv::ui::BeamHeadingWindow;
using orv::ui::PlaceList;

namespace {

// The main window's part: station at 48.85N 2.35E, a GS-232 rotator on the pty.
class Host final : public orv::ui::HfBeamHost {
public:
    // Members are built in the order they are declared. The public, private, public split puts
    // links_, pause_ and events before rotator_, which uses them, and rotator_ before steering_.
    // The body runs after all of them exist, so the address of steering_ is valid here.
    Host() { events.steering = &steering_; }
    // The station position is optional. A test can reset it so that no station position is
    // available.
    std::optional<orv::ui::StationPlace> stationPlace() const override { return station; }
    char decimalSeparator() const override { return '.'; }
    // The separator is read from this field on each call, so a test can change it between a hide
    // and a show of the window.
    std::string listSeparator() const override { return separator; }
    orv::data::Configuration& configuration() override { return config; }
    rot::Steering& steering() override { return steering_; }
    std::string antennaStatus() const override { return rotator_.antennaStatus(0); }
    // This counts the window's close notices; rotatorOnThePseudoTerminal expects exactly one.
    void hfWindowClosed() override { ++closedCount; }

    std::optional<orv::ui::StationPlace> station = orv::ui::StationPlace{48.85L, 2.35L};
    std::string separator = "\t";
    orv::data::Configuration config;
    int closedCount = 0;
    rot::test::HandOverEvents events;

private:
    rot::SystemLinks links_;
    rot::test::NoPause pause_;

public:
    rot::RotatorFramework rotator_{links_, pause_, events};
    rot::Steering steering_{rotator_};
};

// The child is looked up by its object name; findChild gives nullptr when no child has that name.
template <typename T> T* child(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

// Chooses the entry starting with prefix in a list, as a click on it does.
void choose(BeamHeadingWindow& window, const char* listName, const QString& prefix) {
    auto* list = child<QComboBox>(window, listName);
    for (int row = 0; row < list->count(); ++row)
        if (list->itemText(row).startsWith(prefix)) {
            // setCurrentIndex on its own does not emit activated, which Qt sends only for a user's
            // choice, so the signal is emitted by hand to run the window's handler.
            list->setCurrentIndex(row);
            emit list->activated(row);
            return;
        }
    // The loop returns on the first match. Reaching this line means no entry starts with the
    // prefix; QFAIL records the failure and returns from choose.
    QFAIL(qPrintable(QStringLiteral("no entry ") + prefix));
}

void writeFile(const QString& path, const std::string& bytes) {
    // Binary mode writes the bytes as given, so "\r\n" line ends reach the file unchanged.
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << bytes;
}

} // namespace

class HfBeamTest : public QObject {
    Q_OBJECT

private slots:
    void headingsFromEveryList();
    void manualHeadingLongPathAndArrows();
    void separatorConversionSortsTheLists();
    void userListLoading();
    void favouritesAndHelp();
    void rotatorOnThePseudoTerminal();
};

void HfBeamTest::headingsFromEveryList() {
    Host host;
    BeamHeadingWindow window(host);
    window.show();
    // Picking the US list shows its combo box and hides the DX one.
    child<QToolButton>(window, "SpeedButtonUS")->click();
    QVERIFY(child<QComboBox>(window, "ComboBoxListUS")->isVisible());
    QVERIFY(!child<QComboBox>(window, "ComboBoxListDX")->isVisible());
    // The prefix includes the tab, so only the entry whose first field is exactly OH matches.
    choose(window, "ComboBoxListUS", QStringLiteral("OH\t"));
    // Ohio (40.42N 82.91W) from Paris.
    QCOMPARE(child<QLineEdit>(window, "EditLongitudeDX")->text(), QStringLiteral("82.91"));
    QVERIFY(child<QCheckBox>(window, "CheckBoxLongitudeOuestDX")->isChecked());
    QVERIFY(!child<QCheckBox>(window, "CheckBoxLongitudeEstDX")->isChecked());
    // Azimuth and distance are checked as ranges: 290 to 300 degrees and 6400 to 6700. The manual
    // heading, the LCD and EditAzimut must all hold the rounded azimuth.
    const double azimuth = child<QLineEdit>(window, "EditAzimuth")->text().toDouble();
    QVERIFY2(azimuth > 290 && azimuth < 300, qPrintable(child<QLineEdit>(window, "EditAzimuth")->text()));
    const double distance = child<QLineEdit>(window, "EditDistance")->text().toDouble();
    QVERIFY(distance > 6400 && distance < 6700);
    QCOMPARE(window.state().manualAzimuthDeg, qRound(azimuth));
    QCOMPARE(child<QLCDNumber>(window, "LCDAzi")->intValue(), qRound(azimuth));
    QCOMPARE(child<QLineEdit>(window, "EditAzimut")->text(), QString::number(qRound(azimuth)));

    child<QToolButton>(window, "SpeedButtonFR")->click();
    choose(window, "ComboBoxListFR", QStringLiteral("29\t"));
    QCOMPARE(child<QLineEdit>(window, "EditLatitudeDX")->text(), QStringLiteral("48.25"));
    QCOMPARE(window.state().manualAzimuthDeg, 264); // Finistère lies a little south of west

    child<QToolButton>(window, "SpeedButtonDXCC")->click();
    // The pop-up shows the fields in columns, 15 rows at a time.
    auto* dxcc = child<QComboBox>(window, "ComboBoxListDX");
    // Columns 1 and 2 of the pop-up's first row are compared.
    QCOMPARE(orv::test::popupColumns(*dxcc, 0).mid(1, 2),
             (QStringList{"Sov Mil Order of Malta (Eu)", "41,90N"}));
    // A visible height of up to 15.5 rows is allowed.
    QVERIFY(orv::test::popupRowsShown(*dxcc) <= 15.5);
    choose(window, "ComboBoxListDX", QStringLiteral("JA\t"));
    QVERIFY(window.state().manualAzimuthDeg > 20 && window.state().manualAzimuthDeg < 40);

    // A station position that cannot be read leaves everything unchanged.
    host.station.reset();
    // With no station position, choosing ZS must leave the heading inside the range JA set.
    choose(window, "ComboBoxListDX", QStringLiteral("ZS\t"));
    QVERIFY(window.state().manualAzimuthDeg > 20 && window.state().manualAzimuthDeg < 40);
}

void HfBeamTest::manualHeadingLongPathAndArrows() {
    Host host;
    BeamHeadingWindow window(host);
    window.show();
    auto* lp = child<QToolButton>(window, "SpeedButtonLP");
    // The first click on LP gives 180 and sets longPathDown. The second click gives 0 again.
    lp->click();
    QCOMPARE(window.state().manualAzimuthDeg, 180);
    QVERIFY(window.state().longPathDown);
    lp->click();
    QCOMPARE(window.state().manualAzimuthDeg, 0);

    // Holding an arrow: steps of 1 up to the next multiple of ten, then of 10.
    auto* arrows = child<QSpinBox>(window, "UpDownAzi");
    arrows->setValue(3);
    // The mouse stays pressed during the following stepUp calls.
    QTest::mousePress(arrows, Qt::LeftButton, {}, QPoint(2, 2));
    QList<int> seen;
    for (int k = 0; k < 9; ++k) {
        arrows->stepUp();
        seen << window.state().manualAzimuthDeg;
    }
    // Starting from 3, the first seven steps go by 1 up to 10, and the last two go by 10, to 20
    // and 30.
    QCOMPARE(seen, (QList<int>{4, 5, 6, 7, 8, 9, 10, 20, 30}));
    QTest::mouseRelease(arrows, Qt::LeftButton, {}, QPoint(2, 2));
    // After the release the step is 1 again, so 30 becomes 31.
    arrows->stepUp();
    QCOMPARE(window.state().manualAzimuthDeg, 31);
    QCOMPARE(child<QLCDNumber>(window, "LCDAzi")->intValue(), 31);

    // The dial's needle points east at 90 degrees: red pixels right of the centre.
    arrows->setValue(90);
    // One sampled pixel of the dial must be red and another must not be.
    const QImage dial = window.dial()->pixmap().toImage();
    QCOMPARE(dial.pixelColor(50, 34), QColor(Qt::red));
    QVERIFY(dial.pixelColor(34, 18) != QColor(Qt::red));
}

void HfBeamTest::separatorConversionSortsTheLists() {
    Host host;
    host.separator = "/";
    BeamHeadingWindow window(host);
    window.show();
    auto* us = child<QComboBox>(window, "ComboBoxListUS");
    // With "/" as the separator, the lists are rebuilt with it: the first US entry begins
    // "AK/Alaska/", and the US list records "/" as the separator in use.
    QVERIFY(us->itemText(0).startsWith(QStringLiteral("AK/Alaska/")));
    QCOMPARE(window.state().listSeparatorInUse[static_cast<std::size_t>(PlaceList::Us)], "/");
    child<QToolButton>(window, "SpeedButtonUS")->click();
    choose(window, "ComboBoxListUS", QStringLiteral("WA/"));
    QCOMPARE(child<QLineEdit>(window, "EditLongitudeDX")->text(), QStringLiteral("120.74"));

    // The current entry stays chosen through a change back to TAB.
    window.hide();
    host.separator = "\t";
    window.show();
    QCOMPARE(us->currentText().left(3), QStringLiteral("WA\t"));
    // The DX list was converted back too, and its first entry starts "1A" followed by a tab.
    QVERIFY(child<QComboBox>(window, "ComboBoxListDX")->itemText(0).startsWith(QStringLiteral("1A\t")));
}

void HfBeamTest::userListLoading() {
    orv::test::Recorder recorder;
    QTemporaryDir dir;
    Host host;
    BeamHeadingWindow window(host);
    window.show();
    const QString mine = dir.filePath(QStringLiteral("mine.bdx"));
    // The file holds a header and two place lines, but the list ends with one entry.
    writeFile(mine, "[places]\r\nK1\tSomewhere\t40N\t75W\r\nX_Y\tskipped\t1N\t1E\r\n");
    window.loadMyList(mine);
    auto* my = child<QComboBox>(window, "ComboBoxListMy");
    QCOMPARE(my->count(), 1);
    // A successful load stores the file's path in the configuration.
    QCOMPARE(host.config.myList, mine.toStdString());
    // The list shown does not change with a load.
    QVERIFY(!my->isVisible());

    const QString empty = dir.filePath(QStringLiteral("empty.bdx"));
    writeFile(empty, "");
    // An empty file leaves the list loaded before it in place.
    window.loadMyList(empty);
    QCOMPARE(my->count(), 1);

    window.loadMyList(dir.filePath(QStringLiteral("missing.bdx")));
    // A missing file gives exactly one message through the recorder. Afterwards the last-loaded
    // path is empty and the list still has one entry.
    QCOMPARE(recorder.messages, QStringList{QStringLiteral("Can't open the satellite data file ERR:2")});
    QVERIFY(window.state().lastLoadedMyListPath.empty());
    QCOMPARE(my->count(), 1);

    // The right button on "MY LIST" asks for the file; cancelling changes nothing.
    QString offered;
    // The replacement handler returns an empty string, as a cancelled dialog does, and records the
    // filter it was offered.
    const auto previous =
        orv::ui::setOpenFileHandler([&](QWidget*, const QString&, const QString&, const QString& filter) {
            offered = filter;
            return QString();
        });
    QTest::mouseClick(child<QToolButton>(window, "SpeedButtonMY"), Qt::RightButton);
    // The previous handler is put back right after the click, so later code uses the old handler.
    orv::ui::setOpenFileHandler(previous);
    QCOMPARE(offered, QStringLiteral("Data (*.bdx)"));
    QCOMPARE(my->count(), 1);

    // A new window reads the stored list when shown.
    BeamHeadingWindow second(host);
    second.show();
    QCOMPARE(child<QComboBox>(second, "ComboBoxListMy")->count(), 1);
}

void HfBeamTest::favouritesAndHelp() {
    Host host;
    // Index 1 of favourites is shown on Button2, and index 2 is edited through SpinEdit3 and Edit3
    // and shown on Button3.
    host.config.favourites[1] = {45, "VK"};
    BeamHeadingWindow window(host);
    window.show();
    auto* button2 = child<QPushButton>(window, "Button2");
    QCOMPARE(button2->text(), QStringLiteral("VK"));
    QTest::mouseClick(button2, Qt::LeftButton);
    QCOMPARE(window.state().manualAzimuthDeg, 45);

    QTest::mouseClick(button2, Qt::RightButton);
    auto* favourites = window.findChild<orv::ui::FavouriteHeadingsDialog*>();
    QVERIFY(favourites && favourites->isVisible());
    child<QSpinBox>(*favourites, "SpinEdit3")->setValue(300);
    child<QLineEdit>(*favourites, "Edit3")->setText(QStringLiteral("W6"));
    // Closing the dialog writes its fields into the configuration and relabels the window's
    // buttons.
    favourites->close();
    QCOMPARE(host.config.favourites[2].azimuth, 300);
    QCOMPARE(host.config.favourites[2].label, "W6");
    QCOMPARE(child<QPushButton>(window, "Button3")->text(), QStringLiteral("W6"));

    child<QToolButton>(window, "ImageHelp")->click();
    auto* help = window.findChild<orv::ui::PlaceListHelpWindow*>();
    QVERIFY(help && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Orvantis Help My List"));
    QVERIFY(help->helpText().contains(QStringLiteral("\" example.bdx \"")));
    // No rotator interface is selected in this test, and the title shows the antenna status taken
    // from rotator_.
    QCOMPARE(window.windowTitle(), QStringLiteral("AZ BEAM  [NO Ant]"));
}

void HfBeamTest::rotatorOnThePseudoTerminal() {
    rot::test::PtyPair pty;
    // The test needs socat to make the pseudo-terminal pair, and it fails if socat cannot.
    QVERIFY2(pty.ready(), "socat could not make a pseudo-terminal pair");
    Host host;
    // The GS-232 rotator writes to the program end, and pty.read takes bytes from the other end.
    host.rotator_.settings[rot::RotatorInterface::Gs232].port = pty.programEnd();
    QVERIFY(host.rotator_.selectInterface(rot::RotatorInterface::Gs232, true).selected);
    host.config.favourites[0] = {200, "Fav.1"};
    auto window = std::make_unique<BeamHeadingWindow>(host);
    window->show();

    // Satellite tracking runs; the azimuth command takes the rotator from it.
    const orv::PassPoint aos{10, 20};
    // Tracking starts with a single pass point.
    host.rotator_.startSatelliteTracking({std::span(&aos, 1), std::nullopt, std::nullopt});
    // Each read asks for exactly as many bytes as the expected command holds; "W020 010\r" is 9
    // bytes.
    QCOMPARE(QString::fromStdString(pty.read(9)), QStringLiteral("W020 010\r"));
    child<QToolButton>(*window, "SpeedButtonTrackHF")->click();
    QVERIFY(!host.rotator_.state.trackingOn);
    QVERIFY(host.steering_.steers(rot::SteeringSource::Hf));
    QVERIFY(child<QToolButton>(*window, "SpeedButtonTrackHF")->isChecked());
    // Taking over sends 11 bytes: a stop ("S\r"), then the window's heading.
    QCOMPARE(QString::fromStdString(pty.read(11)), QStringLiteral("S\rW000 000\r"));
    QVERIFY(child<QLabel>(*window, "ImageLedOn")->isVisible());

    // A favourite turns the antenna.
    QTest::mouseClick(child<QPushButton>(*window, "Button1"), Qt::LeftButton);
    // favourites[0] sits on Button1, so its heading of 200 is sent.
    QCOMPARE(QString::fromStdString(pty.read(9)), QStringLiteral("W200 000\r"));

    // STOP stops it.
    child<QPushButton>(*window, "BitBtnStop")->click();
    QVERIFY(!host.steering_.steers(rot::SteeringSource::Hf));
    QCOMPARE(QString::fromStdString(pty.read(2)), QStringLiteral("S\r"));

    // On again at the same heading: the heading goes out again, for the stop left the
    // rotator wherever it had got to.
    child<QToolButton>(*window, "SpeedButtonTrackHF")->click();
    QVERIFY(host.steering_.steers(rot::SteeringSource::Hf));
    QCOMPARE(QString::fromStdString(pty.read(9)), QStringLiteral("W200 000\r"));

    // Satellite tracking starting switches the azimuth command off.
    host.rotator_.startSatelliteTracking({std::span(&aos, 1), std::nullopt, std::nullopt});
    QVERIFY(!host.steering_.steers(rot::SteeringSource::Hf));
    QVERIFY(!child<QToolButton>(*window, "SpeedButtonTrackHF")->isChecked());
    // Tracking starting again sends a stop, then the satellite command.
    QCOMPARE(QString::fromStdString(pty.read(11)), QStringLiteral("S\rW020 010\r"));
    host.rotator_.toggleSatelliteTracking({});
    QCOMPARE(QString::fromStdString(pty.read(2)), QStringLiteral("S\r"));

    // Closing while the command is on sends no stop.
    child<QToolButton>(*window, "SpeedButtonTrackHF")->click();
    QCOMPARE(QString::fromStdString(pty.read(9)), QStringLiteral("W200 000\r"));
    window->close();
    QVERIFY(!host.steering_.steers(rot::SteeringSource::Hf));
    QCOMPARE(host.closedCount, 1);
    // Reading zero bytes must come back empty.
    QCOMPARE(QString::fromStdString(pty.read(0)), QString());
}

QTEST_MAIN(HfBeamTest)
#include "test_hf_beam.moc"
