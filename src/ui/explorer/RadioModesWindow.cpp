/*
 * Edits one satellite's radio extra information: a grid of mode rows (mode letter, comment,
 * downlink and uplink frequencies with their ops columns), the antenna attitude ALAT/ALON and
 * eight schedule pairs, each a starting phase and a mode. showSatellite stores the name, catalog
 * number and SatRadioInfo, and fillFields turns info_ into text through data::extraInfoFields
 * using the locale's decimal separator. On OK, acceptChanges collects every text back into
 * ExtraInfoFields and has data::checkExtraInfo validate and normalise them. A failed check warns
 * and focuses the control at fault. A passed check replaces info_, hides the window, emits
 * radioInfoAccepted and then saves through saveRadioInfo. Cancel refills the fields from info_, so
 * discarded edits do not reappear on the next show.
 */
#include "ui/explorer/RadioModesWindow.h"
#include "ui/common/NamedControls.h"
#include "ui/common/TextBridge.h"
#include "ui/explorer/RadioModesWindowNames.h"

#include "data/extra_info_checks.h"
#include "ui/dialogs/UserMessages.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace orv::ui {

namespace {

// Latin-1 maps each byte of the file text to one character and back, so file bytes reach the
// widgets unchanged.
QString fromFile(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// toLatin1 turns characters outside Latin-1 into '?', so such characters typed by the user are not
// stored as typed.
std::string toFile(const QString& text) {
    return text.toLatin1().toStdString();
}

// The cells of the grid; a mode cell never holds more than one character: a second one
// typed replaces the first, with a beep.
class ModeGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only mode-column editors get the one-character rule. The new character sits just before the
    // cursor. Example: the cell holds "A" and the user types "B" after it, giving "AB" with the
    // cursor at 2, so typed is 1 and the cell becomes "B". Typed before it instead, "BA" has the
    // cursor at 1, so typed is 0 and the cell again becomes "B". textEdited fires only on user
    // edits, so the setText inside the lambda does not re-enter it. The connection's context is
    // the editor, so it ends when the editor is destroyed.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line && index.column() == data::ColumnMode) {
            QObject::connect(line, &QLineEdit::textEdited, line, [line](const QString& text) {
                if (text.size() <= 1) return;
                beep();
                const int typed = std::max(0, line->cursorPosition() - 1);
                line->setText(text.mid(typed, 1));
            });
        }
        return editor;
    }

    // Ends an edit in progress, keeping what was typed.
    void commitOpenEditor(QTableWidget* grid) {
        // Called before acceptChanges reads the items, so the text still in an open editor reaches
        // its item rather than being read with the old value.
        QWidget* focus = QApplication::focusWidget();
        // An open editor is the only widget with the focus inside the viewport.
        if (!focus || focus == grid->viewport() || !grid->viewport()->isAncestorOf(focus)) return;
        emit commitData(focus);
        // NoHint closes the editor without moving the edit to another cell.
        emit closeEditor(focus, QAbstractItemDelegate::NoHint);
    }
};

} // namespace

