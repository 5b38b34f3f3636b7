#include "DxWindow.h"

#include "DxHost.h"

#include "ui/common/DxccListModel.h"
#include "ui/common/NamedControls.h"
#include "ui/common/PlaceListPopup.h"
#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"
#include "ui/dialogs/UserMessages.h"

#include "engine/numeric.h"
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

QString translatedMessage(const std::string& english) {
    return QCoreApplication::translate("Messages", english.c_str());
}

QFont listingFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

// Writes a field rule's result back into its edit.
void applyEdit(QLineEdit* edit, const FieldEdit& result) {
    if (result.changed) {
        edit->setText(latin1Text(result.text));
        edit->setCursorPosition(result.caret);
    }
    if (result.beep) beep();
}

} // namespace

DxWindow::DxWindow(DxHost& host, QWidget* parent) : SecondaryWindow(helpTopic, parent), host_(host) {
    setObjectName(QStringLiteral("FormDX"));
    buildControls();
    connectControls();
    retranslateUi();
    // The coordinates take the station's decimal separator once, at the start.
    dxcc_->setDecimalSeparator(decimalSeparator());
    fillDxccList();
}

void DxWindow::buildControls() {
    GroupBoxDXInfos = new QGroupBox(this);
    GroupBoxDXInfos->setObjectName(QStringLiteral("GroupBoxDXInfos"));
    LabelLocator = makeLabel(GroupBoxDXInfos, "LabelLocator");
    EditQRALocator = makeEdit(GroupBoxDXInfos, "EditQRALocator");
    ButtonConv = new QPushButton(QStringLiteral("?"), GroupBoxDXInfos);
    ButtonConv->setObjectName(QStringLiteral("ButtonConv"));
    LabelLatitude = makeLabel(GroupBoxDXInfos, "LabelLatitude");
    EditLattitude = makeEdit(GroupBoxDXInfos, "EditLattitude");
    CheckBox_lattitude_Nord = makeCheckBox(GroupBoxDXInfos, "CheckBox_lattitude_Nord", QStringLiteral("N"));
    CheckBox_lattitude_Sud = makeCheckBox(GroupBoxDXInfos, "CheckBox_lattitude_Sud", QStringLiteral("S"));
    LabelAltitude = makeLabel(GroupBoxDXInfos, "LabelAltitude");
    EditAltitude = makeEdit(GroupBoxDXInfos, "EditAltitude");
    EditAltitude->setText(QStringLiteral("0"));
    LabelLongitude = makeLabel(GroupBoxDXInfos, "LabelLongitude");
    EditLongitude = makeEdit(GroupBoxDXInfos, "EditLongitude");
    CheckBox_longitude_Ouest = makeCheckBox(GroupBoxDXInfos, "CheckBox_longitude_Ouest", QStringLiteral("W"));
    CheckBox_longitude_Est = makeCheckBox(GroupBoxDXInfos, "CheckBox_longitude_Est", QStringLiteral("E"));
    CheckBox_lattitude_Nord->setChecked(true);
    CheckBox_longitude_Ouest->setChecked(true);
    LabelDXCC = makeLabel(GroupBoxDXInfos, "LabelDXCC");
    LabelSeparator = makeLabel(GroupBoxDXInfos, "LabelSeparator");
    SpeedButtonDef = makeToolButton(GroupBoxDXInfos, "SpeedButtonDef", QString());
    SpeedButtonUnderscore = makeToolButton(GroupBoxDXInfos, "SpeedButtonUnderscore", QStringLiteral("-"));
    SpeedButtonSlash = makeToolButton(GroupBoxDXInfos, "SpeedButtonSlash", QStringLiteral("/"));
    SpeedButtonEgal = makeToolButton(GroupBoxDXInfos, "SpeedButtonEgal", QStringLiteral("="));
    separatorButtons_ = {SpeedButtonDef, SpeedButtonUnderscore, SpeedButtonSlash, SpeedButtonEgal};
    auto* separatorGroup = new QButtonGroup(this);
    for (QToolButton* button : separatorButtons_) {
        button->setCheckable(true);
        separatorGroup->addButton(button);
    }
    SpeedButtonDef->setChecked(true);
    SpeedButtonhelpFile = makeToolButton(GroupBoxDXInfos, "SpeedButtonhelpFile", QStringLiteral("?"));
    ComboBoxListDX = new QComboBox(GroupBoxDXInfos);
    ComboBoxListDX->setObjectName(QStringLiteral("ComboBoxListDX"));
    ComboBoxListDX->setFont(listingFont());
    dxcc_ = new DxccListModel(this);
    ComboBoxListDX->setModel(dxcc_);
    ComboBoxListDX->setCurrentIndex(-1);
    new PlaceListPopup(ComboBoxListDX);
    BitBtn_OK_Location = new QPushButton(QStringLiteral("OK"), GroupBoxDXInfos);
    BitBtn_OK_Location->setObjectName(QStringLiteral("BitBtn_OK_Location"));
    BitBtnCancelDX = new QPushButton(GroupBoxDXInfos);
    BitBtnCancelDX->setObjectName(QStringLiteral("BitBtnCancelDX"));
    for (QPushButton* button : {ButtonConv, BitBtn_OK_Location, BitBtnCancelDX})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout(GroupBoxDXInfos);
    grid->addWidget(LabelLocator, 0, 0);
    grid->addWidget(EditQRALocator, 0, 1, 1, 2);
    grid->addWidget(ButtonConv, 0, 3);
    grid->addWidget(LabelAltitude, 0, 4);
    grid->addWidget(EditAltitude, 0, 5);
    grid->addWidget(LabelLatitude, 1, 0);
    grid->addWidget(CheckBox_lattitude_Nord, 1, 1);
    grid->addWidget(EditLattitude, 1, 2);
    grid->addWidget(CheckBox_lattitude_Sud, 1, 3);
    grid->addWidget(LabelLongitude, 2, 0);
    grid->addWidget(CheckBox_longitude_Ouest, 2, 1);
    grid->addWidget(EditLongitude, 2, 2);
    grid->addWidget(CheckBox_longitude_Est, 2, 3);
    auto* separators = new QHBoxLayout;
    separators->addWidget(LabelDXCC);
    separators->addStretch();
    separators->addWidget(LabelSeparator);
    for (QToolButton* button : separatorButtons_)
        separators->addWidget(button);
    separators->addWidget(SpeedButtonhelpFile);
    grid->addLayout(separators, 3, 0, 1, 6);
    grid->addWidget(ComboBoxListDX, 4, 0, 1, 6);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn_OK_Location);
    buttons->addWidget(BitBtnCancelDX);
    grid->addLayout(buttons, 5, 0, 1, 6);

    LabelHeaderDX = makeLabel(this, "LabelHeaderDX");
    LabelHeaderDX->setFont(listingFont());
    ListBoxEphemeridsDX = new QListWidget(this);
    ListBoxEphemeridsDX->setObjectName(QStringLiteral("ListBoxEphemeridsDX"));
    ListBoxEphemeridsDX->setFont(listingFont());
    ListBoxEphemeridsDX->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBoxEphemeridsDX->viewport()->installEventFilter(this);
    SpeedButtonNext = makeToolButton(this, "SpeedButtonNext", QStringLiteral("+"));
    SpeedButtonBefore = makeToolButton(this, "SpeedButtonBefore", QStringLiteral("-"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBoxDXInfos);
    auto* header = new QHBoxLayout;
    header->addWidget(LabelHeaderDX, 1);
    header->addWidget(SpeedButtonBefore);
    header->addWidget(SpeedButtonNext);
    layout->addLayout(header);
    layout->addWidget(ListBoxEphemeridsDX, 1);
}

