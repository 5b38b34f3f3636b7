#include "ui/explorer/ListingPrintDialog.h"

#include "engine/date_steppers.h"
#include "engine/print_span.h"
#include "ui/dialogs/StepperFields.h"
#include "ui/dialogs/UserMessages.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

ListingPrintDialog::ListingPrintDialog(PrintListingSource source, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), source_(std::move(source)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    setObjectName(QStringLiteral("FormPRINT"));

    LabelHeading = new QLabel(this);
    LabelHeading->setObjectName(QStringLiteral("LabelHeading"));
    LabelFrom = new QLabel(this);
    LabelFrom->setObjectName(QStringLiteral("LabelFrom"));
    EditDayStart = makeField(this, "EditDayStart", 2, true);
    EditMonthStart = makeField(this, "EditMonthStart", 3, true);
    EditYearStart = makeField(this, "EditYearStart", 4, true);
    ButtonDayStartUp = makeArrow(this, "ButtonDayStartUp", Qt::UpArrow);
    ButtonDayStartDown = makeArrow(this, "ButtonDayStartDown", Qt::DownArrow);
    EditHourStart = makeField(this, "EditHourStart", 2, false);
    EditMinuteStart = makeField(this, "EditMinuteStart", 2, false);
    ButtonMinuteStartUp = makeArrow(this, "ButtonMinuteStartUp", Qt::UpArrow);
    ButtonMinuteStartDown = makeArrow(this, "ButtonMinuteStartDown", Qt::DownArrow);
    LabelUntil = new QLabel(this);
    LabelUntil->setObjectName(QStringLiteral("LabelUntil"));
    EditDayEnd = makeField(this, "EditDayEnd", 2, true);
    EditMonthEnd = makeField(this, "EditMonthEnd", 3, true);
    EditYearEnd = makeField(this, "EditYearEnd", 4, true);
    ButtonDayEndUp = makeArrow(this, "ButtonDayEndUp", Qt::UpArrow);
    ButtonDayEndDown = makeArrow(this, "ButtonDayEndDown", Qt::DownArrow);
    EditHourEnd = makeField(this, "EditHourEnd", 2, false);
    EditMinuteEnd = makeField(this, "EditMinuteEnd", 2, false);
    ButtonMinuteEndUp = makeArrow(this, "ButtonMinuteEndUp", Qt::UpArrow);
    ButtonMinuteEndDown = makeArrow(this, "ButtonMinuteEndDown", Qt::DownArrow);
    LabelEvery = new QLabel(this);
    LabelEvery->setObjectName(QStringLiteral("LabelEvery"));
    SpinEditPrint = new QSpinBox(this);
    SpinEditPrint->setObjectName(QStringLiteral("SpinEditPrint"));
    SpinEditPrint->setRange(1, 60);
    SpinEditPrint->setValue(1);
    LabelMinutes = new QLabel(this);
    LabelMinutes->setObjectName(QStringLiteral("LabelMinutes"));
    LabelLineCountText = new QLabel(this);
    LabelLineCountText->setObjectName(QStringLiteral("LabelLineCountText"));
    LabelLineCount = new QLabel(this);
    LabelLineCount->setObjectName(QStringLiteral("LabelLineCount"));
    ButtonConfigure = new QPushButton(this);
    ButtonConfigure->setObjectName(QStringLiteral("ButtonConfigure"));
    ButtonFonts = new QPushButton(this);
    ButtonFonts->setObjectName(QStringLiteral("ButtonFonts"));
    BitBtnPrintOK = new QPushButton(this);
    BitBtnPrintOK->setObjectName(QStringLiteral("BitBtnPrintOK"));
    BitBtnPrintCancel = new QPushButton(this);
    BitBtnPrintCancel->setObjectName(QStringLiteral("BitBtnPrintCancel"));
    for (QPushButton* button : {ButtonConfigure, ButtonFonts, BitBtnPrintOK, BitBtnPrintCancel})
        button->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(LabelHeading, 0, 1, 1, 7);
    grid->addWidget(LabelFrom, 1, 0);
    grid->addWidget(EditDayStart, 1, 1);
    grid->addWidget(EditMonthStart, 1, 2);
    grid->addWidget(EditYearStart, 1, 3);
    grid->addLayout(arrowPair(ButtonDayStartUp, ButtonDayStartDown), 1, 4);
    grid->addWidget(EditHourStart, 1, 5);
    grid->addWidget(EditMinuteStart, 1, 6);
    grid->addLayout(arrowPair(ButtonMinuteStartUp, ButtonMinuteStartDown), 1, 7);
    grid->addWidget(LabelUntil, 2, 0);
    grid->addWidget(EditDayEnd, 2, 1);
    grid->addWidget(EditMonthEnd, 2, 2);
    grid->addWidget(EditYearEnd, 2, 3);
    grid->addLayout(arrowPair(ButtonDayEndUp, ButtonDayEndDown), 2, 4);
    grid->addWidget(EditHourEnd, 2, 5);
    grid->addWidget(EditMinuteEnd, 2, 6);
    grid->addLayout(arrowPair(ButtonMinuteEndUp, ButtonMinuteEndDown), 2, 7);
    auto* every = new QHBoxLayout;
    every->addWidget(LabelEvery);
    every->addWidget(SpinEditPrint);
    every->addWidget(LabelMinutes);
    every->addStretch();
    auto* count = new QHBoxLayout;
    count->addWidget(LabelLineCountText);
    count->addWidget(LabelLineCount);
    count->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonConfigure);
    buttons->addWidget(ButtonFonts);
    buttons->addStretch();
    buttons->addWidget(BitBtnPrintOK);
    buttons->addWidget(BitBtnPrintCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(every);
    layout->addLayout(count);
    layout->addLayout(buttons);

    connect(ButtonDayStartUp, &QToolButton::clicked, this, [this] { stepDay(true, +1); });
    connect(ButtonDayStartDown, &QToolButton::clicked, this, [this] { stepDay(true, -1); });
    connect(ButtonDayEndUp, &QToolButton::clicked, this, [this] { stepDay(false, +1); });
    connect(ButtonDayEndDown, &QToolButton::clicked, this, [this] { stepDay(false, -1); });
    connect(ButtonMinuteStartUp, &QToolButton::clicked, this, [this] { stepMinute(true, +1); });
    connect(ButtonMinuteStartDown, &QToolButton::clicked, this, [this] { stepMinute(true, -1); });
    connect(ButtonMinuteEndUp, &QToolButton::clicked, this, [this] { stepMinute(false, +1); });
    connect(ButtonMinuteEndDown, &QToolButton::clicked, this, [this] { stepMinute(false, -1); });
    for (QLineEdit* field : {EditHourStart, EditMinuteStart, EditHourEnd, EditMinuteEnd}) {
        const bool hour = field == EditHourStart || field == EditHourEnd;
        connect(field, &QLineEdit::textEdited, this, [this, field, hour] { timeFieldEdited(field, hour); });
        connect(field, &QLineEdit::textChanged, this, &ListingPrintDialog::CountPrintLines);
        field->installEventFilter(this);
    }
    connect(SpinEditPrint, &QSpinBox::valueChanged, this, &ListingPrintDialog::CountPrintLines);
    connect(ButtonConfigure, &QPushButton::clicked, this, &ListingPrintDialog::ButtonConfigureClick);
    connect(ButtonFonts, &QPushButton::clicked, this, &ListingPrintDialog::ButtonFontsClick);
    connect(BitBtnPrintOK, &QPushButton::clicked, this, &ListingPrintDialog::BitBtnPrintOKClick);
    connect(BitBtnPrintCancel, &QPushButton::clicked, this, &ListingPrintDialog::reject);

    retranslateUi();
}

