// The explorer view of the main window: the listing of one satellite's pass, the
// satellite panel, the steps through later passes, saving the listing, the calculation
// date and the UTC switch.

#include "ui/common/TextBridge.h"
#include "ui/dialogs/DegreeConverter.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/dx/MainWindowDxHost.h"
#include "ui/explorer/ListingPrintDialog.h"
#include "ui/explorer/OrbitWindow.h"
#include "ui/explorer/RadioModesWindow.h"
#include "ui/explorer/SatelliteNotesWindow.h"
#include "ui/explorer/StartDateDialog.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/server/ServerPanel.h"

#include "data/configuration.h"
#include "data/doppler.h"
#include "data/listing_file.h"
#include "data/satellite_panel.h"
#include "engine/countdown.h"
#include "engine/listing_text.h"
#include "engine/numeric.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace orv::ui {

namespace {

// The listing's column headers and hints come from the engine in English.
[[maybe_unused]] constexpr const char* listingTexts[] = {
    QT_TRANSLATE_NOOP("Messages",
                      "  DATE && LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"),
    QT_TRANSLATE_NOOP("Messages",
                      "  DATE &&  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"),
    QT_TRANSLATE_NOOP("Messages",
                      " DATE & LOCAL TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"),
    QT_TRANSLATE_NOOP("Messages",
                      " DATE &  UTC  TIME  EL   AZ   RANGE   ALTIT  LAT  LONG  PHAx  SQU RX-DOPP"),
};

QString translatedHeader(bool utc, HeaderStyle style) {
    return QCoreApplication::translate("Messages", listingHeader(utc, style).c_str());
}

// The rows' selection marks the explorer's satellite: its name part.
constexpr int rowNameLength = 11;

// The live boxes while the satellite is below the horizon.
const QString notShown = QStringLiteral("####");

} // namespace

// The listing's panel is hidden in the reduced view; the picture panel goes with the view.
bool MainWindow::explorerShown() const {
    return !PanelImage->isHidden();
}

bool MainWindow::utcShown() const {
    return MenuTU->isChecked();
}

void MainWindow::buildExplorerConnections() {
    connect(SpeedButtonNext, &QToolButton::clicked, this, &MainWindow::SpeedButtonNextClick);
    connect(SpeedButtonBefore, &QToolButton::clicked, this, &MainWindow::SpeedButtonBeforeClick);
    connect(SpeedButtonPrevious, &QToolButton::clicked, this, &MainWindow::SpeedButtonPreviousClick);
    connect(SpeedButtonSurbrillance, &QToolButton::clicked, this, &MainWindow::SpeedButtonSurbrillanceClick);
    connect(SpeedButtonSynchro, &QToolButton::clicked, this, &MainWindow::SpeedButtonSynchroClick);
    connect(BitBtnClosePanelExplorer, &QToolButton::clicked, this,
            &MainWindow::BitBtnClosePanelExplorerClick);
    connect(BitBtnOrbit, &QPushButton::clicked, this, &MainWindow::BitBtnOrbitClick);
    connect(SpeedButtonMap, &QToolButton::clicked, this, &MainWindow::SpeedButtonMapClick);
    connect(ComboBoxMode, &QComboBox::activated, this, &MainWindow::ComboBoxModeClick);
    connect(EditDateOrigine, &QLineEdit::textChanged, this, &MainWindow::EditDateOrigineChange);
    EditDateOrigine->installEventFilter(this);
    connect(BitBtnInfoSat, &QPushButton::clicked, this, &MainWindow::MemoSatelliteClick);
    connect(BitBtnInfoPlus, &QPushButton::clicked, this, &MainWindow::BitBtnInfoPlusClick);
    connect(SpeedButtonPrint, &QToolButton::clicked, this, &MainWindow::SpeedButtonPrintClick);
    createExplorerWindows();
}

