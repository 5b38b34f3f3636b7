/*
 * Lets the user print a chosen span of the shown pass listing, every n minutes, with the start and
 * end held as text in day, month, year, hour and minute fields. Each show made by the program
 * reads the listing again from the source and sets the span to its first and last rows. The four
 * time fields, through textChanged, and the step box recount the lines; the day arrows recount by
 * hand. OK hands the field texts to planPrint, which either gives a refusal, shown as a warning,
 * or the lines that go to the held printer in font_. Shows and hides are reported through
 * visibilityChanged.
 */
#include "ui/explorer/ListingPrintDialog.h"
#include "ui/explorer/ListingPrintDialogNames.h"

#include "engine/date_steppers.h"
#include "engine/print_span.h"
#include "ui/common/NamedControls.h"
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

// The printer lives as long as the dialog, so settings made through "Configure" carry over to
// later prints. The font starts as the system's fixed-pitch font until setPrintFont or "Fonts"
// changes it.
ListingPrintDialog::ListingPrintDialog(PrintListingSource source, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), source_(std::move(source)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    // Every control gets its name from ListingPrintDialogNames.h, which is how the tests find it.
    setObjectName(QString::fromLatin1(listingPrintDialogNames::window));

    headingLabel_ = new QLabel(this);
    headingLabel_->setObjectName(QString::fromLatin1(listingPrintDialogNames::headingLabel));
    fromLabel_ = new QLabel(this);
    fromLabel_->setObjectName(QString::fromLatin1(listingPrintDialogNames::fromLabel));
    startDayField_ = makeShortField(this, listingPrintDialogNames::startDayField, 2, true);
    startMonthField_ = makeShortField(this, listingPrintDialogNames::startMonthField, 3, true);
    startYearField_ = makeShortField(this, listingPrintDialogNames::startYearField, 4, true);
    startDayUpButton_ = makeArrow(this, listingPrintDialogNames::startDayUpButton, Qt::UpArrow);
    startDayDownButton_ = makeArrow(this, listingPrintDialogNames::startDayDownButton, Qt::DownArrow);
    startHourField_ = makeShortField(this, listingPrintDialogNames::startHourField, 2, false);
    startMinuteField_ = makeShortField(this, listingPrintDialogNames::startMinuteField, 2, false);
    startMinuteUpButton_ = makeArrow(this, listingPrintDialogNames::startMinuteUpButton, Qt::UpArrow);
    startMinuteDownButton_ = makeArrow(this, listingPrintDialogNames::startMinuteDownButton, Qt::DownArrow);
    untilLabel_ = new QLabel(this);
    untilLabel_->setObjectName(QString::fromLatin1(listingPrintDialogNames::untilLabel));
    endDayField_ = makeShortField(this, listingPrintDialogNames::endDayField, 2, true);
    endMonthField_ = makeShortField(this, listingPrintDialogNames::endMonthField, 3, true);
    endYearField_ = makeShortField(this, listingPrintDialogNames::endYearField, 4, true);
    endDayUpButton_ = makeArrow(this, listingPrintDialogNames::endDayUpButton, Qt::UpArrow);
    endDayDownButton_ = makeArrow(this, listingPrintDialogNames::endDayDownButton, Qt::DownArrow);
    endHourField_ = makeShortField(this, listingPrintDialogNames::endHourField, 2, false);
    endMinuteField_ = makeShortField(this, listingPrintDialogNames::endMinuteField, 2, false);
    endMinuteUpButton_ = makeArrow(this, listingPrintDialogNames::endMinuteUpButton, Qt::UpArrow);
    endMinuteDownButton_ = makeArrow(this, listingPrintDialogNames::endMinuteDownButton, Qt::DownArrow);
    everyLabel_ = new QLabel(this);
    everyLabel_->setObjectName(QString::fromLatin1(listingPrintDialogNames::everyLabel));
    stepMinutes_ = new QSpinBox(this);
    stepMinutes_->setObjectName(QString::fromLatin1(listingPrintDialogNames::stepMinutes));
    // The step is a whole number of minutes from 1 to 60 and starts at 1. It is passed as-is to
    // printLineCount and planPrint.
    stepMinutes_->setRange(1, 60);
    stepMinutes_->setValue(1);
    minutesLabel_ = new QLabel(this);
    minutesLabel_->setObjectName(QString::fromLatin1(listingPrintDialogNames::minutesLabel));
    lineCountCaption_ = new QLabel(this);
    lineCountCaption_->setObjectName(QString::fromLatin1(listingPrintDialogNames::lineCountCaption));
    lineCountLabel_ = new QLabel(this);
    lineCountLabel_->setObjectName(QString::fromLatin1(listingPrintDialogNames::lineCountLabel));
    configureButton_ = new QPushButton(this);
    configureButton_->setObjectName(QString::fromLatin1(listingPrintDialogNames::configureButton));
    fontsButton_ = new QPushButton(this);
    fontsButton_->setObjectName(QString::fromLatin1(listingPrintDialogNames::fontsButton));
    printButton_ = new QPushButton(this);
    printButton_->setObjectName(QString::fromLatin1(listingPrintDialogNames::printButton));
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QString::fromLatin1(listingPrintDialogNames::cancelButton));
    // In a dialog a push button is auto-default by default, so Enter in a field would press it.
    // Turning this off keeps Enter from printing or cancelling.
    for (QPushButton* button : {configureButton_, fontsButton_, printButton_, cancelButton_})
        button->setAutoDefault(false);

    // Row 0 puts the "DD/MMM/YYYY HH:MN" heading over columns 1–7. Rows 1 and 2 hold the start and
    // end fields in that order, with the day arrows in column 4 and the minute arrows in column 7.
    auto* grid = new QGridLayout;
    grid->addWidget(headingLabel_, 0, 1, 1, 7);
    grid->addWidget(fromLabel_, 1, 0);
    grid->addWidget(startDayField_, 1, 1);
    grid->addWidget(startMonthField_, 1, 2);
    grid->addWidget(startYearField_, 1, 3);
    grid->addLayout(arrowPair(startDayUpButton_, startDayDownButton_), 1, 4);
    grid->addWidget(startHourField_, 1, 5);
    grid->addWidget(startMinuteField_, 1, 6);
    grid->addLayout(arrowPair(startMinuteUpButton_, startMinuteDownButton_), 1, 7);
    grid->addWidget(untilLabel_, 2, 0);
    grid->addWidget(endDayField_, 2, 1);
    grid->addWidget(endMonthField_, 2, 2);
    grid->addWidget(endYearField_, 2, 3);
    grid->addLayout(arrowPair(endDayUpButton_, endDayDownButton_), 2, 4);
    grid->addWidget(endHourField_, 2, 5);
    grid->addWidget(endMinuteField_, 2, 6);
    grid->addLayout(arrowPair(endMinuteUpButton_, endMinuteDownButton_), 2, 7);
    auto* every = new QHBoxLayout;
    every->addWidget(everyLabel_);
    every->addWidget(stepMinutes_);
    every->addWidget(minutesLabel_);
    every->addStretch();
    auto* count = new QHBoxLayout;
    count->addWidget(lineCountCaption_);
    count->addWidget(lineCountLabel_);
    count->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(configureButton_);
    buttons->addWidget(fontsButton_);
    buttons->addStretch();
    buttons->addWidget(printButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(every);
    layout->addLayout(count);
    layout->addLayout(buttons);

    // The first argument picks the start fields (true) or the end fields (false). The second gives
    // the direction of one step.
    connect(startDayUpButton_, &QToolButton::clicked, this, [this] { stepDay(true, +1); });
    connect(startDayDownButton_, &QToolButton::clicked, this, [this] { stepDay(true, -1); });
    connect(endDayUpButton_, &QToolButton::clicked, this, [this] { stepDay(false, +1); });
    connect(endDayDownButton_, &QToolButton::clicked, this, [this] { stepDay(false, -1); });
    connect(startMinuteUpButton_, &QToolButton::clicked, this, [this] { stepMinute(true, +1); });
    connect(startMinuteDownButton_, &QToolButton::clicked, this, [this] { stepMinute(true, -1); });
    connect(endMinuteUpButton_, &QToolButton::clicked, this, [this] { stepMinute(false, +1); });
    connect(endMinuteDownButton_, &QToolButton::clicked, this, [this] { stepMinute(false, -1); });
    // textEdited fires only on typing, so the setText inside timeFieldEdited does not call it
    // again. textChanged also fires on setText, so filling and stepMinute recount through it. The
    // date fields have neither connection.
    for (QLineEdit* field : {startHourField_, startMinuteField_, endHourField_, endMinuteField_}) {
        const bool hour = field == startHourField_ || field == endHourField_;
        connect(field, &QLineEdit::textEdited, this, [this, field, hour] { timeFieldEdited(field, hour); });
        connect(field, &QLineEdit::textChanged, this, &ListingPrintDialog::countLines);
        field->installEventFilter(this);
    }
    connect(stepMinutes_, &QSpinBox::valueChanged, this, &ListingPrintDialog::countLines);
    connect(configureButton_, &QPushButton::clicked, this, &ListingPrintDialog::configurePrinter);
    connect(fontsButton_, &QPushButton::clicked, this, &ListingPrintDialog::chooseFont);
    connect(printButton_, &QPushButton::clicked, this, &ListingPrintDialog::printSpan);
    // reject hides the dialog, and hideEvent then reports it as no longer shown.
    connect(cancelButton_, &QPushButton::clicked, this, &ListingPrintDialog::reject);

    retranslateUi();
}

