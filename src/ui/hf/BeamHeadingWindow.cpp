/*
 * Shows the great-circle heading and distance from the station to a place picked from one of five
 * lists, and lets the heading be set by hand, by a favourite or by the long-path toggle before it
 * is sent to the rotator. The constructor builds the controls, connects them, fills the four
 * built-in lists and moves the window to its saved place. Each show refreshes the enabled state,
 * captions and list separators, and each close saves the position and leaves HF steering. All
 * steps share state_: the place magnitudes, the manual azimuth that every heading path writes, and
 * the separator each list currently uses. Every heading change ends in the hidden EditAzimut,
 * whose text change redraws the dial and sends the heading while HF steers.
 */
#include "BeamHeadingWindow.h"

#include "FavouriteHeadingsDialog.h"
#include "HfBeamHost.h"
#include "PlaceListHelpWindow.h"

#include "ui/common/DxccListModel.h"
#include "ui/common/NamedControls.h"
#include "ui/common/PlaceListPopup.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"

#include "data/configuration.h"
#include "data/place_entry.h"
#include "data/user_place_list.h"
#include "engine/beam_heading.h"
#include "engine/numeric.h"
#include "rotator/steering.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStringConverter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace orv::ui {

namespace {

// The dial drawing hard-codes its centre as 34, half of this, so changing the size means changing
// those constants too.
constexpr int dialSize = 68;

// Place lists are UTF-8 when they read as such; older files written on Windows are Latin-1.
QString decodeListLine(const std::string& bytes) {
    // A line with any invalid UTF-8 sequence is read whole as Latin-1, so a lone byte 0xE9 becomes
    // é rather than a replacement character.
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(QByteArray::fromStdString(bytes));
    return decoder.hasError() ? QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
                              : text;
}

// Returns an empty list when the resource can't be opened; lines are split on '\n', a trailing
// '\r' is dropped and empty lines are skipped, with no Latin-1 fallback.
QStringList resourceLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray trimmed = line.endsWith('\r') ? line.chopped(1) : line;
        if (!trimmed.isEmpty()) lines << QString::fromUtf8(trimmed);
    }
    return lines;
}

// The dial: a compass rose, north up.
QPixmap drawDialPicture() {
    QPixmap picture(dialSize, dialSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(QPointF(34, 34), 30, 30);
    // 36 ticks, one every 10 degrees; k % 9 == 0 picks 0, 90, 180 and 270, whose ticks start at
    // radius 24 instead of 27 and so are longer.
    for (int k = 0; k < 36; ++k) {
        const double a = k * 10 * M_PI / 180;
        const double inner = k % 9 == 0 ? 24 : 27;
        // Angles run clockwise from north: x uses sin and y subtracts cos, so 90 degrees lands at
        // (64, 34), on the right edge of the ring.
        painter.drawLine(QPointF(34 + inner * std::sin(a), 34 - inner * std::cos(a)),
                         QPointF(34 + 30 * std::sin(a), 34 - 30 * std::cos(a)));
    }
    QFont font = painter.font();
    font.setPixelSize(8);
    painter.setFont(font);
    painter.drawText(QRectF(29, 0, 10, 9), Qt::AlignCenter, QStringLiteral("N"));
    return picture;
}

// A 14-pixel transparent square with a 12-pixel disc, so only the disc shows against the window.
QPixmap ledPicture(const QColor& colour) {
    QPixmap picture(14, 14);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::darkGray);
    painter.drawEllipse(1, 1, 12, 12);
    return picture;
}

} // namespace

// The order matters: connectControls needs the widgets from buildControls, and retranslateUi sets
// captions on them; the saved position comes from displayHf[0] and [1].
BeamHeadingWindow::BeamHeadingWindow(HfBeamHost& host, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), host_(host), dialPicture_(drawDialPicture()) {
    setObjectName(QStringLiteral("FormHFBeam"));
    buildControls();
    connectControls();
    fillBuiltInLists();
    retranslateUi();
    const auto& where = host_.configuration().displayHf;
    move(where[0], where[1]);
}