ListingPrintDialog::~ListingPrintDialog() = default;

void ListingPrintDialog::retranslateUi() {
    setWindowTitle(tr("PRINT"));
    LabelHeading->setText(tr("DD/MMM/YYYY     HH:MN"));
    LabelFrom->setText(tr("Print from"));
    LabelUntil->setText(tr("until"));
    LabelEvery->setText(tr("Print every "));
    LabelMinutes->setText(tr("Minute(s)"));
    LabelLineCountText->setText(tr("The number of lines to print is "));
    ButtonConfigure->setText(tr("Configure"));
    ButtonFonts->setText(tr("Fonts"));
    BitBtnPrintOK->setText(tr("OK"));
    BitBtnPrintCancel->setText(tr("Cancel"));
}

// The span starts at the listing's first row and ends at its last.
void ListingPrintDialog::FormShow() {
    retranslateUi();
    listing_ = source_ ? source_() : PrintListing{};
    const auto setFields = [](const std::optional<SpanFields>& fields, QLineEdit* day, QLineEdit* month,
                              QLineEdit* year, QLineEdit* hour, QLineEdit* minute) {
        day->setText(fields ? QString::fromStdString(fields->day) : QString());
        month->setText(fields ? QString::fromStdString(fields->month) : QString());
        year->setText(fields ? QString::fromStdString(fields->year) : QString());
        hour->setText(fields ? QString::fromStdString(fields->hour) : QString());
        minute->setText(fields ? QString::fromStdString(fields->minute) : QString());
    };
    const auto& rows = listing_.rows;
    setFields(rows.empty() ? std::nullopt : std::optional(spanFieldsOf(rows.front().minute)), EditDayStart,
              EditMonthStart, EditYearStart, EditHourStart, EditMinuteStart);
    setFields(rows.empty() ? std::nullopt : std::optional(spanFieldsOf(rows.back().minute)), EditDayEnd,
              EditMonthEnd, EditYearEnd, EditHourEnd, EditMinuteEnd);
    CountPrintLines();
}

