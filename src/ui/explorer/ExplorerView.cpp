/*
 * Runs the explorer view, which shows one satellite's pass from the pass table in full.
 * ExplorerView owns the panels and hands them to helpers: the listing box, the summary, the pass
 * steps and the dependent windows. It connects their buttons to its own handlers. showPass is the
 * central path. It builds the listing from the slot's pass, fills the summary and the mode box,
 * shows the panels and restarts the host's cycle. openSlot, the pass steps, recompute and
 * passEnded all lead into it. slot_ is 0 while no satellite is open, and most handlers return
 * early in that case.
 */
#include "ui/explorer/ExplorerView.h"

#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/explorer/ExplorerListingBox.h"
#include "ui/explorer/ExplorerPanels.h"
#include "ui/explorer/ExplorerPassSteps.h"
#include "ui/explorer/ExplorerSummary.h"
#include "ui/explorer/ExplorerWindows.h"
#include "ui/main/MainWindowHelpers.h"

#include "data/configuration.h"
#include "data/doppler.h"
#include "data/listing_file.h"
#include "data/satellite_panel.h"
#include "engine/countdown.h"
#include "engine/listing_text.h"
#include "engine/numeric.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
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

// The engine's English header is the translation key itself, and listingTexts makes those keys
// visible to the translation tools.
QString translatedHeader(bool utc, HeaderStyle style) {
    return QCoreApplication::translate("Messages", listingHeader(utc, style).c_str());
}

} // namespace

// The listing's panel is hidden in the reduced view; the picture panel goes with the view.
bool ExplorerView::shown() const {
    return !ui_->picturePanel->isHidden();
}

// ui_ must exist before the listing box and the summary, because both take its widgets. The panels
// install this object as their event filter while they are being made, which is why eventFilter
// checks ui_ first. The step lambda uses windows_, which is assigned below, but it runs only when
// a step is taken.
ExplorerView::ExplorerView(Host host, QWidget* panelParent) : QObject(host.window), host_(std::move(host)) {
    setObjectName(QStringLiteral("ExplorerView"));
    ui_ = std::make_unique<ExplorerPanels>(panelParent, this);
    listingBox_ = std::make_unique<ExplorerListingBox>(ui_->listing, ui_->highlight, ui_->synchro);
    summary_ = std::make_unique<ExplorerSummary>(*ui_, host_);
    // A step through the passes shows the pass it found, in the view and the orbit window.
    steps_ = std::make_unique<ExplorerPassSteps>(*this, host_, [this] {
        showPass(ExplorerCaller::PassStep);
        windows_->refreshOrbit();
    });
    windows_ = new ExplorerWindows(
        *this, host_,
        [this] {
            // This builds the printed listing at the time of printing, from the current listing_.
            // Each row carries its minute in the zone the display shows, UTC or local.
            PrintListing listing;
            listing.satelliteName = latin1Bytes(currentSatelliteName_);
            listing.header = latin1Bytes(translatedHeader(host_.utcShown(), HeaderStyle::File));
            const bool utc = host_.utcShown();
            for (std::size_t k = 0; k < listing_.rows.size(); ++k) {
                const DateTime minute = listing_.shownMinuteOf(k, utc);
                listing.rows.push_back({minute, listingLine(listing_.rows[k], minute)});
            }
            return listing;
        },
        ui_->print);

    connect(ui_->nextPass, &QToolButton::clicked, this, [this] { steps_->next(); });
    connect(ui_->previousPass, &QToolButton::clicked, this, [this] { steps_->previous(); });
    connect(ui_->firstPass, &QToolButton::clicked, this, &ExplorerView::showFirstPass);
    connect(ui_->highlight, &QToolButton::clicked, this, [this] { listingBox_->toggleHighlight(liveLine_); });
    connect(ui_->synchro, &QToolButton::clicked, this, [this] { listingBox_->toggleSynchro(liveLine_); });
    connect(ui_->close, &QToolButton::clicked, this, &ExplorerView::close);
    connect(ui_->orbit, &QPushButton::clicked, windows_, &ExplorerWindows::showOrbit);
    // activated fires only on a user's choice. The programmatic changes in ExplorerSummary are
    // also blocked, so they never reach chooseMode.
    connect(ui_->mode, &QComboBox::activated, this, &ExplorerView::chooseMode);
    connect(ui_->calculationDate, &QLineEdit::textChanged, this, &ExplorerView::calculationDateEdited);
    connect(ui_->radioModes, &QPushButton::clicked, windows_, &ExplorerWindows::showRadioModes);
    connect(ui_->notes, &QPushButton::clicked, windows_, &ExplorerWindows::showNotes);
    connect(ui_->print, &QToolButton::clicked, windows_, &ExplorerWindows::togglePrint);
    connect(ui_->recompute, &QPushButton::clicked, this, &ExplorerView::recompute);
    connect(ui_->nextOrbit, &QPushButton::clicked, this, &ExplorerView::computeNextOrbit);
    connect(ui_->saveRadioInfo, &QPushButton::clicked, windows_, &ExplorerWindows::saveRadioInfo);
}

