#pragma once
// A help window of the download window: one read-only text in the current language.

#include "ui/dialogs/SecondaryWindow.h"

class QPlainTextEdit;

namespace orv::ui {

class HelpTextWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 12;

    HelpTextWindow(const char* objectName, QWidget* parent);

    QString text() const;

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    // The window's title and text in the current language.
    virtual QString title() const = 0;
    virtual QString helpText() const = 0;

private:
    QPlainTextEdit* MemoHelp;
};

} // namespace orv::ui
