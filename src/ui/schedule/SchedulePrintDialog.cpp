#include "ui/schedule/SchedulePrintDialog.h"

#include "ui/schedule/SchedulePrintPreview.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>

namespace orv::ui {

SchedulePrintDialog::SchedulePrintDialog(std::function<QStringList()> text, QWidget* parent)
    : SecondaryWindow(helpTopic, parent), text_(std::move(text)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      font_(QFontDatabase::systemFont(QFontDatabase::FixedFont)) {
    setObjectName(QStringLiteral("FormPrint24H"));
    // The preview is a window of its own that the dialog owns.
    preview_ = new SchedulePrintPreview(this);

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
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

    connect(ButtonConfigure, &QPushButton::clicked, this, &SchedulePrintDialog::ButtonConfigureClick);
    connect(ButtonFonts, &QPushButton::clicked, this, &SchedulePrintDialog::ButtonFontsClick);
    connect(ButtonPreview, &QPushButton::clicked, this, &SchedulePrintDialog::ButtonPreviewClick);
    connect(ButtonPrint, &QPushButton::clicked, this, &SchedulePrintDialog::ButtonPrintClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &SchedulePrintDialog::reject);
    retranslateUi();
}

SchedulePrintDialog::~SchedulePrintDialog() = default;

void SchedulePrintDialog::retranslateUi() {
    setWindowTitle(tr("PRINT 24H"));
    ButtonConfigure->setText(tr("Configure"));
    ButtonFonts->setText(tr("Fonts"));
    ButtonPreview->setText(tr("Preview"));
    ButtonPrint->setText(tr("PRINT"));
    ButtonCancel->setText(tr("Cancel"));
}

void SchedulePrintDialog::ButtonPreviewClick() {
    preview_->showText(text_(), font_);
}

void SchedulePrintDialog::refreshPreview() {
    if (isVisible() && preview_->isVisible()) ButtonPreviewClick();
}

void SchedulePrintDialog::ButtonPrintClick() {
    QTextDocument document;
    document.setDefaultFont(font_);
    document.setPlainText(text_().join(QLatin1Char('\n')));
    printer_->setDocName(QStringLiteral("liste"));
    document.print(printer_.get());
}

void SchedulePrintDialog::ButtonConfigureClick() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.exec();
}

void SchedulePrintDialog::ButtonFontsClick() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, font_, this);
    if (!chosen) return;
    font_ = font;
    emit printFontChosen(font_);
}

void SchedulePrintDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) retranslateUi();
    QDialog::showEvent(event);
}

// The preview goes with the dialog.
void SchedulePrintDialog::hideEvent(QHideEvent* event) {
    preview_->hide();
    QDialog::hideEvent(event);
}

} // namespace orv::ui
