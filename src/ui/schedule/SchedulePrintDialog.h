#pragma once
// The print dialog of the 24-hour timetable: printer set-up, font, preview, and the
// printout under the document name "liste".

#include "ui/dialogs/SecondaryWindow.h"

#include <QFont>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;
class QPushButton;

namespace orv::ui {

class SchedulePrintPreview;

class SchedulePrintDialog : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 5;

    // text gives the timetable's lines; it is read at each preview and printout.
    explicit SchedulePrintDialog(std::function<QStringList()> text, QWidget* parent = nullptr);
    ~SchedulePrintDialog() override;

    // The printer the dialog prints on ("Configure" sets it up; tests point it at a PDF file).
    QPrinter& printer() { return *printer_; }
    void setPrintFont(const QFont& font) { font_ = font; }
    const QFont& printFont() const { return font_; }
    SchedulePrintPreview* previewWindow() const { return preview_; }

    void showPreview();
    void printSchedule();
    // The timetable changed: a shown preview shows the new text.
    void refreshPreview();

signals:
    // "Fonts" chose a font (kept as PRINTFONT24).
    void printFontChosen(const QFont& font);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslateUi() override;
    void configurePrinter();
    void chooseFont();

    std::function<QStringList()> text_;
    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    SchedulePrintPreview* preview_;

    QPushButton* configureButton_;
    QPushButton* fontsButton_;
    QPushButton* previewButton_;
    QPushButton* printButton_;
    QPushButton* cancelButton_;
};

} // namespace orv::ui
