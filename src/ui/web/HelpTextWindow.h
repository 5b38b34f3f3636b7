#pragma once
// A help window of the download window: one read-only text in the current language.

#include "ui/dialogs/SecondaryWindow.h"

class QPlainTextEdit;

namespace orv::ui {

// A help text and its window's title as written in the code (marked for translation in
// the context "orv::ui::HelpTextWindow"), and the window's object name.
struct HelpText {
    const char* objectName;
    const char* title;
    const char* text;
};

// What the address field and the login field of the download window mean.
extern const HelpText downloadAddressHelp;
extern const HelpText downloadLoginHelp;

class HelpTextWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 12;

    HelpTextWindow(const HelpText& help, QWidget* parent);

    QString text() const;

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    const HelpText& help_;
    QPlainTextEdit* helpText_;
};

} // namespace orv::ui
