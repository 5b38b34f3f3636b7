#include "ui/explorer/RadioModesWindow.h"
#include "ui/common/TextBridge.h"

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

QString fromFile(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toFile(const QString& text) {
    return text.toLatin1().toStdString();
}

// The cells of the grid; a mode cell never holds more than one character: a second one
// typed replaces the first, with a beep.
class ModeGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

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
        QWidget* focus = QApplication::focusWidget();
        // An open editor is the only widget with the focus inside the viewport.
        if (!focus || focus == grid->viewport() || !grid->viewport()->isAncestorOf(focus)) return;
        emit commitData(focus);
        emit closeEditor(focus, QAbstractItemDelegate::NoHint);
    }
};

QLineEdit* makeEdit(QWidget* parent, const QString& name, int length) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (length > 0) {
        edit->setMaxLength(length);
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QString(length + 3, QLatin1Char('0'))));
    }
    return edit;
}

} // namespace

RadioModesWindow::RadioModesWindow(data::SatInfoFile& radioFile, QString programDirectory, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), radioFile_(radioFile),
      programDirectory_(std::move(programDirectory)) {
    setObjectName(QStringLiteral("FormExtraInfo"));

    StringGridModeFreq = new QTableWidget(data::modeRowCount, data::modeColumnCount, this);
    StringGridModeFreq->setObjectName(QStringLiteral("StringGridModeFreq"));
    StringGridModeFreq->setItemDelegate(new ModeGridDelegate(StringGridModeFreq));
    StringGridModeFreq->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGridModeFreq->setEditTriggers(QAbstractItemView::DoubleClicked |
                                        QAbstractItemView::SelectedClicked |
                                        QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column)
            StringGridModeFreq->setItem(row, column, new QTableWidgetItem);
    StringGridModeFreq->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    StringGridModeFreq->horizontalHeader()->setStretchLastSection(true);
    StringGridModeFreq->setMinimumWidth(560);
    // All eight mode rows in view, without scrolling.
    StringGridModeFreq->setMinimumHeight(StringGridModeFreq->horizontalHeader()->sizeHint().height() +
                                         data::modeRowCount *
                                             StringGridModeFreq->verticalHeader()->defaultSectionSize() +
                                         2 * StringGridModeFreq->frameWidth());

    LabelAlat = new QLabel(this);
    LabelAlat->setObjectName(QStringLiteral("LabelAlat"));
    EditAlat = makeEdit(this, QStringLiteral("EditAlat"), 0);
    LabelALon = new QLabel(this);
    LabelALon->setObjectName(QStringLiteral("LabelALon"));
    EditALon = makeEdit(this, QStringLiteral("EditALon"), 0);

    LabelMA = new QLabel(this);
    LabelMA->setObjectName(QStringLiteral("LabelMA"));
    LabelMA->setAlignment(Qt::AlignCenter);
    auto* pairs = new QHBoxLayout;
    for (std::size_t k = 0; k < EditMA.size(); ++k) {
        EditMA[k] = makeEdit(this, QStringLiteral("EditMA%1").arg(k + 1), 3);
        EditMode[k] = makeEdit(this, QStringLiteral("EditMode%1").arg(k + 1), 1);
        pairs->addWidget(EditMA[k]);
        pairs->addWidget(EditMode[k]);
        pairs->addSpacing(6);
    }

    CheckBoxSaveInfo = new QCheckBox(this);
    CheckBoxSaveInfo->setObjectName(QStringLiteral("CheckBoxSaveInfo"));
    CheckBoxSaveInfo->setChecked(true);
    BitBtnOKInfoSat = new QPushButton(this);
    BitBtnOKInfoSat->setObjectName(QStringLiteral("BitBtnOKInfoSat"));
    BitBtnOKInfoSat->setAutoDefault(false);
    BitBtnCancelInfoSat = new QPushButton(this);
    BitBtnCancelInfoSat->setObjectName(QStringLiteral("BitBtnCancelInfoSat"));
    BitBtnCancelInfoSat->setAutoDefault(false);

    auto* attitude = new QGridLayout;
    attitude->addWidget(LabelAlat, 0, 0);
    attitude->addWidget(EditAlat, 0, 1);
    attitude->addWidget(LabelALon, 1, 0);
    attitude->addWidget(EditALon, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBoxSaveInfo);
    buttons->addStretch();
    buttons->addWidget(BitBtnOKInfoSat);
    buttons->addWidget(BitBtnCancelInfoSat);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(StringGridModeFreq);
    layout->addLayout(attitude);
    layout->addWidget(LabelMA);
    layout->addLayout(pairs);
    layout->addLayout(buttons);

    connect(EditAlat, &QLineEdit::textEdited, this, &RadioModesWindow::EditAlatChange);
    connect(EditALon, &QLineEdit::textEdited, this, &RadioModesWindow::EditALonChange);
    connect(BitBtnOKInfoSat, &QPushButton::clicked, this, &RadioModesWindow::BitBtnOKInfoSatClick);
    connect(BitBtnCancelInfoSat, &QPushButton::clicked, this, &RadioModesWindow::BitBtnCancelInfoSatClick);

    retranslateUi();
}

