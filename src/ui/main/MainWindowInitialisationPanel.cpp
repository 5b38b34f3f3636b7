// The initialisation panel of the main window: the station fields with their typing
// rules, the satellite groups with their element files and satellite lists, and the
// EXPLORE button that checks the station and builds the pass table.

#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"

#include "data/element_age.h"
#include "data/group_element_loader.h"
#include "engine/element_file.h"
#include "engine/numeric.h"
#include "engine/station.h"
#include "ui/antenna/AntennaPanel.h"
#include "ui/common/KeyRange.h"
#include "ui/dialogs/DegreeConverter.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/main/HfBeamLink.h"
#include "ui/main/MoonSunLink.h"
#include "ui/main/SatelliteListBox.h"
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/web/WebLink.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orv::ui {

using namespace mainwindow;

namespace {

// A caption shown on a tab or a menu item, where "&" would mark a shortcut.
QString plainCaption(const std::string& caption) {
    // Example: the caption "R&D" becomes "R&&D", which is displayed as "R&D" with no shortcut.
    return latin1Text(caption).replace("&", "&&");
}

} // namespace

void MainWindow::buildInitialisationPanel() {
    // Every initialisation control is a descendant of PanelLocator, so hiding that panel hides the
    // whole initialisation view.
    PanelLocator = new QWidget(centralWidget());
    PanelLocator->setObjectName(QStringLiteral("PanelLocator"));
    LabelInitTitle = makeLabel(PanelLocator, "LabelInitTitle");
    LabelInitTitle->setAlignment(Qt::AlignCenter);
    LabelInitTitle->setStyleSheet(
        QStringLiteral("background:#000080;color:white;font-weight:bold;padding:2px"));

    GroupBoxStation = new QGroupBox(PanelLocator);
    GroupBoxStation->setObjectName(QStringLiteral("GroupBoxStation"));
    LabelLocator = makeLabel(GroupBoxStation);
    EditQRAlocator = makeEdit(GroupBoxStation, "EditQRAlocator");
    LabelAltitude = makeLabel(GroupBoxStation);
    EditAltitude = makeEdit(GroupBoxStation, "EditAltitude");
    // Altitude starts at 0, so that field is never empty at the first EXPLORE.
    EditAltitude->setText(QStringLiteral("0"));
    LabelLatitude = makeLabel(GroupBoxStation);
    EditLattitude = makeEdit(GroupBoxStation, "EditLattitude");
    CheckBox_lattitude_Nord = makeCheckBox(GroupBoxStation, "CheckBox_lattitude_Nord");
    CheckBox_lattitude_Sud = makeCheckBox(GroupBoxStation, "CheckBox_lattitude_Sud");
    // N and W start ticked, one box per pair, which coordinateBoxToggled then keeps true.
    CheckBox_lattitude_Nord->setChecked(true);
    LabelLongitude = makeLabel(GroupBoxStation);
    EditLongitude = makeEdit(GroupBoxStation, "EditLongitude");
    CheckBox_longitude_Ouest = makeCheckBox(GroupBoxStation, "CheckBox_longitude_Ouest");
    CheckBox_longitude_Est = makeCheckBox(GroupBoxStation, "CheckBox_longitude_Est");
    CheckBox_longitude_Ouest->setChecked(true);
    LabelLocalUTC = makeLabel(GroupBoxStation);
    EditLocalUTC = makeEdit(GroupBoxStation, "EditLocalUTC");
    ButtonConv = makeButton(GroupBoxStation, "ButtonConv");
    ButtonConv->setText(QStringLiteral("?"));
    CheckBox_lattitude_Nord->setText(QStringLiteral("N"));
    CheckBox_lattitude_Sud->setText(QStringLiteral("S"));
    CheckBox_longitude_Ouest->setText(QStringLiteral("W"));
    CheckBox_longitude_Est->setText(QStringLiteral("E"));
    for (QLineEdit* edit : {EditQRAlocator, EditAltitude, EditLattitude, EditLongitude, EditLocalUTC})
        edit->setMaximumWidth(110);
    {
        auto* grid = new QGridLayout(GroupBoxStation);
        grid->addWidget(LabelLocator, 0, 0);
        grid->addWidget(EditQRAlocator, 0, 1);
        grid->addWidget(LabelAltitude, 1, 0);
        grid->addWidget(EditAltitude, 1, 1);
        grid->addWidget(LabelLatitude, 2, 0);
        grid->addWidget(EditLattitude, 2, 1);
        grid->addWidget(CheckBox_lattitude_Nord, 2, 2);
        grid->addWidget(CheckBox_lattitude_Sud, 2, 3);
        grid->addWidget(LabelLongitude, 3, 0);
        grid->addWidget(EditLongitude, 3, 1);
        grid->addWidget(CheckBox_longitude_Ouest, 3, 2);
        grid->addWidget(CheckBox_longitude_Est, 3, 3);
        grid->addWidget(LabelLocalUTC, 4, 0);
        grid->addWidget(EditLocalUTC, 4, 1);
        grid->addWidget(ButtonConv, 4, 3);
    }

    GroupBoxMisc = new QGroupBox(PanelLocator);
    GroupBoxMisc->setObjectName(QStringLiteral("GroupBoxMisc"));
    CheckBoxAlarme = makeCheckBox(GroupBoxMisc, "CheckBoxAlarme");
    // The boxes take their limits from the settings file's rows, so a value the file accepts can be shown.
    const auto keySpin = [this](const char* name, const char* key, int initial) {
        // The box is created with all three numbers set to the initial value; setKeyRange then
        // applies the range of the given settings key.
        QSpinBox* spin = makeSpin(GroupBoxMisc, name, initial, initial, initial);
        setKeyRange(spin, key);
        return spin;
    };
    SpinEditDureeAlarme = keySpin("SpinEditDureeAlarme", "ALARM_LENGTH", 10);
    CheckBoxPreVisu = makeCheckBox(GroupBoxMisc, "CheckBoxPreVisu");
    CheckBoxPreVisu->setChecked(true);
    SpinEditPreVisu = keySpin("SpinEditPreVisu", "PREVIEW_BEFORE", 5);
    SpinEditElevation = keySpin("SpinEditElevation", "ELEVATION", 0);
    LabelElevation = makeLabel(GroupBoxMisc);
    CheckBoxTrackNoStop = makeCheckBox(GroupBoxMisc, "CheckBoxTrackNoStop");
    CheckBoxStop360 = makeCheckBox(GroupBoxMisc, "CheckBoxStop360");
    {
        auto* grid = new QGridLayout(GroupBoxMisc);
        grid->addWidget(CheckBoxAlarme, 0, 0);
        grid->addWidget(SpinEditDureeAlarme, 0, 1);
        grid->addWidget(CheckBoxPreVisu, 1, 0);
        grid->addWidget(SpinEditPreVisu, 1, 1);
        grid->addWidget(LabelElevation, 2, 0);
        grid->addWidget(SpinEditElevation, 2, 1);
        grid->addWidget(CheckBoxTrackNoStop, 3, 0, 1, 2);
        grid->addWidget(CheckBoxStop360, 4, 0, 1, 2);
        // The orbit model choice is added to the same grid, starting at row 5.
        buildOrbitModelChoice(grid, 5);
    }

    GroupBoxGroupes = new QGroupBox(PanelLocator);
    GroupBoxGroupes->setObjectName(QStringLiteral("GroupBoxGroupes"));
    LabelFichier = makeLabel(GroupBoxGroupes);
    ButtonParcourirFichier2lignes = makeButton(GroupBoxGroupes, "ButtonParcourirFichier2lignes");
    BitBtnWEB = makeButton(GroupBoxGroupes, "BitBtnWEB");
    BitBtnWEB->setEnabled(false);
    BitBtnNomGroupe = makeButton(GroupBoxGroupes, "BitBtnNomGroupe");
    BitBtnNomGroupe->setText(QStringLiteral("G..."));
    ButtonLire2lignes = makeButton(GroupBoxGroupes, "ButtonLire2lignes");
    // The read button stays hidden; files are read through loadGroupElements when the path is
    // browsed, the tab changes or EXPLORE finds a new path.
    ButtonLire2lignes->hide();
    PageControlGroupe = new QTabWidget(GroupBoxGroupes);
    PageControlGroupe->setObjectName(QStringLiteral("PageControlGroupe"));
    PageControlGroupe->setUsesScrollButtons(true);
    // Groups are numbered from 1 and tabs from 0, so group n sits at tab n-1; this is why
    // PageControlGroupeChange adds 1 to the index.
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        auto* page = new QWidget(PageControlGroupe);
        page->setObjectName(QStringLiteral("TabSheetG%1").arg(n));
        auto* path = new QLineEdit(page);
        path->setObjectName(QStringLiteral("EditFichier2LignesG%1").arg(n));
        auto* list = new SatelliteListBox(page);
        list->setObjectName(QStringLiteral("ListBoxSatellitesG%1").arg(n));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(path);
        layout->addWidget(list, 1);
        // The tab starts without text; setGroupCaption fills it from the group's caption.
        PageControlGroupe->addTab(page, QString());
        TabSheetG[n] = page;
        EditFichier2LignesG[n] = path;
        ListBoxSatellitesG[n] = list;
    }
    LabelListeSatellites = makeLabel(GroupBoxGroupes, "LabelListeSatellites");
    StaticTextStatus = makeLabel(GroupBoxGroupes, "StaticTextStatus");
    StaticTextStatus->setStyleSheet(QStringLiteral("color:red;font-weight:bold"));
    // Shown only when fillSatelliteList finds a non-operational satellite in the active group.
    StaticTextStatus->hide();

    PanelNomGroupe = new QWidget(GroupBoxGroupes);
    PanelNomGroupe->setObjectName(QStringLiteral("PanelNomGroupe"));
    LabelNomGroupe = makeLabel(PanelNomGroupe);
    EditNomGroupe = makeEdit(PanelNomGroupe, "EditNomGroupe");
    BitBtnOKNomGroupe = makeButton(PanelNomGroupe, "BitBtnOKNomGroupe");
    BitBtnCancelNomGroupe = makeButton(PanelNomGroupe, "BitBtnCancelNomGroupe");
    SpeedButtonRAZ = makeButton(PanelNomGroupe, "SpeedButtonRAZ");
    SpeedButtonRAZ->setText(QStringLiteral("RAZ"));
    {
        auto* layout = new QHBoxLayout(PanelNomGroupe);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(LabelNomGroupe);
        layout->addWidget(EditNomGroupe, 1);
        layout->addWidget(BitBtnOKNomGroupe);
        layout->addWidget(BitBtnCancelNomGroupe);
        layout->addWidget(SpeedButtonRAZ);
    }
    // The group-name row stays hidden until BitBtnNomGroupeClick shows it.
    PanelNomGroupe->hide();
    {
        auto* top = new QHBoxLayout;
        top->addWidget(LabelFichier);
        top->addStretch();
        top->addWidget(ButtonParcourirFichier2lignes);
        top->addWidget(BitBtnWEB);
        top->addWidget(BitBtnNomGroupe);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(LabelListeSatellites);
        bottom->addStretch();
        bottom->addWidget(StaticTextStatus);
        auto* layout = new QVBoxLayout(GroupBoxGroupes);
        layout->addLayout(top);
        layout->addWidget(PanelNomGroupe);
        layout->addWidget(PageControlGroupe, 1);
        layout->addLayout(bottom);
    }

    BitBtnAntenne = makeButton(PanelLocator, "BitBtnAntenne");
    BitBtnAntenne->setText(QStringLiteral("ANT"));
    // The ANT and TCP/IP buttons start disabled.
    BitBtnAntenne->setEnabled(false);
    BitBtnServer = makeButton(PanelLocator, "BitBtnServer");
    BitBtnServer->setText(QStringLiteral("TCP/IP"));
    BitBtnServer->setEnabled(false);
    BitBtn_OK_Location = makeButton(PanelLocator, "BitBtn_OK_Location");
    BitBtn_OK_Location->setDefault(false);
    QFont bold = BitBtn_OK_Location->font();
    bold.setBold(true);
    BitBtn_OK_Location->setFont(bold);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(GroupBoxStation);
    leftColumn->addWidget(GroupBoxMisc);
    leftColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(leftColumn);
    columns->addWidget(GroupBoxGroupes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnAntenne);
    buttons->addWidget(BitBtnServer);
    buttons->addStretch();
    buttons->addWidget(BitBtn_OK_Location);
    auto* layout = new QVBoxLayout(PanelLocator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LabelInitTitle);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

void MainWindow::MenuInitialisationClick() {
    // Ignored while the explorer is being built.
    if (buildingExplorer_) return;
    // The pass-table view's place is remembered only when that view is plainly showing: no slot
    // chosen, no clicked line, explorer not shown, initialisation not shown, and the window
    // visible.
    if (explorer_->slot() == 0 && explorer_->clickedLine() == -1 && !explorer_->shown() &&
        !initialisationShown() && isVisible())
        rememberPassTableView();
    MenuSoleil->setChecked(false);
    MenuHFBeam->setEnabled(false);
    MenuHFBeam->setChecked(false);
    hfBeam_->hideWindow();
    moonSun_->hideWindows();
    MenuSaveEph->setEnabled(false);
    explorer_->forgetSlot();
    Initialisation();
}

void MainWindow::Initialisation() {
    // The cycle, alarm, tracking and dependent windows are all stopped before the rows are
    // blanked, so nothing keeps writing to the table afterwards.
    cycle_->stop();
    MenuRename->setEnabled(true);
    explorer_->forgetSlot();
    passTable_->stopAlarm();
    stopTrackingAndRotators();
    explorer_->hideDependentWindows();
    if (scheduleWindow_) scheduleWindow_->hide();
    MenuSaveEph->setEnabled(false);
    antennaPanel_->showSelectedTab();
    // Slots 1 to slotCount are each made visible and blanked.
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        passTable_->setRowShown(slot, true);
        passTable_->blankRow(slot);
    }
    // The Window and Options menus are hidden while initialisation shows.
    MenuFenetre->menuAction()->setVisible(false);
    MenuOptions->menuAction()->setVisible(false);
    setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    if (!initialisationShown()) showInitialisationView();
    EditQRAlocator->setFocus();
    EditQRAlocator->setCursorPosition(0);

    // Example: tab 0 makes group 1 active and refills its list.
    const int active = PageControlGroupe->currentIndex() + 1;
    groups_.setActiveIndex(active);
    fillSatelliteList(active);
}

