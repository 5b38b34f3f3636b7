/*
 * Builds the rotator settings window with one tab per rotator interface. Each tab's controls
 * follow the interface's descriptor: link kind, stop side, baud choice, quit option and units. An
 * info tab comes before the first non-card tab. The lambdas wired in connectPage write edits
 * straight into rotator_.settings, and loadPage pushes stored settings back into the controls.
 * Rules that need the framework go through RotatorFramework calls: selection, ports, parking and
 * confirmation. Their results then update the track button's state and tooltip and the overlap
 * box. Card tabs are refreshed from the framework each time the tab changes or the panel is shown.
 */
#include "ui/antenna/AntennaPanel.h"
#include "ui/common/TextBridge.h"

#include "ui/antenna/RotatorEventsQt.h"
#include "ui/common/KeyRange.h"
#include "ui/common/NamedControls.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/help/HelpWindow.h"

#include "data/decimal_text.h"
#include "rotator/parallel_cards.h"
#include "rotator/rotator_framework.h"
#include "rotator/rotator_interfaces.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orv::ui {

using rotator::LinkKind;
using rotator::RotatorInterface;
using rotator::StopSide;

namespace {

const rotator::InterfaceDescriptor& descriptorOf(RotatorInterface rotator) {
    return rotator::descriptorOf(rotator);
}

// The object name is the role followed by the interface's descriptor suffix, so the same role is
// named differently on each tab.
QString named(const char* role, RotatorInterface rotator) {
    return QString::fromLatin1(role) + QString::fromLatin1(descriptorOf(rotator).objectSuffix);
}

bool isCard(RotatorInterface rotator) {
    return descriptorOf(rotator).link == LinkKind::Parallel;
}
bool isSerial(RotatorInterface rotator) {
    return descriptorOf(rotator).link == LinkKind::Serial;
}

// The button group and layout are children of the box and go with it. Pages that never call this
// keep a null box, and the panel tests that null to know the group is absent.
RadioGroup makeRadioGroup(QWidget* parent, const QString& name) {
    RadioGroup group;
    group.box = new QGroupBox(parent);
    group.box->setObjectName(name);
    group.buttons = new QButtonGroup(group.box);
    group.layout = new QVBoxLayout(group.box);
    return group;
}

// A box for the setting stored under key, offering that key's range.
QSpinBox* makeSpin(QWidget* parent, const QString& name, const char* key, int step = 1) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    setKeyRange(spin, key);
    spin->setSingleStep(step);
    return spin;
}

} // namespace

// ---------------------------------------------------------------------------------
// RadioGroup

void RadioGroup::setItems(const QStringList& items) {
    // Old buttons are deleted before new ones are made. Button ids are the item index, so a
    // leftover button would clash with the new ids and stay in the layout.
    const QList<QAbstractButton*> old = buttons->buttons();
    for (QAbstractButton* button : old) {
        buttons->removeButton(button);
        delete button;
    }
    for (int k = 0; k < items.size(); ++k) {
        auto* button = new QRadioButton(items[k], box);
        // Object names count from 1 (Item1, Item2), while button ids count from 0.
        button->setObjectName(box->objectName() + QStringLiteral("Item%1").arg(k + 1));
        buttons->addButton(button, k);
        layout->addWidget(button);
    }
}

int RadioGroup::itemIndex() const {
    // Qt returns -1 when no button is checked.
    return buttons->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    // Any index without a button, -1 included, falls through to clearing every button.
    if (QAbstractButton* button = buttons->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs the rule lifted.
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons())
        button->setChecked(false);
    // Exclusivity is restored so later user clicks keep only one button checked.
    buttons->setExclusive(true);
}

int RadioGroup::count() const {
    return static_cast<int>(buttons->buttons().size());
}

// ---------------------------------------------------------------------------------
// Construction

