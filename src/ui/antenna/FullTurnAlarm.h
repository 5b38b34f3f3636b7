#pragma once
// The 360-degree step alarm: tracking was stopped before a command that would have
// turned the rotator round; the user may resume it.

#include <QPointer>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace orv::ui {

class FullTurnAlarm : public QWidget {
    Q_OBJECT
public:
    // trackButton is the main window's tracking button, pressed by Yes.
    explicit FullTurnAlarm(QAbstractButton* trackButton, QWidget* parent = nullptr);

    void startTracking();
    void dismiss();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();

    QPointer<QAbstractButton> trackButton_;
    QLabel* alarmLabel_;
    QPushButton* yesButton_;
    QPushButton* noButton_;
};

} // namespace orv::ui