void DxWindow::connectControls() {
    connect(EditQRALocator, &QLineEdit::textEdited, this, &DxWindow::EditQRALocatorChange);
    connect(EditLattitude, &QLineEdit::textEdited, this,
            [this](const QString& text) { coordinateEdited(EditLattitude, text); });
    connect(EditLongitude, &QLineEdit::textEdited, this,
            [this](const QString& text) { coordinateEdited(EditLongitude, text); });
    connect(EditAltitude, &QLineEdit::textEdited, this, &DxWindow::EditAltitudeChange);
    for (QCheckBox* box :
         {CheckBox_lattitude_Nord, CheckBox_lattitude_Sud, CheckBox_longitude_Ouest, CheckBox_longitude_Est})
        connect(box, &QCheckBox::clicked, this, [this, box] { coordinateBoxClicked(box); });
    connect(BitBtn_OK_Location, &QPushButton::clicked, this, &DxWindow::BitBtn_OK_LocationClick);
    connect(BitBtnCancelDX, &QPushButton::clicked, this, &DxWindow::hide);
    connect(ComboBoxListDX, &QComboBox::activated, this, &DxWindow::ComboBoxListDXClick);
    for (std::size_t k = 0; k < separatorButtons_.size(); ++k)
        connect(separatorButtons_[k], &QToolButton::clicked, this,
                [this, k] { setSeparator(static_cast<int>(k)); });
    connect(SpeedButtonNext, &QToolButton::clicked, this, &DxWindow::SpeedButtonNextClick);
    connect(SpeedButtonBefore, &QToolButton::clicked, this, &DxWindow::SpeedButtonBeforeClick);
    connect(ButtonConv, &QPushButton::clicked, this, [this] { host_.showConverter(); });
    connect(SpeedButtonhelpFile, &QToolButton::clicked, this, [this] { emit helpRequested(helpTopic); });
}

