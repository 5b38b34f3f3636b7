/*
 * Draws the day's passes as coloured bars over a 24-hour grid, with slot labels to the left, hour
 * labels and a date underneath, and buttons to step a day back or forward or to print.
 * buildSchedule fills schedule_ through BuildDaySchedule from what the ScheduleHost supplies.
 * ScheduleChart holds a reference to that same schedule_, so it repaints from it and takes its
 * hints from ScheduleHint. Layout is in design pixels scaled by scale_, and showSchedule shrinks
 * the chart and window by one row pitch per unused slot. The window's place is kept divided by
 * scale_, read in loadSettings and refreshed on each hide.
 */
#include "ui/schedule/DayScheduleWindow.h"
#include "ui/schedule/DayScheduleWindowNames.h"

#include "ui/common/DrawnIcons.h"
#include "ui/common/HintColours.h"
#include "ui/common/TextBridge.h"
#include "ui/common/WindowPlacement.h"
#include "ui/schedule/ScheduleHost.h"
#include "ui/schedule/SchedulePrintDialog.h"

#include <QDate>
#include <QFontDatabase>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QToolButton>
#include <QToolTip>

#include <cmath>

namespace orv::ui {

namespace {

// Design layout, in pixels at scale 1: the slot labels left of the chart, the hour
// labels and the date under it, the buttons under the labels.
constexpr int labelLeft = 4;
constexpr int labelWidth = 100;
constexpr int labelHeight = 20;
constexpr int chartLeft = 108;
constexpr int chartTop = 8;
// The hour labels sit 3 design pixels below the chart's bottom edge and the date row 18 below
// them; the window leaves 28 below the date row, where the 22-pixel-high buttons also sit.
constexpr int hourTop = chartTop + scheduleDesignHeight + 3;
constexpr int dateTop = hourTop + 18;
constexpr int windowWidth = chartLeft + scheduleDesignWidth + 8;
constexpr int windowHeight = dateTop + 28;
// Integer division: any remainder of scheduleDesignWidth over 24 is left out of the hour labels'
// spacing, while paintEvent spreads its grid lines over the chart's real width.
constexpr int pixelsPerHour = scheduleDesignWidth / 24;

// Labels, row lines and bars all take their colour from here, so a slot's label matches its bars.
QColor slotColour(int slot) {
    return QColor::fromRgb(static_cast<QRgb>(scheduleSlotRgb(slot)));
}

// Rounds to the nearest pixel, halves away from zero: a design length of 10 at scale 1.25 gives
// 12.5, then 13.
int scaledPixels(double pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

QFont fontOf(const data::PrintFont& stored) {
    // The stored name is read as Latin-1, the same form latin1Bytes writes when a font is chosen.
    QFont font(QString::fromLatin1(stored.name.c_str()), stored.size);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    font.setUnderline(stored.underline);
    font.setStrikeOut(stored.strikeout);
    return font;
}

} // namespace

// The chart keeps a reference to the window's schedule, so it must not outlive it; mouse tracking
// makes mouseMoveEvent fire with no button held, so hints follow the pointer.
ScheduleChart::ScheduleChart(const DaySchedule& schedule, QWidget* parent)
    : QWidget(parent), schedule_(schedule) {
    setObjectName(QString::fromLatin1(dayScheduleWindowNames::chart));
    setMouseTracking(true);
}

// White with a thin black line at the start of every hour, then each slot's row line
// and bars in its colour; a bar past the right edge is cut by it.
void ScheduleChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    // Spacing comes from the widget's real width, not the design width: at width 480 perHour is 20
    // and lines fall at x = 0, 20, ..., 460, with none at the right edge.
    const double perHour = static_cast<double>(width()) / 24;
    for (int hour = 0; hour < 24; ++hour) {
        const int x = static_cast<int>(std::lround(perHour * hour));
        painter.drawLine(x, 0, x, height());
    }
    // Slots run 1..slotCount and rows[0] is never drawn; an unnamed slot is unused and draws
    // neither line nor bars.
    for (int k = 1; k <= slotCount; ++k) {
        const ScheduleSlot& slot = schedule_.rows[static_cast<std::size_t>(k)];
        if (slot.name.empty()) continue;
        painter.setPen(QPen(slotColour(k), 1));
        painter.drawLine(0, slot.rowY, schedule_.rowRight, slot.rowY);
        for (const ScheduleBar& bar : slot.bars)
            painter.fillRect(QRect(bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top),
                             slotColour(k));
    }
}

void ScheduleChart::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const std::string hint = ScheduleHint(schedule_, at.x(), at.y());
    // An empty hint hides any tooltip, so an old one does not stay over empty chart space; the
    // event is passed on afterwards either way.
    if (hint.empty())
        QToolTip::hideText();
    else
        DoShowHint(event->globalPosition().toPoint(), QString::fromStdString(hint), HintSource::Chart24h,
                   this);
    QWidget::mouseMoveEvent(event);
}