AntennaPanel::AntennaPanel(rotator::RotatorFramework& rotator, TrackControls controls,
                           std::function<int()> minElevationDeg, QWidget* parent)
    : QWidget(parent, Qt::Tool), rotator_(rotator), controls_(controls),
      minElevationDeg_(std::move(minElevationDeg)), status_(rotator::text::noAntenna),
      overlapCaption_(rotator::text::overlapNorth) {
    setObjectName(QStringLiteral("PanelAntenne"));
    PageControlAntenne = new QTabWidget(this);
    PageControlAntenne->setObjectName(QStringLiteral("PageControlAntenne"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControlAntenne);
    // The panel's help, from its "?" button or F1.
    auto* help = new QToolButton(PageControlAntenne);
    help->setObjectName(QStringLiteral("SpeedButtonHelpAntenne"));
    help->setText(QStringLiteral("?"));
    PageControlAntenne->setCornerWidget(help);
    // Both the corner button and F1 open the panel's fixed help topic.
    connect(help, &QToolButton::clicked, this, [] { openHelpTopic(helpTopic); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [] { openHelpTopic(helpTopic); });

    TabSheetARSVCOM = new QWidget(PageControlAntenne);
    TabSheetARSVCOM->setObjectName(QStringLiteral("TabSheetARSVCOM"));
    LabelARSVCOM = new QLabel(TabSheetARSVCOM);
    LabelARSVCOM->setObjectName(QStringLiteral("LabelARSVCOM"));
    LabelARSVCOM->setWordWrap(true);
    (new QVBoxLayout(TabSheetARSVCOM))->addWidget(LabelARSVCOM);

    // The tabs in their order: the cards, the note, then the others.
    for (RotatorInterface rotator : rotator::allInterfaces) {
        // pages_ is indexed by the interface's enum value, the same way page() looks a tab up.
        Page& page = pages_[static_cast<std::size_t>(rotator)];
        page.rotator = rotator;
        buildPage(page);
        // The indexOf check adds the info tab only once, just before the first interface that is
        // not a card.
        if (!isCard(rotator) && PageControlAntenne->indexOf(TabSheetARSVCOM) < 0)
            PageControlAntenne->addTab(TabSheetARSVCOM, QString());
        PageControlAntenne->addTab(page.tab, QString());
    }
    // Connected only after every page is built. The lambdas keep references to the Page entries,
    // so those entries must not move while the panel exists.
    for (Page& page : pages_)
        connectPage(page);
    connect(PageControlAntenne, &QTabWidget::currentChanged, this, &AntennaPanel::PageControlAntenneChange);
    // Every caption starts empty and is set here, and again on each language change.
    retranslateUi();
}

QWidget* AntennaPanel::page(RotatorInterface rotator) const {
    return pages_[static_cast<std::size_t>(rotator)].tab;
}

void AntennaPanel::buildPage(Page& page) {
    const RotatorInterface r = page.rotator;
    const rotator::InterfaceDescriptor& descriptor = descriptorOf(r);
    page.tab = new QWidget(PageControlAntenne);
    page.tab->setObjectName(named("TabSheet", r));
    QWidget* tab = page.tab;

    page.select = new QCheckBox(tab);
    page.select->setObjectName(named("CheckBoxSelect", r));
    auto* grid = new QGridLayout(tab);
    grid->addWidget(page.select, 0, 0, 1, 3);

    auto* sides = new QVBoxLayout;
    // Interfaces with a stop side get two groups: stop N/S and elevation 90°/180°. Ids 0 and 1
    // follow that item order, and the lambdas in connectPage rely on it.
    if (descriptor.hasStopSide) {
        page.stop = makeRadioGroup(tab, named("RadioGroupStop", r));
        page.stop.setItems({QStringLiteral("N"), QStringLiteral("S")});
        sides->addWidget(page.stop.box);
        page.elevation = makeRadioGroup(tab, named("RadioGroupElev", r));
        page.elevation.setItems({QStringLiteral("90\u00b0"), QStringLiteral("180\u00b0")});
        sides->addWidget(page.elevation.box);
    }
    // Cards also choose a 360° or 450° azimuth range.
    if (isCard(r)) {
        page.azimuthRange = makeRadioGroup(tab, named("RadioGroupAz", r));
        page.azimuthRange.setItems({QStringLiteral("360\u00b0"), QStringLiteral("450\u00b0")});
        sides->addWidget(page.azimuthRange.box);
    }
    sides->addStretch();
    grid->addLayout(sides, 1, 0);

    auto* link = new QVBoxLayout;
    if (isCard(r)) {
        // The card port group's items are filled later by refreshCard from the framework's four
        // entries.
        page.port = makeRadioGroup(tab, named("RadioGroup", r) + QStringLiteral("LPT"));
        page.address = new QLineEdit(tab);
        page.address->setObjectName(QString::fromLatin1(descriptor.addressBoxName));
        // The custom address box takes at most four characters.
        page.address->setMaxLength(4);
        link->addWidget(page.port.box);
        link->addWidget(page.address);
    } else if (isSerial(r)) {
        // The serial port items come from serialPorts_ in loadPage, not here.
        page.port = makeRadioGroup(tab, named("RadioGroupPort", r));
        link->addWidget(page.port.box);
        if (descriptor.baudChoice) {
            page.baud = new QComboBox(tab);
            page.baud->setObjectName(named("ComboBoxBaud", r));
            for (int baud : rotator::baudRates)
                page.baud->addItem(QString::number(baud));
            // 4800 is only shown until loadPage selects the stored rate.
            page.baud->setCurrentText(QStringLiteral("4800"));
            link->addWidget(page.baud);
        }
        if (descriptor.quit) {
            page.host = new QCheckBox(tab);
            page.host->setObjectName(named("CheckBox", r) + QStringLiteral("Host"));
            link->addWidget(page.host);
        }
    } else if (descriptor.link == LinkKind::Network) {
        page.hostLabel = makeLabel(tab);
        page.hostName = new QLineEdit(tab);
        page.hostName->setObjectName(named("EditHost", r));
        page.tcpPortLabel = makeLabel(tab);
        page.tcpPort = makeSpin(tab, named("SpinEditPort", r), descriptor.keys.port);
        link->addWidget(page.hostLabel);
        link->addWidget(page.hostName);
        link->addWidget(page.tcpPortLabel);
        link->addWidget(page.tcpPort);
    } else {
        page.movenowLabel = makeLabel(tab);
        page.movenow = new QLineEdit(tab);
        page.movenow->setObjectName(named("Edit", r) + QStringLiteral("Move"));
        link->addWidget(page.movenowLabel);
        link->addWidget(page.movenow);
    }
    link->addStretch();
    grid->addLayout(link, 1, 1);

    auto* numbers = new QGridLayout;
    page.stepLabel = makeLabel(tab);
    page.step = makeSpin(tab, named("SpinEditStep", r), descriptor.keys.step);
    numbers->addWidget(page.stepLabel, 0, 0);
    numbers->addWidget(page.step, 0, 1);
    // Only non-card interfaces get offsets; cards get the calibration group instead.
    if (!isCard(r)) {
        page.azOffsetLabel = makeLabel(tab);
        page.azOffset = makeSpin(tab, named("SpinEditAzOffset", r), descriptor.keys.azOffset);
        page.elOffsetLabel = makeLabel(tab);
        page.elOffset = makeSpin(tab, named("SpinEditElOffset", r), descriptor.keys.elOffset);
        numbers->addWidget(page.azOffsetLabel, 1, 0);
        numbers->addWidget(page.azOffset, 1, 1);
        numbers->addWidget(page.elOffsetLabel, 2, 0);
        numbers->addWidget(page.elOffset, 2, 1);
    }
    if (isCard(r)) {
        page.calibration = new QGroupBox(tab);
        page.calibration->setObjectName(named("GroupBoxCalibration", r));
        auto* calibration = new QGridLayout(page.calibration);
        const char* boxes[] = {"EditCalAz", "EditCalEl", "EditZeroAz"};
        // The box order (az counts, el counts, zero az) is the index used by calibrationEdited and
        // by refreshCard's values array.
        for (std::size_t k = 0; k < 3; ++k) {
            page.calibrationLabels[k] = makeLabel(page.calibration);
            page.calibrationBoxes[k] = new QLineEdit(page.calibration);
            page.calibrationBoxes[k]->setObjectName(named(boxes[k], r));
            calibration->addWidget(page.calibrationLabels[k], static_cast<int>(k), 0);
            calibration->addWidget(page.calibrationBoxes[k], static_cast<int>(k), 1);
        }
        numbers->addWidget(page.calibration, 3, 0, 1, 2);
    }
    grid->addLayout(numbers, 1, 2);

    page.test = new QGroupBox(tab);
    page.test->setObjectName(named("GroupBoxTest", r));
    auto* test = new QGridLayout(page.test);
    page.testAzLabel = makeLabel(page.test);
    // Test azimuth steps by 10 and test elevation by 5.
    page.testAz = makeSpin(page.test, named("SpinEditTestAz", r), descriptor.keys.testAz, 10);
    page.testElLabel = makeLabel(page.test);
    page.testEl = makeSpin(page.test, named("SpinEditTestEl", r), descriptor.keys.testEl, 5);
    page.parking = new QCheckBox(page.test);
    page.parking->setObjectName(named("CheckBoxParking", r));
    page.go = new QPushButton(page.test);
    page.go->setObjectName(named("BitBtnGO", r));
    test->addWidget(page.testAzLabel, 0, 0);
    test->addWidget(page.testAz, 0, 1);
    test->addWidget(page.testElLabel, 1, 0);
    test->addWidget(page.testEl, 1, 1);
    test->addWidget(page.parking, 2, 0);
    test->addWidget(page.go, 2, 1);
    grid->addWidget(page.test, 2, 0, 1, 2);

    page.ok = new QPushButton(tab);
    page.ok->setObjectName(named("BitBtnOK", r));
    grid->addWidget(page.ok, 2, 2, Qt::AlignBottom | Qt::AlignRight);
}

void AntennaPanel::connectPage(Page& page) {
    const RotatorInterface r = page.rotator;
    // Taken once. Every lambda below writes through this pointer, so the settings entry must stay
    // at the same address.
    rotator::RotatorConfig* config = &rotator_.settings[r];
    connect(page.select, &QCheckBox::clicked, this,
            [this, &page](bool checked) { selectClicked(page, checked); });
    connect(page.parking, &QCheckBox::clicked, this,
            [this, &page](bool checked) { parkingClicked(page, checked); });
    if (page.stop.box) {
        connect(page.stop.buttons, &QButtonGroup::idClicked, this,
                [config](int id) { config->stopSide = id == 1 ? StopSide::South : StopSide::North; });
        connect(page.elevation.buttons, &QButtonGroup::idClicked, this,
                [config](int id) { config->maxElevation = id == 1 ? 180 : 90; });
    }
    if (page.azimuthRange.box)
        connect(page.azimuthRange.buttons, &QButtonGroup::idClicked, this,
                [config](int id) { config->azimuthRange = id == 1 ? 450 : 360; });
    // Card port clicks go to the parallel rule; other interfaces with a port group use the serial
    // rule.
    if (isCard(r))
        connect(page.port.buttons, &QButtonGroup::idClicked, this,
                [this, &page](int id) { parallelPortClicked(page, id); });
    else if (page.port.box)
        connect(page.port.buttons, &QButtonGroup::idClicked, this,
                [this, &page](int id) { serialPortClicked(page, id); });
    if (page.baud)
        connect(page.baud, &QComboBox::activated, this,
                [this, &page](int index) { baudChosen(page, index); });
    if (page.host)
        connect(page.host, &QCheckBox::toggled, this, [config](bool on) { config->hostModeOnExit = on; });
    if (page.hostName) {
        connect(page.hostName, &QLineEdit::textEdited, this, [this, config](const QString& text) {
            // Host edits go through setNetworkEndpoint together with the current port, and port
            // changes together with the current host. The framework therefore always gets both
            // halves.
            rotator_.setNetworkEndpoint(utf8Bytes(text.trimmed()), config->tcpPort);
        });
        connect(page.tcpPort, &QSpinBox::valueChanged, this,
                [this, config](int value) { rotator_.setNetworkEndpoint(config->host, value); });
    }
    if (page.movenow)
        connect(page.movenow, &QLineEdit::textEdited, this,
                [config](const QString& text) { config->movenowDirectory = utf8Bytes(text); });
    connect(page.step, &QSpinBox::valueChanged, this, [config](int value) { config->minStep = value; });
    if (page.azOffset) {
        connect(page.azOffset, &QSpinBox::valueChanged, this,
                [config](int value) { config->azOffsetDeg = value; });
        connect(page.elOffset, &QSpinBox::valueChanged, this,
                [config](int value) { config->elOffsetDeg = value; });
    }
    connect(page.testAz, &QSpinBox::valueChanged, this, [config](int value) { config->testAzDeg = value; });
    connect(page.testEl, &QSpinBox::valueChanged, this, [config](int value) { config->testElDeg = value; });
    // calibrationBoxes are null on non-card pages, so only card boxes get connected.
    for (int k = 0; k < 3; ++k)
        if (QLineEdit* box = page.calibrationBoxes[static_cast<std::size_t>(k)])
            connect(box, &QLineEdit::textEdited, this,
                    [this, &page, k](const QString& text) { calibrationEdited(page, k, text); });
    // r is captured by value; the button asks the framework to move the antenna to the test
    // position.
    connect(page.go, &QPushButton::clicked, this, [this, r] { rotator_.testPosition(r); });
    connect(page.ok, &QPushButton::clicked, this, [this, &page] { okClicked(page); });
}

// ---------------------------------------------------------------------------------
// Settings to controls

void AntennaPanel::setSerialPorts(const std::vector<std::string>& ports) {
    // Only serial pages list ports, so only they are reloaded. A reload rewrites all of that
    // page's controls from the settings.
    serialPorts_ = ports;
    for (Page& page : pages_)
        if (isSerial(page.rotator)) loadPage(page);
}

void AntennaPanel::loadSettings() {
    for (Page& page : pages_)
        loadPage(page);
    // The overlap state is panel-wide, not per page, so it is set once here.
    controls_.overlapBox->setChecked(rotator_.settings.overlapEnabled);
}

void AntennaPanel::loadPage(Page& page) {
    const RotatorInterface r = page.rotator;
    const rotator::RotatorConfig& config = rotator_.settings[r];
    // A copy: setting a control writes its value back into the settings.
    const rotator::RotatorConfig stored = config;
    page.select->setChecked(stored.selected);
    page.parking->setChecked(stored.useForParking);
    if (page.stop.box) {
        page.stop.setItemIndex(stored.stopSide == StopSide::South ? 1 : 0);
        page.elevation.setItemIndex(stored.maxElevation == 180 ? 1 : 0);
    }
    // Any stored range other than 450 shows the 360° choice; the stop side and elevation groups
    // above map stored values the same way.
    if (page.azimuthRange.box) page.azimuthRange.setItemIndex(stored.azimuthRange == 450 ? 1 : 0);
    page.step->setValue(stored.minStep);
    if (page.azOffset) {
        page.azOffset->setValue(stored.azOffsetDeg);
        page.elOffset->setValue(stored.elOffsetDeg);
    }
    page.testAz->setValue(stored.testAzDeg);
    page.testEl->setValue(stored.testElDeg);
    if (page.host) page.host->setChecked(stored.hostModeOnExit);
    if (page.movenow) page.movenow->setText(utf8Text(stored.movenowDirectory));
    if (page.hostName) {
        page.hostName->setText(utf8Text(stored.host));
        page.tcpPort->setValue(stored.tcpPort);
    }
    if (page.baud) page.baud->setCurrentText(QString::number(stored.baudRate));
    if (isSerial(r)) {
        // A typed device path that the system does not list stays choosable.
        QStringList items;
        for (const std::string& port : serialPorts_)
            items << utf8Text(port);
        if (!stored.port.empty() && !items.contains(utf8Text(stored.port))) items << utf8Text(stored.port);
        page.port.setItems(items);
        // -1 clears the group when no port is stored. Otherwise indexOf finds the port, because it
        // was appended above if missing.
        page.port.setItemIndex(stored.port.empty() ? -1
                                                   : static_cast<int>(items.indexOf(utf8Text(stored.port))));
    }
    // setValue emits valueChanged and setChecked emits toggled, so the lambdas may have rewritten
    // the config while loading. A spin box, for example, clamps an out-of-range value. Writing the
    // copy back keeps the stored values.
    rotator_.settings[r] = stored;
    if (isCard(r)) {
        // A customAddress of 0 shows an empty box; otherwise the stored text is shown.
        page.address->setText(stored.customAddress != 0 ? utf8Text(stored.customAddressText) : QString());
        // The stored port choice holds until the tab is shown.
        refreshCard(page);
        // refreshCard goes through cardTabShown, which can change parallelChoice, so the stored
        // choice is put back. The radio index is the 1-based choice minus one: choice 0 becomes -1
        // and leaves nothing checked.
        rotator_.settings[r].parallelChoice = stored.parallelChoice;
        page.port.setItemIndex(stored.parallelChoice - 1);
    }
}

// The card's port entries and calibration boxes, as the tab shows them when opened.
void AntennaPanel::refreshCard(Page& page) {
    // The framework returns the four port entries as the card tab should show them.
    const std::array<std::string, 4> entries = rotator_.cardTabShown(page.rotator);
    QStringList items;
    for (const std::string& entry : entries)
        items << utf8Text(entry);
    page.port.setItems(items);
    page.port.setItemIndex(rotator_.settings[page.rotator].parallelChoice - 1);
    const rotator::Calibration& calibration = rotator_.settings[page.rotator].calibration;
    const long double values[] = {calibration.countsPerDegAz, calibration.countsPerDegEl,
                                  calibration.zeroAzDeg};
    for (std::size_t k = 0; k < 3; ++k)
        page.calibrationBoxes[k]->setText(utf8Text(data::formatDecimal(values[k], localeDecimalSeparator())));
}

// Selecting one interface can change other interfaces' selection or parking, so every page's boxes
// are read again.
void AntennaPanel::syncSelectionBoxes() {
    for (Page& page : pages_) {
        page.select->setChecked(rotator_.settings[page.rotator].selected);
        page.parking->setChecked(rotator_.settings[page.rotator].useForParking);
    }
}

// ---------------------------------------------------------------------------------
// Panel rules

void AntennaPanel::selectClicked(Page& page, bool checked) {
    // Empty strings and unset fields in the result mean that control is left as it is.
    const rotator::SelectionResult result = rotator_.selectInterface(page.rotator, checked);
    syncSelectionBoxes();
    controls_.trackButton->setEnabled(result.trackEnabled);
    if (result.overlapEnabled) controls_.overlapBox->setEnabled(*result.overlapEnabled);
    if (!result.overlapCaption.empty()) setOverlapCaption(result.overlapCaption);
    if (!result.status.empty()) setStatus(result.status);
}

void AntennaPanel::dropSelection(Page& page) {
    selectClicked(page, false);
}

void AntennaPanel::parkingClicked(Page& page, bool checked) {
    // When the framework refuses parking for this interface, the box is unchecked again.
    if (!rotator_.setParking(page.rotator, checked)) page.parking->setChecked(false);
}

void AntennaPanel::serialPortClicked(Page& page, int index) {
    QAbstractButton* button = page.port.buttons->button(index);
    if (!button) return;
    const bool wasSelected = rotator_.settings[page.rotator].selected;
    // A successful choice returns at once. On failure the radio is cleared and a selected
    // interface is deselected through selectClicked, so the track controls follow.
    if (rotator_.chooseSerialPort(page.rotator, utf8Bytes(button->text()))) return;
    page.port.setItemIndex(-1);
    if (wasSelected) dropSelection(page);
}

void AntennaPanel::baudChosen(Page& page, int index) {
    // The rate is read from the item's text, e.g. "4800" gives 4800.
    rotator_.chooseBaudRate(page.rotator, page.baud->itemText(index).toInt());
}

void AntennaPanel::parallelPortClicked(Page& page, int index) {
    const bool wasSelected = rotator_.settings[page.rotator].selected;
    // The click index becomes a 1-based choice, and the address box text goes along for the custom
    // address.
    rotator_.chooseParallelPort(page.rotator, index + 1, utf8Bytes(page.address->text()));
    // The framework's kept choice is reselected, which may differ from the button clicked.
    page.port.setItemIndex(rotator_.settings[page.rotator].parallelChoice - 1);
    // The selection is dropped only when this choice turned a selected interface unselected.
    if (wasSelected && !rotator_.settings[page.rotator].selected) dropSelection(page);
}

void AntennaPanel::calibrationEdited(Page& page, int box, const QString& text) {
    // Box 2 is the zero azimuth box, which parseCalibrationBox reads under its own rule.
    const bool zeroBox = box == 2;
    const rotator::CalibrationField field = rotator::parseCalibrationBox(utf8Bytes(text), zeroBox);
    rotator::Calibration& calibration = rotator_.settings[page.rotator].calibration;
    long double* values[] = {&calibration.countsPerDegAz, &calibration.countsPerDegEl,
                             &calibration.zeroAzDeg};
    *values[box] = field.value;
    if (!field.rejected) return;
    page.calibrationBoxes[static_cast<std::size_t>(box)]->clear();
    ui::beep();
}

void AntennaPanel::okClicked(Page& page) {
    // The minimum elevation is fetched at each confirmation, so its current value is used.
    const rotator::ConfirmResult result = rotator_.confirm(page.rotator, minElevationDeg_());
    // Confirming can only enable the track button here, never disable it.
    if (result.trackEnabled) controls_.trackButton->setEnabled(true);
    if (!result.status.empty()) setStatus(result.status);
    if (!result.overlapCaption.empty()) setOverlapCaption(result.overlapCaption);
    if (result.overlapEnabled) controls_.overlapBox->setEnabled(*result.overlapEnabled);
    // The panel hides itself only when the framework asks for it.
    if (result.closePanel) hide();
}

// The new index is ignored: every card page is refreshed, whichever tab is now current.
void AntennaPanel::PageControlAntenneChange(int) {
    for (Page& page : pages_)
        if (isCard(page.rotator)) refreshCard(page);
}

void AntennaPanel::showPanel() {
    // Card tabs are refreshed before showing, so they show current port entries and calibration.
    PageControlAntenneChange(PageControlAntenne->currentIndex());
    show();
    raise();
    activateWindow();
}

void AntennaPanel::showSelectedTab() {
    // With nothing selected, the current tab stays as it is.
    if (const auto selected = rotator_.settings.selected())
        PageControlAntenne->setCurrentWidget(page(*selected));
}

void AntennaPanel::confirmShownCardPage() {
    // A hidden panel confirms nothing. Otherwise okClicked runs only when the current tab is a
    // card tab.
    if (!isVisible()) return;
    for (Page& page : pages_)
        if (isCard(page.rotator) && PageControlAntenne->currentWidget() == page.tab) okClicked(page);
}

// ---------------------------------------------------------------------------------
// Texts

void AntennaPanel::setStatus(const std::string& status) {
    status_ = status;
    relabelTrackControls();
}

void AntennaPanel::setOverlapCaption(const std::string& english) {
    overlapCaption_ = english;
    relabelTrackControls();
}

QString AntennaPanel::trackHint() const {
    // status_ is appended straight after the translated text, with no separator added here.
    return tr("Start tracking") + utf8Text(status_);
}

void AntennaPanel::relabelTrackControls() {
    controls_.trackButton->setToolTip(trackHint());
    // The caption is kept in English and translated at each relabel, so a language change also
    // updates the overlap box.
    controls_.overlapBox->setText(rotatorText(overlapCaption_.c_str()));
}

void AntennaPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void AntennaPanel::retranslateUi() {
    setWindowTitle(tr("Antenna rotator settings"));
    LabelARSVCOM->setText(rotatorText(rotator::text::arsvcomNote));
    // Tab captions come from the descriptor without translation, while the select captions go
    // through tr.
    PageControlAntenne->setTabText(PageControlAntenne->indexOf(TabSheetARSVCOM), tr("Info"));
    for (Page& page : pages_) {
        const RotatorInterface r = page.rotator;
        PageControlAntenne->setTabText(PageControlAntenne->indexOf(page.tab),
                                       QString::fromLatin1(descriptorOf(r).tabCaption));
        page.select->setText(tr(descriptorOf(r).selectCaption));
        if (page.stop.box) {
            page.stop.box->setTitle(tr("Stop"));
            page.elevation.box->setTitle(tr("Elevation"));
        }
        if (page.azimuthRange.box) page.azimuthRange.box->setTitle(tr("Azimut"));
        if (isCard(r)) {
            page.port.box->setTitle(tr("Printer"));
            page.calibration->setTitle(tr("Calibration"));
            page.calibrationLabels[0]->setText(tr("Bit/°Az = "));
            page.calibrationLabels[1]->setText(tr("Bit/°El  = "));
            page.calibrationLabels[2]->setText(tr("Zero/°Az= "));
        } else if (page.port.box) {
            page.port.box->setTitle(tr("Port"));
        }
        if (page.host) page.host->setText(tr("Check to quit in Host mode"));
        if (page.movenowLabel) page.movenowLabel->setText(tr("Input the directory of Movenow.com"));
        if (page.hostLabel) {
            page.hostLabel->setText(tr("rotctld host"));
            page.tcpPortLabel->setText(tr("rotctld port"));
        }
        const int units = descriptorOf(r).units;
        // A units value of 100 labels the step in 1/100°, 10 in 1/10°, and any other value in
        // whole degrees.
        page.stepLabel->setText(units == 100  ? tr("Step (1/100\u00b0)")
                                : units == 10 ? tr("Step (1/10\u00b0)")
                                              : tr("Step (\u00b0)"));
        if (page.azOffsetLabel) {
            page.azOffsetLabel->setText(tr("Azimuth offset (\u00b0)"));
            page.elOffsetLabel->setText(tr("Elevation offset (\u00b0)"));
        }
        // "&&" shows a single literal ampersand in Qt text, rather than marking a shortcut.
        page.test->setTitle(tr("Test && Parking"));
        page.testAzLabel->setText(tr("Azimuth"));
        page.testElLabel->setText(tr("Elevation"));
        page.parking->setText(tr("Parking position"));
        page.go->setText(tr("GO"));
        page.ok->setText(tr("OK"));
    }
    // The track tooltip and overlap caption also depend on the language, so they are rebuilt here.
    relabelTrackControls();
}

} // namespace orv::ui