// The small windows around the explorer view.
void MainWindow::createExplorerWindows() {
    orbitWindow_ = new OrbitWindow(this);
    extraInfoWindow_ = new RadioModesWindow(radioFile_, context_.programDirectory, this);
    connect(extraInfoWindow_, &RadioModesWindow::radioInfoAccepted, this,
            [this](const data::SatRadioInfo& info) {
                if (explorerSlot_ == 0) return;
                radioInfo_[static_cast<std::size_t>(explorerSlot_)] = info;
                ButtonVisiSatClick();
            });
    infoWindow_ = new SatelliteNotesWindow(notesFile_, context_.programDirectory, this);
    printWindow_ = new ListingPrintDialog(
        [this] {
            PrintListing listing;
            listing.satelliteName = latin1Bytes(currentSatelliteName_);
            listing.header = latin1Bytes(translatedHeader(utcShown(), HeaderStyle::File));
            const bool utc = utcShown();
            for (std::size_t k = 0; k < listing_.rows.size(); ++k) {
                const DateTime minute = listing_.shownMinuteOf(k, utc);
                listing.rows.push_back({minute, listingLine(listing_.rows[k], minute)});
            }
            return listing;
        },
        this);
    connect(printWindow_, &ListingPrintDialog::visibilityChanged, SpeedButtonPrint, &QToolButton::setChecked);
    connect(printWindow_, &ListingPrintDialog::printFontChosen, this, [this](const QFont& font) {
        config_.printFont.name = latin1Bytes(font.family());
        config_.printFont.size = font.pointSize();
        config_.printFont.bold = font.bold();
        config_.printFont.italic = font.italic();
        config_.printFont.underline = font.underline();
        config_.printFont.strikeout = font.strikeOut();
    });
    dateWindow_ = new StartDateDialog(*context_.clock, this);
    connect(dateWindow_, &StartDateDialog::dateChosen, this, &MainWindow::applyCalculationDate);
    convWindow_ = new DegreeConverter(this);
}

void MainWindow::MemoSatelliteClick() {
    if (explorerSlot_ == 0) return;
    const ElementSet& elements = search_.elements[static_cast<std::size_t>(explorerSlot_)];
    extraInfoWindow_->MemoSatelliteClick(elements.name, catalogNumberText(elements.catalogNumber),
                                         radioInfo_[static_cast<std::size_t>(explorerSlot_)]);
}

void MainWindow::BitBtnInfoPlusClick() {
    if (explorerSlot_ == 0) return;
    const ElementSet& elements = search_.elements[static_cast<std::size_t>(explorerSlot_)];
    infoWindow_->setSatellite(elements.name, catalogNumberText(elements.catalogNumber));
    infoWindow_->show();
    infoWindow_->raise();
}

// The print button stays down while the print dialog shows; a click while it shows hides it.
void MainWindow::SpeedButtonPrintClick() {
    if (printWindow_->isVisible()) {
        printWindow_->hide();
        return;
    }
    if (explorerSlot_ == 0) {
        SpeedButtonPrint->setChecked(false);
        return;
    }
    const data::PrintFont& stored = config_.printFont;
    QFont font(QString::fromLatin1(stored.name.c_str()), stored.size);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikeout);
    printWindow_->setPrintFont(font);
    printWindow_->show();
    SpeedButtonPrint->setChecked(true);
}

void MainWindow::MenuDateCalculClick() {
    if (explorerSlot_ == 0) return;
    dateWindow_->setContext(search_.calculationDate[static_cast<std::size_t>(explorerSlot_)], utcShown(),
                            utcOffsetHours_);
    dateWindow_->show();
    dateWindow_->raise();
}

void MainWindow::ButtonConvClick() {
    convWindow_->show();
    convWindow_->raise();
}

void MainWindow::retranslateExplorer() {
    const bool utc = utcShown();
    // The label shows the doubled ampersand of the header as one "&".
    LabelPositions->setText(
        translatedHeader(utc, HeaderStyle::Label).replace(QStringLiteral("&&"), QStringLiteral("&")));
    ListBoxEphemerids->setToolTip(utc ? tr("Take note : UTC time !") : tr("Take note : LOCAL time !"));
    LabelMode->setText(tr("Mode ="));
    LabelRX->setText(tr("RX : "));
    LabelTX->setText(tr("TX : "));
    LabelEclipse->setText(listing_.anyEclipse ? tr("(* = satellite in eclipse)") : QString());
    if (explorerShown())
        LabelSatVisible->setText(satelliteVisibleNow_ ? tr("Satellite is visible")
                                                      : tr("Satellite is currently not visible"));
    if (explorerSlot_ != 0 && explorerShown()) {
        setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]  [%2]")
                           .arg(QString::fromLatin1(data::programVersion), currentSatelliteName_));
        const auto slot = static_cast<std::size_t>(explorerSlot_);
        markExplorerTitle(search_.elements[slot]);
        fillSatelliteSummary(search_.elements[slot], radioInfo_[slot]);
    }
}

// ---------------------------------------------------------------------------------
// Opening the view

void MainWindow::EditClick(int slot) {
    if (buildingExplorer_ || !passTableShown()) return;
    previousExplorerSlot_ = explorerSlot_;
    requestedSlot_ = slot;
    nextDepth_ = 0;
    Ephemerides(ExplorerCaller::RowClick);
}

