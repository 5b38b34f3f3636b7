/*
 * Implements the DX window: station fields for a distant place, a DXCC picker that can fill them,
 * and the covisibility listing for the satellite and pass selected in the main window. Edits reach
 * location_ through the StationEntry signals and takeEnteredPlace. OK or a DXCC pick checks
 * location_ with dxEntryProblem and then runs computeCovisibility, and the listing shows either
 * covis_'s lines or a single message line. timerRunning_ marks the idle state between
 * computations. Only then do "+", "-" and secondStep act, and secondStep restarts the window when
 * the host's satellite, pass or locator has moved, and keeps the highlighted and top rows in step
 * with the main listing. loadSettings and storeSettings copy location_ and the window rectangle to
 * and from the configuration, scaled by displayScale_.
 */
#include "DxWindow.h"
#include "ui/dx/DxWindowNames.h"

#include "DxHost.h"

#include "ui/common/DxccListModel.h"
#include "ui/common/NamedControls.h"
#include "ui/common/PlaceListPopup.h"
#include "ui/common/StationEntry.h"
#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"
#include "ui/dialogs/UserMessages.h"

#include "engine/station.h"
#include "engine/trimmed.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace orv::ui {

namespace {

// The engine's messages and listing header, collected here for the translation tools.
[[maybe_unused]] constexpr const char* dxTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "Enter Locator or Latitude/Longitude, please"),
    QT_TRANSLATE_NOOP("Messages", "Enter altitude, please"),
    QT_TRANSLATE_NOOP("Messages", "  Enter or OK to show DX visibility period"),
    QT_TRANSLATE_NOOP("Messages", "  This DX can't be heard during this pass!"),
    QT_TRANSLATE_NOOP("Messages", " DATE & LOCAL TIME  EL   AZ   RANGE  SQU"),
    QT_TRANSLATE_NOOP("Messages", " DATE &  UTC  TIME  EL   AZ   RANGE  SQU"),
};

// Looks the engine's English text up in the "Messages" context that dxTexts registers. Text with
// no translation comes back unchanged.
QString translatedMessage(const std::string& english) {
    return QCoreApplication::translate("Messages", english.c_str());
}

// A fixed-width font keeps the columns of the listing, its header and the DXCC entries aligned.
QFont listingFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

// buildControls must come first, because connectControls, retranslateUi and the separator call all
// use the widgets it creates.
DxWindow::DxWindow(DxHost& host, QWidget* parent) : SecondaryWindow(helpTopic, parent), host_(host) {
    setObjectName(QString::fromLatin1(dxWindowNames::window));
    buildControls();
    connectControls();
    retranslateUi();
    // The coordinates take the station's decimal separator once, at the start.
    dxcc_->setDecimalSeparator(decimalSeparator());
    // Fills the list with the initial separator in location_; loadSettings fills it again with the
    // stored separator.
    fillDxccList();
}