void DxWindow::retranslateUi() {
    setWindowTitle(tr("DX via ") + shownName_);
    GroupBoxDXInfos->setTitle(tr("DX Infos"));
    LabelLocator->setText(tr("Locator ="));
    LabelLatitude->setText(tr("Latitude ="));
    LabelAltitude->setText(tr("Altitude ="));
    LabelLongitude->setText(tr("Longitude ="));
    LabelDXCC->setText(tr("DXCC list"));
    LabelSeparator->setText(tr("Separator"));
    SpeedButtonDef->setText(tr("no"));
    BitBtnCancelDX->setText(tr("&Close"));
    SpeedButtonNext->setToolTip(tr("Show next covisibility if any"));
    SpeedButtonBefore->setToolTip(tr("Show previous covisibility if any"));
    showHeader();
}

void DxWindow::showHeader() {
    // A label shows its text as it is: one ampersand.
    LabelHeaderDX->setText(translatedMessage(covisibilityHeader(host_.utcShown(), HeaderStyle::File)));
}

char DxWindow::decimalSeparator() const {
    return localeDecimalSeparator();
}

// ---------------------------------------------------------------------------------
// Settings and the DXCC list

void DxWindow::loadSettings(const data::Configuration& config, double displayScale) {
    location_.dxLocatorText = trimmed(config.qraLocatorDx);
    location_.dxLatText = config.latitudeDxText;
    location_.dxLonText = config.longitudeDxText;
    location_.dxAltitudeText = config.altitudeDxText;
    location_.lastDxccEntry = config.lastDxcc;
    location_.listSeparator = config.sepDxcc;
    displayScale_ = displayScale > 0 ? displayScale : 1;
    const auto& r = config.displayDx;
    // Rounded both ways, so that a start and a quit give back the stored rectangle.
    rectangle_ = QRect(static_cast<int>(std::lround(r[0] * displayScale_)),
                       static_cast<int>(std::lround(r[1] * displayScale_)),
                       static_cast<int>(std::lround(r[2] * displayScale_)),
                       static_cast<int>(std::lround(r[3] * displayScale_)));
    // The file's rectangle is kept for writing back; the window itself opens on a screen.
    setGeometry(fitToScreens(rectangle_.topLeft(), rectangle_.size(), availableScreenAreas()));

    int separator = 0;
    for (std::size_t k = 0; k < data::dxccSeparators.size(); ++k)
        if (data::dxccSeparators[k] == location_.listSeparator) separator = static_cast<int>(k);
    separatorButtons_[static_cast<std::size_t>(separator)]->setChecked(true);
    location_.listSeparator = data::dxccSeparators[static_cast<std::size_t>(separator)];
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
    config.displayDx = {static_cast<int>(std::lround(r.x() / displayScale_)),
                        static_cast<int>(std::lround(r.y() / displayScale_)),
                        static_cast<int>(std::lround(r.width() / displayScale_)),
                        static_cast<int>(std::lround(r.height() / displayScale_))};
}

