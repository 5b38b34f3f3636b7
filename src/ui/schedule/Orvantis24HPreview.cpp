/*
 * Shows the timetable read-only in a plain text window without wrapping, so each printed line
 * stays on one screen line. showText sets the font and joined text, then shows and raises the
 * window; text() returns what is shown.
 */
#include "ui/schedule/Orvantis24HPreview.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace orv::ui {

TFormPrint24HPreview::TFormPrint24HPreview(QWidget* parent) : OrvantisDialog(helpTopic, parent) {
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

void TFormPrint24HPreview::retranslateUi() {
    setWindowTitle(tr("PRINT 24H - PREVIEW"));
}

void TFormPrint24HPreview::showText(const QStringList& lines, const QFont& font) {
    MemoPreview->setFont(font);
    MemoPreview->setPlainText(lines.join(QLatin1Char('\n')));
    show();
    raise();
}

QString TFormPrint24HPreview::text() const {
    return MemoPreview->toPlainText();
}

} // namespace orv::ui