ListingPrintDialog::~ListingPrintDialog() = default;

void ListingPrintDialog::retranslateUi() {
    setWindowTitle(tr("PRINT"));
    headingLabel_->setText(tr("DD/MMM/YYYY     HH:MN"));
    fromLabel_->setText(tr("Print from"));
    untilLabel_->setText(tr("until"));
    everyLabel_->setText(tr("Print every "));
    minutesLabel_->setText(tr("Minute(s)"));
    lineCountCaption_->setText(tr("The number of lines to print is "));
    configureButton_->setText(tr("Configure"));
    fontsButton_->setText(tr("Fonts"));
    printButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
}

// The span starts at the listing's first row and ends at its last.
void ListingPrintDialog::fillSpanFromListing() {
    // The texts are set again on each fill as well as at construction.
    retranslateUi();
    // An empty source gives an empty listing, and every field is then cleared.
    listing_ = source_ ? source_() : PrintListing{};
    // With no fields given, all five edits are blanked rather than left with the previous span.
    const auto setFields = [](const std::optional<SpanFields>& fields, QLineEdit* day, QLineEdit* month,
                              QLineEdit* year, QLineEdit* hour, QLineEdit* minute) {
        day->setText(fields ? QString::fromStdString(fields->day) : QString());
        month->setText(fields ? QString::fromStdString(fields->month) : QString());
        year->setText(fields ? QString::fromStdString(fields->year) : QString());
        hour->setText(fields ? QString::fromStdString(fields->hour) : QString());
        minute->setText(fields ? QString::fromStdString(fields->minute) : QString());
    };
    const auto& rows = listing_.rows;
    // The front row gives the start and the back row the end. With no rows both sides stay blank,
    // and the countLines below then clears the count.
    setFields(rows.empty() ? std::nullopt : std::optional(spanFieldsOf(rows.front().minute)), startDayField_,
              startMonthField_, startYearField_, startHourField_, startMinuteField_);
    setFields(rows.empty() ? std::nullopt : std::optional(spanFieldsOf(rows.back().minute)), endDayField_,
              endMonthField_, endYearField_, endHourField_, endMinuteField_);
    countLines();
}

