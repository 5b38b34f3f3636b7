#pragma once
// The degree converter: degrees, minutes, seconds and milliseconds to decimal degrees.

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;

namespace orv::ui {

class TFormConv : public QDialog {
    Q_OBJECT
public:
    static constexpr int helpTopic = 1;

    explicit TFormConv(QWidget* parent = nullptr);

signals:
    void helpRequested(int topic);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void retranslateUi();
    void fieldChanged(int field);
    void showResult();

    std::array<QLineEdit*, 4> fields_{};
    std::array<QString, 4> accepted_; // the last accepted text of each field

    QLabel* LabelFields;
    QLineEdit* EditDegrees;
    QLineEdit* EditMinutes;
    QLineEdit* EditSeconds;
    QLineEdit* EditMilliseconds;
    QLabel* LabelDecimal;
    QLineEdit* EditDecimal;
    QLabel* LabelNote;
};

} // namespace orv::ui
