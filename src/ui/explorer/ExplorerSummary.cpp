/*
 * Fills the explorer's summary panel from the shown satellite's elements and radio data. It also
 * keeps the mode box and the Doppler boxes in step with the listing. fill and fillModeBox run when
 * a pass is shown. showDoppler and followModeBox run again as time passes. followModeBox chooses
 * among the entries that fillModeBox put in the box. dopplerNow_ keeps the last shift computed, so
 * that callers can read it without computing it again.
 */
#include "ui/explorer/ExplorerSummary.h"

#include "ui/common/TextBridge.h"
#include "ui/explorer/ExplorerPanels.h"
#include "ui/main/MainWindowHelpers.h"

#include "data/doppler.h"
#include "data/satellite_panel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace orv::ui {

namespace {

// The captions of the satellite summary, for the translation tools.
[[maybe_unused]] constexpr const char* summaryCaptions[] = {
    QT_TRANSLATE_NOOP("Summary", "NORAD ID : "),
    QT_TRANSLATE_NOOP("Summary", "Epoch (DD/MM/YY): "),
    QT_TRANSLATE_NOOP("Summary", "Epoch (NASA): "),
    QT_TRANSLATE_NOOP("Summary", "Inclination : "),
    QT_TRANSLATE_NOOP("Summary", "R.A.A.N. : "),
    QT_TRANSLATE_NOOP("Summary", "Eccentricity : "),
    QT_TRANSLATE_NOOP("Summary", "Argument of perigee : "),
    QT_TRANSLATE_NOOP("Summary", "Mean anomaly : "),
    QT_TRANSLATE_NOOP("Summary", "Mean motion : "),
    QT_TRANSLATE_NOOP("Summary", "Mean motion drift : "),
    QT_TRANSLATE_NOOP("Summary", "Reference orbit number : "),
};

// The Doppler boxes while the satellite is below the horizon.
const QString notShown = QStringLiteral("####");

} // namespace

ExplorerSummary::ExplorerSummary(ExplorerPanels& ui, const ExplorerView::Host& host) : ui_(ui), host_(host) {}

void ExplorerSummary::fill(const ElementSet& elements, const data::SatRadioInfo& radio) {
    int ey, em, ed, eh, emi, es;
    // The epoch is shown as a date in the system locale's short format, followed by the age text
    // that the host gives for the elements.
    data::epochDate(elements, host_.clock->now()).civil(ey, em, ed, eh, emi, es);
    const QString epoch = QLocale::system().toString(QDate(ey, em, ed), QLocale::ShortFormat) +
                          QLatin1Char(' ') + host_.elementAgeText(elements);
    QStringList lines;
    for (const std::string& line : data::satelliteSummary(
             elements, latin1Bytes(epoch), radio, localeDecimalSeparator(), [](const char* caption) {
                 return latin1Bytes(QCoreApplication::translate("Summary", caption));
             }))
        lines << latin1Text(line);
    ui_.summary->setPlainText(lines.join(QLatin1Char('\n')));
    // This scrolls back to the top, so the first lines of a new summary are in view.
    ui_.summary->moveCursor(QTextCursor::Start);
}

void ExplorerSummary::fillModeBox(const data::SatRadioInfo& radio) {
    // The blocker keeps the clearing and refilling of the box from sending its signals. Each
    // item's data is the mode letter, which followModeBox looks up.
    const QSignalBlocker blocker(ui_.mode);
    ui_.mode->clear();
    for (const data::ModeListItem& item : data::modeListItems(radio))
        ui_.mode->addItem(latin1Text(item.text), latin1Text(item.letter));
    // No mode is chosen until followModeBox picks one.
    ui_.mode->setCurrentIndex(-1);
}

void ExplorerSummary::showDoppler(int slot, const Listing& listing, char referenceLetter, bool visible) {
    const data::SatRadioInfo& radio = (*host_.radioInfo)[static_cast<std::size_t>(slot)];
    const data::RadioMode* mode = data::activeMode(radio, referenceLetter);
    if (visible) {
        const PassInfo& pass = (*host_.passes)[static_cast<std::size_t>(slot)];
        // Each pass point gives one Doppler sample. The listing's first minute, in local time,
        // anchors the samples, so the shift is interpolated at the clock's current time. An empty
        // listing gives 0.
        std::vector<long long> samples;
        samples.reserve(pass.points().size());
        for (const PassPoint& point : pass.points())
            samples.push_back(point.dopplerInt);
        dopplerNow_ =
            listing.rows.empty()
                ? 0
                : data::interpolatedDoppler(host_.clock->now(), listing.shownMinuteOf(0, false), samples);
        const data::DopplerCorrections corrections = data::dopplerCorrections(dopplerNow_, mode);
        ui_.receiveDoppler->setText(QString::number(corrections.receiveHz));
        ui_.transmitDoppler->setText(QString::number(corrections.transmitHz));
    } else {
        ui_.receiveDoppler->setText(notShown);
        ui_.transmitDoppler->setText(notShown);
    }
    // The frequency labels follow the mode whether the satellite is in sight or not.
    ui_.receiveFrequency->setText(latin1Text(data::receiveLabel(mode, localeDecimalSeparator())));
    ui_.transmitFrequency->setText(latin1Text(data::transmitLabel(mode, localeDecimalSeparator())));
}

void ExplorerSummary::followModeBox(const Listing& listing, int liveLine, const std::string& lastMode) {
    const std::vector<ListingRow>& rows = listing.rows;
    // The row is the live line when it is in range, otherwise the first row, otherwise none. With
    // no row the letter is a blank.
    const ListingRow* row = liveLine >= 0 && static_cast<std::size_t>(liveLine) < rows.size()
                                ? &rows[static_cast<std::size_t>(liveLine)]
                                : (rows.empty() ? nullptr : &rows.front());
    const char letter = row ? row->modeLetter : ' ';
    QComboBox* box = ui_.mode;
    const QSignalBlocker blocker(box);
    // If the letter is empty or not in the box, the current index stays as it was.
    const auto selectLetter = [box](const QString& wanted) {
        const int k = wanted.isEmpty() ? -1 : box->findData(wanted);
        if (k >= 0) box->setCurrentIndex(k);
    };
    if (letter != ' ') {
        selectLetter(QString(QLatin1Char(letter)));
    } else if (box->count() == 0) {
        box->setCurrentIndex(-1);
    } else if (!box->view()->isVisible()) {
        box->setCurrentIndex(-1);
        selectLetter(latin1Text(lastMode));
    }
    // With no choice, the current text and so the tooltip are empty.
    box->setToolTip(box->currentText());
}

} // namespace orv::ui
