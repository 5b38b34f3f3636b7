#pragma once
// The yes/no dialog: a message and two buttons, closed only through them.

#include <QDialog>

class QLabel;
class QPushButton;

namespace orv::ui {

// The message above the yes and no buttons, centred below it: the layout of every question.
void layOutQuestion(QWidget* dialog, QLabel* message, QPushButton* yes, QPushButton* no);

class QuestionDialog : public QDialog {
    Q_OBJECT
public:
    explicit QuestionDialog(QWidget* parent = nullptr);

    // Shows the message centred on the screen and waits, keeping the windows alive, until
    // a button is pressed: 1 for yes, 0 for no.
    int ask(const QString& message);
    int answer() const { return answer_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void answerYes();
    void answerNo();
    void retranslateUi();

    QLabel* messageLabel_;
    QPushButton* yesButton_;
    QPushButton* noButton_;
    int answer_ = -1;
};

} // namespace orv::ui
