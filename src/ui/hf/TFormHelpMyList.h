#pragma once
// The help window of the user's own place list: how a ".bdx" file is written.

#include "ui/dialogs/OrvantisDialog.h"

class QPlainTextEdit;

namespace orv::ui {

class TFormHelpMyList : public OrvantisDialog {
    Q_OBJECT
public:
    static constexpr int helpTopic = 3;

    explicit TFormHelpMyList(QWidget* parent = nullptr);

    QString helpText() const;

protected:
    void retranslateUi() override;

private:
    QPlainTextEdit* MemoHelp = nullptr;
};

} // namespace orv::ui