BeamHeadingWindow::~BeamHeadingWindow() = default;

void BeamHeadingWindow::buildControls() {
    SpeedButtonDXCC = makeToolButton(this, "SpeedButtonDXCC", {}, true);
    SpeedButtonCB = makeToolButton(this, "SpeedButtonCB", {}, true);
    SpeedButtonUS = makeToolButton(this, "SpeedButtonUS", {}, true);
    SpeedButtonFR = makeToolButton(this, "SpeedButtonFR", {}, true);
    SpeedButtonMY = makeToolButton(this, "SpeedButtonMY", {}, true);
    listButtons_ = {SpeedButtonDXCC, SpeedButtonCB, SpeedButtonUS, SpeedButtonFR, SpeedButtonMY};
    // The group makes the five checkable list buttons exclusive, so checking one unchecks the
    // others.
    auto* listGroup = new QButtonGroup(this);
    for (QToolButton* button : listButtons_)
        listGroup->addButton(button);
    SpeedButtonDXCC->setChecked(true);
    // The filter catches right and middle presses on MY LIST, which load a file instead of
    // switching lists.
    SpeedButtonMY->installEventFilter(this);

    // The order must follow the PlaceList values, because lists_, listButtons_ and the separator
    // and sort arrays are all indexed by the enum's number.
    const char* listNames[] = {"ComboBoxListDX", "ComboBoxListCB", "ComboBoxListUS", "ComboBoxListFR",
                               "ComboBoxListMy"};
    for (std::size_t k = 0; k < lists_.size(); ++k) {
        lists_[k] = new QComboBox(this);
        lists_[k]->setObjectName(QString::fromLatin1(listNames[k]));
        lists_[k]->setMinimumContentsLength(36);
        new PlaceListPopup(lists_[k]);
        // Only the DXCC list starts visible, matching the checked DXCC button and the default
        // activeList.
        lists_[k]->setVisible(k == 0);
    }
    ComboBoxListDX = lists_[0];
    ComboBoxListCB = lists_[1];
    ComboBoxListUS = lists_[2];
    ComboBoxListFR = lists_[3];
    ComboBoxListMy = lists_[4];
    ImageHelp = makeToolButton(this, "ImageHelp");
    ImageHelp->setText(QStringLiteral("?"));

    LabelLatitude = new QLabel(this);
    EditLatitudeDX = makeReadOnlyEdit(this, "EditLatitudeDX");
    CheckBoxLattitudeNordDX = makeCheckBox(this, "CheckBoxLattitudeNordDX", QStringLiteral("N"));
    CheckBoxLattitudeSudDX = makeCheckBox(this, "CheckBoxLattitudeSudDX", QStringLiteral("S"));
    LabelLongitude = new QLabel(this);
    EditLongitudeDX = makeReadOnlyEdit(this, "EditLongitudeDX");
    CheckBoxLongitudeEstDX = makeCheckBox(this, "CheckBoxLongitudeEstDX", QStringLiteral("E"));
    CheckBoxLongitudeOuestDX = makeCheckBox(this, "CheckBoxLongitudeOuestDX", QStringLiteral("W"));
    // North and east start checked; placeChosen changes these pairs only when an entry names its
    // hemisphere.
    CheckBoxLattitudeNordDX->setChecked(true);
    CheckBoxLongitudeEstDX->setChecked(true);
    LabelAzimuth = new QLabel(this);
    EditAzimuth = makeReadOnlyEdit(this, "EditAzimuth");
    LabelDistance = new QLabel(this);
    EditDistance = makeReadOnlyEdit(this, "EditDistance");

    LCDAzi = new QLCDNumber(3, this);
    LCDAzi->setObjectName(QStringLiteral("LCDAzi"));
    LCDAzi->setSegmentStyle(QLCDNumber::Filled);
    LCDAzi->display(0);
    UpDownAzi = new QSpinBox(this);
    UpDownAzi->setObjectName(QStringLiteral("UpDownAzi"));
    // 0 to 359 without wrapping, so the arrows stop at the ends instead of turning over.
    UpDownAzi->setRange(0, 359);
    UpDownAzi->setWrapping(false);
    // The filter tracks whether an arrow is held, which headingStepped uses to speed up the step.
    UpDownAzi->installEventFilter(this);
    // Never shown; its text change is the one point through which any heading change reaches
    // headingEdited.
    EditAzimut = new QLineEdit(QStringLiteral("0"), this);
    EditAzimut->setObjectName(QStringLiteral("EditAzimut"));
    EditAzimut->hide();
    ImageDial = new QLabel(this);
    ImageDial->setObjectName(QStringLiteral("ImageDial"));
    ImageDial->setFixedSize(dialSize, dialSize);

    SpeedButtonLP = makeToolButton(this, "SpeedButtonLP", {}, true);
    SpeedButtonTrackHF = makeToolButton(this, "SpeedButtonTrackHF", {}, true);
    BitBtnStop = new QPushButton(this);
    BitBtnStop->setObjectName(QStringLiteral("BitBtnStop"));
    for (int n = 1; n <= 6; ++n) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("Button%1").arg(n));
        // The filter sees mouse releases, so a right click can open the favourites dialog.
        button->installEventFilter(this);
        favouriteButtons_[static_cast<std::size_t>(n - 1)] = button;
    }
    ImageLedOn = new QLabel(this);
    ImageLedOn->setObjectName(QStringLiteral("ImageLedOn"));
    ImageLedOn->setPixmap(ledPicture(Qt::green));
    // Only one LED picture shows at a time; off is the resting state.
    ImageLedOn->hide();
    ImageLedOff = new QLabel(this);
    ImageLedOff->setObjectName(QStringLiteral("ImageLedOff"));
    ImageLedOff->setPixmap(ledPicture(Qt::darkGreen));
    TimerBlink = new QTimer(this);
    TimerBlink->setObjectName(QStringLiteral("TimerBlink"));
    // Blink period in milliseconds.
    TimerBlink->setInterval(300);
    TimerTrackOK = new QTimer(this);
    TimerTrackOK->setObjectName(QStringLiteral("TimerTrackOK"));
    // Single shot: 3.6 seconds after a send starts it, the blinking ends.
    TimerTrackOK->setInterval(3600);
    TimerTrackOK->setSingleShot(true);

    auto* layout = new QVBoxLayout(this);
    auto* listRow = new QHBoxLayout;
    for (QToolButton* button : listButtons_)
        listRow->addWidget(button);
    listRow->addWidget(ImageHelp);
    layout->addLayout(listRow);
    for (QComboBox* combo : lists_)
        layout->addWidget(combo);
    auto* grid = new QGridLayout;
    grid->addWidget(LabelLatitude, 0, 0);
    grid->addWidget(EditLatitudeDX, 0, 1);
    grid->addWidget(CheckBoxLattitudeNordDX, 0, 2);
    grid->addWidget(CheckBoxLattitudeSudDX, 0, 3);
    grid->addWidget(LabelAzimuth, 0, 4);
    grid->addWidget(EditAzimuth, 0, 5);
    grid->addWidget(LabelLongitude, 1, 0);
    grid->addWidget(EditLongitudeDX, 1, 1);
    grid->addWidget(CheckBoxLongitudeEstDX, 1, 2);
    grid->addWidget(CheckBoxLongitudeOuestDX, 1, 3);
    grid->addWidget(LabelDistance, 1, 4);
    grid->addWidget(EditDistance, 1, 5);
    layout->addLayout(grid);
    auto* commandRow = new QHBoxLayout;
    commandRow->addWidget(ImageDial);
    commandRow->addWidget(LCDAzi);
    commandRow->addWidget(UpDownAzi);
    commandRow->addWidget(SpeedButtonLP);
    commandRow->addWidget(SpeedButtonTrackHF);
    commandRow->addWidget(BitBtnStop);
    commandRow->addWidget(ImageLedOn);
    commandRow->addWidget(ImageLedOff);
    layout->addLayout(commandRow);
    auto* favouriteRow = new QHBoxLayout;
    for (QPushButton* button : favouriteButtons_)
        favouriteRow->addWidget(button);
    layout->addLayout(favouriteRow);
}