void DxWindow::fillDxccList() {
    dxcc_->setSeparator(location_.listSeparator);
}

// Every entry is shown again with the chosen separator; the selection stays.
void DxWindow::setSeparator(int index) {
    location_.listSeparator = data::dxccSeparators[static_cast<std::size_t>(index)];
    separatorButtons_[static_cast<std::size_t>(index)]->setChecked(true);
    fillDxccList();
    if (!location_.lastDxccEntry.empty() && ComboBoxListDX->currentIndex() >= 0) {
        location_.lastDxccEntry = latin1Bytes(ComboBoxListDX->currentText());
        ComboBoxListDX->setToolTip(ComboBoxListDX->currentText());
    }
}

void DxWindow::dropDxccSelection() {
    ComboBoxListDX->setCurrentIndex(-1);
    ComboBoxListDX->setToolTip(QString());
    location_.lastDxccEntry.clear();
}

void DxWindow::ComboBoxListDXClick(int index) {
    const data::DxccEntry* entry = dxcc_->entry(index);
    if (!entry) return;
    const auto place = data::dxccPlace(*entry, decimalSeparator());
    if (!place) return;
    location_.lastDxccEntry = dxcc_->entryText(index);
    ComboBoxListDX->setToolTip(latin1Text(location_.lastDxccEntry));
    CheckBox_lattitude_Nord->setChecked(place->north);
    CheckBox_lattitude_Sud->setChecked(!place->north);
    CheckBox_longitude_Est->setChecked(place->east);
    CheckBox_longitude_Ouest->setChecked(!place->east);
    EditLattitude->setText(latin1Text(place->latitudeText));
    EditLongitude->setText(latin1Text(place->longitudeText));
    LocatorFromLatLon();
    okFromList_ = true;
    BitBtn_OK_LocationClick();
    okFromList_ = false;
}

// ---------------------------------------------------------------------------------
// Entry of the location

void DxWindow::fillEditsFromLocation() {
    EditQRALocator->setText(latin1Text(location_.dxLocatorText));
    fillCoordinateEdits();
    EditAltitude->setText(latin1Text(location_.dxAltitudeText));
}

void DxWindow::fillCoordinateEdits() {
    const auto lat = splitHemisphere(location_.dxLatText, 'N', 'S');
    const auto lon = splitHemisphere(location_.dxLonText, 'W', 'E');
    EditLattitude->setText(lat ? latin1Text(lat->magnitude) : QString());
    EditLongitude->setText(lon ? latin1Text(lon->magnitude) : QString());
    if (lat) {
        CheckBox_lattitude_Nord->setChecked(lat->positive);
        CheckBox_lattitude_Sud->setChecked(!lat->positive);
    }
    if (lon) {
        CheckBox_longitude_Ouest->setChecked(lon->positive);
        CheckBox_longitude_Est->setChecked(!lon->positive);
    }
}

void DxWindow::placeFromMap(long double latitudeDeg, long double longitudeWestDeg) {
    placeDxAt(location_, latitudeDeg, longitudeWestDeg, decimalSeparator());
    location_.changedFromMap = true;
}

void DxWindow::EditQRALocatorChange(const QString& text) {
    const int caret = EditQRALocator->cursorPosition();
    if (text != text.toUpper()) {
        EditQRALocator->setText(text.toUpper());
        EditQRALocator->setCursorPosition(caret);
    }
    const FieldEdit edit = locatorTyped(latin1Bytes(EditQRALocator->text()), caret);
    applyEdit(EditQRALocator, edit);
    if (edit.text.empty()) {
        EditLattitude->clear();
        EditLongitude->clear();
        location_.dxLocatorText.clear();
        location_.dxLatText.clear();
        location_.dxLonText.clear();
        dropDxccSelection();
        showMessageLine(dx_messages::enterLocation);
        return;
    }
    if (placeDxAtLocator(location_, edit.text, decimalSeparator())) fillCoordinateEdits();
}

void DxWindow::coordinateEdited(QLineEdit* edit, const QString& text) {
    dropDxccSelection();
    showMessageLine(dx_messages::waiting);
    std::optional<long double> value;
    applyEdit(edit, numberTyped(latin1Bytes(text), edit->cursorPosition(), decimalSeparator(), value));
    LocatorFromLatLon();
}

