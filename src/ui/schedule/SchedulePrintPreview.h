#pragma once
// The preview of the printed 24-hour timetable: the text as it will print, read-only, in
// the chosen print font.

#include "ui/dialogs/SecondaryWindow.h"

#include <QStringList>

class QFont;
class QPlainTextEdit;

namespace orv::ui {

class SchedulePrintPreview : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 5;

    explicit SchedulePrintPreview(QWidget* parent = nullptr);

    // Shows the text in the font (and the window when hidden).
    void showText(const QStringList& lines, const QFont& font);
    QString text() const;

private:
    void retranslateUi() override;

    QPlainTextEdit* MemoPreview;
};

} // namespace orv::ui