bool MainWindow::EditKeyDown(int slot, const QKeyEvent& event) {
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (slot != explorerSlot_ || !explorerShown()) {
        if (enter) EditClick(slot);
        return enter;
    }
    // Every matching key acts, in this order.
    const bool currency = event.text() == QStringLiteral("\u00a4");
    if (key == Qt::Key_PageDown) SpeedButtonNextClick();
    if (key == Qt::Key_PageUp) SpeedButtonBeforeClick();
    if (key == Qt::Key_Home) SpeedButtonPreviousClick();
    if (currency) SpeedButtonSurbrillance->click();
    if (key == Qt::Key_P) SpeedButtonPrint->click();
    if (key == Qt::Key_X) SpeedButtonDX->click();
    if (key == Qt::Key_T) SpeedButtonTrack->click();
    if (key == Qt::Key_S) SpeedButtonSynchro->click();
    if (enter) EditClick(slot);
    return currency || enter ||
           QList<int>{Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_P,
                      Qt::Key_X,        Qt::Key_T,      Qt::Key_S}
               .contains(key);
}

void MainWindow::Ephemerides(ExplorerCaller caller) {
    if (caller == ExplorerCaller::RowClick) {
        LabelSatVisible->setStyleSheet(QStringLiteral("color:red"));
        LabelSatVisible->setText(tr("Satellite is currently not visible"));
        const int slot = requestedSlot_;
        if (slot < 1 || slot > orv::slotCount || !passes_[static_cast<std::size_t>(slot)].hasPass()) {
            cycle_->start();
            return;
        }
        explorerSlot_ = slot;
    }
    const int slot = explorerSlot_;
    if (slot < 1 || slot > orv::slotCount) return;
    const PassInfo& pass = passes_[static_cast<std::size_t>(slot)];
    const data::SatRadioInfo& radio = radioInfo_[static_cast<std::size_t>(slot)];
    const ElementSet& elements = search_.elements[static_cast<std::size_t>(slot)];
    const QString previousName = currentSatelliteName_;

    // The pass-table view comes back where the user left it when the explorer closes.
    if (!explorerShown() && passTableShown() && isVisible()) rememberPassTableView();
    if (explorerShown()) {
        extraInfoWindow_->hide();
        rememberExplorerView();
        if (SpeedButtonTrack->isChecked() && CheckBoxTrackNoStop->isChecked()) resumeTracking_ = true;
        stopTrackingAndRotators();
    }

    printWindow_->hide();
    dateWindow_->hide();
    MenuSaveEph->setEnabled(true);
    if (previousExplorerSlot_ >= 1 && previousExplorerSlot_ != slot)
        EditRow[previousExplorerSlot_]->deselect();
    highlightExplorerRow();
    EditRow[slot]->setFocus();

    fillSatelliteSummary(elements, radio);
    extraInfoWindow_->MemoSatelliteClick(elements.name, catalogNumberText(elements.catalogNumber), radio,
                                         true);
    listing_ = buildListing(pass, utcOffsetHours_, data::listingModesOf(radio));
    fillListing();
    if (pass.hasPass()) {
        const PassPoint& first = pass.points().front();
        liveFix_.latDeg = first.latDeg;
        liveFix_.lonWest180 = first.lonWest180;
        liveFix_.radiusKm = first.radiusKm();
        cursorFix_ = {first.latDeg, first.lonWest180, first.radiusKm()};
    }
    clickedLine_ = -1;
    // A live line of the previous listing means nothing in the new one.
    liveLine_ = -1;
    mapRow_ = listing_.rows.empty() ? std::nullopt : std::optional<std::size_t>(0);

    currentSatelliteName_ = latin1Text(elements.name);
    currentSatelliteCatalog_ = latin1Text(catalogNumberText(elements.catalogNumber));
    if (infoWindow_->isVisible())
        infoWindow_->setSatellite(elements.name, catalogNumberText(elements.catalogNumber));
    fillModeBox(radio);
    showExplorerView();
    retranslateExplorer();
    if (caller != ExplorerCaller::Cycle) cycle_->start();

    if (resumeTracking_ && previousName == currentSatelliteName_) {
        showLiveAngles(nullptr);
        SpeedButtonTrack->click();
    }
    resumeTracking_ = false;
}