DayScheduleWindow::DayScheduleWindow(ScheduleHost& host, double displayScale, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), host_(host), scale_(displayScale > 0 ? displayScale : 1) {
    setObjectName(QString::fromLatin1(dayScheduleWindowNames::window));
    chart_ = new ScheduleChart(schedule_, this);

    QFont slotFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    slotFont.setPointSize(12);
    slotFont.setBold(true);
    // Index 0 of slotLabels_ stays null; each slot label is bold fixed-width 12 pt in its slot's
    // colour.
    for (int k = 1; k <= slotCount; ++k) {
        QLabel* label = new QLabel(this);
        label->setObjectName(dayScheduleWindowNames::slotLabel(k));
        label->setFont(slotFont);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, slotColour(k));
        label->setPalette(palette);
        slotLabels_[static_cast<std::size_t>(k)] = label;
    }
    for (int hour = 0; hour < 24; ++hour) {
        QLabel* label = new QLabel(this);
        label->setObjectName(dayScheduleWindowNames::hourLabel(hour));
        hourLabels_[static_cast<std::size_t>(hour)] = label;
    }
    dateLabel_ = new QLabel(this);
    dateLabel_->setObjectName(QString::fromLatin1(dayScheduleWindowNames::dateLabel));

    const auto button = [this](const char* name, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        return b;
    };
    dayBackButton_ = button(dayScheduleWindowNames::dayBackButton, QStringLiteral("-24"));
    dayForwardButton_ = button(dayScheduleWindowNames::dayForwardButton, QStringLiteral("+24"));
    printButton_ = button(dayScheduleWindowNames::printButton, QString());
    printButton_->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), printIcon()));

    // The dialog gets a callable rather than a copy of the text, so each preview and printout
    // reads the chart shown at that moment.
    printWindow_ = new SchedulePrintDialog([this] { return scheduleText(); }, this);

    connect(dayForwardButton_, &QToolButton::clicked, this, [this] { buildSchedule(+1); });
    connect(dayBackButton_, &QToolButton::clicked, this, [this] { buildSchedule(-1); });
    connect(printButton_, &QToolButton::clicked, this, &DayScheduleWindow::showPrintDialog);
    // The chosen font is copied field by field into printFont_, the form storeSettings writes out.
    connect(printWindow_, &SchedulePrintDialog::printFontChosen, this, [this](const QFont& font) {
        printFont_.name = latin1Bytes(font.family());
        printFont_.size = font.pointSize();
        printFont_.bold = font.bold();
        printFont_.italic = font.italic();
        printFont_.underline = font.underline();
        printFont_.strikeout = font.strikeOut();
    });

    // placeControls needs every widget created above; the showLabels call inside retranslateUi
    // does nothing until a schedule has been built.
    placeControls(0);
    applyStepButtons();
    retranslateUi();
}

void DayScheduleWindow::loadSettings(const data::Configuration& config) {
    position_ = QPoint(config.display24h[0], config.display24h[1]);
    printFont_ = config.printFont24;
    printWindow_->setPrintFont(fontOf(printFont_));
    // display24h holds the place at the reference scale: stored (200, 100) at scale 1.5 asks for
    // (300, 150), which fitToScreens then keeps on an available screen area.
    const QPoint wanted(static_cast<int>(std::lround(position_.x() * scale_)),
                        static_cast<int>(std::lround(position_.y() * scale_)));
    move(fitToScreens(wanted, size(), availableScreenAreas()).topLeft());
}