// The result depends only on the field texts and the step. spanMinutes_ keeps the span for the
// getter, and 0 stands for no span.
void ListingPrintDialog::countLines() {
    // Only the time fields are checked for emptiness here. Bad or empty date texts show up as a
    // failed spanInstant below.
    for (const QLineEdit* field : {startHourField_, startMinuteField_, endHourField_, endMinuteField_}) {
        if (field->text().isEmpty()) {
            lineCountLabel_->clear();
            spanMinutes_ = 0;
            return;
        }
    }
    const auto start =
        spanInstant({fieldText(startDayField_), fieldText(startMonthField_), fieldText(startYearField_),
                     fieldText(startHourField_), fieldText(startMinuteField_)});
    const auto end =
        spanInstant({fieldText(endDayField_), fieldText(endMonthField_), fieldText(endYearField_),
                     fieldText(endHourField_), fieldText(endMinuteField_)});
    // If either end fails to parse, the span is 0 and the label shows printLineCount's value for 0
    // rather than being cleared.
    spanMinutes_ = start && end ? orv::spanMinutes(*start, *end) : 0;
    lineCountLabel_->setText(QString::number(printLineCount(spanMinutes_, stepMinutes_->value())));
}

// The start and end days stay within the days of the listing.
void ListingPrintDialog::stepDay(bool start, int direction) {
    QLineEdit* day = start ? startDayField_ : endDayField_;
    QLineEdit* month = start ? startMonthField_ : endMonthField_;
    QLineEdit* year = start ? startYearField_ : endYearField_;
    // An unparsable shown date, or a listing with no rows, beeps and changes nothing.
    const auto shown = dayDateFromFields(fieldText(day), fieldText(month), fieldText(year));
    if (!shown || listing_.rows.empty()) {
        beep();
        return;
    }
    // Stepping down is bounded by the first row's day and stepping up by the last row's day. For a
    // listing over the 3rd and 4th, a start on the 3rd beeps on down. Up moves it to the 4th, and
    // a second up beeps.
    const SpanFields limitRow =
        spanFieldsOf(direction < 0 ? listing_.rows.front().minute : listing_.rows.back().minute);
    const auto limit = dayDateFromFields(limitRow.day, limitRow.month, limitRow.year);
    if (!limit || *shown == *limit) {
        beep();
        return;
    }
    // The orv:: qualifier is needed, because an unqualified stepDay here would name this member
    // function.
    const DayDate next = orv::stepDay(*shown, direction);
    day->setText(QString::fromStdString(dayFieldText(next.day)));
    month->setText(QString::fromStdString(monthAbbreviation(next.month)));
    year->setText(QString::number(next.year));
    // The date fields are not connected to countLines, so the new day is counted here.
    countLines();
}

