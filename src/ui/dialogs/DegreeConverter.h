#pragma once
// The degree converter: degrees, minutes, seconds and milliseconds to decimal degrees.

#include "ui/dialogs/SecondaryWindow.h"

#include <QString>

#include <array>

class QLabel;
class QLineEdit;

namespace orv::ui {

class DegreeConverter : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 1;

    explicit DegreeConverter(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void retranslateUi() override;
    void fieldChanged(int field);
    void showResult();

    std::array<QLineEdit*, 4> fields_{};
    std::array<QString, 4> accepted_; // the last accepted text of each field

    QLabel* fieldsLabel_;
    QLineEdit* degreesField_;
    QLineEdit* minutesField_;
    QLineEdit* secondsField_;
    QLineEdit* millisecondsField_;
    QLabel* decimalLabel_;
    QLineEdit* decimalField_;
    QLabel* noteLabel_;
};

} // namespace orv::ui