// The captions of the satellite summary, for the translation tools.
[[maybe_unused]] constexpr const char* summaryCaptions[] = {
    QT_TRANSLATE_NOOP("Summary", "NORAD ID : "),
    QT_TRANSLATE_NOOP("Summary", "Epoch (DD/MM/YY): "),
    QT_TRANSLATE_NOOP("Summary", "Epoch (NASA): "),
    QT_TRANSLATE_NOOP("Summary", "Inclination : "),
    QT_TRANSLATE_NOOP("Summary", "R.A.A.N. : "),
    QT_TRANSLATE_NOOP("Summary", "Eccentricity : "),
    QT_TRANSLATE_NOOP("Summary", "Argument of perigee : "),
    QT_TRANSLATE_NOOP("Summary", "Mean anomaly : "),
    QT_TRANSLATE_NOOP("Summary", "Mean motion : "),
    QT_TRANSLATE_NOOP("Summary", "Mean motion drift : "),
    QT_TRANSLATE_NOOP("Summary", "Reference orbit number : "),
};

void MainWindow::fillSatelliteSummary(const ElementSet& elements, const data::SatRadioInfo& radio) {
    int ey, em, ed, eh, emi, es;
    data::epochDate(elements, context_.clock->now()).civil(ey, em, ed, eh, emi, es);
    const QString epoch = QLocale::system().toString(QDate(ey, em, ed), QLocale::ShortFormat) +
                          QLatin1Char(' ') + elementAgeText(elements);
    QStringList lines;
    for (const std::string& line : data::satelliteSummary(
             elements, latin1Bytes(epoch), radio, localeDecimalSeparator(), [](const char* caption) {
                 return latin1Bytes(QCoreApplication::translate("Summary", caption));
             }))
        lines << latin1Text(line);
    MemoSatellite->setPlainText(lines.join(QLatin1Char('\n')));
    MemoSatellite->moveCursor(QTextCursor::Start);
}

std::vector<std::string> MainWindow::listingLines() const {
    return orv::listingLines(listing_, false);
}

std::string MainWindow::mapLineText() const {
    if (!mapRow_ || *mapRow_ >= listing_.rows.size()) return {};
    return listingMinuteText(listing_.rows[*mapRow_], listing_.shownMinuteOf(*mapRow_, false));
}

void MainWindow::fillListing() {
    ListBoxEphemerids->clear();
    for (const std::string& line : orv::listingLines(listing_, utcShown()))
        ListBoxEphemerids->addItem(latin1Text(line));
    LabelEclipse->setText(listing_.anyEclipse ? tr("(* = satellite in eclipse)") : QString());
}

void MainWindow::fillModeBox(const data::SatRadioInfo& radio) {
    const QSignalBlocker blocker(ComboBoxMode);
    ComboBoxMode->clear();
    for (const data::ModeListItem& item : data::modeListItems(radio))
        ComboBoxMode->addItem(latin1Text(item.text), latin1Text(item.letter));
    ComboBoxMode->setCurrentIndex(-1);
}

void MainWindow::highlightExplorerRow() {
    if (explorerSlot_ >= 1) EditRow[explorerSlot_]->setSelection(0, rowNameLength);
}

void MainWindow::showExplorerView() {
    const bool wasShown = explorerShown();
    MenuFenetre->menuAction()->setVisible(true);
    MenuOptions->menuAction()->setVisible(true);
    MenuDateCalcul->setEnabled(true);
    SpeedButton24h->hide();
    if (scheduleWindow_) scheduleWindow_->holdStepButtons(true);
    LabelTU->show();
    for (QWidget* panel : {PanelImage, PanelTrack, PanelButton, PanelMemoSatellite})
        panel->show();
    const bool reduced = MenuFenetreReduite->isChecked();
    if (!reduced) PanelExplorer->show();
    for (QWidget* button :
         {static_cast<QWidget*>(SpeedButtonNext), static_cast<QWidget*>(SpeedButtonBefore),
          static_cast<QWidget*>(SpeedButtonPrevious), static_cast<QWidget*>(SpeedButtonSurbrillance),
          static_cast<QWidget*>(SpeedButtonPrint), static_cast<QWidget*>(SpeedButtonSynchro),
          static_cast<QWidget*>(BitBtnClosePanelExplorer), static_cast<QWidget*>(BitBtnOrbit)})
        button->setEnabled(true);
    if (!wasShown) {
        const QSize stored(config_.display[6], config_.display[7]);
        if (stored.width() > 0 && stored.height() > 0) move(config_.display[4], config_.display[5]);
        if (reduced) {
            normalSize_ = stored.width() > 0 && stored.height() > 0 ? stored : QSize();
            showReducedView();
        } else if (stored.width() > 0 && stored.height() > 0) {
            resize(stored);
        } else {
            resize(sizeHint().expandedTo(size()));
        }
    }
}