void ListingPrintDialog::CountPrintLines() {
    for (const QLineEdit* field : {EditHourStart, EditMinuteStart, EditHourEnd, EditMinuteEnd}) {
        if (field->text().isEmpty()) {
            LabelLineCount->clear();
            spanMinutes_ = 0;
            return;
        }
    }
    const auto start =
        spanInstant({fieldText(EditDayStart), fieldText(EditMonthStart), fieldText(EditYearStart),
                     fieldText(EditHourStart), fieldText(EditMinuteStart)});
    const auto end = spanInstant({fieldText(EditDayEnd), fieldText(EditMonthEnd), fieldText(EditYearEnd),
                                  fieldText(EditHourEnd), fieldText(EditMinuteEnd)});
    spanMinutes_ = start && end ? orv::spanMinutes(*start, *end) : 0;
    LabelLineCount->setText(QString::number(printLineCount(spanMinutes_, SpinEditPrint->value())));
}

// The start and end days stay within the days of the listing.
void ListingPrintDialog::stepDay(bool start, int direction) {
    QLineEdit* day = start ? EditDayStart : EditDayEnd;
    QLineEdit* month = start ? EditMonthStart : EditMonthEnd;
    QLineEdit* year = start ? EditYearStart : EditYearEnd;
    const auto shown = dayDateFromFields(fieldText(day), fieldText(month), fieldText(year));
    if (!shown || listing_.rows.empty()) {
        beep();
        return;
    }
    const SpanFields limitRow =
        spanFieldsOf(direction < 0 ? listing_.rows.front().minute : listing_.rows.back().minute);
    const auto limit = dayDateFromFields(limitRow.day, limitRow.month, limitRow.year);
    if (!limit || *shown == *limit) {
        beep();
        return;
    }
    const DayDate next = orv::stepDay(*shown, direction);
    day->setText(QString::fromStdString(dayFieldText(next.day)));
    month->setText(QString::fromStdString(monthAbbreviation(next.month)));
    year->setText(QString::number(next.year));
    CountPrintLines();
}

void ListingPrintDialog::stepMinute(bool start, int direction) {
    QLineEdit* hour = start ? EditHourStart : EditHourEnd;
    QLineEdit* minute = start ? EditMinuteStart : EditMinuteEnd;
    const ClockFields next = orv::stepMinute({fieldText(hour), fieldText(minute)}, direction);
    hour->setText(QString::fromStdString(next.hour));
    minute->setText(QString::fromStdString(next.minute));
}

void ListingPrintDialog::timeFieldEdited(QLineEdit* field, bool hour) {
    const TimeFieldCheck check = timeFieldTyped(fieldText(field), hour);
    if (check.changed) field->setText(QString::fromStdString(check.text));
    if (check.beep) beep();
}

void ListingPrintDialog::BitBtnPrintOKClick() {
    const SpanFields start{fieldText(EditDayStart), fieldText(EditMonthStart), fieldText(EditYearStart),
                           fieldText(EditHourStart), fieldText(EditMinuteStart)};
    const SpanFields end{fieldText(EditDayEnd), fieldText(EditMonthEnd), fieldText(EditYearEnd),
                         fieldText(EditHourEnd), fieldText(EditMinuteEnd)};
    const PrintPlan plan =
        planPrint(listing_.rows, listing_.satelliteName, listing_.header, start, end, SpinEditPrint->value());
    QString refusal;
    switch (plan.refusal) {
    case PrintRefusal::None:
        break;
    case PrintRefusal::TimeNotSet:
        refusal = tr("Starting or ending time is not set !");
        break;
    case PrintRefusal::NothingToPrint:
        refusal = tr("Nothing to print ! Verify starting or ending date and time.");
        break;
    case PrintRefusal::StartOutOfPass:
        refusal = tr("Starting time is out of pass !");
        break;
    case PrintRefusal::EndOutOfPass:
        refusal = tr("Ending time is out of pass !");
        break;
    }
    if (plan.refusal != PrintRefusal::None) {
        showMessage(this, MessageKind::Warning, refusal);
        return;
    }

    QStringList lines;
    for (const std::string& line : plan.lines)
        lines << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    QTextDocument document;
    document.setDefaultFont(font_);
    document.setPlainText(lines.join(QLatin1Char('\n')));
    printer_->setDocName(QStringLiteral("liste"));
    document.print(printer_.get());
}

void ListingPrintDialog::ButtonConfigureClick() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.exec();
}

void ListingPrintDialog::ButtonFontsClick() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, font_, this);
    if (!chosen) return;
    font_ = font;
    emit printFontChosen(font_);
}

bool ListingPrintDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) field->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

void ListingPrintDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
    emit visibilityChanged(true);
}

void ListingPrintDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    emit visibilityChanged(false);
}

} // namespace orv::ui