void BeamHeadingWindow::connectControls() {
    for (std::size_t k = 0; k < listButtons_.size(); ++k) {
        const auto which = static_cast<PlaceList>(k);
        // k is cast to PlaceList, which relies on the enum values matching the array order;
        // activated fires only on a user choice, not on programmatic index changes.
        connect(listButtons_[k], &QToolButton::clicked, this, [this, which] { listButtonClicked(which); });
        connect(lists_[k], &QComboBox::activated, this, [this] { placeChosen(); });
    }
    connect(ImageHelp, &QToolButton::clicked, this, &BeamHeadingWindow::showListHelp);
    connect(UpDownAzi, &QSpinBox::valueChanged, this, &BeamHeadingWindow::headingStepped);
    connect(EditAzimut, &QLineEdit::textChanged, this, &BeamHeadingWindow::headingEdited);
    connect(SpeedButtonLP, &QToolButton::clicked, this, &BeamHeadingWindow::toggleLongPath);
    connect(SpeedButtonTrackHF, &QToolButton::clicked, this, &BeamHeadingWindow::toggleTracking);
    // The QPointer makes the callback do nothing once the window is destroyed; when HF steering
    // ends, the AZ button is unchecked and long path released.
    host_.steering().bind(rotator::SteeringSource::Hf, [window = QPointer(this)](bool steering) {
        if (!window) return;
        window->SpeedButtonTrackHF->setChecked(steering);
        if (!steering) window->releaseLongPath();
    });
    connect(BitBtnStop, &QPushButton::clicked, this, &BeamHeadingWindow::stopRotator);
    connect(TimerBlink, &QTimer::timeout, this, [this] {
        // Flips the on LED, then shows the off LED exactly when the on LED is hidden, so exactly
        // one of them is visible.
        ImageLedOn->setVisible(!ImageLedOn->isVisible());
        ImageLedOff->setVisible(!ImageLedOn->isVisible());
    });
    // After the track timer ends, blinking stops and the LED rests on off.
    connect(TimerTrackOK, &QTimer::timeout, this, [this] {
        TimerBlink->stop();
        ImageLedOn->hide();
        ImageLedOff->show();
    });
}