// The explorer view's size in the file is the normal view's, whichever view is shown.
void MainWindow::rememberExplorerView() {
    config_.display[4] = x();
    config_.display[5] = y();
    const QSize normal = MenuFenetreNormale->isChecked() ? size() : normalSize_;
    if (!normal.isValid()) return;
    config_.display[6] = normal.width();
    config_.display[7] = normal.height();
}

void MainWindow::hideExplorerView() {
    for (QWidget* panel : {PanelImage, PanelTrack, PanelButton, PanelMemoSatellite, PanelExplorer})
        panel->hide();
    MenuFenetre->menuAction()->setVisible(false);
    MenuOptions->menuAction()->setVisible(false);
    MenuDateCalcul->setEnabled(false);
}

// Windows that show the explorer's satellite go with it.
void MainWindow::hideDependentWindows() {
    for (QWidget* window : {static_cast<QWidget*>(printWindow_), static_cast<QWidget*>(infoWindow_),
                            static_cast<QWidget*>(orbitWindow_), static_cast<QWidget*>(dateWindow_),
                            static_cast<QWidget*>(extraInfoWindow_)})
        if (window) window->hide();
    if (dx_) dx_->hideWindow();
}

// ---------------------------------------------------------------------------------
// Steps through the passes

// A new search for the explorer's slot, from chosenStartUtc or as the slot's own start.
void MainWindow::searchExplorerPass(std::optional<DateTime> chosenStartUtc) {
    const int slot = explorerSlot_;
    search_.warningMinutes = SpinEditPreVisu->value();
    search_.chosenStartMode = chosenStartUtc.has_value();
    if (chosenStartUtc) search_.chosenStartUtc = *chosenStartUtc;
    PassInfo pass = search_.findNextPass(slot);
    search_.chosenStartMode = false;
    setRow(slot, pass.row);
    showModelError(slot, pass.modelError);
    passes_[static_cast<std::size_t>(slot)] = std::move(pass);
}

void MainWindow::stepPass() {
    Ephemerides(ExplorerCaller::PassStep);
    refreshOrbitWindow();
}

void MainWindow::SpeedButtonNextClick() {
    if (!cycle_->running() || explorerSlot_ == 0) return;
    const PassInfo& shown = passes_[static_cast<std::size_t>(explorerSlot_)];
    // Without a pass there is nothing to step beyond.
    if (nextDepth_ >= static_cast<int>(nextHistory_.size()) - 1 || !shown.hasPass()) {
        beep();
        return;
    }
    stopTrackingAndRotators();
    ++nextDepth_;
    nextHistory_[static_cast<std::size_t>(nextDepth_)] = shown.aosUtc;
    const auto lineCount = static_cast<long double>(listing_.rows.size());
    searchExplorerPass(shown.aosUtc.plusDays((lineCount + 1) / 1440));
    stepPass();
}

void MainWindow::SpeedButtonBeforeClick() {
    if (!cycle_->running() || explorerSlot_ == 0) return;
    if (nextDepth_ <= 0) {
        beep();
        return;
    }
    stopTrackingAndRotators();
    const DateTime start = nextHistory_[static_cast<std::size_t>(nextDepth_)];
    --nextDepth_;
    searchExplorerPass(start);
    stepPass();
}

void MainWindow::SpeedButtonPreviousClick() {
    if (!cycle_->running() || explorerSlot_ == 0) return;
    stopTrackingAndRotators();
    searchExplorerPass(std::nullopt);
    stepPass();
    nextDepth_ = 0;
}

void MainWindow::SpeedButtonSurbrillanceClick() {
    highlightOn_ = SpeedButtonSurbrillance->isChecked();
    if (highlightOn_) {
        SpeedButtonSynchro->setChecked(false);
    } else if (liveLine_ >= 0 && liveLine_ < ListBoxEphemerids->count()) {
        ListBoxEphemerids->item(liveLine_)->setSelected(false);
    }
}

void MainWindow::SpeedButtonSynchroClick() {
    if (SpeedButtonSynchro->isChecked() && SpeedButtonSurbrillance->isChecked()) {
        SpeedButtonSurbrillance->setChecked(false);
        SpeedButtonSurbrillanceClick();
    }
}

void MainWindow::setCursorFromLine(int line) {
    const PassInfo& pass = passes_[static_cast<std::size_t>(explorerSlot_)];
    if (line < 0 || static_cast<std::size_t>(line) >= pass.points().size()) return;
    const PassPoint& point = pass.points()[static_cast<std::size_t>(line)];
    cursorFix_ = {point.latDeg, point.lonWest180, point.radiusKm()};
    if (static_cast<std::size_t>(line) < listing_.rows.size()) mapRow_ = static_cast<std::size_t>(line);
}

