/*
 * Builds the pass table as a hidden group box holding the clock line, the 24-hour and park
 * buttons, a heading, and one read-only row edit for each slot from 1 to slotCount. Index 0 of
 * every per-slot array stays unused. records_ holds the PassTableRow each row shows, and setRow,
 * showRowName and clearRow keep it in step with the painted text. countDown runs once a second,
 * passes the used records to countdownTable and repaints them. raiseAlarm, the single-shot blink
 * timer and endBlink together drive the beeping and the white blink of alarmed rows.
 */
#include "ui/main/PassTableView.h"

#include "ui/common/ClockText.h"
#include "ui/common/NamedControls.h"
#include "ui/common/RowColours.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/main/MainWindowHelpers.h"
#include "ui/main/PassTableViewNames.h"

#include "engine/pass_row_text.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

namespace names = passtablenames;

namespace {

// The delay from an alarm, or from each second's restart while it beeps, to endBlink painting the
// alarmed rows white.
constexpr int blinkTimerMs = 600;

// The rows' selection marks the explorer's satellite: its name part.
constexpr int rowNameLength = 11;

} // namespace

PassTableView::PassTableView(Host host, QWidget* parent) : QObject(parent), host_(std::move(host)) {
    setObjectName(QStringLiteral("PassTableView"));
    // The box is a child of the parent widget, not of this QObject, so the widget tree owns and
    // lays it out.
    box_ = new QGroupBox(parent);
    box_->setObjectName(QString::fromLatin1(names::box));
    date_ = makeEdit(box_, names::date);
    time_ = makeEdit(box_, names::time);
    // Date and time are display only and take no focus, so keyboard focus stays on the rows.
    for (QLineEdit* edit : {date_, time_}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setMaximumWidth(80);
    }
    // Empty while local time is shown; the UTC switch writes "UTC" into it.
    utc_ = makeLabel(box_, names::utc);
    utc_->hide();
    schedule_ = new QToolButton(box_);
    schedule_->setObjectName(QString::fromLatin1(names::schedule));
    schedule_->setText(QStringLiteral("24"));
    schedule_->setEnabled(false);
    park_ = new QToolButton(box_);
    park_->setObjectName(QString::fromLatin1(names::park));
    park_->setText(QStringLiteral("P"));
    park_->setEnabled(false);
    heading_ = makeLabel(box_, names::heading);
    const QFont fixed = mainwindow::fixedFont();
    heading_->setFont(fixed);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(date_);
    top->addWidget(time_);
    top->addWidget(utc_);
    top->addStretch();
    top->addWidget(schedule_);
    top->addWidget(park_);
    auto* layout = new QVBoxLayout(box_);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(heading_);
    // Slots count from 1 as elsewhere in the program; rows_[0] stays null.
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        auto* row = new QLineEdit(box_);
        row->setObjectName(QString::fromLatin1(names::rowPrefix) + QString::number(slot));
        row->setReadOnly(true);
        row->setFrame(false);
        row->setFont(fixed);
        row->setCursor(Qt::ArrowCursor);
        row->setFocusPolicy(Qt::ClickFocus);
        row->setAutoFillBackground(true);
        // Clicks and keys on each row reach eventFilter, which finds the row's slot and passes the
        // event to the host.
        row->installEventFilter(this);
        row->setTextMargins(0, 0, 0, 0);
        row->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(row);
        rows_[slot] = row;
        clearRow(slot);
    }
    layout->addStretch(1);
    // Stays hidden until the main window shows it.
    box_->hide();

    blinkTimer_ = new QTimer(this);
    blinkTimer_->setObjectName(QString::fromLatin1(names::blinkTimer));
    blinkTimer_->setInterval(blinkTimerMs);
    blinkTimer_->setSingleShot(true);
    connect(blinkTimer_, &QTimer::timeout, this, &PassTableView::endBlink);
}

bool PassTableView::shown() const {
    return box_->isVisible();
}

void PassTableView::retranslate(const QString& groupCaption) {
    box_->setTitle(tr("Satellite visibility") + QStringLiteral("  ") + groupCaption);
    schedule_->setToolTip(tr("24 hour schedule"));
    park_->setToolTip(tr("To park the antennas"));
    heading_->setText(tr("SATELLITE  : IN    FOR"));
}

bool PassTableView::eventFilter(QObject* watched, QEvent* event) {
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (watched != rows_[slot]) continue;
        // The release of the left button counts as the click. A key the host acted on is
        // swallowed; every other event goes on to the edit.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            host_.rowClicked(slot);
        else if (event->type() == QEvent::KeyPress &&
                 host_.rowKeyPressed(slot, *static_cast<QKeyEvent*>(event)))
            return true;
        // Only one row can match, so the search stops here.
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------
// Rows

const std::optional<PassTableRow>& PassTableView::row(int slot) const {
    // at() throws for a slot beyond slotCount; slot 0 returns the unused empty entry.
    return records_.at(static_cast<std::size_t>(slot));
}

bool PassTableView::rowInView(int slot) const {
    const std::optional<PassTableRow>& shown = row(slot);
    // An empty slot, a model error or any state but InView counts as out of view.
    return shown && shown->modelError == Sgp4Error::None && shown->state == PassState::InView;
}

void PassTableView::setRow(int slot, const PassTableRow& row) {
    const auto k = static_cast<std::size_t>(slot);
    records_[k] = row;
    // The slot is written into the stored copy, so the record names its own row.
    records_[k]->slot = slot;
    // Setting a row ends its white blank; countDown puts the blank back when the state is
    // unchanged.
    blanked_[k] = false;
    paintRow(slot, latin1Text(passRowText(row)), passRowColour(row));
}

void PassTableView::showRowName(int slot, const std::string& name) {
    // A name alone carries no pass, so row() returns nullopt for it.
    records_[static_cast<std::size_t>(slot)].reset();
    paintRow(slot, latin1Text(rowNamePrefix(name)), blankRowColour());
}

void PassTableView::clearRow(int slot) {
    records_[static_cast<std::size_t>(slot)].reset();
    paintRow(slot, QString(), blankRowColour());
}

void PassTableView::paintRow(int slot, const QString& text, const QColor& colour) {
    rows_[slot]->setText(text);
    paintRowColour(slot, colour);
}

void PassTableView::paintRowColour(int slot, const QColor& colour) {
    QLineEdit* row = rows_[slot];
    QPalette palette = row->palette();
    // Base fills the edit's field and Window the area around it; black text stays readable on
    // every row colour.
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Text, Qt::black);
    row->setPalette(palette);
}