// The locator of the typed coordinates; out of range, the locator and the texts are cleared.
void DxWindow::LocatorFromLatLon() {
    const std::string latitude = latin1Bytes(EditLattitude->text());
    const std::string longitude = latin1Bytes(EditLongitude->text());
    const std::string locator =
        locatorFromCoordinates(longitude, CheckBox_longitude_Ouest->isChecked(), latitude,
                               CheckBox_lattitude_Sud->isChecked(), decimalSeparator());
    EditQRALocator->setText(latin1Text(locator));
    location_.dxLocatorText = locator;
    if (locator.empty()) {
        location_.dxLatText.clear();
        location_.dxLonText.clear();
        return;
    }
    location_.dxLonText = (CheckBox_longitude_Ouest->isChecked() ? "W" : "E") + longitude;
    location_.dxLatText = (CheckBox_lattitude_Nord->isChecked() ? "N" : "S") + latitude;
}

// N/S and W/E are pairs: ticking one box unticks the other.
void DxWindow::coordinateBoxClicked(QCheckBox* box) {
    QCheckBox* partner = box == CheckBox_lattitude_Nord    ? CheckBox_lattitude_Sud
                         : box == CheckBox_lattitude_Sud   ? CheckBox_lattitude_Nord
                         : box == CheckBox_longitude_Ouest ? CheckBox_longitude_Est
                                                           : CheckBox_longitude_Ouest;
    box->setChecked(true);
    partner->setChecked(false);
    LocatorFromLatLon();
}

void DxWindow::EditAltitudeChange(const QString& text) {
    long double altitude = 0;
    applyEdit(EditAltitude,
              altitudeTyped(latin1Bytes(text), EditAltitude->cursorPosition(), decimalSeparator(), altitude));
    const QString kept = EditAltitude->text();
    location_.dxAltitudeText = kept == QStringLiteral("-") ? "0" : latin1Bytes(kept);
}

void DxWindow::BitBtn_OK_LocationClick() {
    switch (dxEntryProblem(location_)) {
    case DxEntryProblem::MissingLocation:
        beep();
        showMessage(this, MessageKind::Warning, translatedMessage(dx_messages::enterLocation));
        EditQRALocator->setFocus();
        return;
    case DxEntryProblem::MissingAltitude:
        beep();
        showMessage(this, MessageKind::Warning, translatedMessage(dx_messages::enterAltitude));
        EditAltitude->setFocus();
        return;
    case DxEntryProblem::None:
        break;
    }
    showMessageLine(dx_messages::waiting);
    EditQRALocator->setText(EditQRALocator->text().toUpper());
    if (!okFromList_) dropDxccSelection();
    ComputeCovisibility(Step::Begin);
}

// ---------------------------------------------------------------------------------
// Showing, the search and the listing

void DxWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    FormShow();
}

void DxWindow::FormShow() {
    const ElementSet* elements = host_.selectedElements();
    const PassInfo* pass = host_.selectedPass();
    shownName_ = host_.selectedSatelliteName();
    retranslateUi();
    if (elements) elements_ = *elements;
    pass_ = pass ? *pass : PassInfo{};
    shownAos_ = pass_.aosUtc;
    highlightRow_ = -1;
    fillEditsFromLocation();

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
    location_.dxLocatorText = latin1Bytes(latin1Text(location_.dxLocatorText).toUpper());
    EditQRALocator->setText(latin1Text(location_.dxLocatorText));
    if (location_.changedFromMap) {
        location_.changedFromMap = false;
        dropDxccSelection();
        BitBtnCancelDX->setFocus();
    }
    const int entry = dxcc_->rowOf(location_.lastDxccEntry);
    if (entry >= 0) {
        ComboBoxListDX->setCurrentIndex(entry);
        ComboBoxListDX->setToolTip(ComboBoxListDX->currentText());
    }
    if (elements) ComputeCovisibility(Step::Begin);
}

void DxWindow::ComputeCovisibility(Step step) {
    if (busy_) return;
    const auto observer = dxObserver(location_);
    if (!observer) {
        showMessageLine(dx_messages::enterLocation);
        beep();
        return;
    }
    busy_ = true;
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
    ListBoxEphemeridsDX->clear();
    for (const std::string& line : covis_.lines(host_.utcShown(), host_.utcOffsetHours()))
        ListBoxEphemeridsDX->addItem(latin1Text(line));
    highlightRow_ = -1;
    timerRunning_ = true;
}