// All four fields must parse; on any failure the function returns false and leaves the station
// unchanged.
bool MainWindow::buildStation(Station& station) {
    long double latitude = 0, longitude = 0, altitude = 0, offset = 0;
    const char separator = decimalSeparator();
    const auto parse = [separator](const QString& text, long double& value) {
        return parseDecimal(VeriDec(latin1Bytes(text.trimmed()), separator).text, separator, value);
    };
    if (!parse(EditLattitude->text(), latitude) || !parse(EditLongitude->text(), longitude) ||
        !parse(EditAltitude->text(), altitude) || !parse(EditLocalUTC->text(), offset))
        return false;
    // South makes the latitude negative. The longitude is kept positive to the west, so east is
    // negated: 2.35 E gives -2.35.
    station.latitudeDeg = CheckBox_lattitude_Sud->isChecked() ? -latitude : latitude;
    station.longitudeWestDeg = CheckBox_longitude_Est->isChecked() ? -longitude : longitude;
    station.altitudeM = altitude;
    station.utcOffsetHours = offset;
    station.locator = latin1Bytes(EditQRAlocator->text().toUpper());
    // Minimum elevation comes from the spin box, not from the text fields.
    station.minElevationDeg = SpinEditElevation->value();
    return true;
}

void MainWindow::BitBtn_OK_LocationClick() {
    // While the group-name row is open, this button acts as its OK button.
    if (PanelNomGroupe->isVisible()) {
        BitBtnOKNomGroupeClick();
        return;
    }
    // Each refusal beeps, warns and puts focus on the field to correct; checks run in screen order
    // and stop at the first failure.
    const auto refuse = [this](const QString& message, QWidget* focus) {
        beep();
        showMessage(this, MessageKind::Warning, message);
        focus->setFocus();
    };
    // Any one of the three being empty is refused, because a locator fills latitude and longitude.
    if (EditQRAlocator->text().isEmpty() || EditLattitude->text().isEmpty() ||
        EditLongitude->text().isEmpty())
        return refuse(tr("Enter your locator or lattitude+longitude, please ..."), EditQRAlocator);
    if (EditAltitude->text().isEmpty()) return refuse(tr("Enter your altitude please ..."), EditAltitude);
    if (EditLocalUTC->text().isEmpty())
        return refuse(tr("Enter your local time difference with UTC please..."), EditLocalUTC);
    Station station;
    if (!buildStation(station))
        return refuse(tr("Enter your locator or lattitude+longitude, please ..."), EditQRAlocator);

    const int active = groups_.activeIndex();
    QLineEdit* path = EditFichier2LignesG[active];
    if (path->text().trimmed().isEmpty())
        return refuse(tr("Enter 3-line file path and name please..."), path);
    // A path typed by hand is read before the passes are searched.
    if (readPaths_[static_cast<std::size_t>(active)] != path->text() && !loadGroupElements(active)) return;
    // The group must have at least one selected satellite before the search starts.
    if (!groups_.active().hasSelection())
        return refuse(tr("Choose 1 to %1 satellites please...").arg(orv::slotCount),
                      ListBoxSatellitesG[active]);

    EditQRAlocator->setText(EditQRAlocator->text().toUpper());
    search_.station = station;
    if (initialisationShown()) {
        rememberInitialisationView();
        PanelLocator->hide();
        MenuRename->setEnabled(false);
        webLink_->closeRenameWindow();
    }
    MenuGroupeN[active]->setEnabled(true);
    MenuGroupeN[active]->setChecked(true);
    // Every calculation date is reset to a default DateTime before Explorer runs.
    search_.calculationDate.fill(DateTime{});
    Explorer();
}