void MainWindow::ListBoxEphemeridsMouseDown(int line) {
    if (line < 0 || line >= ListBoxEphemerids->count()) return;
    clickedLine_ = line;
    setCursorFromLine(line);
    if (line != liveLine_) {
        ListBoxEphemerids->item(line)->setSelected(false);
        if (liveLine_ >= 0 && liveLine_ < ListBoxEphemerids->count() && highlightOn_)
            ListBoxEphemerids->item(liveLine_)->setSelected(true);
        if (explorerSlot_ >= 1) {
            EditRow[explorerSlot_]->setFocus();
            highlightExplorerRow();
        }
    } else if (!highlightOn_) {
        ListBoxEphemerids->item(line)->setSelected(false);
    }
}

void MainWindow::BitBtnClosePanelExplorerClick() {
    hideDependentWindows();
    MenuSaveEph->setEnabled(false);
    stopTrackingAndRotators();
    SpeedButtonNext->setEnabled(true);
    if (explorerSlot_ >= 1) EditRow[explorerSlot_]->deselect();
    rememberExplorerView();
    hideExplorerView();
    serverPanel_->explorerClosed();
    setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    placePassTableView(shownBaseHeight_);
    SpeedButton24h->show();
    if (scheduleWindow_) scheduleWindow_->holdStepButtons(false);
    LabelTU->setVisible(utcShown());
    explorerSlot_ = 0;
    clickedLine_ = -1;
    liveLine_ = -1;
}

// ---------------------------------------------------------------------------------
// Saving the listing

void MainWindow::MenuSaveEphClick() {
    if (explorerSlot_ == 0) return;
    const QString filter = tr("Text (*.txt)");
    const QString path = chooseSaveFile(this, QStringLiteral("Ephs.txt"), filter);
    if (path.isEmpty()) return;
    const bool utc = utcShown();
    if (!data::saveListingFile(mainwindow::toPath(path), latin1Bytes(currentSatelliteName_), listing_, utc,
                               latin1Bytes(translatedHeader(utc, HeaderStyle::File))))
        showMessage(this, MessageKind::Error, tr("Can't write %1").arg(path));
}

// ---------------------------------------------------------------------------------
// Recomputing, the calculation date, the UTC switch and the radio mode

void MainWindow::ButtonVisiSatClick() {
    cycle_->stop();
    const int slot = explorerSlot_;
    if (slot >= 1) {
        // The satellite data may have changed the antenna attitude.
        const data::SatRadioInfo& radio = radioInfo_[static_cast<std::size_t>(slot)];
        ElementSet& elements = search_.elements[static_cast<std::size_t>(slot)];
        elements.hasAttitude = radio.hasAttitude;
        elements.attitudeLatDeg = radio.attitudeLatDeg;
        elements.attitudeLonDeg = radio.attitudeLonDeg;
        const PassInfo& shown = passes_[static_cast<std::size_t>(slot)];
        if (nextDepth_ > 0 && shown.hasPass())
            searchExplorerPass(shown.aosUtc);
        else
            searchExplorerPass(std::nullopt);
        if (explorerShown()) {
            Ephemerides(ExplorerCaller::Recompute);
            refreshOrbitWindow();
        }
        dx_->showAgainIfShown();
    }
    if (!quitting_ && passTableShown()) cycle_->start();
}

// A script or test may still write the hidden field in its 13-character layout.
void MainWindow::EditDateOrigineChange() {
    if (EditDateOrigine->signalsBlocked()) return;
    DateTime date;
    if (EditDateOrigine->isEnabled() && !EditDateOrigine->text().isEmpty()) {
        const auto parsed = parseCalculationDate(latin1Bytes(EditDateOrigine->text()));
        if (!parsed) return;
        date = utcShown() ? parsed->plusDays(utcOffsetHours_ / 24) : *parsed;
    } else if (EditDateOrigine->isEnabled()) {
        return;
    }
    applyCalculationDate(date);
}

void MainWindow::applyCalculationDate(DateTime date) {
    {
        // The hidden field keeps the choice as shown (enabled for a date, empty for now).
        const QSignalBlocker quiet(EditDateOrigine);
        const DateTime shown = utcShown() ? date.plusDays(-utcOffsetHours_ / 24) : date;
        EditDateOrigine->setText(date.days == 0 ? QString() : latin1Text(calculationDateText(shown)));
        EditDateOrigine->setEnabled(date.days != 0);
    }
    if (explorerSlot_ == 0) return;
    search_.calculationDate[static_cast<std::size_t>(explorerSlot_)] = date;
    if (!cycle_->running()) return;
    stopTrackingAndRotators();
    QPalette palette = EditAzimut->palette();
    palette.setColor(QPalette::Text, Qt::black);
    EditAzimut->setPalette(palette);
    searchExplorerPass(std::nullopt);
    nextDepth_ = 0;
    stepPass();
}

