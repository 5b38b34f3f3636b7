#pragma once
// The pass table: the clock above it and one row per slot of the active group, each
// showing its satellite's next pass (or its name alone, or nothing), counted down every
// second with the warning and AOS alarms, their beeps and the blinking rows.
//
// The view shows PassTableRow records; the main window decides what they hold and reads
// the table's rows back. A click or a key on a row goes to the host.

#include "engine/countdown.h"
#include "engine/pass_table_tick.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QColor;
class QFont;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QWidget;

namespace orv::ui {

class PassTableView : public QObject {
    Q_OBJECT
public:
    struct Host {
        // The alarm settings: the beep is on, and how many seconds an alarm lasts.
        std::function<bool()> alarmSound;
        std::function<int()> alarmSeconds;
        // A left click on a row, and a key on it (true when the key acted).
        std::function<void(int slot)> rowClicked;
        std::function<bool(int slot, const QKeyEvent& event)> rowKeyPressed;
        // An alarm brings the window to the front.
        std::function<void()> raiseWindow;
    };

    // The table is a hidden child of parent.
    PassTableView(Host host, QWidget* parent);

    QGroupBox* box() const { return box_; }
    bool shown() const;
    // The button of the 24-hour chart and the park button, above the rows.
    QToolButton* scheduleButton() const { return schedule_; }
    QToolButton* parkButton() const { return park_; }
    void retranslate(const QString& groupCaption);

    // The row of a slot as it stands; nullopt: no pass shown in it.
    const std::optional<PassTableRow>& row(int slot) const;
    // The row's pass is in view now, its position computed.
    bool rowInView(int slot) const;
    // A row shows a pass, the satellite's name alone, or nothing.
    void setRow(int slot, const PassTableRow& row);
    void showRowName(int slot, const std::string& name);
    void clearRow(int slot);
    // White until the row's state is set again (the settings view).
    void blankRow(int slot);
    void setRowShown(int slot, bool shown);
    // The row's hint, and the mark of old elements with its hint (empty: no mark).
    void setRowHint(int slot, const QString& hint);
    void setStaleMark(int slot, const QString& hint);
    // The rows' font and height, which set the layout's scale.
    QFont rowFont() const;
    void setRowHeight(int pixels);
    // The explorer's row: focus, its name part selected, no selection.
    void focusRow(int slot);
    void selectRowName(int slot);
    void deselectRow(int slot);

    // The clock above the rows, as shown (local or UTC), and the "UTC" label.
    void showTime(DateTime shown, bool twentyFourHours);
    void setUtcLabel(bool utc, bool shown);

    // The table's part of the one-second cycle: the beeps of a running alarm, then the
    // countdown of the used rows with their alarms. True when a pass ended.
    bool countDown(const std::array<bool, orv::slotCount + 1>& used, bool minuteChanged,
                   const CountdownSettings& settings);
    // The end of an alarm blink; its timer calls it.
    void endBlink();
    // The alarm stops beeping (the settings open).
    void stopAlarm() { beepCounter_ = 0; }
    int beepCounter() const { return beepCounter_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paintRow(int slot, const QString& text, const QColor& colour);
    void paintRowColour(int slot, const QColor& colour);
    void raiseAlarm(int slot);

    Host host_;
    QGroupBox* box_;
    QLineEdit* date_;
    QLineEdit* time_;
    QLabel* utc_;
    QToolButton* schedule_;
    QToolButton* park_;
    QLabel* heading_;
    std::array<QLineEdit*, orv::slotCount + 1> rows_{};
    std::array<std::optional<PassTableRow>, orv::slotCount + 1> records_{};
    std::array<bool, orv::slotCount + 1> blanked_{}; // blinking: white until its state is set again
    std::array<QAction*, orv::slotCount + 1> staleMarks_{};
    std::array<bool, orv::slotCount + 1> blinking_{};
    QTimer* blinkTimer_;
    int beepCounter_ = 0;
};

} // namespace orv::ui