void BeamHeadingWindow::fillBuiltInLists() {
    // The DXCC entries of the DX window's list, with the tab its separator conversion starts from.
    for (const data::DxccEntry& entry : DxccListModel::builtInEntries())
        ComboBoxListDX->addItem(latin1Text(data::dxccEntryText(entry, "\t")));
    // Each text resource gives one entry per non-empty line, already in the tab form the
    // separators start from.
    ComboBoxListCB->addItems(resourceLines(QStringLiteral(":/resources/cb_countries.txt")));
    ComboBoxListUS->addItems(resourceLines(QStringLiteral(":/resources/us_states.txt")));
    ComboBoxListFR->addItems(resourceLines(QStringLiteral(":/resources/fr_departements.txt")));
}

void BeamHeadingWindow::retranslateUi() {
    // The title carries the host's antenna status, which is read again on each show because
    // refreshOnShow calls this.
    setWindowTitle(tr("AZ BEAM ") + QString::fromStdString(host_.antennaStatus()));
    SpeedButtonDXCC->setText(tr("DXCC"));
    SpeedButtonCB->setText(tr("CB"));
    SpeedButtonUS->setText(tr("US-WAS"));
    SpeedButtonFR->setText(tr("F-DDFM"));
    SpeedButtonMY->setText(tr("MY LIST"));
    LabelLatitude->setText(tr("Latitude"));
    LabelLongitude->setText(tr("Longitude"));
    LabelAzimuth->setText(tr("AZ°"));
    LabelDistance->setText(tr("KM"));
    SpeedButtonLP->setText(tr("LP"));
    SpeedButtonTrackHF->setText(tr("AZ"));
    BitBtnStop->setText(tr("STOP"));
    BitBtnStop->setToolTip(tr("To stop azimuth command"));
    SpeedButtonTrackHF->setToolTip(tr("To enable or disable azimuth command"));
    SpeedButtonLP->setToolTip(tr("Opposite azimuth (Long Pass)"));
    for (QPushButton* button : favouriteButtons_)
        button->setToolTip(tr("Click right to define the favorite azimuths"));
}

