/*
 * Print dialog for the 24-hour timetable. The timetable lines come from a callable and are fetched
 * again at each preview and printout, so both follow the chart as it stands. The dialog owns a
 * high-resolution printer set up through Configure, a print font starting as the system fixed
 * font, and a preview window that hides with it; a chosen font is announced through
 * printFontChosen so the owner can store it.
 */
#include "ui/schedule/SchedulePrintDialog.h"
#include "ui/schedule/SchedulePrintDialogNames.h"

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
    setObjectName(QString::fromLatin1(schedulePrintDialogNames::window));
    // The preview is a window of its own that the dialog owns.
    preview_ = new SchedulePrintPreview(this);

    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        // Turning autoDefault off keeps a focused button from becoming the dialog's default, so
        // Enter does not press it.
        b->setAutoDefault(false);
        return b;
    };
    configureButton_ = button(schedulePrintDialogNames::configureButton);
    fontsButton_ = button(schedulePrintDialogNames::fontsButton);
    previewButton_ = button(schedulePrintDialogNames::previewButton);
    printButton_ = button(schedulePrintDialogNames::printButton);
    cancelButton_ = button(schedulePrintDialogNames::cancelButton);
    auto* layout = new QHBoxLayout(this);
    for (QPushButton* b : {configureButton_, fontsButton_, previewButton_, printButton_, cancelButton_})
        layout->addWidget(b);

    connect(configureButton_, &QPushButton::clicked, this, &SchedulePrintDialog::configurePrinter);
    connect(fontsButton_, &QPushButton::clicked, this, &SchedulePrintDialog::chooseFont);
    connect(previewButton_, &QPushButton::clicked, this, &SchedulePrintDialog::showPreview);
    connect(printButton_, &QPushButton::clicked, this, &SchedulePrintDialog::printSchedule);
    connect(cancelButton_, &QPushButton::clicked, this, &SchedulePrintDialog::reject);
    retranslateUi();
}

SchedulePrintDialog::~SchedulePrintDialog() = default;

void SchedulePrintDialog::retranslateUi() {
    setWindowTitle(tr("PRINT 24H"));
    configureButton_->setText(tr("Configure"));
    fontsButton_->setText(tr("Fonts"));
    previewButton_->setText(tr("Preview"));
    printButton_->setText(tr("PRINT"));
    cancelButton_->setText(tr("Cancel"));
}

void SchedulePrintDialog::showPreview() {
    // The preview is given the current lines and font each time, so it never shows an older text.
    preview_->showText(text_(), font_);
}

void SchedulePrintDialog::refreshPreview() {
    // Called when the timetable changes; a preview that is hidden, or open while the dialog is
    // hidden, is left as it is.
    if (isVisible() && preview_->isVisible()) showPreview();
}

void SchedulePrintDialog::printSchedule() {
    QTextDocument document;
    document.setDefaultFont(font_);
    // The printout uses the same newline-joined text as the preview, with the print font as the
    // document's default.
    document.setPlainText(text_().join(QLatin1Char('\n')));
    printer_->setDocName(QStringLiteral("liste"));
    document.print(printer_.get());
}

void SchedulePrintDialog::configurePrinter() {
    QPrintDialog dialog(printer_.get(), this);
    dialog.exec();
}

void SchedulePrintDialog::chooseFont() {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, font_, this);
    // Cancelling the font dialog keeps the old font and emits nothing.
    if (!chosen) return;
    font_ = font;
    emit printFontChosen(font_);
}

void SchedulePrintDialog::showEvent(QShowEvent* event) {
    // A show coming from the window system skips re-applying the texts.
    if (!event->spontaneous()) retranslateUi();
    QDialog::showEvent(event);
}

// The preview goes with the dialog.
void SchedulePrintDialog::hideEvent(QHideEvent* event) {
    preview_->hide();
    QDialog::hideEvent(event);
}

} // namespace orv::ui