void RadioModesWindow::retranslateUi() {
    setWindowTitle(tr("EXTRA INFOS") + QStringLiteral(" [") + fromFile(name_) + QStringLiteral("]"));
    StringGridModeFreq->setHorizontalHeaderLabels(
        {tr("Mode"), tr("Comment"), tr("Downlink MHz"), tr("D-Ops"), tr("Uplink MHz"), tr("U-Ops")});
    LabelAlat->setText(tr("ALAT Satellite antenna [-90..+90]"));
    LabelALon->setText(tr("ALON Satellite antenna [0..360]"));
    LabelMA->setText(tr("====== Starting Mode MA [0..255] ======"));
    CheckBoxSaveInfo->setText(tr("Save info"));
    BitBtnOKInfoSat->setText(tr("OK"));
    BitBtnCancelInfoSat->setText(tr("Cancel"));
}

void RadioModesWindow::MemoSatelliteClick(const std::string& satelliteName, const std::string& catalogNumber,
                                          const data::SatRadioInfo& info, bool silent) {
    name_ = satelliteName;
    catalogNumber_ = catalogNumber;
    info_ = info;
    retranslateUi();
    fillFields();
    if (!silent) {
        show();
        raise();
        activateWindow();
    }
}

void RadioModesWindow::fillFields() {
    const data::ExtraInfoFields fields = data::extraInfoFields(info_, localeDecimalSeparator());
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column)
            StringGridModeFreq->item(row, column)
                ->setText(
                    fromFile(fields.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
    EditAlat->setText(fromFile(fields.alat));
    EditALon->setText(fromFile(fields.alon));
    for (std::size_t k = 0; k < EditMA.size(); ++k) {
        EditMA[k]->setText(fromFile(fields.schedulePhase[k]));
        EditMode[k]->setText(fromFile(fields.scheduleMode[k]));
    }
}

void RadioModesWindow::attitudeTyped(QLineEdit* field, bool latitude) {
    const FieldEdit edit = data::attitudeTyped(toFile(field->text()), field->cursorPosition(),
                                               localeDecimalSeparator(), latitude);
    if (edit.changed) {
        field->setText(fromFile(edit.text));
        field->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
}

void RadioModesWindow::EditAlatChange() {
    attitudeTyped(EditAlat, true);
}

void RadioModesWindow::EditALonChange() {
    attitudeTyped(EditALon, false);
}

void RadioModesWindow::focusCell(int row, int column) {
    StringGridModeFreq->setFocus();
    StringGridModeFreq->setCurrentCell(row, column);
}

void RadioModesWindow::BitBtnOKInfoSatClick() {
    static_cast<ModeGridDelegate*>(StringGridModeFreq->itemDelegate())->commitOpenEditor(StringGridModeFreq);

    data::ExtraInfoFields fields;
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column)
            fields.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                toFile(StringGridModeFreq->item(row, column)->text());
    fields.alat = toFile(EditAlat->text().trimmed());
    fields.alon = toFile(EditALon->text().trimmed());
    for (std::size_t k = 0; k < EditMA.size(); ++k) {
        fields.schedulePhase[k] = toFile(EditMA[k]->text().trimmed());
        fields.scheduleMode[k] = toFile(EditMode[k]->text());
    }

    const data::ExtraInfoCheck check = data::checkExtraInfo(fields, info_, localeDecimalSeparator());
    for (int row = 0; row < data::modeRowCount; ++row)
        for (int column = 0; column < data::modeColumnCount; ++column) {
            const QString text =
                fromFile(check.fields.grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
            if (StringGridModeFreq->item(row, column)->text() != text)
                StringGridModeFreq->item(row, column)->setText(text);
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
    if (check.error != data::ExtraInfoError::None) {
        beep();
        showMessage(this, MessageKind::Warning, message);
        const auto pair = static_cast<std::size_t>(std::max(0, check.row));
        if (check.error == data::ExtraInfoError::BadAlat)
            EditAlat->setFocus();
        else if (check.error == data::ExtraInfoError::BadAlon)
            EditALon->setFocus();
        else if (check.column == data::scheduleModeColumn)
            EditMode[pair]->setFocus();
        else if (check.column == data::schedulePhaseColumn)
            EditMA[pair]->setFocus();
        else
            focusCell(check.row, check.column);
        return;
    }

    info_ = check.info;
    hide();
    emit radioInfoAccepted(info_);
    SaveInfoSat(name_, catalogNumber_, info_);
}

void RadioModesWindow::BitBtnCancelInfoSatClick() {
    hide();
    fillFields();
}

void RadioModesWindow::reject() {
    BitBtnCancelInfoSatClick();
}

bool RadioModesWindow::saveInfoTicked() const {
    return CheckBoxSaveInfo->isChecked();
}

bool RadioModesWindow::SaveInfoSat(const std::string& satelliteName, const std::string& catalogNumber,
                                   const data::SatRadioInfo& info) {
    if (!saveInfoTicked() || satelliteName.empty()) return false;
    const data::SaveOutcome outcome =
        data::SaveInfoSat(radioFile_, programDirectory_.toStdString(), satelliteName, catalogNumber, info,
                          localeDecimalSeparator());
    if (!outcome.written) showMessage(this, MessageKind::Error, tr("Can't create Orvantis.dat"));
    return outcome.written;
}

void RadioModesWindow::showEvent(QShowEvent* event) {
    retranslateUi();
    QDialog::showEvent(event);
}

} // namespace orv::ui
