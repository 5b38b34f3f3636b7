/*
 * Shows the printed timetable as read-only text in a window of its own, without line wrapping, so
 * each line stays whole. showText replaces font and text in one call and brings the window up;
 * text() returns the text as shown.
 */
#include "ui/schedule/SchedulePrintPreview.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orv::ui {

SchedulePrintPreview::SchedulePrintPreview(QWidget* parent) : SecondaryWindow(helpTopic, parent) {
    setObjectName(QStringLiteral("FormPrint24HPreview"));
    MemoPreview = new QPlainTextEdit(this);
    MemoPreview->setObjectName(QStringLiteral("MemoPreview"));
    MemoPreview->setReadOnly(true);
    MemoPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MemoPreview);
    resize(640, 420);
    retranslateUi();
}

void SchedulePrintPreview::retranslateUi() {
    setWindowTitle(tr("PRINT 24H - PREVIEW"));
}

void SchedulePrintPreview::showText(const QStringList& lines, const QFont& font) {
    MemoPreview->setFont(font);
    MemoPreview->setPlainText(lines.join(QLatin1Char('\n')));
    show();
    raise();
}

QString SchedulePrintPreview::text() const {
    return MemoPreview->toPlainText();
}

} // namespace orv::ui
