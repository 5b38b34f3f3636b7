/*
 * Builds the EME settings panel: two frequency fields, a DX locator field and a DXCC prefix list
 * on a grid, with an OK button. open copies the given settings into the panel and fills the
 * fields. acceptSettings checks each field and starts from that copy; only when all fields pass
 * does it store the new settings, hide the panel and emit accepted. Choosing a prefix only fills
 * the locator field, which OK checks like a typed one. Texts are set in retranslateUi and set
 * again on every language change.
 */
#include "EmePanel.h"

#include "data/field_rules.h"
#include "engine/numeric.h"
#include "engine/station.h"
#include "ui/common/DxccListModel.h"
#include "ui/common/NamedControls.h"
#include "ui/common/PlaceListPopup.h"
#include "ui/common/TextBridge.h"
#include "ui/dialogs/UserMessages.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orv::ui {

namespace {

// Three decimals in the user's locale, so 10.368 shows as "10.368", or "10,368" where the decimal
// mark is a comma; the value is narrowed to double because QLocale formats doubles.
QString frequencyText(long double ghz) {
    return QLocale().toString(static_cast<double>(ghz), 'f', 3);
}

// Only the ASCII letters a to z change; digits and any other bytes pass through, so "ab12cd"
// becomes "AB12CD".
std::string upperCased(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

} // namespace

EmePanel::EmePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelEME"));
    const auto label = [this](const char* name) { return makeLabel(this, name); };
    const auto edit = [this](const char* name) { return makeEdit(this, name); };
    LabelFt = label("LabelFt");
    EditFt = edit("EditFt");
    LabelMaxFt = label("LabelMaxFt");
    LabelFx = label("LabelFx");
    EditFx = edit("EditFx");
    LabelMaxFx = label("LabelMaxFx");
    LabelDXLocator = label("LabelDXLocator");
    EditDXLocator = edit("EditDXLocator");
    EditDXLocator->setMaxLength(8);
    LabelDXCC = label("LabelDXCC");
    ComboBoxDXCC = new QComboBox(this);
    ComboBoxDXCC->setObjectName(QStringLiteral("ComboBoxDXCC"));
    BitBtnOKEME = makeButton(this, "BitBtnOKEME");

    dxcc_ = new DxccListModel(this);
    ComboBoxDXCC->setModel(dxcc_);
    // No prefix starts selected, and activated fires only on a user's choice, so opening the panel
    // never overwrites the locator field.
    ComboBoxDXCC->setCurrentIndex(-1);
    new PlaceListPopup(ComboBoxDXCC);

    auto* grid = new QGridLayout(this);
    grid->addWidget(LabelFt, 0, 0);
    grid->addWidget(EditFt, 0, 1);
    grid->addWidget(LabelMaxFt, 0, 2);
    grid->addWidget(LabelFx, 1, 0);
    grid->addWidget(EditFx, 1, 1);
    grid->addWidget(LabelMaxFx, 1, 2);
    grid->addWidget(LabelDXLocator, 2, 0);
    grid->addWidget(EditDXLocator, 2, 1);
    grid->addWidget(LabelDXCC, 3, 0);
    grid->addWidget(ComboBoxDXCC, 3, 1, 1, 2);
    grid->addWidget(BitBtnOKEME, 4, 2);

    connect(BitBtnOKEME, &QPushButton::clicked, this, &EmePanel::acceptSettings);
    connect(ComboBoxDXCC, &QComboBox::activated, this, &EmePanel::dxPlaceChosen);
    // Called once here so the labels have text before any language change arrives.
    retranslateUi();
}

void EmePanel::retranslateUi() {
    LabelFt->setText(tr("My frequency:"));
    LabelFx->setText(tr("DX frequency:"));
    // The number stays outside tr, so a translation changes only the words around it.
    const QString max = tr("Max=") + QStringLiteral("12") + tr(" GHz");
    LabelMaxFt->setText(max);
    LabelMaxFx->setText(max);
    LabelDXLocator->setText(tr("Enter a DX Locator"));
    EditDXLocator->setToolTip(tr("Grid locator such as  AB12CD"));
    LabelDXCC->setText(tr("or choose a DXCC prefix"));
    BitBtnOKEME->setText(tr("OK"));
}

void EmePanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void EmePanel::open(const EmeSettings& settings, const std::string& listSeparator) {
    // The copy is the base that acceptSettings starts from and compares against, so members the
    // panel does not show, such as dopplerBias, pass through unchanged.
    settings_ = settings;
    dxcc_->setSeparator(listSeparator);
    EditFt->setText(frequencyText(settings.ownFrequencyGHz));
    EditFx->setText(frequencyText(settings.dxFrequencyGHz));
    EditDXLocator->setText(latin1Text(settings.dxLocator));
    show();
    EditFt->setFocus();
}

bool EmePanel::readFrequency(QLineEdit* field, long double& ghz) {
    // ghz is written only when the trimmed text parses; on failure it keeps its old value, and the
    // panel beeps and puts the cursor on the bad field.
    if (const auto usable = data::emeFrequencyFromText(latin1Bytes(field->text().trimmed()))) {
        ghz = *usable;
        return true;
    }
    beep();
    field->setFocus();
    return false;
}

void EmePanel::acceptSettings() {
    EmeSettings next = settings_;
    // The || stops at the first bad field, so when the own frequency fails, the DX field is not
    // read and the focus stays on the first failure.
    if (!readFrequency(EditFt, next.ownFrequencyGHz) || !readFrequency(EditFx, next.dxFrequencyGHz)) return;
    const std::string locator = upperCased(latin1Bytes(EditDXLocator->text().trimmed()));
    // An empty locator is allowed and means no DX station; a non-empty one must convert to
    // coordinates.
    if (!locator.empty() && !locatorToCoordinates(locator)) {
        beep();
        EditDXLocator->setFocus();
        return;
    }
    next.dxLocator = locator;
    // The field shows the upper-cased form that was stored.
    EditDXLocator->setText(latin1Text(locator));
    // Only these three values count as a change, so OK with the same values emits accepted(false).
    const bool changed = next.ownFrequencyGHz != settings_.ownFrequencyGHz ||
                         next.dxFrequencyGHz != settings_.dxFrequencyGHz ||
                         next.dxLocator != settings_.dxLocator;
    settings_ = next;
    hide();
    emit accepted(changed);
}

// The prefix's place becomes a locator; a place out of the locator's range only beeps.
void EmePanel::dxPlaceChosen(int index) {
    // A null entry, such as for an index outside the list, does nothing.
    const data::DxccEntry* entry = dxcc_->entry(index);
    if (!entry) return;
    const auto place = data::dxccPlace(*entry, '.');
    // The place's east and north flags are passed inverted, with '.' as the decimal mark; no
    // place, or an empty result, means only a beep and the field keeps its text.
    const std::string locator = place ? locatorFromCoordinates(place->longitudeText, !place->east,
                                                               place->latitudeText, !place->north, '.')
                                      : std::string();
    if (locator.empty()) {
        beep();
        return;
    }
    EditDXLocator->setText(latin1Text(locator));
}

} // namespace orv::ui