QComboBox* BeamHeadingWindow::list(PlaceList which) const {
    return lists_[static_cast<std::size_t>(which)];
}

void BeamHeadingWindow::showEvent(QShowEvent* event) {
    refreshOnShow();
    SecondaryWindow::showEvent(event);
}

void BeamHeadingWindow::closeEvent(QCloseEvent* event) {
    rememberOnClose();
    SecondaryWindow::closeEvent(event);
}

void BeamHeadingWindow::refreshOnShow() {
    // Without available steering both AZ and STOP are disabled.
    const bool enabled = host_.steering().available();
    SpeedButtonTrackHF->setEnabled(enabled);
    BitBtnStop->setEnabled(enabled);
    favouritesChanged();
    retranslateUi();
    drawDial();
    // The built-in lists are converted if the separator changed while the window was hidden.
    for (PlaceList which : {PlaceList::Dxcc, PlaceList::Cb, PlaceList::Us, PlaceList::Fr})
        applyListSeparator(which);
    const std::string& myList = host_.configuration().myList;
    // The MY list file is read again only when the configured path differs from the last one
    // loaded; an empty path or the same path just gets separator conversion.
    if (!myList.empty() && myList != state_.lastLoadedMyListPath) {
        state_.lastLoadedMyListPath = myList;
        readMyListFile(myList);
    } else {
        applyListSeparator(PlaceList::My);
    }
}

// The antenna keeps its last position: closing sends no stop.
void BeamHeadingWindow::rememberOnClose() {
    // Only the window's place is saved and HF steering left; no stop command goes out.
    host_.configuration().displayHf = {x(), y()};
    host_.hfWindowClosed();
    host_.steering().leave(rotator::SteeringSource::Hf);
}

void BeamHeadingWindow::listButtonClicked(PlaceList which) {
    state_.activeList = which;
    for (std::size_t k = 0; k < lists_.size(); ++k)
        lists_[k]->setVisible(k == static_cast<std::size_t>(which));
    listButtons_[static_cast<std::size_t>(which)]->setChecked(true);
    // An index of -1, an empty list or no choice yet, keeps the previous place and heading.
    if (list(which)->currentIndex() >= 0) placeChosen();
}

void BeamHeadingWindow::placeChosen() {
    const QComboBox* shown = list(state_.activeList);
    // The entry is parsed with the separator this list currently uses, together with the host's
    // decimal separator.
    const std::string separator = state_.listSeparatorInUse[static_cast<std::size_t>(state_.activeList)];
    const char decimal = host_.decimalSeparator();
    const data::PlaceEntryReading reading =
        data::readPlaceEntry(shown->currentText().toStdString(), separator, decimal);
    // Hemisphere boxes change only when the entry names a hemisphere; otherwise the current boxes
    // give the sign.
    if (reading.north) {
        CheckBoxLattitudeNordDX->setChecked(*reading.north);
        CheckBoxLattitudeSudDX->setChecked(!*reading.north);
    }
    // Without a latitude nothing further changes; without a longitude the heading isn't
    // recalculated, so a partial entry leaves the old heading shown.
    if (!reading.latitude) return;
    state_.dxLatDeg = *reading.latitude;
    EditLatitudeDX->setText(QString::fromStdString(reading.latitudeText));
    if (reading.east) {
        CheckBoxLongitudeEstDX->setChecked(*reading.east);
        CheckBoxLongitudeOuestDX->setChecked(!*reading.east);
    }
    if (!reading.longitude) return;
    state_.dxLonDeg = *reading.longitude;
    EditLongitudeDX->setText(QString::fromStdString(reading.longitudeText));
    showHeading();
}