// The place is kept at the reference scale, so that it does not move at each start.
void DayScheduleWindow::storeSettings(data::Configuration& config) const {
    QPoint place = position_;
    // While hidden, position_ already holds the place saved by hideEvent or loadSettings; while
    // shown, the current position is divided back by scale_.
    if (isVisible())
        place = QPoint(static_cast<int>(std::lround(pos().x() / scale_)),
                       static_cast<int>(std::lround(pos().y() / scale_)));
    config.display24h = {place.x(), place.y()};
    config.printFont24 = printFont_;
}

// Everything under the chart moves up by shrink pixels, and the chart and window lose
// them, so that only the used rows show.
void DayScheduleWindow::placeControls(int shrink) {
    const auto at = [this](int x, int y, int w, int h) {
        // Each value is scaled and rounded on its own, so a rect's right edge can differ by a
        // pixel from scaling x + w at once.
        return QRect(scaledPixels(x, scale_), scaledPixels(y, scale_), scaledPixels(w, scale_),
                     scaledPixels(h, scale_));
    };
    for (int k = 1; k <= slotCount; ++k)
        slotLabels_[static_cast<std::size_t>(k)]->setGeometry(
            at(labelLeft, chartTop + scheduleRowPitch * k - labelHeight / 2, labelWidth, labelHeight));
    QRect chart = at(chartLeft, chartTop, scheduleDesignWidth, scheduleDesignHeight);
    // shrink is already in real pixels, so it is taken off after scaling; the chart loses height
    // at its bottom and everything under it moves up by the same amount.
    chart.setHeight(chart.height() - shrink);
    chart_->setGeometry(chart);
    for (int hour = 0; hour < 24; ++hour)
        hourLabels_[static_cast<std::size_t>(hour)]->setGeometry(
            at(chartLeft + pixelsPerHour * hour, hourTop, pixelsPerHour, 16).translated(0, -shrink));
    dateLabel_->setGeometry(at(chartLeft, dateTop, 360, 20).translated(0, -shrink));
    dayBackButton_->setGeometry(at(labelLeft, dateTop, 32, 22).translated(0, -shrink));
    dayForwardButton_->setGeometry(at(labelLeft + 34, dateTop, 32, 22).translated(0, -shrink));
    printButton_->setGeometry(at(labelLeft + 68, dateTop, 32, 22).translated(0, -shrink));
    setFixedSize(scaledPixels(windowWidth, scale_), scaledPixels(windowHeight, scale_) - shrink);
}

void DayScheduleWindow::buildSchedule(int step) {
    // Step 0 while the window shows returns at once, so pressing the main window's "24" again does
    // not rebuild the shown day.
    if (step == 0 && isVisible()) return;
    ScheduleRequest request;
    request.step = step;
    request.nowLocal = host_.nowLocal();
    request.utcOffsetHours = host_.utcOffsetHours();
    request.chartWidth = scaledPixels(scheduleDesignWidth, scale_);
    request.chartHeight = scaledPixels(scheduleDesignHeight, scale_);
    for (int k = 1; k <= slotCount; ++k)
        request.sources[static_cast<std::size_t>(k)] = host_.slotSource(k);
    request.nextPass = [this](int slot, DateTime startUtc) { return host_.nextPass(slot, startUtc); };
    request.cycleRunning = [this] { return host_.cycleRunning(); };
    // When the build reports it is not complete, labels and chart still refresh, but the window is
    // neither shown nor laid out again and the preview keeps its text.
    const bool complete = orv::BuildDaySchedule(schedule_, request);

    built_ = true;
    // Forward is always wanted after a build, back only when the schedule allows it; held_ still
    // overrides both in applyStepButtons.
    forwardWanted_ = true;
    backWanted_ = schedule_.backEnabled;
    applyStepButtons();
    for (int k = 1; k <= slotCount; ++k)
        slotLabels_[static_cast<std::size_t>(k)]->setText(
            latin1Text(schedule_.rows[static_cast<std::size_t>(k)].name));
    chart_->update();
    if (!complete) return;
    // A visible window is laid out again directly; a hidden one is shown, and its showEvent calls
    // showSchedule.
    if (isVisible())
        showSchedule();
    else
        show();
    printWindow_->refreshPreview();
}

