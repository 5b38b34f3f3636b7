#pragma once
// The print dialog of the pass listing: a span of the shown pass, every n minutes,
// printed under the document name "liste" in the chosen font.

#include "engine/print_span.h"
#include "ui/dialogs/SecondaryWindow.h"

#include <QFont>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace orv::ui {

// The pass listing as the main window shows it.
struct PrintListing {
    std::string satelliteName;
    std::string header;         // the column header of a saved listing, local or UTC
    std::vector<PrintRow> rows; // the listing lines as shown, one per minute
};
using PrintListingSource = std::function<PrintListing()>;

class ListingPrintDialog : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 1;

    // source gives the shown listing; it is read each time the dialog is shown.
    explicit ListingPrintDialog(PrintListingSource source, QWidget* parent = nullptr);
    ~ListingPrintDialog() override;

    // The printer the dialog prints on ("Configure" sets it up; tests point it at a PDF file).
    QPrinter& printer() { return *printer_; }
    void setPrintFont(const QFont& font) { font_ = font; }
    const QFont& printFont() const { return font_; }

    // Recomputes the span from the four time fields and shows the number of lines.
    void CountPrintLines();
    // OK: checks the span and prints it.
    void BitBtnPrintOKClick();
    int spanMinutes() const { return spanMinutes_; }

signals:
    // Shown or hidden: the main window's print button stays down while the dialog shows.
    void visibilityChanged(bool visible);
    // "Fonts" chose a font (kept as PRINTFONT by the main window).
    void printFontChosen(const QFont& font);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void retranslateUi() override;
    void stepDay(bool start, int direction);
    void stepMinute(bool start, int direction);
    void timeFieldEdited(QLineEdit* field, bool hour);
    void ButtonConfigureClick();
    void ButtonFontsClick();

    PrintListingSource source_;
    PrintListing listing_;
    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    int spanMinutes_ = 0;

    QLabel* LabelHeading;
    QLabel* LabelFrom;
    QLineEdit* EditDayStart;
    QLineEdit* EditMonthStart;
    QLineEdit* EditYearStart;
    QToolButton* ButtonDayStartUp;
    QToolButton* ButtonDayStartDown;
    QLineEdit* EditHourStart;
    QLineEdit* EditMinuteStart;
    QToolButton* ButtonMinuteStartUp;
    QToolButton* ButtonMinuteStartDown;
    QLabel* LabelUntil;
    QLineEdit* EditDayEnd;
    QLineEdit* EditMonthEnd;
    QLineEdit* EditYearEnd;
    QToolButton* ButtonDayEndUp;
    QToolButton* ButtonDayEndDown;
    QLineEdit* EditHourEnd;
    QLineEdit* EditMinuteEnd;
    QToolButton* ButtonMinuteEndUp;
    QToolButton* ButtonMinuteEndDown;
    QLabel* LabelEvery;
    QSpinBox* SpinEditPrint;
    QLabel* LabelMinutes;
    QLabel* LabelLineCountText;
    QLabel* LabelLineCount;
    QPushButton* ButtonConfigure;
    QPushButton* ButtonFonts;
    QPushButton* BitBtnPrintOK;
    QPushButton* BitBtnPrintCancel;
};

} // namespace orv::ui