void MainWindow::MenuTUClick() {
    if (sender() != MenuTU) MenuTU->setChecked(!MenuTU->isChecked());
    LabelTU->setText(utcShown() ? QStringLiteral("UTC") : QString());
    LabelTU->setVisible(utcShown() || explorerShown());
    retranslateExplorer();
    if (passTableShown()) showDateTime();
    if (!startupComplete_) return;
    dateWindow_->hide();
    printWindow_->hide();
    if (explorerSlot_ != 0 && explorerShown()) {
        fillListing();
        refreshOrbitWindow();
    }
    dx_->showAgainIfShown();
}

void MainWindow::ComboBoxModeClick(int index) {
    if (ComboBoxMode->count() == 0 || explorerSlot_ == 0 || index < 0) return;
    const bool wasTracking = SpeedButtonTrack->isChecked();
    radioInfo_[static_cast<std::size_t>(explorerSlot_)].lastMode =
        latin1Bytes(ComboBoxMode->itemData(index).toString());
    ButtonVisiSatClick();
    ButtonSaveInfoSatClick();
    if (wasTracking) SpeedButtonTrack->click();
}

void MainWindow::ButtonSaveInfoSatClick() {
    if (explorerSlot_ == 0) return;
    const ElementSet& elements = search_.elements[static_cast<std::size_t>(explorerSlot_)];
    extraInfoWindow_->SaveInfoSat(elements.name, catalogNumberText(elements.catalogNumber),
                                  radioInfo_[static_cast<std::size_t>(explorerSlot_)]);
}

// ---------------------------------------------------------------------------------
// The next orbit and the orbit window

void MainWindow::ButtonNextOrbitClick() {
    if (!cycle_->running() || explorerSlot_ == 0) return;
    const PassInfo& pass = passes_[static_cast<std::size_t>(explorerSlot_)];
    const DateTime nowUtc = context_.clock->now().plusDays(-utcOffsetHours_ / 24);
    const DateTime start =
        nextOrbitStart(explorerRowInView(), pass.aosUtc, static_cast<int>(listing_.rows.size()), nowUtc);
    nextOrbit_ = computeNextOrbit(search_.elements[static_cast<std::size_t>(explorerSlot_)], search_.station,
                                  start, search_.model);
}

void MainWindow::BitBtnOrbitClick() {
    if (explorerSlot_ == 0) return;
    orbitWindow_->setOrbit(orbitView());
    orbitSlotShown_ = explorerSlot_;
    orbitWindow_->show();
    orbitWindow_->raise();
}

// The explorer's satellite at its live line, or at the start of its pass.
OrbitView MainWindow::orbitView() const {
    const PassInfo& pass = passes_[static_cast<std::size_t>(explorerSlot_)];
    OrbitView view;
    view.elements = search_.elements[static_cast<std::size_t>(explorerSlot_)];
    const bool live = liveLine_ >= 0 && static_cast<std::size_t>(liveLine_) < pass.points().size();
    if (live || pass.hasPass()) {
        const PassPoint& point = pass.points()[live ? static_cast<std::size_t>(liveLine_) : 0];
        view.live = live;
        view.radiusKm = point.radiusKm();
        view.phase256 = point.phase256;
    }
    return view;
}

void MainWindow::refreshOrbitWindow() {
    if (!orbitWindow_->isVisible() || explorerSlot_ == 0) return;
    orbitWindow_->setOrbit(orbitView());
    orbitSlotShown_ = explorerSlot_;
}

// ---------------------------------------------------------------------------------
// The explorer's part of the one-second cycle: the live listing line, the live position
// handed to the rotator, the Doppler box and the mode box.

void MainWindow::followLiveLine() {
    const int previous = liveLine_;
    liveLine_ = -1;
    if (explorerSlot_ == 0 || listing_.rows.empty() || !explorerRowInView()) return;
    const LiveLine live = liveListingLine(listing_, context_.clock->now());
    if (live.index < 0 || live.index >= ListBoxEphemerids->count()) return;
    liveLine_ = live.index;
    if (!live.nowInside || !SpeedButtonSurbrillance->isChecked()) return;
    if (previous >= 0 && previous != liveLine_ && previous < ListBoxEphemerids->count())
        ListBoxEphemerids->item(previous)->setSelected(false);
    QListWidgetItem* item = ListBoxEphemerids->item(liveLine_);
    item->setSelected(true);
    ListBoxEphemerids->scrollToItem(item, QAbstractItemView::PositionAtTop);
    mapRow_ = static_cast<std::size_t>(liveLine_);
}

