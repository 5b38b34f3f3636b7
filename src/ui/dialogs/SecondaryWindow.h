#pragma once
// What every secondary window shares: it relabels itself on a language change, and
// F1 (Linux has no title-bar help button) opens the help at its topic, as do its
// help buttons.

#include <QDialog>

namespace orv::ui {

class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    SecondaryWindow(int helpTopic, QWidget* parent);

signals:
    void helpRequested(int topic);

protected:
    // Sets every caption, hint and text built in code in the current language.
    virtual void retranslateUi() = 0;

    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int helpTopic_;
};

} // namespace orv::ui