// Builds the grid, the attitude fields, the schedule pairs and the buttons, then lays them out top
// to bottom in that order.
RadioModesWindow::RadioModesWindow(data::SatInfoFile& radioFile, QString programDirectory, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), radioFile_(radioFile),
      programDirectory_(std::move(programDirectory)) {
    setObjectName(QString::fromLatin1(radioModesWindowNames::window));

    modeTable_ = new QTableWidget(data::modeRowCount, data::modeColumnCount, this);
    modeTable_->setObjectName(QString::fromLatin1(radioModesWindowNames::modeTable));
    // acceptChanges static_casts the item delegate to ModeGridDelegate, so the delegate set here
    // must stay in place. The table is its parent and deletes it.
    modeTable_->setItemDelegate(new ModeGridDelegate(modeTable_));
    modeTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing on a selected cell start editing it directly.
    modeTable_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                                QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Every cell gets an item, so item(row, column) is never null in fillFields and acceptChanges.
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column)
            modeTable_->setItem(row, column, new QTableWidgetItem);
    modeTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    modeTable_->horizontalHeader()->setStretchLastSection(true);
    modeTable_->setMinimumWidth(560);
    // All eight mode rows in view, without scrolling.
    modeTable_->setMinimumHeight(modeTable_->horizontalHeader()->sizeHint().height() +
                                 data::modeRowCount * modeTable_->verticalHeader()->defaultSectionSize() +
                                 2 * modeTable_->frameWidth());

    attitudeLatitudeLabel_ = new QLabel(this);
    attitudeLatitudeLabel_->setObjectName(QString::fromLatin1(radioModesWindowNames::attitudeLatitudeLabel));
    attitudeLatitudeField_ = makeEdit(this, radioModesWindowNames::attitudeLatitudeField);
    attitudeLongitudeLabel_ = new QLabel(this);
    attitudeLongitudeLabel_->setObjectName(
        QString::fromLatin1(radioModesWindowNames::attitudeLongitudeLabel));
    attitudeLongitudeField_ = makeEdit(this, radioModesWindowNames::attitudeLongitudeField);

    scheduleLabel_ = new QLabel(this);
    scheduleLabel_->setObjectName(QString::fromLatin1(radioModesWindowNames::scheduleLabel));
    scheduleLabel_->setAlignment(Qt::AlignCenter);
    auto* pairs = new QHBoxLayout;
    for (std::size_t k = 0; k < schedulePhaseFields_.size(); ++k) {
        schedulePhaseFields_[k] = makeShortField(this, radioModesWindowNames::schedulePhaseFields[k], 3);
        scheduleModeFields_[k] = makeShortField(this, radioModesWindowNames::scheduleModeFields[k], 1);
        pairs->addWidget(schedulePhaseFields_[k]);
        pairs->addWidget(scheduleModeFields_[k]);
        pairs->addSpacing(6);
    }

    saveBox_ = new QCheckBox(this);
    saveBox_->setObjectName(QString::fromLatin1(radioModesWindowNames::saveBox));
    saveBox_->setChecked(true);
    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QString::fromLatin1(radioModesWindowNames::okButton));
    // With autoDefault off, neither button becomes the default, so Enter in a field or cell does
    // not press OK or Cancel.
    okButton_->setAutoDefault(false);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QString::fromLatin1(radioModesWindowNames::cancelButton));
    cancelButton_->setAutoDefault(false);

    auto* attitude = new QGridLayout;
    attitude->addWidget(attitudeLatitudeLabel_, 0, 0);
    attitude->addWidget(attitudeLatitudeField_, 0, 1);
    attitude->addWidget(attitudeLongitudeLabel_, 1, 0);
    attitude->addWidget(attitudeLongitudeField_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(saveBox_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(modeTable_);
    layout->addLayout(attitude);
    layout->addWidget(scheduleLabel_);
    layout->addLayout(pairs);
    layout->addLayout(buttons);

    // textEdited fires only on user typing, so the setText calls in fillFields and attitudeTyped
    // do not run the check again.
    connect(attitudeLatitudeField_, &QLineEdit::textEdited, this, &RadioModesWindow::attitudeLatitudeTyped);
    connect(attitudeLongitudeField_, &QLineEdit::textEdited, this, &RadioModesWindow::attitudeLongitudeTyped);
    connect(okButton_, &QPushButton::clicked, this, &RadioModesWindow::acceptChanges);
    connect(cancelButton_, &QPushButton::clicked, this, &RadioModesWindow::discardChanges);

    // name_ is still empty here, so the title shows empty brackets until showSatellite sets it.
    retranslateUi();
}

void RadioModesWindow::retranslateUi() {
    setWindowTitle(tr("EXTRA INFOS") + QStringLiteral(" [") + fromFile(name_) + QStringLiteral("]"));
    modeTable_->setHorizontalHeaderLabels(
        {tr("Mode"), tr("Comment"), tr("Downlink MHz"), tr("D-Ops"), tr("Uplink MHz"), tr("U-Ops")});
    attitudeLatitudeLabel_->setText(tr("ALAT Satellite antenna [-90..+90]"));
    attitudeLongitudeLabel_->setText(tr("ALON Satellite antenna [0..360]"));
    scheduleLabel_->setText(tr("====== Starting Mode MA [0..255] ======"));
    saveBox_->setText(tr("Save info"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
}

// With silent set, the contents are refreshed while the window keeps its visibility.
void RadioModesWindow::showSatellite(const std::string& satelliteName, const std::string& catalogNumber,
                                     const data::SatRadioInfo& info, bool silent) {
    name_ = satelliteName;
    catalogNumber_ = catalogNumber;
    info_ = info;
    // Retranslates first so the title carries the new satellite name.
    retranslateUi();
    fillFields();
    if (!silent) {
        show();
        raise();
        activateWindow();
    }
}

// Overwrites every cell and field from info_, which is what discardChanges relies on to drop
// edits.
void RadioModesWindow::fillFields() {
    const data::ExtraInfoFields fields = data::extraInfoFields(info_, localeDecimalSeparator());
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column)
            modeTable_->item(row, column)
                ->setText(
                    fromFile(fields.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
    attitudeLatitudeField_->setText(fromFile(fields.alat));
    attitudeLongitudeField_->setText(fromFile(fields.alon));
    for (std::size_t k = 0; k < schedulePhaseFields_.size(); ++k) {
        schedulePhaseFields_[k]->setText(fromFile(fields.schedulePhase[k]));
        scheduleModeFields_[k]->setText(fromFile(fields.scheduleMode[k]));
    }
}

// Passes the text and the caret to data::attitudeTyped. When the text is rewritten, the caret is
// restored afterwards, because setText moves it to the end.
void RadioModesWindow::attitudeTyped(QLineEdit* field, bool latitude) {
    const FieldEdit edit = data::attitudeTyped(toFile(field->text()), field->cursorPosition(),
                                               localeDecimalSeparator(), latitude);
    if (edit.changed) {
        field->setText(fromFile(edit.text));
        field->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
}

void RadioModesWindow::attitudeLatitudeTyped() {
    attitudeTyped(attitudeLatitudeField_, true);
}

void RadioModesWindow::attitudeLongitudeTyped() {
    attitudeTyped(attitudeLongitudeField_, false);
}

void RadioModesWindow::focusCell(int row, int column) {
    modeTable_->setFocus();
    modeTable_->setCurrentCell(row, column);
}

void RadioModesWindow::acceptChanges() {
    // Must come first, or an edit still open in the grid is missing from the fields read below.
    static_cast<ModeGridDelegate*>(modeTable_->itemDelegate())->commitOpenEditor(modeTable_);

    data::ExtraInfoFields fields;
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column)
            fields.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                toFile(modeTable_->item(row, column)->text());
    // Attitude and phase texts are trimmed. Grid and schedule-mode texts are passed as typed,
    // spaces included.
    fields.alat = toFile(attitudeLatitudeField_->text().trimmed());
    fields.alon = toFile(attitudeLongitudeField_->text().trimmed());
    for (std::size_t k = 0; k < schedulePhaseFields_.size(); ++k) {
        fields.schedulePhase[k] = toFile(schedulePhaseFields_[k]->text().trimmed());
        fields.scheduleMode[k] = toFile(scheduleModeFields_[k]->text());
    }

    // The check returns normalised grid text. Cells are updated with it even when an error
    // follows, and only where the text differs.
    const data::ExtraInfoCheck check = data::checkExtraInfo(fields, info_, localeDecimalSeparator());
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column) {
            const QString text =
                fromFile(check.fields.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            if (modeTable_->item(row, column)->text() != text) modeTable_->item(row, column)->setText(text);
        }

    QString message;
    switch (check.error) {
    case data::ExtraInfoError::None:
        break;
    case data::ExtraInfoError::ModeTooLong:
        message = tr("Only one character for mode !");
        break;
    case data::ExtraInfoError::SlashMode:
        message = tr("No \"/\" please !");
        break;
    case data::ExtraInfoError::ModeMissing:
        message = tr("Enter one character for mode, please !");
        break;
    case data::ExtraInfoError::BadFrequency:
        message = tr("Incorrect frequency !");
        break;
    case data::ExtraInfoError::UndefinedScheduleMode:
        message = tr("Undefined mode in MA definition !");
        break;
    case data::ExtraInfoError::BadAlat:
        message = tr("Incorrect ALAT !");
        break;
    case data::ExtraInfoError::BadAlon:
        message = tr("Incorrect ALON !");
        break;
    case data::ExtraInfoError::BadSchedulePhases:
        message = tr("Successive MAs must be increasing integers !");
        break;
    }
    // The error decides the focus. ALAT and ALON come first, then the schedule mode or phase
    // column, and otherwise the grid cell at the reported row and column.
    if (check.error != data::ExtraInfoError::None) {
        beep();
        showMessage(this, MessageKind::Warning, message);
        // check.row is clamped to 0 when it is negative, so the schedule field arrays are not
        // indexed with a negative number.
        const auto pair = static_cast<std::size_t>(std::max(0, check.row));
        if (check.error == data::ExtraInfoError::BadAlat)
            attitudeLatitudeField_->setFocus();
        else if (check.error == data::ExtraInfoError::BadAlon)
            attitudeLongitudeField_->setFocus();
        else if (check.column == data::scheduleModeColumn)
            scheduleModeFields_[pair]->setFocus();
        else if (check.column == data::schedulePhaseColumn)
            schedulePhaseFields_[pair]->setFocus();
        else
            focusCell(check.row, check.column);
        return;
    }

    // info_ changes only after a passed check. The signal goes out before saving, so the explorer
    // gets the data whether or not they are written.
    info_ = check.info;
    hide();
    emit radioInfoAccepted(info_);
    // The result is ignored here: saveRadioInfo shows its own error message.
    saveRadioInfo(name_, catalogNumber_, info_);
}

// Hides, then refills the fields from the unchanged info_.
void RadioModesWindow::discardChanges() {
    hide();
    fillFields();
}

void RadioModesWindow::reject() {
    discardChanges();
}

bool RadioModesWindow::saveInfoTicked() const {
    return saveBox_->isChecked();
}

bool RadioModesWindow::saveRadioInfo(const std::string& satelliteName, const std::string& catalogNumber,
                                     const data::SatRadioInfo& info) {
    // Returns false without writing when "Save info" is unticked or there is no satellite name,
    // the same result as a failed write.
    if (!saveInfoTicked() || satelliteName.empty()) return false;
    const data::SaveOutcome outcome =
        data::SaveInfoSat(radioFile_, programDirectory_.toStdString(), satelliteName, catalogNumber, info,
                          localeDecimalSeparator());
    if (!outcome.written) showMessage(this, MessageKind::Error, tr("Can't create Orvantis.dat"));
    return outcome.written;
}

// Retranslates on every show so the title follows the current satellite name.
void RadioModesWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    QDialog::showEvent(event);
}

} // namespace orv::ui