void DxWindow::showMessageLine(const char* message) {
    ListBoxEphemeridsDX->clear();
    ListBoxEphemeridsDX->addItem(translatedMessage(message));
    highlightRow_ = -1;
}

// "+" and "-" act only while the window is idle between listings (its timer runs).
void DxWindow::SpeedButtonNextClick() {
    if (!timerRunning_) return;
    ComputeCovisibility(Step::Next);
}

void DxWindow::SpeedButtonBeforeClick() {
    if (!timerRunning_) return;
    ComputeCovisibility(Step::Previous);
}

int DxWindow::listingTopRow() const {
    const QModelIndex top = ListBoxEphemeridsDX->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void DxWindow::setListingTopRow(int row) {
    if (row < 0 || row >= ListBoxEphemeridsDX->count()) return;
    ListBoxEphemeridsDX->scrollToItem(ListBoxEphemeridsDX->item(row), QAbstractItemView::PositionAtTop);
}

void DxWindow::selectRow(int row, bool select, bool makeTop) {
    if (row < 0 || row >= ListBoxEphemeridsDX->count() || !covis_.hasListing()) return;
    ListBoxEphemeridsDX->item(row)->setSelected(select);
    if (makeTop) setListingTopRow(row);
}

// A click on a row hands its line of the main listing to the main window.
void DxWindow::ListBoxEphemeridsDXMouseDown(int row) {
    if (!covis_.hasListing() || row < 0 || row >= ListBoxEphemeridsDX->count()) return;
    clickedPassRow_ = row + covis_.firstMinute();
    if (row != highlightRow_) selectRow(row, false, false);
    if (host_.highlightOn()) selectRow(highlightRow_, true, true);
}

bool DxWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListBoxEphemeridsDX->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = ListBoxEphemeridsDX->indexAt(mouse->position().toPoint());
        if (index.isValid()) ListBoxEphemeridsDXMouseDown(index.row());
        return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// A new satellite, pass or place starts the window over, as if it had just been shown.
void DxWindow::restartWindow() {
    FormShow();
}

void DxWindow::TimerSecondeDXTimer() {
    if (!timerRunning_) return;
    timerRunning_ = false;
    const PassInfo* pass = host_.selectedPass();
    if (host_.selectedSatelliteName() != shownName_ || (pass && !(pass->aosUtc == shownAos_))) {
        restartWindow();
        return;
    }
    if (EditQRALocator->text() != latin1Text(location_.dxLocatorText) && !EditQRALocator->hasFocus()) {
        restartWindow();
        host_.focusMap();
        return;
    }

    const bool highlight = host_.highlightOn();
    selectRow(highlightRow_, highlight, highlight);

    const int rows = covis_.hasListing() ? ListBoxEphemeridsDX->count() : 0;
    if (host_.synchroOn() && rows > 0 && !isActiveWindow() && host_.mainOrMapActive()) {
        const int m = host_.listingTopRow();
        const int top = covis_.firstMinute() >= m ? 0
                        : m < covis_.lastMinute() ? m - covis_.firstMinute()
                                                  : rows - 1;
        setListingTopRow(top);
    }

    if (const auto minute = host_.currentMinuteUtc(); minute && rows > 0) {
        const int found = covis_.rowAt(*minute);
        if (found < 0) {
            selectRow(highlightRow_, false, false);
            highlightRow_ = -1;
        } else if (found != highlightRow_) {
            selectRow(highlightRow_, false, false);
            if (highlight) selectRow(found, true, true);
            highlightRow_ = found;
        }
    }
    timerRunning_ = true;
}

void DxWindow::hideEvent(QHideEvent* event) {
    timerRunning_ = false;
    rectangle_ = geometry();
    host_.dxWindowHidden();
    SecondaryWindow::hideEvent(event);
}

void DxWindow::closeEvent(QCloseEvent* event) {
    rectangle_ = geometry();
    SecondaryWindow::closeEvent(event);
}

} // namespace orv::ui