void DayScheduleWindow::showSchedule() {
    int used = 0;
    for (int k = 1; k <= slotCount; ++k) {
        const bool named = !schedule_.rows[static_cast<std::size_t>(k)].name.empty();
        slotLabels_[static_cast<std::size_t>(k)]->setVisible(named);
        used += named ? 1 : 0;
    }
    // Example: with 3 slots unnamed, the chart and window lose 3 * scheduleRowPitch design pixels,
    // scaled.
    placeControls(scaledPixels(scheduleRowPitch * (slotCount - used), scale_));
    retranslateUi();
}

QString DayScheduleWindow::dateLabelText() const {
    int year, month, day, hour, minute, second;
    scheduleLabelInstant(schedule_, host_.utcShown(), host_.utcOffsetHours())
        .civil(year, month, day, hour, minute, second);
    // The date is the civil date of scheduleLabelInstant in the system's short format; the UTC
    // suffix is fixed text while LOCAL goes through tr.
    const QString date = QLocale::system().toString(QDate(year, month, day), QLocale::ShortFormat);
    return host_.utcShown() ? date + QStringLiteral("   UTC") : date + tr(" LOCAL");
}

void DayScheduleWindow::showLabels() {
    if (!built_) return;
    dateLabel_->setText(dateLabelText());
    const int first = scheduleFirstHour(schedule_, host_.utcShown(), host_.utcOffsetHours());
    for (int hour = 0; hour < 24; ++hour)
        hourLabels_[static_cast<std::size_t>(hour)]->setText(
            QStringLiteral("%1").arg((first + hour) % 24, 2, 10, QLatin1Char('0')));
}

void DayScheduleWindow::retranslateUi() {
    setWindowTitle(tr("ORVANTIS - 24 HOUR TIMETABLE"));
    printButton_->setToolTip(tr("To print the 24H timetable"));
    showLabels();
}

QStringList DayScheduleWindow::scheduleText() const {
    const std::vector<std::string> lines = orv::ScheduleText(schedule_, std::string(), std::string());
    // The heading replaces the first line of ScheduleText's output and is built from the shown
    // date and first hour labels, so it reflects whatever showLabels last set.
    QStringList text{QStringLiteral("ORVANTIS  ") + dateLabel_->text() + QStringLiteral("  H=") +
                     hourLabels_[0]->text() + QStringLiteral(":00")};
    for (std::size_t i = 1; i < lines.size(); ++i)
        text << latin1Text(lines[i]);
    return text;
}

void DayScheduleWindow::holdStepButtons(bool held) {
    // The wanted flags are left alone, so releasing the hold brings back the state the last build
    // chose.
    held_ = held;
    applyStepButtons();
}

void DayScheduleWindow::applyStepButtons() {
    dayForwardButton_->setEnabled(!held_ && forwardWanted_);
    dayBackButton_->setEnabled(!held_ && backWanted_);
}

void DayScheduleWindow::showPrintDialog() {
    printWindow_->show();
    printWindow_->raise();
}

void DayScheduleWindow::showEvent(QShowEvent* event) {
    // Only a show the program asks for lays the window out again; one coming from the window
    // system, such as a restore after minimising, does not.
    if (!event->spontaneous()) showSchedule();
    QDialog::showEvent(event);
}

// Closing the chart keeps its place.
void DayScheduleWindow::hideEvent(QHideEvent* event) {
    // Divided by scale_ so the next start, at any scale, can scale it back.
    position_ = QPoint(static_cast<int>(std::lround(pos().x() / scale_)),
                       static_cast<int>(std::lround(pos().y() / scale_)));
    QDialog::hideEvent(event);
}

} // namespace orv::ui