void PassTableView::blankRow(int slot) {
    blanked_[static_cast<std::size_t>(slot)] = true;
    paintRowColour(slot, blankRowColour());
}

void PassTableView::setRowShown(int slot, bool shown) {
    rows_[slot]->setVisible(shown);
}

void PassTableView::setRowHint(int slot, const QString& hint) {
    rows_[slot]->setToolTip(hint);
}

void PassTableView::setStaleMark(int slot, const QString& hint) {
    QLineEdit* row = rows_[slot];
    QAction*& mark = staleMarks_[static_cast<std::size_t>(slot)];
    if (!mark) {
        // The warning action is added on first use and afterwards only shown or hidden, so a row
        // never carries two marks.
        mark = row->addAction(row->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                              QLineEdit::TrailingPosition);
        mark->setObjectName(QString::fromLatin1(names::staleMarkPrefix) + QString::number(slot));
    }
    mark->setVisible(!hint.isEmpty());
    if (hint.isEmpty()) return;
    mark->setToolTip(hint);
    // The mark's hint is appended to whatever tooltip the row holds, so setRowHint has to set the
    // row's own hint before this call.
    const QString reason = row->toolTip();
    row->setToolTip(reason.isEmpty() ? hint : reason + QLatin1Char('\n') + hint);
}

QFont PassTableView::rowFont() const {
    // Every row takes the same fixed font, so row 1 stands for all of them.
    return rows_[1]->font();
}

void PassTableView::setRowHeight(int pixels) {
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        rows_[slot]->setFixedHeight(pixels);
}

void PassTableView::focusRow(int slot) {
    rows_[slot]->setFocus();
}

void PassTableView::selectRowName(int slot) {
    rows_[slot]->setSelection(0, rowNameLength);
}

void PassTableView::deselectRow(int slot) {
    rows_[slot]->deselect();
}

// ---------------------------------------------------------------------------------
// The clock

void PassTableView::showTime(DateTime shown, bool twentyFourHours) {
    const QDateTime time = mainwindow::toQDateTime(shown);
    const QLocale locale = QLocale::system();
    // The tooltip repeats the text, in case the 80-pixel width cuts it off.
    date_->setText(locale.toString(time.date(), QLocale::ShortFormat));
    date_->setToolTip(date_->text());
    if (twentyFourHours)
        time_->setText(QStringLiteral(" ") + time.time().toString(QStringLiteral("HH:mm:ss")));
    else
        time_->setText(longTimeWithoutZone(locale, time.time()));
    time_->setToolTip(time_->text());
}

void PassTableView::setUtcLabel(bool utc, bool shown) {
    utc_->setText(utc ? QStringLiteral("UTC") : QString());
    utc_->setVisible(shown);
}

// ---------------------------------------------------------------------------------
// The one-second countdown and the alarms

bool PassTableView::countDown(const std::array<bool, orv::slotCount + 1>& used, bool minuteChanged,
                              const CountdownSettings& settings) {
    // An alarm beeps once a second (when its sound is on) until its length is over.
    if (beepCounter_ != 0) {
        // raiseAlarm sets the counter to 1 and beeps. Each later second adds one and beeps while
        // the sound is on, and reaching alarmSeconds resets it to 0. With alarmSeconds 5, the
        // counter runs 1 to 5, giving five beeps in all.
        ++beepCounter_;
        if (host_.alarmSound()) beep();
        blinkTimer_->start();
        if (beepCounter_ >= host_.alarmSeconds()) beepCounter_ = 0;
    }
    // Only used slots enter the table; the others stay nullopt and are skipped below.
    PassTable table;
    for (std::size_t k = 1; k <= static_cast<std::size_t>(orv::slotCount); ++k)
        if (used[k]) table[k] = records_[k];
    const TableTick tick = countdownTable(table, minuteChanged, settings);
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        const auto k = static_cast<std::size_t>(slot);
        if (!table[k]) continue;
        const CountdownStep& step = tick.steps[k];
        // A row that keeps its state keeps its look too (white while it blinks).
        const bool blanked = blanked_[k] && !step.stateSet;
        setRow(slot, step.row);
        if (blanked) blankRow(slot);
        // A new alarm restarts the counter at 1, so the beeping runs its full length again.
        if (step.aosAlarm || step.warningAlarm) raiseAlarm(slot);
    }
    return tick.passEnded;
}

void PassTableView::raiseAlarm(int slot) {
    host_.raiseWindow();
    blinking_[static_cast<std::size_t>(slot)] = true;
    blinkTimer_->start();
    beepCounter_ = 1;
    beep();
}

void PassTableView::endBlink() {
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        if (blinking_[static_cast<std::size_t>(slot)]) blankRow(slot);
    if (beepCounter_ == 0) blinking_.fill(false);
}

} // namespace orv::ui
