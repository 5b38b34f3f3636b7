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

    void BitBtnYesClick();
    void BitBtnNoClick();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi();

    QPointer<QAbstractButton> trackButton_;
    QLabel* LabelAlarm;
    QPushButton* BitBtnYes;
    QPushButton* BitBtnNo;
};

} // namespace orv::ui