QString MainWindow::oneDecimal(long double value) const {
    return latin1Text(fixedDecimal(value, 1, localeDecimalSeparator()));
}

void MainWindow::showLivePosition() {
    if (explorerSlot_ == 0) return;
    const bool visible = explorerRowInView();
    satelliteVisibleNow_ = visible;
    const std::vector<ListingRow>& rows = listing_.rows;
    if (visible) {
        LabelSatVisible->setStyleSheet(QStringLiteral("color:green"));
        LabelSatVisible->setText(tr("Satellite is visible"));
        // A satellite the orbit model can no longer place keeps its last position.
        const LiveFix fix = search_.currentPosition(explorerSlot_);
        if (fix.modelError == Sgp4Error::None) liveFix_ = fix;
        showLiveAngles(&liveFix_);
        handOverToRotator(liveFix_);
        const bool live = liveLine_ >= 0 && static_cast<std::size_t>(liveLine_) < rows.size();
        showDoppler(live ? rows[static_cast<std::size_t>(liveLine_)].modeLetter : ' ', true);
    } else {
        LabelSatVisible->setStyleSheet(QStringLiteral("color:red"));
        LabelSatVisible->setText(tr("Satellite is currently not visible"));
        showLiveAngles(nullptr);
        showDoppler(rows.empty() ? ' ' : rows.front().modeLetter, false);
    }
    followModeBox();
}

void MainWindow::showLiveAngles(const LiveFix* fix) {
    shownLiveAzimuth_ = fix ? std::optional<long double>(fix->azimuthDeg) : std::nullopt;
    EditElevation->setText(fix ? oneDecimal(fix->elevationDeg) : notShown);
    EditAzimut->setText(fix ? oneDecimal(fix->azimuthDeg) : notShown);
}

void MainWindow::showDoppler(char referenceLetter, bool visible) {
    const data::SatRadioInfo& radio = radioInfo_[static_cast<std::size_t>(explorerSlot_)];
    const data::RadioMode* mode = data::activeMode(radio, referenceLetter);
    if (visible) {
        const PassInfo& pass = passes_[static_cast<std::size_t>(explorerSlot_)];
        std::vector<long long> samples;
        samples.reserve(pass.points().size());
        for (const PassPoint& point : pass.points())
            samples.push_back(point.dopplerInt);
        dopplerNow_ =
            listing_.rows.empty()
                ? 0
                : data::interpolatedDoppler(context_.clock->now(), listing_.shownMinuteOf(0, false), samples);
        const data::DopplerCorrections corrections = data::dopplerCorrections(dopplerNow_, mode);
        EditDoppler->setText(QString::number(corrections.receiveHz));
        EditTXDoppler->setText(QString::number(corrections.transmitHz));
    } else {
        EditDoppler->setText(notShown);
        EditTXDoppler->setText(notShown);
    }
    LabelRXfreq->setText(latin1Text(data::receiveLabel(mode, localeDecimalSeparator())));
    LabelTXFreq->setText(latin1Text(data::transmitLabel(mode, localeDecimalSeparator())));
}

// The mode box shows the mode of the live line, or of the first line when there is none.
void MainWindow::followModeBox() {
    const std::vector<ListingRow>& rows = listing_.rows;
    const ListingRow* row = liveLine_ >= 0 && static_cast<std::size_t>(liveLine_) < rows.size()
                                ? &rows[static_cast<std::size_t>(liveLine_)]
                                : (rows.empty() ? nullptr : &rows.front());
    const char letter = row ? row->modeLetter : ' ';
    const QSignalBlocker blocker(ComboBoxMode);
    const auto selectLetter = [this](const QString& wanted) {
        const int k = wanted.isEmpty() ? -1 : ComboBoxMode->findData(wanted);
        if (k >= 0) ComboBoxMode->setCurrentIndex(k);
    };
    if (letter != ' ') {
        selectLetter(QString(QLatin1Char(letter)));
    } else if (ComboBoxMode->count() == 0) {
        ComboBoxMode->setCurrentIndex(-1);
    } else if (!ComboBoxMode->view()->isVisible()) {
        ComboBoxMode->setCurrentIndex(-1);
        selectLetter(latin1Text(radioInfo_[static_cast<std::size_t>(explorerSlot_)].lastMode));
    }
    ComboBoxMode->setToolTip(ComboBoxMode->currentText());
}

} // namespace orv::ui