void BeamHeadingWindow::showHeading() {
    // A new place always drops long path, so the heading shown is the short path.
    releaseLongPath();
    const auto station = host_.stationPlace();
    // With no known station place the azimuth and distance fields keep their old text.
    if (!station) return;
    // Magnitudes get their sign here: 40 with north unchecked becomes -40, and 75 with east
    // unchecked becomes -75.
    const long double latitude = CheckBoxLattitudeNordDX->isChecked() ? state_.dxLatDeg : -state_.dxLatDeg;
    const long double longitude = CheckBoxLongitudeEstDX->isChecked() ? state_.dxLonDeg : -state_.dxLonDeg;
    const BeamHeading beam =
        orv::beamHeading(station->latitudeDeg, station->longitudeDeg, latitude, longitude);
    state_.beamAzimuthDeg = beam.azimuthDeg;
    state_.beamDistanceKm = beam.distanceKm;
    const char decimal = host_.decimalSeparator();
    // One decimal, with the host's decimal separator, e.g. 123.4 or 123,4.
    EditAzimuth->setText(QString::fromStdString(fixedDecimal(beam.azimuthDeg, 1, decimal)));
    EditDistance->setText(QString::fromStdString(fixedDecimal(beam.distanceKm, 1, decimal)));
    // The computed azimuth is turned into a whole commanded heading that becomes the manual
    // azimuth.
    setManualAzimuth(commandedHeading(beam.azimuthDeg));
}

void BeamHeadingWindow::setManualAzimuth(int azimuthDeg) {
    state_.manualAzimuthDeg = azimuthDeg;
    LCDAzi->display(azimuthDeg);
    {
        // Blocked so headingStepped doesn't run and release long path or rewrite the state; the
        // block ends before EditAzimut changes, so that change still reaches headingEdited.
        const QSignalBlocker quiet(UpDownAzi);
        UpDownAzi->setValue(azimuthDeg);
    }
    EditAzimut->setText(QString::number(azimuthDeg));
}

void BeamHeadingWindow::releaseLongPath() {
    state_.longPathDown = false;
    SpeedButtonLP->setChecked(false);
}

void BeamHeadingWindow::headingStepped(int position) {
    state_.manualAzimuthDeg = position;
    // While an arrow is held, reaching a multiple of 10 switches to steps of 10: 7, 8, 9, 10, then
    // 20, 30; the event filter sets 1 again on press and release.
    if (state_.arrowHeld && position % 10 == 0) UpDownAzi->setSingleStep(10);
    releaseLongPath();
    LCDAzi->display(position);
    EditAzimut->setText(QString::number(position));
}

// The text itself is unused; the dial and the rotator take state_.manualAzimuthDeg, which every
// path sets first.
void BeamHeadingWindow::headingEdited(const QString&) {
    drawDial();
    if (host_.steering().steers(rotator::SteeringSource::Hf)) sendHeading();
}

