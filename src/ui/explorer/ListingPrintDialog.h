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
    void countLines();
    // OK: checks the span and prints it.
    void printSpan();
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
    void fillSpanFromListing();
    void retranslateUi() override;
    void stepDay(bool start, int direction);
    void stepMinute(bool start, int direction);
    void timeFieldEdited(QLineEdit* field, bool hour);
    void configurePrinter();
    void chooseFont();

    PrintListingSource source_;
    PrintListing listing_;
    std::unique_ptr<QPrinter> printer_;
    QFont font_;
    int spanMinutes_ = 0;

    QLabel* headingLabel_;
    QLabel* fromLabel_;
    QLineEdit* startDayField_;
    QLineEdit* startMonthField_;
    QLineEdit* startYearField_;
    QToolButton* startDayUpButton_;
    QToolButton* startDayDownButton_;
    QLineEdit* startHourField_;
    QLineEdit* startMinuteField_;
    QToolButton* startMinuteUpButton_;
    QToolButton* startMinuteDownButton_;
    QLabel* untilLabel_;
    QLineEdit* endDayField_;
    QLineEdit* endMonthField_;
    QLineEdit* endYearField_;
    QToolButton* endDayUpButton_;
    QToolButton* endDayDownButton_;
    QLineEdit* endHourField_;
    QLineEdit* endMinuteField_;
    QToolButton* endMinuteUpButton_;
    QToolButton* endMinuteDownButton_;
    QLabel* everyLabel_;
    QSpinBox* stepMinutes_;
    QLabel* minutesLabel_;
    QLabel* lineCountCaption_;
    QLabel* lineCountLabel_;
    QPushButton* configureButton_;
    QPushButton* fontsButton_;
    QPushButton* printButton_;
    QPushButton* cancelButton_;
};

} // namespace orv::ui
