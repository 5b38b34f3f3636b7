#pragma once
// The help window of the user's own place list: how a ".bdx" file is written.

#include "ui/dialogs/SecondaryWindow.h"

class QPlainTextEdit;

namespace orv::ui {

class PlaceListHelpWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 3;

    explicit PlaceListHelpWindow(QWidget* parent = nullptr);

    QString helpText() const;

protected:
    void retranslateUi() override;

private:
    QPlainTextEdit* MemoHelp = nullptr;
};

} // namespace orv::ui