void BeamHeadingWindow::toggleLongPath() {
    state_.longPathDown = SpeedButtonLP->isChecked();
    // The long-path heading of the current manual azimuth is applied both when LP is checked and
    // when it is unchecked.
    const int heading = longPathHeading(state_.manualAzimuthDeg);
    state_.manualAzimuthDeg = heading;
    LCDAzi->display(heading);
    // Blocked so headingStepped doesn't immediately release the long path just set; the blocker
    // lasts to the end of the method but covers only the spin box.
    const QSignalBlocker quiet(UpDownAzi);
    UpDownAzi->setValue(heading);
    EditAzimut->setText(QString::number(heading));
}

void BeamHeadingWindow::toggleTracking() {
    releaseLongPath();
    rotator::Steering& steering = host_.steering();
    // A second press releases HF steering; the first takes it and sends the current heading at
    // once.
    if (steering.steers(rotator::SteeringSource::Hf)) {
        steering.release(rotator::SteeringSource::Hf);
        return;
    }
    steering.take(rotator::SteeringSource::Hf);
    sendHeading();
}

void BeamHeadingWindow::stopRotator() {
    releaseLongPath();
    // The stop goes through steering under the HF source.
    host_.steering().stop(rotator::SteeringSource::Hf);
}

void BeamHeadingWindow::favouriteReleased(int n, Qt::MouseButton button) {
    // The dialog is created once and reused; its close refreshes the six captions.
    if (button == Qt::RightButton) {
        if (!favourites_) {
            favourites_ = new FavouriteHeadingsDialog(host_.configuration(), this);
            connect(favourites_, &FavouriteHeadingsDialog::closed, this,
                    &BeamHeadingWindow::favouritesChanged);
        }
        favourites_->show();
        return;
    }
    releaseLongPath();
    // Buttons are numbered 1 to 6, so favourite n is at index n - 1.
    setManualAzimuth(host_.configuration().favourites[static_cast<std::size_t>(n - 1)].azimuth);
}

void BeamHeadingWindow::favouritesChanged() {
    const auto& favourites = host_.configuration().favourites;
    // Captions come straight from the configuration labels, one per button.
    for (std::size_t k = 0; k < favouriteButtons_.size(); ++k)
        favouriteButtons_[k]->setText(QString::fromStdString(favourites[k].label));
}

void BeamHeadingWindow::showListHelp() {
    // Created once as a child of this window and shown again afterwards.
    if (!help_) help_ = new PlaceListHelpWindow(this);
    help_->show();
}

void BeamHeadingWindow::drawDial() {
    // Drawn on a copy of the bare dial, so old needles don't accumulate.
    QPixmap picture = dialPicture_;
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::red, 2, Qt::SolidLine));
    const long double a = state_.manualAzimuthDeg * 3.14159L / 180.0L;
    // Needle length 22 keeps it inside the ticks: at 90 degrees the end is (56, 34).
    const auto x = static_cast<int>(roundToInt(34 + 22 * std::sin(a)));
    const auto y = static_cast<int>(roundToInt(34 - 22 * std::cos(a)));
    painter.drawLine(34, 34, x, y);
    painter.end();
    ImageDial->setPixmap(picture);
}

void BeamHeadingWindow::sendHeading() {
    host_.steering().steer(rotator::SteeringSource::Hf, state_.manualAzimuthDeg, 0);
    // Blinking starts only when the track timer is idle, so sends within 3.6 seconds don't extend
    // it.
    if (TimerTrackOK->isActive()) return;
    ImageLedOn->show();
    ImageLedOff->hide();
    TimerBlink->start();
    TimerTrackOK->start();
}