ExplorerView::~ExplorerView() = default;

std::array<QWidget*, 4> ExplorerView::sidePanels() const {
    return {ui_->picturePanel, ui_->trackPanel, ui_->buttonPanel, ui_->summaryPanel};
}

QWidget* ExplorerView::listingPanel() const {
    return ui_->listingPanel;
}

ExplorerControls ExplorerView::controls() const {
    return {ui_->track, ui_->overlap, ui_->liveAzimuth, ui_->trackLabel, ui_->dx, ui_->map, ui_->nextPass};
}

const ElementSet* ExplorerView::shownElements() const {
    // Both accessors return nullptr while no slot is open.
    return slot_ == 0 ? nullptr : &host_.search->elements[static_cast<std::size_t>(slot_)];
}

const PassInfo* ExplorerView::shownPass() const {
    return slot_ == 0 ? nullptr : &(*host_.passes)[static_cast<std::size_t>(slot_)];
}

int ExplorerView::nextDepth() const {
    return steps_->depth();
}

long long ExplorerView::dopplerNow() const {
    return summary_->dopplerNow();
}

SatelliteNotesWindow* ExplorerView::notesWindow() const {
    return windows_->notesWindow();
}

bool ExplorerView::eventFilter(QObject* watched, QEvent* event) {
    // The panels send events while they are being made.
    if (!ui_) return QObject::eventFilter(watched, event);
    if (watched == ui_->picture && event->type() == QEvent::MouseButtonRelease) {
        emit resizeRequested();
        return true;
    }
    if (watched == ui_->trackLabel && event->type() == QEvent::MouseButtonDblClick) {
        emit trackLabelDoubleClicked();
        return true;
    }
    if (watched == ui_->calculationDate && event->type() == QEvent::EnabledChange) {
        // "Current date" disables the field; when its text is already empty no change follows.
        if (!ui_->calculationDate->isEnabled() && ui_->calculationDate->text().isEmpty())
            calculationDateEdited();
        return false;
    }
    if (watched == ui_->summary && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui_->radioModes->click();
            return true;
        }
    }
    // A left press on the listing is consumed even off a row, so the list widget never changes the
    // selection itself. clickListingLine decides what stays selected.
    if (watched == ui_->listing->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QModelIndex index = ui_->listing->indexAt(mouse->position().toPoint());
            if (index.isValid()) clickListingLine(index.row());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ExplorerView::showDateDialog() {
    windows_->showDateDialog();
}

void ExplorerView::refreshOrbitIfStale(bool minuteChanged) {
    windows_->refreshOrbitIfStale(minuteChanged);
}

void ExplorerView::retranslate() {
    ui_->picture->setToolTip(tr("Click here to resize window"));
    const std::pair<QWidget*, QString> hints[] = {{ui_->nextPass, tr("To display next visibility")},
                                                  {ui_->previousPass, tr("To display previous visibility")},
                                                  {ui_->firstPass, tr("Back to first visibility")},
                                                  {ui_->dx, tr("See DX visibility")},
                                                  {ui_->highlight, tr("To set or clear tracking line")},
                                                  {ui_->print, tr("Print")},
                                                  {ui_->map, tr("To show coverage area")},
                                                  {ui_->synchro, tr("To synchronize Station and DX dates")},
                                                  {ui_->close, tr("To close this window")},
                                                  {ui_->radioModes, tr("Click + to enter extra info")},
                                                  {ui_->notes, tr("Click I to enter personal data")},
                                                  {ui_->orbit, tr("Orbit")}};
    for (const auto& [widget, hint] : hints)
        widget->setToolTip(hint);
    ui_->dopplerBox->setTitle(tr("Doppler (Hz)"));
    const bool utc = host_.utcShown();
    // The label shows the doubled ampersand of the header as one "&".
    ui_->listingHeader->setText(
        translatedHeader(utc, HeaderStyle::Label).replace(QStringLiteral("&&"), QStringLiteral("&")));
    ui_->listing->setToolTip(utc ? tr("Take note : UTC time !") : tr("Take note : LOCAL time !"));
    ui_->modeLabel->setText(tr("Mode ="));
    ui_->receiveLabel->setText(tr("RX : "));
    ui_->transmitLabel->setText(tr("TX : "));
    ui_->eclipse->setText(listing_.anyEclipse ? tr("(* = satellite in eclipse)") : QString());
    if (shown())
        ui_->visibility->setText(satelliteVisibleNow_ ? tr("Satellite is visible")
                                                      : tr("Satellite is currently not visible"));
    // The summary and the title are rebuilt here because both hold translated text. This happens
    // only for an open slot whose view is visible.
    if (slot_ != 0 && shown()) {
        const auto slot = static_cast<std::size_t>(slot_);
        markTitle(host_.search->elements[slot]);
        summary_->fill(host_.search->elements[slot], (*host_.radioInfo)[slot]);
    }
}

// The picture's title and the window's title say when the elements are too old.
void ExplorerView::markTitle(const ElementSet& elements) {
    // days is set only when the host finds the elements too old. Both titles then add the age, and
    // the picture's title gets a hint as its tooltip.
    const std::optional<int> days = host_.staleElementDays(elements);
    ui_->title->setText(days ? QStringLiteral("ORVANTIS\n") + tr("OLD ELEMENTS: %1 DAYS").arg(*days)
                             : QStringLiteral("ORVANTIS"));
    ui_->title->setToolTip(days ? host_.staleElementsHint(elements, *days) : QString());
    QString title = QStringLiteral("ORVANTIS V%1[DX]  [%2]")
                        .arg(QString::fromLatin1(data::programVersion), currentSatelliteName_);
    if (days) title += QStringLiteral("  ! ") + tr("elements %1 days old").arg(*days);
    host_.setWindowTitle(title);
}

// ---------------------------------------------------------------------------------
// Opening the view

void ExplorerView::openSlot(int slot) {
    // Nothing opens while the pass table is being built or is hidden. previousSlot_ lets showPass
    // deselect the old row. Resetting the steps makes each opened satellite start at its first
    // pass.
    if (host_.buildingTable() || !host_.passTableShown()) return;
    previousSlot_ = slot_;
    requestedSlot_ = slot;
    steps_->reset();
    showPass(ExplorerCaller::RowClick);
}

// The return value says whether the key was used. On a row other than the open one, or with the
// view hidden, only Enter acts: it opens that row.
bool ExplorerView::rowKeyPressed(int slot, const QKeyEvent& event) {
    const int key = event.key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (slot != slot_ || !shown()) {
        if (enter) openSlot(slot);
        return enter;
    }
    // Every matching key acts, in this order.
    const bool currency = event.text() == QStringLiteral("\u00a4");
    if (key == Qt::Key_PageDown) steps_->next();
    if (key == Qt::Key_PageUp) steps_->previous();
    if (key == Qt::Key_Home) showFirstPass();
    if (currency) ui_->highlight->click();
    if (key == Qt::Key_P) ui_->print->click();
    if (key == Qt::Key_X) ui_->dx->click();
    if (key == Qt::Key_T) ui_->track->click();
    if (key == Qt::Key_S) ui_->synchro->click();
    // Enter on the open slot opens it again, which goes back to its first pass because openSlot
    // resets the steps.
    if (enter) openSlot(slot);
    return currency || enter ||
           QList<int>{Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_P,
                      Qt::Key_X,        Qt::Key_T,      Qt::Key_S}
               .contains(key);
}

void ExplorerView::showPass(ExplorerCaller caller) {
    // Only a row click changes slot_. An out-of-range slot, or one without a pass, just restarts
    // the cycle and leaves the open satellite as it was. The other callers redisplay slot_ as it
    // is.
    if (caller == ExplorerCaller::RowClick) {
        ui_->visibility->setStyleSheet(QStringLiteral("color:red"));
        ui_->visibility->setText(tr("Satellite is currently not visible"));
        const int slot = requestedSlot_;
        if (slot < 1 || slot > orv::slotCount || !(*host_.passes)[static_cast<std::size_t>(slot)].hasPass()) {
            host_.startCycle();
            return;
        }
        slot_ = slot;
    }
    const int slot = slot_;
    if (slot < 1 || slot > orv::slotCount) return;
    const PassInfo& pass = (*host_.passes)[static_cast<std::size_t>(slot)];
    const data::SatRadioInfo& radio = (*host_.radioInfo)[static_cast<std::size_t>(slot)];
    const ElementSet& elements = host_.search->elements[static_cast<std::size_t>(slot)];
    const QString previousName = currentSatelliteName_;

    // The pass-table view comes back where the user left it when the explorer closes.
    if (!shown()) host_.rememberPassTableView();
    windows_->closeForNewPass(shown());
    if (shown()) {
        host_.rememberView();
        if (ui_->track->isChecked() && host_.resumeTrackingAfterPass()) resumeTracking_ = true;
        host_.stopTracking();
    }

    if (previousSlot_ >= 1 && previousSlot_ != slot) host_.deselectRow(previousSlot_);
    highlightRow();
    host_.focusRow(slot);

    summary_->fill(elements, radio);
    // The listing is built with the UTC offset and the modes of the slot's radio data. The row's
    // mode letters later drive followModeBox.
    listing_ = buildListing(pass, host_.utcOffsetHours(), data::listingModesOf(radio));
    fillListing();
    // Without a pass, the map fixes keep their previous values.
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
    // The map starts at the first listing row, or at none for an empty listing.
    mapRow_ = listing_.rows.empty() ? std::nullopt : std::optional<std::size_t>(0);

    currentSatelliteName_ = latin1Text(elements.name);
    currentSatelliteCatalog_ = latin1Text(catalogNumberText(elements.catalogNumber));
    windows_->followSatellite(elements, radio);
    summary_->fillModeBox(radio);
    showPanels();
    retranslate();
    // The cycle itself calls with Cycle, so it is not restarted from inside.
    if (caller != ExplorerCaller::Cycle) host_.startCycle();

    // Tracking resumes only when the satellite's name is unchanged. The flag is then cleared, so
    // it cannot carry over to a later pass.
    if (resumeTracking_ && previousName == currentSatelliteName_) {
        showLiveAngles(nullptr);
        ui_->track->click();
    }
    resumeTracking_ = false;
}

std::vector<std::string> ExplorerView::listingLines() const {
    // This is always in local time, whatever the UTC switch shows.
    return orv::listingLines(listing_, false);
}

std::string ExplorerView::mapLineText() const {
    // This gives an empty text when no map row is set or the row lies beyond the listing.
    if (!mapRow_ || *mapRow_ >= listing_.rows.size()) return {};
    return listingMinuteText(listing_.rows[*mapRow_], listing_.shownMinuteOf(*mapRow_, false));
}

void ExplorerView::fillListing() {
    ui_->listing->clear();
    for (const std::string& line : orv::listingLines(listing_, host_.utcShown()))
        ui_->listing->addItem(latin1Text(line));
    // The eclipse note appears only when some row of the listing is in eclipse.
    ui_->eclipse->setText(listing_.anyEclipse ? tr("(* = satellite in eclipse)") : QString());
}

void ExplorerView::highlightRow() {
    if (slot_ >= 1) host_.selectRowName(slot_);
}

void ExplorerView::showPanels() {
    // wasShown is taken before the panels appear, so the host can tell a first opening from a
    // refresh. In the reduced view the listing panel stays hidden, which is why shown() reads the
    // picture panel.
    const bool wasShown = shown();
    for (QWidget* panel : sidePanels())
        panel->show();
    if (!host_.reducedView()) ui_->listingPanel->show();
    for (QWidget* button : {static_cast<QWidget*>(ui_->nextPass), static_cast<QWidget*>(ui_->previousPass),
                            static_cast<QWidget*>(ui_->firstPass), static_cast<QWidget*>(ui_->highlight),
                            static_cast<QWidget*>(ui_->print), static_cast<QWidget*>(ui_->synchro),
                            static_cast<QWidget*>(ui_->close), static_cast<QWidget*>(ui_->orbit)})
        button->setEnabled(true);
    host_.viewShown(wasShown);
}

// Windows that show the explorer's satellite go with it.
void ExplorerView::hideDependentWindows() {
    windows_->hideAll();
    emit dependentWindowsHidden();
}

// ---------------------------------------------------------------------------------
// Steps through the passes

void ExplorerView::showFirstPass() {
    steps_->first();
}

void ExplorerView::setCursorFromLine(int line) {
    // A listing line is taken as the index of a pass point. The map row moves only if the line
    // also exists in listing_.
    const PassInfo& pass = (*host_.passes)[static_cast<std::size_t>(slot_)];
    if (line < 0 || static_cast<std::size_t>(line) >= pass.points().size()) return;
    const PassPoint& point = pass.points()[static_cast<std::size_t>(line)];
    cursorFix_ = {point.latDeg, point.lonWest180, point.radiusKm()};
    if (static_cast<std::size_t>(line) < listing_.rows.size()) mapRow_ = static_cast<std::size_t>(line);
}

void ExplorerView::clickListingLine(int line) {
    if (line < 0 || line >= ui_->listing->count()) return;
    // The clicked line loses its selection. The live line keeps its selection only while its
    // highlight is kept, and clicking the live line clears it when the highlight is not kept. The
    // table row is focused and marked again each time.
    clickedLine_ = line;
    setCursorFromLine(line);
    if (line != liveLine_) {
        ui_->listing->item(line)->setSelected(false);
        if (liveLine_ >= 0 && liveLine_ < ui_->listing->count() && listingBox_->highlightKept())
            ui_->listing->item(liveLine_)->setSelected(true);
        if (slot_ >= 1) {
            host_.focusRow(slot_);
            highlightRow();
        }
    } else if (!listingBox_->highlightKept()) {
        ui_->listing->item(line)->setSelected(false);
    }
}

void ExplorerView::close() {
    hideDependentWindows();
    host_.stopTracking();
    ui_->nextPass->setEnabled(true);
    if (slot_ >= 1) host_.deselectRow(slot_);
    host_.rememberView();
    for (QWidget* panel : sidePanels())
        panel->hide();
    ui_->listingPanel->hide();
    // slot_ is cleared only after closed is emitted, so shownPass and shownElements still answer
    // during that signal.
    emit closed();
    forgetSlot();
}

void ExplorerView::forgetSlot() {
    slot_ = 0;
    clickedLine_ = -1;
    liveLine_ = -1;
}

void ExplorerView::showPassAgain() {
    // This redisplays the open slot as it is now, without treating it as a row click.
    showPass(ExplorerCaller::Elsewhere);
    windows_->refreshOrbit();
}

void ExplorerView::passEnded() {
    // When a pass ends, the view returns to depth 0 and shows the slot's pass as the cycle now
    // holds it.
    steps_->reset();
    showPass(ExplorerCaller::Cycle);
    windows_->refreshOrbit();
}

void ExplorerView::takeClickedLine(int line) {
    // Nothing happens while no slot is open, since setCursorFromLine reads the slot's pass.
    if (slot_ == 0) return;
    clickedLine_ = line;
    setCursorFromLine(line);
}

// ---------------------------------------------------------------------------------
// Saving the listing

void ExplorerView::saveListing() {
    if (slot_ == 0) return;
    const QString filter = tr("Text (*.txt)");
    // The file dialog suggests Ephs.txt. A cancelled dialog gives an empty path and saves nothing.
    // The file's times and header follow the UTC switch.
    const QString path = chooseSaveFile(host_.window, QStringLiteral("Ephs.txt"), filter);
    if (path.isEmpty()) return;
    const bool utc = host_.utcShown();
    if (!data::saveListingFile(mainwindow::toPath(path), latin1Bytes(currentSatelliteName_), listing_, utc,
                               latin1Bytes(translatedHeader(utc, HeaderStyle::File))))
        showMessage(host_.window, MessageKind::Error, tr("Can't write %1").arg(path));
}

// ---------------------------------------------------------------------------------
// Recomputing, the calculation date, the UTC switch and the radio mode

void ExplorerView::recompute() {
    // The cycle stops during the new search. It restarts at the end, even when no slot is open,
    // unless the program is quitting or the pass table is hidden.
    host_.stopCycle();
    const int slot = slot_;
    if (slot >= 1) {
        // The satellite data may have changed the antenna attitude.
        const data::SatRadioInfo& radio = (*host_.radioInfo)[static_cast<std::size_t>(slot)];
        ElementSet& elements = host_.search->elements[static_cast<std::size_t>(slot)];
        elements.hasAttitude = radio.hasAttitude;
        elements.attitudeLatDeg = radio.attitudeLatDeg;
        elements.attitudeLonDeg = radio.attitudeLonDeg;
        const PassInfo& pass = (*host_.passes)[static_cast<std::size_t>(slot)];
        // After forward steps, the search starts at the shown pass's AOS so that the same pass is
        // found again. Otherwise it starts from the slot's own start.
        if (steps_->depth() > 0 && pass.hasPass())
            steps_->search(pass.aosUtc);
        else
            steps_->search(std::nullopt);
        if (shown()) {
            showPass(ExplorerCaller::Recompute);
            windows_->refreshOrbit();
        }
        emit recomputed();
    }
    if (!host_.quitting() && host_.passTableShown()) host_.startCycle();
}

// A script or test may still write the hidden field in its 13-character layout.
void ExplorerView::calculationDateEdited() {
    // Signals stay blocked while applyCalculationDate writes the field, so its own text does not
    // come back here.
    if (ui_->calculationDate->signalsBlocked()) return;
    DateTime date;
    // When UTC is shown, the text is read as UTC and turned into local time by adding the offset.
    // Text that does not parse, or an enabled but empty field, changes nothing. A disabled field
    // means the current date: date stays default-constructed.
    if (ui_->calculationDate->isEnabled() && !ui_->calculationDate->text().isEmpty()) {
        const auto parsed = parseCalculationDate(latin1Bytes(ui_->calculationDate->text()));
        if (!parsed) return;
        date = host_.utcShown() ? parsed->plusDays(host_.utcOffsetHours() / 24) : *parsed;
    } else if (ui_->calculationDate->isEnabled()) {
        return;
    }
    applyCalculationDate(date);
}

void ExplorerView::applyCalculationDate(DateTime date) {
    {
        // The hidden field keeps the choice as shown (enabled for a date, empty for now).
        const QSignalBlocker quiet(ui_->calculationDate);
        // The field is written back in the zone the display shows. It is enabled only for a real
        // date, with days not 0.
        const DateTime shown = host_.utcShown() ? date.plusDays(-host_.utcOffsetHours() / 24) : date;
        ui_->calculationDate->setText(date.days == 0 ? QString() : latin1Text(calculationDateText(shown)));
        ui_->calculationDate->setEnabled(date.days != 0);
    }
    if (slot_ == 0) return;
    // The date is kept per slot in the host's search. Only while the cycle runs is the pass
    // searched again and shown as the first step.
    host_.search->calculationDate[static_cast<std::size_t>(slot_)] = date;
    if (!host_.cycleRunning()) return;
    host_.stopTracking();
    QPalette palette = ui_->liveAzimuth->palette();
    // The live azimuth's text is set back to black before the restart.
    palette.setColor(QPalette::Text, Qt::black);
    ui_->liveAzimuth->setPalette(palette);
    steps_->restart();
}

// The listing and the windows that show its times follow the switch between UTC and local time.
void ExplorerView::utcChanged() {
    retranslate();
    // Windows that show times are closed and not redrawn. The listing is refilled only while a
    // slot is open and visible.
    windows_->closeTimedWindows();
    if (slot_ != 0 && shown()) {
        fillListing();
        windows_->refreshOrbit();
    }
    emit recomputed();
}

void ExplorerView::chooseMode(int index) {
    if (ui_->mode->count() == 0 || slot_ == 0 || index < 0) return;
    const bool wasTracking = ui_->track->isChecked();
    (*host_.radioInfo)[static_cast<std::size_t>(slot_)].lastMode =
        latin1Bytes(ui_->mode->itemData(index).toString());
    recompute();
    windows_->saveRadioInfo();
    if (wasTracking) ui_->track->click();
}

// ---------------------------------------------------------------------------------
// The next orbit

void ExplorerView::computeNextOrbit() {
    if (!host_.cycleRunning() || slot_ == 0) return;
    const PassInfo& pass = (*host_.passes)[static_cast<std::size_t>(slot_)];
    // The clock's time is moved to UTC by taking off the offset, which matches the pass's AOS in
    // UTC.
    const DateTime nowUtc = host_.clock->now().plusDays(-host_.utcOffsetHours() / 24);
    // The start depends on the row in view, the AOS and the listing's length. The resulting orbit
    // is kept in nextOrbit_.
    const DateTime start =
        nextOrbitStart(rowInView(), pass.aosUtc, static_cast<int>(listing_.rows.size()), nowUtc);
    nextOrbit_ = orv::computeNextOrbit(host_.search->elements[static_cast<std::size_t>(slot_)],
                                       host_.search->station, start, host_.search->model);
}

} // namespace orv::ui