void DxWindow::buildControls() {
    locationBox_ = new QGroupBox(this);
    locationBox_->setObjectName(QString::fromLatin1(dxWindowNames::locationBox));
    locatorLabel_ = makeLabel(locationBox_, dxWindowNames::locatorLabel);
    locatorField_ = makeEdit(locationBox_, dxWindowNames::locatorField);
    converterButton_ = new QPushButton(QStringLiteral("?"), locationBox_);
    converterButton_->setObjectName(QString::fromLatin1(dxWindowNames::converterButton));
    latitudeLabel_ = makeLabel(locationBox_, dxWindowNames::latitudeLabel);
    latitudeField_ = makeEdit(locationBox_, dxWindowNames::latitudeField);
    northBox_ = makeCheckBox(locationBox_, dxWindowNames::northBox, QStringLiteral("N"));
    southBox_ = makeCheckBox(locationBox_, dxWindowNames::southBox, QStringLiteral("S"));
    altitudeLabel_ = makeLabel(locationBox_, dxWindowNames::altitudeLabel);
    altitudeField_ = makeEdit(locationBox_, dxWindowNames::altitudeField);
    // The altitude starts at 0, so a new window has an altitude before any settings are loaded.
    altitudeField_->setText(QStringLiteral("0"));
    longitudeLabel_ = makeLabel(locationBox_, dxWindowNames::longitudeLabel);
    longitudeField_ = makeEdit(locationBox_, dxWindowNames::longitudeField);
    westBox_ = makeCheckBox(locationBox_, dxWindowNames::westBox, QStringLiteral("W"));
    eastBox_ = makeCheckBox(locationBox_, dxWindowNames::eastBox, QStringLiteral("E"));
    // North and west start checked, so StationEntry reads a hemisphere before settings arrive.
    northBox_->setChecked(true);
    westBox_->setChecked(true);
    dxccLabel_ = makeLabel(locationBox_, dxWindowNames::dxccLabel);
    separatorLabel_ = makeLabel(locationBox_, dxWindowNames::separatorLabel);
    noSeparatorButton_ = makeToolButton(locationBox_, dxWindowNames::noSeparatorButton, QString());
    dashSeparatorButton_ =
        makeToolButton(locationBox_, dxWindowNames::dashSeparatorButton, QStringLiteral("-"));
    slashSeparatorButton_ =
        makeToolButton(locationBox_, dxWindowNames::slashSeparatorButton, QStringLiteral("/"));
    equalsSeparatorButton_ =
        makeToolButton(locationBox_, dxWindowNames::equalsSeparatorButton, QStringLiteral("="));
    // The order of these buttons matches data::dxccSeparators: setSeparator and loadSettings use
    // one index for both.
    separatorButtons_ = {noSeparatorButton_, dashSeparatorButton_, slashSeparatorButton_,
                         equalsSeparatorButton_};
    // A QButtonGroup is exclusive by default, so exactly one separator button is down at a time.
    auto* separatorGroup = new QButtonGroup(this);
    for (QToolButton* button : separatorButtons_) {
        button->setCheckable(true);
        separatorGroup->addButton(button);
    }
    noSeparatorButton_->setChecked(true);
    helpButton_ = makeToolButton(locationBox_, dxWindowNames::helpButton, QStringLiteral("?"));
    dxccPicker_ = new QComboBox(locationBox_);
    dxccPicker_->setObjectName(QString::fromLatin1(dxWindowNames::dxccPicker));
    dxccPicker_->setFont(listingFont());
    dxcc_ = new DxccListModel(this);
    dxccPicker_->setModel(dxcc_);
    // Index -1 leaves the picker empty until an entry is chosen or restored.
    dxccPicker_->setCurrentIndex(-1);
    new PlaceListPopup(dxccPicker_);
    okButton_ = new QPushButton(QStringLiteral("OK"), locationBox_);
    okButton_->setObjectName(QString::fromLatin1(dxWindowNames::okButton));
    closeButton_ = new QPushButton(locationBox_);
    closeButton_->setObjectName(QString::fromLatin1(dxWindowNames::closeButton));
    // None of these buttons is auto-default, so pressing Enter in a field does not trigger them.
    for (QPushButton* button : {converterButton_, okButton_, closeButton_})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(locationBox_);
    grid->addWidget(locatorLabel_, 0, 0);
    grid->addWidget(locatorField_, 0, 1, 1, 2);
    grid->addWidget(converterButton_, 0, 3);
    grid->addWidget(altitudeLabel_, 0, 4);
    grid->addWidget(altitudeField_, 0, 5);
    grid->addWidget(latitudeLabel_, 1, 0);
    grid->addWidget(northBox_, 1, 1);
    grid->addWidget(latitudeField_, 1, 2);
    grid->addWidget(southBox_, 1, 3);
    grid->addWidget(longitudeLabel_, 2, 0);
    grid->addWidget(westBox_, 2, 1);
    grid->addWidget(longitudeField_, 2, 2);
    grid->addWidget(eastBox_, 2, 3);
    // The entry receives all eight controls and the decimal separator. From here on its signals,
    // not the fields directly, drive location_.
    entry_ = new StationEntry({locatorField_, latitudeField_, northBox_, southBox_, longitudeField_, westBox_,
                               eastBox_, altitudeField_},
                              decimalSeparator(), this);
    auto* separators = new QHBoxLayout;
    separators->addWidget(dxccLabel_);
    separators->addStretch();
    separators->addWidget(separatorLabel_);
    for (QToolButton* button : separatorButtons_)
        separators->addWidget(button);
    separators->addWidget(helpButton_);
    grid->addLayout(separators, 3, 0, 1, 6);
    grid->addWidget(dxccPicker_, 4, 0, 1, 6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(closeButton_);
    grid->addLayout(buttons, 5, 0, 1, 6);

    listingHeader_ = makeLabel(this, dxWindowNames::listingHeader);
    listingHeader_->setFont(listingFont());
    listing_ = new QListWidget(this);
    listing_->setObjectName(QString::fromLatin1(dxWindowNames::listing));
    listing_->setFont(listingFont());
    // MultiSelection lets selectRow set or clear each row on its own, independently of the others.
    listing_->setSelectionMode(QAbstractItemView::MultiSelection);
    // Mouse presses on the rows go to eventFilter before the list sees them.
    listing_->viewport()->installEventFilter(this);
    nextButton_ = makeToolButton(this, dxWindowNames::nextButton, QStringLiteral("+"));
    previousButton_ = makeToolButton(this, dxWindowNames::previousButton, QStringLiteral("-"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(locationBox_);
    auto* header = new QHBoxLayout;
    header->addWidget(listingHeader_, 1);
    header->addWidget(previousButton_);
    header->addWidget(nextButton_);
    layout->addLayout(header);
    layout->addWidget(listing_, 1);
}

void DxWindow::connectControls() {
    connect(entry_, &StationEntry::locatorEdited, this, &DxWindow::locatorEdited);
    connect(entry_, &StationEntry::coordinatesEdited, this, &DxWindow::coordinatesEdited);
    connect(entry_, &StationEntry::altitudeEdited, this, &DxWindow::altitudeEdited);
    connect(okButton_, &QPushButton::clicked, this, &DxWindow::acceptLocation);
    connect(closeButton_, &QPushButton::clicked, this, &DxWindow::hide);
    connect(dxccPicker_, &QComboBox::activated, this, &DxWindow::placeFromList);
    // k is captured by value, so each button passes its own index.
    for (std::size_t k = 0; k < separatorButtons_.size(); ++k)
        connect(separatorButtons_[k], &QToolButton::clicked, this,
                [this, k] { setSeparator(static_cast<int>(k)); });
    connect(nextButton_, &QToolButton::clicked, this, &DxWindow::showNextCovisibility);
    connect(previousButton_, &QToolButton::clicked, this, &DxWindow::showPreviousCovisibility);
    connect(converterButton_, &QPushButton::clicked, this, [this] { host_.showConverter(); });
    // Emits the same signal as F1, so the button opens the same help topic.
    connect(helpButton_, &QToolButton::clicked, this, [this] { emit helpRequested(helpTopic); });
}

void DxWindow::retranslateUi() {
    // shownName_ is the satellite shown last; before the first showing the title ends after "via
    // ".
    setWindowTitle(tr("DX via ") + shownName_);
    locationBox_->setTitle(tr("DX Infos"));
    locatorLabel_->setText(tr("Locator ="));
    latitudeLabel_->setText(tr("Latitude ="));
    altitudeLabel_->setText(tr("Altitude ="));
    longitudeLabel_->setText(tr("Longitude ="));
    dxccLabel_->setText(tr("DXCC list"));
    separatorLabel_->setText(tr("Separator"));
    noSeparatorButton_->setText(tr("no"));
    closeButton_->setText(tr("&Close"));
    nextButton_->setToolTip(tr("Show next covisibility if any"));
    previousButton_->setToolTip(tr("Show previous covisibility if any"));
    // The header depends on both the language and the host's UTC setting, so it is refreshed here.
    showHeader();
}

void DxWindow::showHeader() {
    // A label shows its text as it is: one ampersand.
    listingHeader_->setText(translatedMessage(covisibilityHeader(host_.utcShown(), HeaderStyle::File)));
}

char DxWindow::decimalSeparator() const {
    return localeDecimalSeparator();
}

// ---------------------------------------------------------------------------------
// Settings and the DXCC list

void DxWindow::loadSettings(const data::Configuration& config, double displayScale) {
    // Only the locator is trimmed on load; the other texts are kept as stored.
    location_.dxLocatorText = trimmed(config.qraLocatorDx);
    location_.dxLatText = config.latitudeDxText;
    location_.dxLonText = config.longitudeDxText;
    location_.dxAltitudeText = config.altitudeDxText;
    location_.lastDxccEntry = config.lastDxcc;
    location_.listSeparator = config.sepDxcc;
    // A zero or negative scale falls back to 1, which also keeps the divisions in storeSettings
    // away from zero.
    displayScale_ = displayScale > 0 ? displayScale : 1;
    const auto& r = config.displayDx;
    // Rounded both ways, so that a start and a quit give back the stored rectangle.
    rectangle_ = QRect(static_cast<int>(std::lround(r[0] * displayScale_)),
                       static_cast<int>(std::lround(r[1] * displayScale_)),
                       static_cast<int>(std::lround(r[2] * displayScale_)),
                       static_cast<int>(std::lround(r[3] * displayScale_)));
    // The file's rectangle is kept for writing back; the window itself opens on a screen.
    setGeometry(fitToScreens(rectangle_.topLeft(), rectangle_.size(), availableScreenAreas()));

    // A stored separator that is not in data::dxccSeparators falls back to entry 0 and its button,
    // and location_ is rewritten so the two agree. If the table holds duplicates, the last match
    // wins.
    int separator = 0;
    for (std::size_t k = 0; k < data::dxccSeparators.size(); ++k)
        if (data::dxccSeparators[k] == location_.listSeparator) separator = static_cast<int>(k);
    separatorButtons_[static_cast<std::size_t>(separator)]->setChecked(true);
    location_.listSeparator = data::dxccSeparators[static_cast<std::size_t>(separator)];
    // The list is filled with the settled separator first, then the fields from the stored texts.
    fillDxccList();
    fillEditsFromLocation();
}

void DxWindow::storeSettings(data::Configuration& config) const {
    config.qraLocatorDx = location_.dxLocatorText;
    config.latitudeDxText = location_.dxLatText;
    config.longitudeDxText = location_.dxLonText;
    config.altitudeDxText = location_.dxAltitudeText;
    config.lastDxcc = location_.lastDxccEntry;
    config.sepDxcc = location_.listSeparator;
    // The rectangle is kept at the reference scale, so that it does not grow at each start.
    const QRect r = isVisible() ? geometry() : rectangle_;
    // Example: with scale 1.5, a stored width of 401 loads as lround(601.5) = 602 and is stored
    // back as lround(401.33) = 401.
    config.displayDx = {static_cast<int>(std::lround(r.x() / displayScale_)),
                        static_cast<int>(std::lround(r.y() / displayScale_)),
                        static_cast<int>(std::lround(r.width() / displayScale_)),
                        static_cast<int>(std::lround(r.height() / displayScale_))};
}

// Only passes the separator to the model; the callers restore the picker's selection and tooltip
// afterwards.
void DxWindow::fillDxccList() {
    dxcc_->setSeparator(location_.listSeparator);
}

// Every entry is shown again with the chosen separator; the selection stays.
void DxWindow::setSeparator(int index) {
    // The index comes from the button lambdas, 0 to 3, and addresses both dxccSeparators and
    // separatorButtons_.
    location_.listSeparator = data::dxccSeparators[static_cast<std::size_t>(index)];
    separatorButtons_[static_cast<std::size_t>(index)]->setChecked(true);
    fillDxccList();
    // The remembered entry text is taken again from the picker, so it holds the new separator.
    // With no entry chosen, nothing is stored.
    if (!location_.lastDxccEntry.empty() && dxccPicker_->currentIndex() >= 0) {
        location_.lastDxccEntry = latin1Bytes(dxccPicker_->currentText());
        dxccPicker_->setToolTip(dxccPicker_->currentText());
    }
}

// Clears the picker, its tooltip and the remembered entry together, whenever the DX no longer sits
// on a DXCC entity.
void DxWindow::dropDxccSelection() {
    dxccPicker_->setCurrentIndex(-1);
    dxccPicker_->setToolTip(QString());
    location_.lastDxccEntry.clear();
}

void DxWindow::placeFromList(int index) {
    const data::DxccEntry* entry = dxcc_->entry(index);
    // An index without an entry, or an entry without a usable place, changes nothing.
    if (!entry) return;
    const auto place = data::dxccPlace(*entry, decimalSeparator());
    if (!place) return;
    location_.lastDxccEntry = dxcc_->entryText(index);
    dxccPicker_->setToolTip(latin1Text(location_.lastDxccEntry));
    // placeAt takes a west flag, hence the inverted east.
    entry_->placeAt(latin1Text(place->latitudeText), place->north, latin1Text(place->longitudeText),
                    !place->east);
    // The place is copied into location_ first, so that acceptLocation checks the new coordinates.
    takeEnteredPlace();
    // The flag tells acceptLocation to keep the DXCC selection just made. It is cleared right
    // afterwards, since acceptLocation finishes before it returns.
    okFromList_ = true;
    acceptLocation();
    okFromList_ = false;
}

// ---------------------------------------------------------------------------------
// Entry of the location

void DxWindow::fillEditsFromLocation() {
    // The texts come as takeEnteredPlace writes them, a hemisphere letter before the number, such
    // as "N48.5". The first letter given to splitHemisphere is the one that checks the north or
    // west box. A text that does not split empties its field and leaves the box as it was.
    entry_->setLocator(latin1Text(location_.dxLocatorText));
    const auto lat = splitHemisphere(location_.dxLatText, 'N', 'S');
    const auto lon = splitHemisphere(location_.dxLonText, 'W', 'E');
    entry_->setLatitude(lat ? latin1Text(lat->magnitude) : QString());
    entry_->setLongitude(lon ? latin1Text(lon->magnitude) : QString());
    if (lat) entry_->setNorth(lat->positive);
    if (lon) entry_->setWest(lon->positive);
    entry_->setAltitude(latin1Text(location_.dxAltitudeText));
}

// Only location_ changes here. The flag makes the next refreshFromSelection drop the DXCC
// selection, move the focus to Close and refill the fields.
void DxWindow::placeFromMap(long double latitudeDeg, long double longitudeWestDeg) {
    placeDxAt(location_, latitudeDeg, longitudeWestDeg, decimalSeparator());
    location_.changedFromMap = true;
}

// The entry's rules have filled or emptied the coordinates: the DX follows them.
void DxWindow::locatorEdited() {
    takeEnteredPlace();
    // An emptied locator leaves no place, so the DXCC choice goes and the listing asks for a
    // location.
    if (location_.dxLocatorText.empty()) {
        dropDxccSelection();
        showMessageLine(dx_messages::enterLocation);
    }
}

// Typed coordinates or a hemisphere click move the DX away from its DXCC entity.
void DxWindow::coordinatesEdited() {
    // The selection is dropped before the place is taken, so location_ never pairs typed
    // coordinates with an old entity.
    dropDxccSelection();
    showMessageLine(dx_messages::waiting);
    takeEnteredPlace();
}

// The place the entry shows becomes the DX; without a locator it has none.
void DxWindow::takeEnteredPlace() {
    const std::string latitude = latin1Bytes(entry_->latitudeText());
    const std::string longitude = latin1Bytes(entry_->longitudeText());
    location_.dxLocatorText = latin1Bytes(entry_->locator());
    // Locator, latitude and longitude are all needed. If any one is empty, all three location
    // texts are cleared, so location_ never holds half a place; the altitude is left untouched.
    if (location_.dxLocatorText.empty() || latitude.empty() || longitude.empty()) {
        location_.dxLocatorText.clear();
        location_.dxLatText.clear();
        location_.dxLonText.clear();
        return;
    }
    // The hemisphere letter comes first: west with "2.35" gives "W2.35", the form that
    // fillEditsFromLocation reads back.
    location_.dxLonText = (entry_->west() ? "W" : "E") + longitude;
    location_.dxLatText = (entry_->north() ? "N" : "S") + latitude;
}

void DxWindow::altitudeEdited() {
    const QString kept = entry_->altitudeText();
    // A lone minus sign, as left while a negative altitude is being typed, is stored as "0".
    location_.dxAltitudeText = kept == QStringLiteral("-") ? "0" : latin1Bytes(kept);
}

void DxWindow::acceptLocation() {
    // Each problem beeps, shows a box and moves the focus to the field that needs filling, without
    // computing anything.
    switch (dxEntryProblem(location_)) {
    case DxEntryProblem::MissingLocation:
        beep();
        showMessage(this, MessageKind::Warning, translatedMessage(dx_messages::enterLocation));
        locatorField_->setFocus();
        return;
    case DxEntryProblem::MissingAltitude:
        beep();
        showMessage(this, MessageKind::Warning, translatedMessage(dx_messages::enterAltitude));
        altitudeField_->setFocus();
        return;
    case DxEntryProblem::None:
        break;
    }
    showMessageLine(dx_messages::waiting);
    entry_->setLocator(entry_->locator());
    // A typed place (okFromList_ false) no longer matches the chosen entity, so the selection is
    // dropped.
    if (!okFromList_) dropDxccSelection();
    computeCovisibility(Step::Begin);
}

// ---------------------------------------------------------------------------------
// Showing, the search and the listing

void DxWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    refreshFromSelection();
}

// Copies the host's selection: with no elements, elements_ keeps its old value but no computation
// starts, and with no pass, pass_ becomes a default PassInfo.
void DxWindow::refreshFromSelection() {
    const ElementSet* elements = host_.selectedElements();
    const PassInfo* pass = host_.selectedPass();
    shownName_ = host_.selectedSatelliteName();
    retranslateUi();
    if (elements) elements_ = *elements;
    pass_ = pass ? *pass : PassInfo{};
    shownAos_ = pass_.aosUtc;
    // Row indices of the previous listing no longer apply.
    highlightRow_ = -1;
    fillEditsFromLocation();

    // An incomplete place stops here with a message line and a beep, before the locator or the
    // picker is touched.
    switch (dxEntryProblem(location_)) {
    case DxEntryProblem::MissingLocation:
        showMessageLine(dx_messages::enterLocation);
        beep();
        return;
    case DxEntryProblem::MissingAltitude:
        showMessageLine(dx_messages::enterAltitude);
        beep();
        return;
    case DxEntryProblem::None:
        break;
    }
    showMessageLine(dx_messages::waiting);
    // The locator is upper-cased both in location_ and in the field.
    location_.dxLocatorText = latin1Bytes(latin1Text(location_.dxLocatorText).toUpper());
    entry_->setLocator(latin1Text(location_.dxLocatorText));
    if (location_.changedFromMap) {
        location_.changedFromMap = false;
        dropDxccSelection();
        closeButton_->setFocus();
    }
    const int entry = dxcc_->rowOf(location_.lastDxccEntry);
    // A negative row leaves the picker as it is.
    if (entry >= 0) {
        dxccPicker_->setCurrentIndex(entry);
        dxccPicker_->setToolTip(dxccPicker_->currentText());
    }
    if (elements) computeCovisibility(Step::Begin);
}

void DxWindow::computeCovisibility(Step step) {
    // A call that arrives while a computation is running returns at once.
    if (busy_) return;
    const auto observer = dxObserver(location_);
    if (!observer) {
        showMessageLine(dx_messages::enterLocation);
        beep();
        return;
    }
    busy_ = true;
    // timerRunning_ stays off during the computation and comes back on for every outcome. A
    // missing observer returns above and leaves it as it was.
    timerRunning_ = false;
    Covisibility::Outcome outcome = Covisibility::Outcome::Refused;
    switch (step) {
    case Step::Begin:
        outcome = covis_.begin(pass_, *observer, elements_, host_.orbitModel());
        break;
    case Step::Next:
        outcome = covis_.next();
        break;
    case Step::Previous:
        outcome = covis_.previous();
        break;
    }
    switch (outcome) {
    case Covisibility::Outcome::Listed:
        showListing();
        break;
    case Covisibility::Outcome::NotHeard:
        showMessageLine(dx_messages::notHeard);
        beep();
        timerRunning_ = true;
        break;
    // There is no new listing here: the shown lines stay and the beep is the only feedback.
    case Covisibility::Outcome::KeptPrevious:
    case Covisibility::Outcome::Refused:
        beep();
        timerRunning_ = true;
        break;
    }
    busy_ = false;
}

void DxWindow::showListing() {
    showHeader();
    listing_->clear();
    // The lines follow the host's UTC or local-time choice, and its offset, at the moment they are
    // shown.
    for (const std::string& line : covis_.lines(host_.utcShown(), host_.utcOffsetHours()))
        listing_->addItem(latin1Text(line));
    highlightRow_ = -1;
    timerRunning_ = true;
}

// The message replaces the whole listing, so no highlighted row remains.
void DxWindow::showMessageLine(const char* message) {
    listing_->clear();
    listing_->addItem(translatedMessage(message));
    highlightRow_ = -1;
}

// "+" and "-" act only while the window is idle between listings (its timer runs).
void DxWindow::showNextCovisibility() {
    // Ignored while a computation runs or after a hide.
    if (!timerRunning_) return;
    computeCovisibility(Step::Next);
}

void DxWindow::showPreviousCovisibility() {
    if (!timerRunning_) return;
    computeCovisibility(Step::Previous);
}

int DxWindow::listingTopRow() const {
    // The row under point (1,1) of the viewport is the first visible row; an empty list gives 0.
    const QModelIndex top = listing_->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void DxWindow::setListingTopRow(int row) {
    // Out-of-range rows, including -1 from highlightRow_, are ignored.
    if (row < 0 || row >= listing_->count()) return;
    listing_->scrollToItem(listing_->item(row), QAbstractItemView::PositionAtTop);
}

void DxWindow::selectRow(int row, bool select, bool makeTop) {
    // Callers can pass highlightRow_ freely: -1, an out-of-range row and a message line all do
    // nothing.
    if (row < 0 || row >= listing_->count() || !covis_.hasListing()) return;
    listing_->item(row)->setSelected(select);
    if (makeTop) setListingTopRow(row);
}

// A click on a row hands its line of the main listing to the main window.
void DxWindow::clickListingRow(int row) {
    if (!covis_.hasListing() || row < 0 || row >= listing_->count()) return;
    // The row is stored in main-listing terms: row 3 with firstMinute 120 gives 123.
    clickedPassRow_ = row + covis_.firstMinute();
    // The clicked row is cleared unless it is the highlighted live row; with highlight on, the
    // live row is selected again and scrolled to the top.
    if (row != highlightRow_) selectRow(row, false, false);
    if (host_.highlightOn()) selectRow(highlightRow_, true, true);
}

bool DxWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listing_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = listing_->indexAt(mouse->position().toPoint());
        if (index.isValid()) clickListingRow(index.row());
        // Every press on the viewport is consumed, even outside a row, so the list's own click
        // selection never runs and rows change only through selectRow.
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// A new satellite, pass or place starts the window over, as if it had just been shown.
void DxWindow::restartWindow() {
    refreshFromSelection();
}

void DxWindow::secondStep() {
    // Works only when idle. timerRunning_ is off while it runs and on again at the end; after a
    // restart it stays off unless the new computation turns it back on.
    if (!timerRunning_) return;
    timerRunning_ = false;
    const PassInfo* pass = host_.selectedPass();
    // A different satellite, or a pass with another AOS, restarts the window; a missing pass does
    // not.
    if (host_.selectedSatelliteName() != shownName_ || (pass && !(pass->aosUtc == shownAos_))) {
        restartWindow();
        return;
    }
    // A locator field that differs from location_ while the user is not typing in it restarts the
    // window and hands the focus to the map.
    if (locatorField_->text() != latin1Text(location_.dxLocatorText) && !locatorField_->hasFocus()) {
        restartWindow();
        host_.focusMap();
        return;
    }

    const bool highlight = host_.highlightOn();
    // The highlighted row follows the highlight button: selected and scrolled to the top when it
    // is on, cleared when it is off.
    selectRow(highlightRow_, highlight, highlight);

    const int rows = covis_.hasListing() ? listing_->count() : 0;
    // The top row is synchronised only while the user works in the main or the map window, never
    // while this window is active.
    if (host_.synchroOn() && rows > 0 && !isActiveWindow() && host_.mainOrMapActive()) {
        const int m = host_.listingTopRow();
        // Example with firstMinute 100, lastMinute 160 and 61 rows: a main top row of 90 gives 0,
        // 130 gives 30, and 170 gives 60, the last row.
        const int top = covis_.firstMinute() >= m ? 0
                        : m < covis_.lastMinute() ? m - covis_.firstMinute()
                                                  : rows - 1;
        setListingTopRow(top);
    }

    // Without a live minute, the highlight stays as it was.
    if (const auto minute = host_.currentMinuteUtc(); minute && rows > 0) {
        const int found = covis_.rowAt(*minute);
        // A live minute outside the listing clears the highlight.
        if (found < 0) {
            selectRow(highlightRow_, false, false);
            highlightRow_ = -1;
        } else if (found != highlightRow_) {
            selectRow(highlightRow_, false, false);
            // highlightRow_ moves to the found row even with highlight off, so turning the
            // highlight on later selects the right row.
            if (highlight) selectRow(found, true, true);
            highlightRow_ = found;
        }
    }
    timerRunning_ = true;
}

void DxWindow::hideEvent(QHideEvent* event) {
    // Hiding stops the idle work, keeps the geometry for storeSettings and lets the host release
    // the DX button.
    timerRunning_ = false;
    rectangle_ = geometry();
    host_.dxWindowHidden();
    SecondaryWindow::hideEvent(event);
}

void DxWindow::closeEvent(QCloseEvent* event) {
    // The geometry is also kept on close, so storeSettings writes the last rectangle.
    rectangle_ = geometry();
    SecondaryWindow::closeEvent(event);
}

std::string listSeparatorOf(const DxWindow* window) {
    // Without a window, the list separator falls back to a tab.
    return window ? window->location().listSeparator : std::string("\t");
}

} // namespace orv::ui