void BeamHeadingWindow::applyListSeparator(PlaceList which) {
    const std::size_t k = static_cast<std::size_t>(which);
    const std::string wanted = host_.listSeparator();
    std::string& inUse = state_.listSeparatorInUse[k];
    // Nothing to do when the list already uses the wanted separator, so repeated shows cost
    // nothing.
    if (wanted == inUse) return;
    QComboBox* combo = lists_[k];
    std::vector<std::string> entries;
    for (int row = 0; row < combo->count(); ++row)
        entries.push_back(combo->itemText(row).toStdString());
    data::convertSeparator(entries, inUse, wanted);
    inUse = wanted;
    const int current = combo->currentIndex();
    // Blocked so rewriting the texts and sorting don't count as a user choice.
    const QSignalBlocker quiet(combo);
    for (int row = 0; row < combo->count(); ++row)
        combo->setItemText(row, QString::fromStdString(entries[static_cast<std::size_t>(row)]));
    // US, FR and MY become sorted on their first conversion; DXCC and CB keep their order unless
    // already flagged.
    if (which == PlaceList::Us || which == PlaceList::Fr || which == PlaceList::My)
        state_.listSorted[k] = true;
    if (!state_.listSorted[k]) return;
    // The selection is kept by its new text across the sort; no selection stays at -1.
    const QString currentText = current >= 0 ? combo->itemText(current) : QString();
    combo->model()->sort(0);
    combo->setCurrentIndex(current >= 0 ? combo->findText(currentText) : -1);
}

void BeamHeadingWindow::loadMyListFromDialog() {
    const QString path = chooseOpenFile(this, tr("Open"), QString(), tr("Data (*.bdx)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty()) return;
    loadMyList(path);
}

void BeamHeadingWindow::loadMyList(const QString& path) {
    // The path is recorded before reading so that readMyListFile stores it; on an open error it is
    // cleared again, so a later show may retry the configured file.
    state_.lastLoadedMyListPath = path.toStdString();
    const data::UserPlaceList read = data::readUserPlaceList(path.toStdString());
    if (read.status == data::UserPlaceList::Status::CannotOpen) {
        showMessage(this, MessageKind::Error,
                    tr("Can't open the satellite data file") + QStringLiteral(" ERR:") +
                        QString::number(read.errorCode));
        state_.lastLoadedMyListPath.clear();
        return;
    }
    readMyListFile(state_.lastLoadedMyListPath);
}

// The list is replaced only when the file holds text; it then starts with TAB separators.
void BeamHeadingWindow::readMyListFile(const std::string& path) {
    const data::UserPlaceList read = data::readUserPlaceList(path);
    // Any status other than Read leaves the current MY list and configuration untouched.
    if (read.status != data::UserPlaceList::Status::Read) return;
    ComboBoxListMy->clear();
    for (const std::string& line : read.entries)
        ComboBoxListMy->addItem(decodeListLine(line));
    // Sorted only once a separator conversion has flagged the MY list.
    if (state_.listSorted[static_cast<std::size_t>(PlaceList::My)]) ComboBoxListMy->model()->sort(0);
    // Freshly read entries use tabs, so the separator in use is reset before converting to the
    // wanted one.
    state_.listSeparatorInUse[static_cast<std::size_t>(PlaceList::My)].assign(1, '\t');
    host_.configuration().myList = path;
    applyListSeparator(PlaceList::My);
}

bool BeamHeadingWindow::eventFilter(QObject* watched, QEvent* event) {
    // Right and middle presses on MY LIST are consumed, so the button is neither checked nor
    // clicked; left presses pass through.
    if (watched == SpeedButtonMY && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton || mouse->button() == Qt::MiddleButton) {
            loadMyListFromDialog();
            return true;
        }
    }
    // Both press and release go back to steps of 1; the held flag lets headingStepped speed up
    // only during a hold.
    if (watched == UpDownAzi) {
        if (event->type() == QEvent::MouseButtonPress) {
            state_.arrowHeld = true;
            UpDownAzi->setSingleStep(1);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            state_.arrowHeld = false;
            UpDownAzi->setSingleStep(1);
        }
    }
    for (std::size_t k = 0; k < favouriteButtons_.size(); ++k)
        if (watched == favouriteButtons_[k] && event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (favouriteButtons_[k]->rect().contains(mouse->position().toPoint()))
                favouriteReleased(static_cast<int>(k) + 1, mouse->button());
        }
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace orv::ui
