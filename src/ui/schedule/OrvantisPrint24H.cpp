/*
 * Print dialog for the 24-hour timetable: the lines come from the callable given at construction
 * and are read anew at each preview and printout. It owns a high-resolution printer that Configure
 * sets up, a print font that starts as the system fixed font and that Fonts changes, and a preview
 * window that hides along with the dialog.
 */
#include "ui/schedule/OrvantisPrint24H.h"

#include "ui/schedule/Orvantis24HPreview.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>

namespace orv::ui {

TFormPrint24H::TFormPrint24H(std::function<QStringList()> text, QWidget* parent)
    : OrvantisDialog(helpTopic, parent), text_(std::move(text)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    setObjectName(QStringLiteral("FormPrint24H"));
    // The preview is a window of its own that the dialog owns.
    preview_ = new TFormPrint24HPreview(this);

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // With autoDefault off, a focused button does not become the dialog's default, so Enter
        // does not press it.
        b->setAutoDefault(false);
        return b;
    };
    ButtonConfigure = button("ButtonConfigure");
    ButtonFonts = button("ButtonFonts");
    ButtonPreview = button("ButtonPreview");
    ButtonPrint = button("ButtonPrint");
    ButtonCancel = button("ButtonCancel");
    auto* layout = new QHBoxLayout(this);
    for (QPushButton* b : {ButtonConfigure, ButtonFonts, ButtonPreview, ButtonPrint, ButtonCancel})
        layout->addWidget(b);

    connect(ButtonConfigure, &QPushButton::clicked, this, &TFormPrint24H::ButtonConfigureClick);
    connect(ButtonFonts, &QPushButton::clicked, this, &TFormPrint24H::ButtonFontsClick);
    connect(ButtonPreview, &QPushButton::clicked, this, &TFormPrint24H::ButtonPreviewClick);
    connect(ButtonPrint, &QPushButton::clicked, this, &TFormPrint24H::ButtonPrintClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormPrint24H::reject);
    retranslateUi();
}

TFormPrint24H::~TFormPrint24H() = default;

void TFormPrint24H::retranslateUi() {
    setWindowTitle(tr("PRINT 24H"));
    ButtonConfigure->setText(tr("Configure"));
    ButtonFonts->setText(tr("Fonts"));
    ButtonPreview->setText(tr("Preview"));
    ButtonPrint->setText(tr("PRINT"));
    ButtonCancel->setText(tr("Cancel"));
}

void TFormPrint24H::ButtonPreviewClick() {
    preview_->showText(text_(), font_);
}

void TFormPrint24H::refreshPreview() {
    // Only a preview already showing beside a visible dialog is refreshed; a hidden one stays
    // hidden.
    if (isVisible() && preview_->isVisible()) ButtonPreviewClick();
}

void TFormPrint24H::ButtonPrintClick() {
    QTextDocument document;
    document.setDefaultFont(font_);
    // The lines are joined with newlines into one plain-text document in the print font.
    document.setPlainText(text_().join(QLatin1Char('\n')));
    printer_->setDocName(QStringLiteral("liste"));
    document.print(printer_.get());
}

void TFormPrint24H::ButtonConfigureClick() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.exec();
}

void TFormPrint24H::ButtonFontsClick() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, font_, this);
    // A cancelled font dialog leaves the font unchanged and emits nothing.
    if (!chosen) return;
    font_ = font;
    emit printFontChosen(font_);
}

void TFormPrint24H::showEvent(QShowEvent* event) {
    // Only a show the program asks for re-applies the texts.
    if (!event->spontaneous()) retranslateUi();
    QDialog::showEvent(event);
}

// The preview goes with the dialog.
void TFormPrint24H::hideEvent(QHideEvent* event) {
    preview_->hide();
    QDialog::hideEvent(event);
}

} // namespace orv::ui