// There is no listing bound or beep here. The recount comes from the textChanged connection of the
// hour and minute fields.
void ListingPrintDialog::stepMinute(bool start, int direction) {
    QLineEdit* hour = start ? startHourField_ : endHourField_;
    QLineEdit* minute = start ? startMinuteField_ : endMinuteField_;
    // The orv:: qualifier picks the engine function over this member of the same name.
    const ClockFields next = orv::stepMinute({fieldText(hour), fieldText(minute)}, direction);
    hour->setText(QString::fromStdString(next.hour));
    minute->setText(QString::fromStdString(next.minute));
}

// timeFieldTyped decides whether the typed text is replaced and whether a beep follows. Both can
// happen on the same keystroke.
void ListingPrintDialog::timeFieldEdited(QLineEdit* field, bool hour) {
    const TimeFieldCheck check = timeFieldTyped(fieldText(field), hour);
    if (check.changed) field->setText(QString::fromStdString(check.text));
    if (check.beep) beep();
}

// The plan is built from the field texts as they stand now, not from spanMinutes_. A stale count
// therefore cannot change what is printed.
void ListingPrintDialog::printSpan() {
    const SpanFields start{fieldText(startDayField_), fieldText(startMonthField_), fieldText(startYearField_),
                           fieldText(startHourField_), fieldText(startMinuteField_)};
    const SpanFields end{fieldText(endDayField_), fieldText(endMonthField_), fieldText(endYearField_),
                         fieldText(endHourField_), fieldText(endMinuteField_)};
    const PrintPlan plan =
        planPrint(listing_.rows, listing_.satelliteName, listing_.header, start, end, stepMinutes_->value());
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
    // On any refusal only the warning is shown; nothing is sent to the printer.
    if (plan.refusal != PrintRefusal::None) {
        showMessage(this, MessageKind::Warning, refusal);
        return;
    }

    QStringList lines;
    for (const std::string& line : plan.lines)
        lines << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    QTextDocument document;
    document.setDefaultFont(font_);
    // The lines go in as plain text joined by newlines, so the one default font applies to the
    // whole document.
    document.setPlainText(lines.join(QLatin1Char('\n')));
    printer_->setDocName(QStringLiteral("liste"));
    // The printer uses whatever settings "Configure" last left on printer_.
    document.print(printer_.get());
}

// The return value of exec is not read. printSpan uses whatever the dialog leaves on printer_.
void ListingPrintDialog::configurePrinter() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.exec();
}

void ListingPrintDialog::chooseFont() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, font_, this);
    // Cancelling the font dialog keeps the current font and emits nothing.
    if (!chosen) return;
    font_ = font;
    // The owner hears the new font through this signal to keep it; the dialog itself keeps it only
    // in font_.
    emit printFontChosen(font_);
}

// The filter is installed only on the four time fields. A mouse release selects the whole field so
// the next keys replace it. The event is still passed on, not consumed.
bool ListingPrintDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) field->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

void ListingPrintDialog::showEvent(QShowEvent* event) {
    // A spontaneous show, such as a restore by the window system, keeps the span the user edited.
    // Only a show made by the program refills from the listing.
    if (!event->spontaneous()) fillSpanFromListing();
    QDialog::showEvent(event);
    // The signal is emitted after the base handler, so listeners see the dialog already shown.
    emit visibilityChanged(true);
}

// As with shows, the base handler runs first and the signal follows.
void ListingPrintDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    emit visibilityChanged(false);
}

} // namespace orv::ui