// ---------------------------------------------------------------------------------
// Station fields

void MainWindow::EditQRAlocatorChange(const QString& text) {
    // The text is rewritten only when locatorTyped changed it, with the caret put back where the
    // edit says.
    const FieldEdit edit = locatorTyped(latin1Bytes(text), EditQRAlocator->cursorPosition());
    if (edit.changed) {
        EditQRAlocator->setText(latin1Text(edit.text));
        EditQRAlocator->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
    // An empty locator, or one that gives no coordinates, clears both latitude and longitude.
    if (edit.text.empty()) {
        EditLattitude->clear();
        EditLongitude->clear();
        return;
    }
    const auto coordinates = locatorToCoordinates(edit.text, decimalSeparator());
    if (!coordinates) {
        EditLattitude->clear();
        EditLongitude->clear();
        return;
    }
    EditLongitude->setText(latin1Text(coordinates->longitudeText));
    EditLattitude->setText(latin1Text(coordinates->latitudeText));
    // The East and North boxes are set from the locator; coordinateBoxToggled then sets their
    // partners.
    CheckBox_longitude_Est->setChecked(coordinates->east);
    CheckBox_lattitude_Nord->setChecked(coordinates->north);
}

void MainWindow::EditLattitudeChange(const QString& text) {
    std::optional<long double> value;
    const FieldEdit edit =
        numberTyped(latin1Bytes(text), EditLattitude->cursorPosition(), decimalSeparator(), value);
    if (edit.changed) {
        EditLattitude->setText(latin1Text(edit.text));
        EditLattitude->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
    // A partly typed number that gives no value leaves the locator alone; an emptied field still
    // recomputes it.
    if (value || edit.text.empty()) runCalculLocator();
}

void MainWindow::EditLongitudeChange(const QString& text) {
    std::optional<long double> value;
    const FieldEdit edit =
        numberTyped(latin1Bytes(text), EditLongitude->cursorPosition(), decimalSeparator(), value);
    if (edit.changed) {
        EditLongitude->setText(latin1Text(edit.text));
        EditLongitude->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
    if (value || edit.text.empty()) runCalculLocator();
}

void MainWindow::EditAltitudeChange(const QString& text) {
    // altitudeTyped receives altitudeM_ by name, as the value it works with.
    const FieldEdit edit =
        altitudeTyped(latin1Bytes(text), EditAltitude->cursorPosition(), decimalSeparator(), altitudeM_);
    if (edit.changed) {
        EditAltitude->setText(latin1Text(edit.text));
        EditAltitude->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
}

void MainWindow::EditLocalUTCChange(const QString& text) {
    // The typed offset is checked the same way, with utcOffsetHours_ passed in.
    const FieldEdit edit = utcOffsetTyped(latin1Bytes(text), EditLocalUTC->cursorPosition(),
                                          decimalSeparator(), utcOffsetHours_);
    if (edit.changed) {
        EditLocalUTC->setText(latin1Text(edit.text));
        EditLocalUTC->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
}

void MainWindow::runCalculLocator() {
    // West and South are passed as flags, matching the signs used in buildStation.
    EditQRAlocator->setText(latin1Text(locatorFromCoordinates(
        latin1Bytes(EditLongitude->text()), CheckBox_longitude_Ouest->isChecked(),
        latin1Bytes(EditLattitude->text()), CheckBox_lattitude_Sud->isChecked(), decimalSeparator())));
}

// N/S and W/E are pairs: exactly one box of each pair is ticked.
void MainWindow::coordinateBoxToggled(QCheckBox* box, bool checked) {
    // Any box that is not N, S or W is taken to be E, whose partner is W.
    QCheckBox* partner = box == CheckBox_lattitude_Nord    ? CheckBox_lattitude_Sud
                         : box == CheckBox_lattitude_Sud   ? CheckBox_lattitude_Nord
                         : box == CheckBox_longitude_Ouest ? CheckBox_longitude_Est
                                                           : CheckBox_longitude_Ouest;
    // Ticking N while S is ticked unticks S, and unticking N ticks S; the partner's own toggle
    // then finds the two boxes different and stops.
    if (partner->isChecked() == checked) partner->setChecked(!checked);
}

void MainWindow::coordinateBoxClicked(QCheckBox*) {
    // Only a click recomputes the locator; changes made by code go through toggled alone.
    runCalculLocator();
}

// ---------------------------------------------------------------------------------
// Satellite groups

void MainWindow::setGroupCaption(int groupIndex) {
    const QString caption = plainCaption(groups_.group(groupIndex).caption);
    // The tab at groupIndex-1 and the group's menu item show the same caption.
    PageControlGroupe->setTabText(groupIndex - 1, caption);
    MenuGroupeN[groupIndex]->setText(caption);
}

void MainWindow::updateGroupMenuItem(int groupIndex) {
    // The menu item is enabled and checked only when the group has a selection and is available;
    // otherwise it is both disabled and unchecked.
    const bool selection = groups_.group(groupIndex).hasSelection() && groupAvailable(groupIndex);
    MenuGroupeN[groupIndex]->setEnabled(selection);
    if (selection)
        MenuGroupeN[groupIndex]->setChecked(true);
    else
        MenuGroupeN[groupIndex]->setChecked(false);
}

bool MainWindow::loadGroupElements(int groupIndex) {
    SatelliteGroup& group = groups_.group(groupIndex);
    QLineEdit* pathField = EditFichier2LignesG[groupIndex];
    // The caret goes to the end so the file name at the end of a long path is visible.
    pathField->setCursorPosition(pathField->text().size());
    // The path is recorded before loading, so EXPLORE does not read an unchanged path again even
    // after a failed read.
    readPaths_[static_cast<std::size_t>(groupIndex)] = pathField->text();
    data::GroupElementLoader loader(config_.renames, radioFile_, notesFile_,
                                    context_.programDirectory.toStdString());
    const data::GroupElementLoader::Result result =
        loader.load(group, toPath(pathField->text()), ReadOptions{!MenuNoChecksum->isChecked()},
                    configurationFormatVersion());
    reportTidiedFiles(result.merges);
    for (const std::string& message : result.messages)
        showMessage(this, MessageKind::Error, translated(message));
    if (!result.read) {
        // When the file is not missing, the last argument is true.
        elementFileUnreadable(groupIndex, translated(result.problem), !result.fileMissing);
        // A failed read outside initialisation, with the window visible, returns the user to the
        // initialisation panel.
        if (!initialisationShown() && isVisible()) MenuInitialisationClick();
        return false;
    }
    elementFileReadAgain(groupIndex);
    fillSatelliteList(groupIndex);
    // The web link receives the path and the group's element age at the current UTC time.
    webLink_->elementFileRead(pathField->text(), data::groupElementAge(group, nowUtc()));
    return true;
}

void MainWindow::fillSatelliteList(int groupIndex) {
    const SatelliteGroup& group = groups_.group(groupIndex);
    SatelliteListBox* list = ListBoxSatellitesG[groupIndex];
    // Signals are blocked so that refilling the list does not run the selection handlers.
    const QSignalBlocker blocker(list);
    list->clear();
    const std::vector<bool> selected = shownSelected(group);
    for (std::size_t k = 0; k < group.catalogue.entries.size(); ++k) {
        const CatalogueEntry& entry = group.catalogue.entries[k];
        auto* item = new QListWidgetItem(latin1Text(entry.name), list);
        item->setData(operationalRole, entry.operational);
        // A row is selected only when the selection vector reaches it, so a shorter vector leaves
        // the remaining rows unselected.
        item->setSelected(k < selected.size() && selected[k]);
    }
    // The status label follows only the active group, since there is a single label for all tabs.
    if (groupIndex == groups_.activeIndex()) StaticTextStatus->setVisible(group.catalogue.anyNonOperational);
}

void MainWindow::ButtonLire2lignesClick() {
    loadGroupElements(groups_.activeIndex());
}

void MainWindow::PageControlGroupeChange(int index) {
    const int groupIndex = index + 1;
    groups_.setActiveIndex(groupIndex);
    QLineEdit* path = EditFichier2LignesG[groupIndex];
    path->setCursorPosition(path->text().size());
    // An empty path clears the group's catalogue and list; otherwise the file is read again on
    // every tab change.
    if (path->text().isEmpty()) {
        groups_.active().catalogue = Catalogue{};
        ListBoxSatellitesG[groupIndex]->clear();
        StaticTextStatus->hide();
    } else {
        loadGroupElements(groupIndex);
    }
    // This only enables and checks the menu item; it never disables it.
    if (groups_.active().hasSelection() && groupAvailable(groupIndex)) {
        MenuGroupeN[groupIndex]->setEnabled(true);
        MenuGroupeN[groupIndex]->setChecked(true);
    }
    if (PanelNomGroupe->isVisible()) EditNomGroupe->setText(latin1Text(groups_.active().caption));
    showGroupCaption();
}

void MainWindow::EditFichier2LignesChange(int groupIndex, const QString& text) {
    // The path is stored on every change; only an emptied field clears the catalogue, the read
    // path and the menu item.
    groups_.group(groupIndex).elementFilePath = toPath(text);
    if (!text.isEmpty()) return;
    groups_.group(groupIndex).catalogue = Catalogue{};
    readPaths_[static_cast<std::size_t>(groupIndex)].clear();
    ListBoxSatellitesG[groupIndex]->clear();
    if (groupIndex == groups_.activeIndex()) StaticTextStatus->hide();
    MenuGroupeN[groupIndex]->setEnabled(false);
    MenuGroupeN[groupIndex]->setChecked(false);
}

void MainWindow::chooseGroupMenu(int groupIndex) {
    // The table being built is finished first: a second build would run inside it.
    if (buildingExplorer_) {
        // The active group's menu item is ticked again, undoing the user's pick while a build
        // runs.
        MenuGroupeN[groups_.activeIndex()]->setChecked(true);
        return;
    }
    cycle_->stop();
    closeScheduleForRebuild();
    // The slots of another group are other satellites: the explorer view closes.
    if (explorer_->shown()) explorer_->close();
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        passTable_->clearRow(slot);
    explorer_->forgetSlot();
    groups_.setActiveIndex(groupIndex);
    {
        // Blocked so the tab change is handled once, by the explicit call below.
        const QSignalBlocker blocker(PageControlGroupe);
        PageControlGroupe->setCurrentIndex(groupIndex - 1);
    }
    PageControlGroupeChange(groupIndex - 1);
    MenuGroupeN[groupIndex]->setChecked(true);
    // Outside initialisation, the new group's passes are built at once through the EXPLORE path.
    if (!initialisationShown()) BitBtn_OK_LocationClick();
}

void MainWindow::takeSelection(int groupIndex, std::optional<int> rowUnderCursor) {
    SatelliteListBox* list = ListBoxSatellitesG[groupIndex];
    std::vector<std::size_t> selected;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) selected.push_back(static_cast<std::size_t>(row));
    std::optional<std::size_t> under;
    // A negative row, such as -1 from currentRow when no row is current, means no row under the
    // cursor.
    if (rowUnderCursor && *rowUnderCursor >= 0) under = static_cast<std::size_t>(*rowUnderCursor);
    const SelectionOutcome outcome = selectFromCatalogue(groups_.group(groupIndex), selected, under);
    if (outcome.refused) {
        beep();
        showMessage(this, MessageKind::Warning, tr("%1 satellites maximum please ...").arg(orv::slotCount));
        // The row that selectFromCatalogue names is deselected with signals blocked, provided it
        // is inside the list.
        if (outcome.deselect && static_cast<int>(*outcome.deselect) < list->count()) {
            const QSignalBlocker blocker(list);
            list->item(static_cast<int>(*outcome.deselect))->setSelected(false);
        }
    }
    updateGroupMenuItem(groupIndex);
}

void MainWindow::ListBoxSatellitesMouseUp(int groupIndex, Qt::MouseButton button, int row) {
    if (button == Qt::LeftButton) {
        takeSelection(groupIndex, row);
        return;
    }
    // A non-left button on a valid row opens rename with that satellite's name and catalogue
    // number.
    if (row < 0) return;
    const SatelliteGroup& group = groups_.group(groupIndex);
    if (static_cast<std::size_t>(row) >= group.catalogue.entries.size()) return;
    const CatalogueEntry& entry = group.catalogue.entries[static_cast<std::size_t>(row)];
    renameProposal_ = RenameProposal{entry.name, catalogNumberText(entry.catalogNumber)};
    MenuRenameClick();
}

void MainWindow::ListBoxSatellitesKeyPress(int groupIndex) {
    takeSelection(groupIndex, ListBoxSatellitesG[groupIndex]->currentRow());
}

void MainWindow::ButtonParcourirFichier2lignesClick() {
    const int active = groups_.activeIndex();
    const QString chosen =
        chooseOpenFile(this, QString(), QFileInfo(EditFichier2LignesG[active]->text()).path(),
                       tr("2-Line,Text (*.tle *.2li *.txt);;OMM (*.csv *.json *.xml *.kvn);;All/Tous (*)"));
    if (chosen.isEmpty()) return;
    // errno is cleared so the code reported below comes from this open.
    errno = 0;
    // Opened without waiting for a writer, so that a FIFO cannot block the window.
    const int file = ::open(QFile::encodeName(chosen).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        const int error = errno;
        showMessage(this, MessageKind::Information,
                    translated(data::messages::cantOpenSatelliteFile) + QStringLiteral(" ERR:%1").arg(error));
        return;
    }
    ::close(file);
    {
        // With signals blocked, EditFichier2LignesChange does not run for this text;
        // loadGroupElements reads the path from the field right after.
        const QSignalBlocker blocker(EditFichier2LignesG[active]);
        EditFichier2LignesG[active]->setText(chosen);
    }
    loadGroupElements(active);
    updateGroupMenuItem(active);
}

void MainWindow::BitBtnNomGroupeClick() {
    EditNomGroupe->setText(latin1Text(groups_.active().caption));
    PanelNomGroupe->show();
    EditNomGroupe->setFocus();
}

void MainWindow::BitBtnOKNomGroupeClick() {
    const QString name = EditNomGroupe->text().trimmed();
    // The configuration file separates the caption from the group's satellites with ",":
    // a comma in the caption would shift them all at the next start.
    if (name.isEmpty() || name.contains(QLatin1Char(','))) {
        // A refused name only beeps, and the row stays open for correction.
        beep();
        return;
    }
    groups_.active().caption = latin1Bytes(name);
    setGroupCaption(groups_.activeIndex());
    showGroupCaption();
    PanelNomGroupe->hide();
}

void MainWindow::BitBtnCancelNomGroupeClick() {
    PanelNomGroupe->hide();
}

void MainWindow::SpeedButtonRAZClick() {
    const int active = groups_.activeIndex();
    // The active group is reset and its caption shown again before its path field is cleared.
    groups_.active().reset();
    setGroupCaption(active);
    showGroupCaption();
    EditFichier2LignesG[active]->clear();
    PanelNomGroupe->hide();
}

void MainWindow::showDegreeConverter() {
    // raise brings an already open converter to the front.
    convWindow_->show();
    convWindow_->raise();
}

} // namespace orv::ui
