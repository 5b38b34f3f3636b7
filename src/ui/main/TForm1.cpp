#include "ui/main/TForm1.h"
#include "ui/common/TextBridge.h"
#include "ui/explorer/TFormInfo.h"
#include "ui/main/HfBeamLink.h"
#include "ui/main/OneSecondCycle.h"

#include "ui/antenna/AntennaPanel.h"
#include "ui/antenna/RotatorEventsQt.h"
#include "ui/antenna/TFormAlarm.h"
#include "ui/dialogs/TFormDialog.h"
#include "ui/dialogs/UserMessages.h"
#include "ui/dx/MainWindowDxHost.h"
#include "ui/main/SatelliteListBox.h"
#include "ui/map/OrvantisMap.h"
#include "ui/server/ServerPanel.h"

#include "data/radio_info.h"
#include "data/sat_info_keeper.h"
#include "data/secret_store.h"
#include "data/start_decision.h"
#include "engine/countdown.h"
#include "engine/element_file.h"
#include "engine/numeric.h"
#include "engine/pass_table_tick.h"
#include "engine/station.h"
#include "rotator/event_wait.h"
#include "rotator/parallel_port.h"
#include "rotator/rotator_settings.h"
#include "rotator/serial_link.h"
#include "rotator/system_links.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeZone>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace orv::ui {

namespace {

constexpr int startTimerMs = 75;
constexpr int blinkTimerMs = 600;
// Reference sizes of the layout at scale 1.
constexpr int referenceRowPitch = 13;
constexpr int referenceBaseWidth = 260;
constexpr int referenceInitWidth = 683;
constexpr int referenceInitHeight = 440;
constexpr int referenceGrowth = 5;

// English texts of the engine and the data files; the windows show them translated.
// The list only exists so that the translation tools collect them.
[[maybe_unused]] constexpr const char* engineTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "Can't create Orvantis.ini"),
    QT_TRANSLATE_NOOP("Messages", "Can't open the satellite data file"),
    QT_TRANSLATE_NOOP("Messages", "Local time has changed ! Please update time lag between local time/UTC."),
    QT_TRANSLATE_NOOP("Messages", "Can't find Movenow.com in the relevant directory. Please check the path."),
    QT_TRANSLATE_NOOP("Messages", "Can't create Orvantis.dat"),
    QT_TRANSLATE_NOOP("Messages", "Erreur/Error Orvantis.nfo"),
    QT_TRANSLATE_NOOP("Messages", "One or more satellites are missing in your Two-Line-Elements file"),
    QT_TRANSLATE_NOOP(
        "Messages",
        "The 3-line file is limited to 1000 satellites\r\n Please split this or choose a shorter file"),
    QT_TRANSLATE_NOOP("Messages",
                      "The satellite data file is not a regular file (a folder or a device cannot be read)"),
    QT_TRANSLATE_NOOP("Messages",
                      "The satellite data file is larger than 8 MB: it cannot be an element file"),
    QT_TRANSLATE_NOOP(
        "Messages",
        "Orvantis.ini exists but cannot be read: the program starts with the default settings and "
        "leaves the file as it is (the settings of this run will not be saved)."),
    QT_TRANSLATE_NOOP("Messages",
                      "Orvantis.ini could not be read at start: it is left as it is and the settings "
                      "of this run are not saved."),
};

QString translated(const std::string& english) {
    return QCoreApplication::translate("Messages", english.c_str());
}

// File names are bytes in the system's encoding, whatever the files hold.
std::string toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}
QString fromPath(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

// A caption shown on a tab or a menu item, where "&" would mark a shortcut.
QString plainCaption(const std::string& caption) {
    return latin1Text(caption).replace("&", "&&");
}

QColor rowColour(RowColour colour) {
    switch (colour) {
    case RowColour::Silver:
        return QColor(0xC0, 0xC0, 0xC0);
    case RowColour::Yellow:
        return QColor(0xFF, 0xFF, 0x00);
    case RowColour::Lime:
        return QColor(0x00, 0xFF, 0x00);
    case RowColour::Aqua:
        return QColor(0x00, 0xFF, 0xFF);
    case RowColour::White:
        break;
    }
    return QColor(0xFF, 0xFF, 0xFF);
}

QDateTime toQDateTime(DateTime time) {
    int year, month, day, hour, minute, second;
    time.civil(year, month, day, hour, minute, second);
    return QDateTime(QDate(year, month, day), QTime(hour, minute).addSecs(second));
}

QLineEdit* makeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QSpinBox* makeSpin(QWidget* parent, const char* name, int low, int high, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    spin->setValue(value);
    return spin;
}

QLabel* makeLabel(QWidget* parent, const char* name = nullptr) {
    auto* label = new QLabel(parent);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

QAction* makeAction(QObject* parent, const char* name, bool checkable = false) {
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

QFont fixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace

TForm1::TForm1(ProgramContext context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      context_(std::move(context)), search_(*context_.clock) {
    setObjectName(QStringLiteral("Form1"));
    QDir::setCurrent(context_.programDirectory);
    for (int n = 1; n <= satelliteGroupCount; ++n)
        groups_.group(n) = SatelliteGroup(n);

    setCentralWidget(new QWidget(this));
    buildMenus();
    buildInitialisationPanel();
    buildPassTable();
    buildExplorerPanels();

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(PanelLocator);
    left->addWidget(GroupBoxPrevisions);
    left->addWidget(PanelImage);
    left->addWidget(PanelTrack);
    left->addWidget(PanelButton);
    left->addWidget(PanelMemoSatellite);
    columns->addLayout(left);
    columns->addWidget(PanelExplorer, 1);
    auto* root = new QVBoxLayout(centralWidget());
    root->setContentsMargins(2, 2, 2, 2);
    root->addLayout(columns);

    TimerFinCreate = new QTimer(this);
    TimerFinCreate->setObjectName(QStringLiteral("TimerFinCreate"));
    TimerFinCreate->setInterval(startTimerMs);
    cycle_ = new OneSecondCycle(*this);
    TimerBlink = new QTimer(this);
    TimerBlink->setObjectName(QStringLiteral("TimerBlink"));
    TimerBlink->setInterval(blinkTimerMs);
    TimerBlink->setSingleShot(true);

    connectControls();
    createRotator();
    createServer();
    computeScale();
    LoadConfiguration();
    dx_ = std::make_unique<MainWindowDxHost>(*this);
}

TForm1::~TForm1() = default;

int TForm1::scaled(int pixels) const {
    return static_cast<int>(roundToInt(static_cast<long double>(pixels) * scale_));
}

// The layout scale follows the row font: a row of the pass table is 13 pixels at the
// reference size.
void TForm1::computeScale() {
    const QFontMetrics metrics(EditRow[1]->font());
    rowPitch_ = std::max(referenceRowPitch, metrics.lineSpacing() + 2);
    scale_ = static_cast<double>(rowPitch_) / referenceRowPitch;
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        EditRow[slot]->setFixedHeight(rowPitch_);

    baseWidth_ = scaled(referenceBaseWidth);
}

// The pass-table view is as high as its 15 rows need, with the window's own style.
void TForm1::measurePassTableView() {
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        EditRow[slot]->show();
    activateLayouts();
    baseWidth_ = std::max(scaled(referenceBaseWidth), minimumSizeHint().width());
    baseHeight_ = minimumSizeHint().height();
}

// Size constraints follow shown and hidden controls at once, not at the next event.
void TForm1::activateLayouts() {
    for (QWidget* level :
         {static_cast<QWidget*>(GroupBoxPrevisions), centralWidget(), static_cast<QWidget*>(this)})
        level->layout()->activate();
}

// ---------------------------------------------------------------------------------
// Construction

void TForm1::buildMenus() {
    QMenuBar* bar = menuBar();

    MenuFichier = new QMenu(this);
    MenuFichier->setObjectName(QStringLiteral("MenuFichier"));
    MenuRename = makeAction(this, "MenuRename");
    MenuSaveEph = makeAction(this, "MenuSaveEph");
    MenuSaveEph->setEnabled(false);
    MenuNoChecksum = makeAction(this, "MenuNoChecksum", true);
    MenuNoConfirm = makeAction(this, "MenuNoConfirm", true);
    MenuQuitter = makeAction(this, "MenuQuitter");
    MenuFichier->addActions({MenuRename, MenuSaveEph, MenuNoChecksum, MenuNoConfirm});
    MenuFichier->addSeparator();
    MenuFichier->addAction(MenuQuitter);
    bar->addMenu(MenuFichier);

    MenuInitialisation = makeAction(this, "MenuInitialisation");
    MenuInitialisation->setShortcut(Qt::Key_F3);
    bar->addAction(MenuInitialisation);

    MenuGroupe = new QMenu(this);
    MenuGroupe->setObjectName(QStringLiteral("MenuGroupe"));
    groupMenuGroup = new QActionGroup(this);
    groupMenuGroup->setExclusive(true);
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        QAction* item = makeAction(this, "", true);
        item->setObjectName(QStringLiteral("MenuGroupe%1").arg(n));
        item->setEnabled(false);
        groupMenuGroup->addAction(item);
        MenuGroupe->addAction(item);
        MenuGroupeN[n] = item;
    }
    MenuGroupe->addSeparator();
    MenuLune = makeAction(this, "MenuLune", true);
    MenuSoleil = makeAction(this, "MenuSoleil", true);
    MenuHFBeam = makeAction(this, "MenuHFBeam", true);
    for (QAction* item : {MenuLune, MenuSoleil, MenuHFBeam}) {
        item->setEnabled(false);
        MenuGroupe->addAction(item);
    }
    bar->addMenu(MenuGroupe);

    MenuLangue = new QMenu(this);
    MenuLangue->setObjectName(QStringLiteral("MenuLangue"));
    auto* languages = new QActionGroup(this);
    MenuDeutsch = makeAction(this, "MenuDeutsch", true);
    MenuEnglish = makeAction(this, "MenuEnglish", true);
    MenuEspagnol = makeAction(this, "MenuEspagnol", true);
    MenuFrancais = makeAction(this, "MenuFrancais", true);
    MenuItalien = makeAction(this, "MenuItalien", true);
    MenuDeutsch->setShortcut(Qt::Key_F7);
    MenuEnglish->setShortcut(Qt::Key_F6);
    MenuEspagnol->setShortcut(Qt::Key_F10);
    MenuFrancais->setShortcut(Qt::Key_F5);
    MenuItalien->setShortcut(Qt::Key_F9);
    // Each language names itself, the same in every language.
    MenuDeutsch->setText(QStringLiteral("&Deutsch"));
    MenuEnglish->setText(QStringLiteral("&English"));
    MenuEspagnol->setText(QStringLiteral("E&spa\u00f1ol"));
    MenuFrancais->setText(QStringLiteral("&Fran\u00e7ais"));
    MenuItalien->setText(QStringLiteral("&Italiano"));
    for (QAction* item : {MenuDeutsch, MenuEnglish, MenuEspagnol, MenuFrancais, MenuItalien}) {
        languages->addAction(item);
        MenuLangue->addAction(item);
    }
    bar->addMenu(MenuLangue);

    MenuOptions = new QMenu(this);
    MenuOptions->setObjectName(QStringLiteral("MenuOptions"));
    MenuDateCalcul = makeAction(this, "MenuDateCalcul");
    MenuDateCalcul->setEnabled(false);
    MenuTU = makeAction(this, "MenuTU", true);
    MenuDisplay24h = makeAction(this, "MenuDisplay24h", true);
    MenuOptions->addActions({MenuDateCalcul, MenuTU, MenuDisplay24h});
    bar->addMenu(MenuOptions)->setVisible(false);

    MenuFenetre = new QMenu(this);
    MenuFenetre->setObjectName(QStringLiteral("MenuFenetre"));
    auto* windowModes = new QActionGroup(this);
    MenuFenetreNormale = makeAction(this, "MenuFenetreNormale", true);
    MenuFenetreReduite = makeAction(this, "MenuFenetreReduite", true);
    windowModes->addAction(MenuFenetreNormale);
    windowModes->addAction(MenuFenetreReduite);
    MenuFenetreNormale->setChecked(true);
    MenuFenetre->addActions({MenuFenetreNormale, MenuFenetreReduite});
    bar->addMenu(MenuFenetre)->setVisible(false);

    MenuAideMenu = new QMenu(this);
    MenuAideMenu->setObjectName(QStringLiteral("MenuAideMenu"));
    menugettingstarted = makeAction(this, "menugettingstarted");
    MenuAide = makeAction(this, "MenuAide");
    MenuAide->setShortcut(Qt::Key_F1);
    MenuAPropos = makeAction(this, "MenuAPropos");
    MenuAPropos->setShortcut(Qt::Key_F2);
    MenuInfoVersion = makeAction(this, "MenuInfoVersion", true);
    for (QAction* item : {menugettingstarted, MenuAide, MenuAPropos})
        item->setEnabled(false);
    MenuAideMenu->addActions({menugettingstarted, MenuAide, MenuAPropos, MenuInfoVersion});
    bar->addMenu(MenuAideMenu);

    MenuEME = makeAction(this, "MenuEME");
    MenuEME->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    MenuEME->setEnabled(false);
    addAction(MenuEME);
}

void TForm1::buildInitialisationPanel() {
    PanelLocator = new QWidget(centralWidget());
    PanelLocator->setObjectName(QStringLiteral("PanelLocator"));
    LabelInitTitle = makeLabel(PanelLocator, "LabelInitTitle");
    LabelInitTitle->setAlignment(Qt::AlignCenter);
    LabelInitTitle->setStyleSheet(
        QStringLiteral("background:#000080;color:white;font-weight:bold;padding:2px"));

    GroupBoxStation = new QGroupBox(PanelLocator);
    GroupBoxStation->setObjectName(QStringLiteral("GroupBoxStation"));
    LabelLocator = makeLabel(GroupBoxStation);
    EditQRAlocator = makeEdit(GroupBoxStation, "EditQRAlocator");
    LabelAltitude = makeLabel(GroupBoxStation);
    EditAltitude = makeEdit(GroupBoxStation, "EditAltitude");
    EditAltitude->setText(QStringLiteral("0"));
    LabelLatitude = makeLabel(GroupBoxStation);
    EditLattitude = makeEdit(GroupBoxStation, "EditLattitude");
    CheckBox_lattitude_Nord = makeCheckBox(GroupBoxStation, "CheckBox_lattitude_Nord");
    CheckBox_lattitude_Sud = makeCheckBox(GroupBoxStation, "CheckBox_lattitude_Sud");
    CheckBox_lattitude_Nord->setChecked(true);
    LabelLongitude = makeLabel(GroupBoxStation);
    EditLongitude = makeEdit(GroupBoxStation, "EditLongitude");
    CheckBox_longitude_Ouest = makeCheckBox(GroupBoxStation, "CheckBox_longitude_Ouest");
    CheckBox_longitude_Est = makeCheckBox(GroupBoxStation, "CheckBox_longitude_Est");
    CheckBox_longitude_Ouest->setChecked(true);
    LabelLocalUTC = makeLabel(GroupBoxStation);
    EditLocalUTC = makeEdit(GroupBoxStation, "EditLocalUTC");
    ButtonConv = makeButton(GroupBoxStation, "ButtonConv");
    ButtonConv->setText(QStringLiteral("?"));
    CheckBox_lattitude_Nord->setText(QStringLiteral("N"));
    CheckBox_lattitude_Sud->setText(QStringLiteral("S"));
    CheckBox_longitude_Ouest->setText(QStringLiteral("W"));
    CheckBox_longitude_Est->setText(QStringLiteral("E"));
    for (QLineEdit* edit : {EditQRAlocator, EditAltitude, EditLattitude, EditLongitude, EditLocalUTC})
        edit->setMaximumWidth(110);
    {
        auto* grid = new QGridLayout(GroupBoxStation);
        grid->addWidget(LabelLocator, 0, 0);
        grid->addWidget(EditQRAlocator, 0, 1);
        grid->addWidget(LabelAltitude, 1, 0);
        grid->addWidget(EditAltitude, 1, 1);
        grid->addWidget(LabelLatitude, 2, 0);
        grid->addWidget(EditLattitude, 2, 1);
        grid->addWidget(CheckBox_lattitude_Nord, 2, 2);
        grid->addWidget(CheckBox_lattitude_Sud, 2, 3);
        grid->addWidget(LabelLongitude, 3, 0);
        grid->addWidget(EditLongitude, 3, 1);
        grid->addWidget(CheckBox_longitude_Ouest, 3, 2);
        grid->addWidget(CheckBox_longitude_Est, 3, 3);
        grid->addWidget(LabelLocalUTC, 4, 0);
        grid->addWidget(EditLocalUTC, 4, 1);
        grid->addWidget(ButtonConv, 4, 3);
    }

    GroupBoxMisc = new QGroupBox(PanelLocator);
    GroupBoxMisc->setObjectName(QStringLiteral("GroupBoxMisc"));
    CheckBoxAlarme = makeCheckBox(GroupBoxMisc, "CheckBoxAlarme");
    SpinEditDureeAlarme = makeSpin(GroupBoxMisc, "SpinEditDureeAlarme", 1, 60, 10);
    CheckBoxPreVisu = makeCheckBox(GroupBoxMisc, "CheckBoxPreVisu");
    CheckBoxPreVisu->setChecked(true);
    SpinEditPreVisu = makeSpin(GroupBoxMisc, "SpinEditPreVisu", 1, 10, 5);
    SpinEditElevation = makeSpin(GroupBoxMisc, "SpinEditElevation", -5, 20, 0);
    LabelElevation = makeLabel(GroupBoxMisc);
    CheckBoxTrackNoStop = makeCheckBox(GroupBoxMisc, "CheckBoxTrackNoStop");
    CheckBoxStop360 = makeCheckBox(GroupBoxMisc, "CheckBoxStop360");
    {
        auto* grid = new QGridLayout(GroupBoxMisc);
        grid->addWidget(CheckBoxAlarme, 0, 0);
        grid->addWidget(SpinEditDureeAlarme, 0, 1);
        grid->addWidget(CheckBoxPreVisu, 1, 0);
        grid->addWidget(SpinEditPreVisu, 1, 1);
        grid->addWidget(LabelElevation, 2, 0);
        grid->addWidget(SpinEditElevation, 2, 1);
        grid->addWidget(CheckBoxTrackNoStop, 3, 0, 1, 2);
        grid->addWidget(CheckBoxStop360, 4, 0, 1, 2);
    }

    GroupBoxGroupes = new QGroupBox(PanelLocator);
    GroupBoxGroupes->setObjectName(QStringLiteral("GroupBoxGroupes"));
    LabelFichier = makeLabel(GroupBoxGroupes);
    ButtonParcourirFichier2lignes = makeButton(GroupBoxGroupes, "ButtonParcourirFichier2lignes");
    BitBtnWEB = makeButton(GroupBoxGroupes, "BitBtnWEB");
    BitBtnWEB->setText(QStringLiteral("WEB"));
    BitBtnWEB->setEnabled(false);
    BitBtnNomGroupe = makeButton(GroupBoxGroupes, "BitBtnNomGroupe");
    BitBtnNomGroupe->setText(QStringLiteral("G..."));
    PageControlGroupe = new QTabWidget(GroupBoxGroupes);
    PageControlGroupe->setObjectName(QStringLiteral("PageControlGroupe"));
    PageControlGroupe->setUsesScrollButtons(true);
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        auto* page = new QWidget(PageControlGroupe);
        page->setObjectName(QStringLiteral("TabSheetG%1").arg(n));
        auto* path = new QLineEdit(page);
        path->setObjectName(QStringLiteral("EditFichier2LignesG%1").arg(n));
        auto* list = new SatelliteListBox(page);
        list->setObjectName(QStringLiteral("ListBoxSatellitesG%1").arg(n));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addWidget(path);
        layout->addWidget(list, 1);
        PageControlGroupe->addTab(page, QString());
        TabSheetG[n] = page;
        EditFichier2LignesG[n] = path;
        ListBoxSatellitesG[n] = list;
    }
    LabelListeSatellites = makeLabel(GroupBoxGroupes, "LabelListeSatellites");
    StaticTextStatus = makeLabel(GroupBoxGroupes, "StaticTextStatus");
    StaticTextStatus->setStyleSheet(QStringLiteral("color:red;font-weight:bold"));
    StaticTextStatus->hide();

    PanelNomGroupe = new QWidget(GroupBoxGroupes);
    PanelNomGroupe->setObjectName(QStringLiteral("PanelNomGroupe"));
    LabelNomGroupe = makeLabel(PanelNomGroupe);
    EditNomGroupe = makeEdit(PanelNomGroupe, "EditNomGroupe");
    BitBtnOKNomGroupe = makeButton(PanelNomGroupe, "BitBtnOKNomGroupe");
    BitBtnCancelNomGroupe = makeButton(PanelNomGroupe, "BitBtnCancelNomGroupe");
    SpeedButtonRAZ = makeButton(PanelNomGroupe, "SpeedButtonRAZ");
    SpeedButtonRAZ->setText(QStringLiteral("RAZ"));
    {
        auto* layout = new QHBoxLayout(PanelNomGroupe);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(LabelNomGroupe);
        layout->addWidget(EditNomGroupe, 1);
        layout->addWidget(BitBtnOKNomGroupe);
        layout->addWidget(BitBtnCancelNomGroupe);
        layout->addWidget(SpeedButtonRAZ);
    }
    PanelNomGroupe->hide();
    {
        auto* top = new QHBoxLayout;
        top->addWidget(LabelFichier);
        top->addStretch();
        top->addWidget(ButtonParcourirFichier2lignes);
        top->addWidget(BitBtnWEB);
        top->addWidget(BitBtnNomGroupe);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(LabelListeSatellites);
        bottom->addStretch();
        bottom->addWidget(StaticTextStatus);
        auto* layout = new QVBoxLayout(GroupBoxGroupes);
        layout->addLayout(top);
        layout->addWidget(PanelNomGroupe);
        layout->addWidget(PageControlGroupe, 1);
        layout->addLayout(bottom);
    }

    BitBtnAntenne = makeButton(PanelLocator, "BitBtnAntenne");
    BitBtnAntenne->setText(QStringLiteral("ANT"));
    BitBtnAntenne->setEnabled(false);
    BitBtnServer = makeButton(PanelLocator, "BitBtnServer");
    BitBtnServer->setText(QStringLiteral("TCP/IP"));
    BitBtnServer->setEnabled(false);
    BitBtn_OK_Location = makeButton(PanelLocator, "BitBtn_OK_Location");
    BitBtn_OK_Location->setDefault(false);
    QFont bold = BitBtn_OK_Location->font();
    bold.setBold(true);
    BitBtn_OK_Location->setFont(bold);

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(GroupBoxStation);
    leftColumn->addWidget(GroupBoxMisc);
    leftColumn->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(leftColumn);
    columns->addWidget(GroupBoxGroupes, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtnAntenne);
    buttons->addWidget(BitBtnServer);
    buttons->addStretch();
    buttons->addWidget(BitBtn_OK_Location);
    auto* layout = new QVBoxLayout(PanelLocator);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LabelInitTitle);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

void TForm1::buildPassTable() {
    GroupBoxPrevisions = new QGroupBox(centralWidget());
    GroupBoxPrevisions->setObjectName(QStringLiteral("GroupBoxPrevisions"));
    EditDate = makeEdit(GroupBoxPrevisions, "EditDate");
    EditTime = makeEdit(GroupBoxPrevisions, "EditTime");
    for (QLineEdit* edit : {EditDate, EditTime}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setMaximumWidth(80);
    }
    // Empty while local time is shown; the UTC switch writes "UTC" into it.
    LabelTU = makeLabel(GroupBoxPrevisions, "LabelTU");
    LabelTU->hide();
    SpeedButton24h = new QToolButton(GroupBoxPrevisions);
    SpeedButton24h->setObjectName(QStringLiteral("SpeedButton24h"));
    SpeedButton24h->setText(QStringLiteral("24"));
    SpeedButton24h->setEnabled(false);
    SpeedButtonPark = new QToolButton(GroupBoxPrevisions);
    SpeedButtonPark->setObjectName(QStringLiteral("SpeedButtonPark"));
    SpeedButtonPark->setText(QStringLiteral("P"));
    SpeedButtonPark->setEnabled(false);
    LabelHeading = makeLabel(GroupBoxPrevisions, "LabelHeading");
    const QFont fixed = fixedFont();
    LabelHeading->setFont(fixed);

    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(EditDate);
    top->addWidget(EditTime);
    top->addWidget(LabelTU);
    top->addStretch();
    top->addWidget(SpeedButton24h);
    top->addWidget(SpeedButtonPark);
    auto* layout = new QVBoxLayout(GroupBoxPrevisions);
    layout->setSpacing(0);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(top);
    layout->addWidget(LabelHeading);
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        auto* row = new QLineEdit(GroupBoxPrevisions);
        row->setObjectName(QStringLiteral("Edit%1").arg(slot));
        row->setReadOnly(true);
        row->setFrame(false);
        row->setFont(fixed);
        row->setCursor(Qt::ArrowCursor);
        row->setFocusPolicy(Qt::ClickFocus);
        row->setAutoFillBackground(true);
        row->installEventFilter(this);
        row->setTextMargins(0, 0, 0, 0);
        row->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(row);
        EditRow[slot] = row;
        setRow(slot, QString(), RowColour::White);
    }
    layout->addStretch(1);
    GroupBoxPrevisions->hide();
}

namespace {

// The small picture of the explorer view: a satellite with its two solar panels.
QPixmap satellitePicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(size / 2.0, size / 2.0);
    painter.rotate(-30);
    const qreal unit = size / 16.0;
    painter.setPen(QPen(Qt::darkGray, unit / 2));
    painter.drawLine(QPointF(-7 * unit, 0), QPointF(7 * unit, 0));
    painter.setBrush(QColor(30, 60, 160));
    painter.drawRect(QRectF(-7 * unit, -2 * unit, 4 * unit, 4 * unit));
    painter.drawRect(QRectF(3 * unit, -2 * unit, 4 * unit, 4 * unit));
    painter.setBrush(QColor(200, 170, 60));
    painter.drawRect(QRectF(-2 * unit, -2.5 * unit, 4 * unit, 5 * unit));
    painter.drawLine(QPointF(0, -2.5 * unit), QPointF(0, -5 * unit));
    return picture;
}

} // namespace

void TForm1::buildExplorerPanels() {
    // The panels of the explorer view exist with their controls so that the other
    // windows find them; the explorer view fills and shows them.
    PanelImage = new QWidget(centralWidget());
    PanelImage->setObjectName(QStringLiteral("PanelImage"));
    LabelTitle = makeLabel(PanelImage, "LabelTitle");
    LabelTitle->setText(QStringLiteral("ORVANTIS"));
    Image1 = makeLabel(PanelImage, "Image1");
    Image1->setPixmap(satellitePicture(2 * fontMetrics().height()));
    Image1->installEventFilter(this);
    {
        auto* layout = new QHBoxLayout(PanelImage);
        layout->addWidget(LabelTitle);
        layout->addWidget(Image1);
    }

    PanelTrack = new QWidget(centralWidget());
    PanelTrack->setObjectName(QStringLiteral("PanelTrack"));
    LabelTrack = makeLabel(PanelTrack, "LabelTrack");
    EditElevation = makeEdit(PanelTrack, "EditElevation");
    EditAzimut = makeEdit(PanelTrack, "EditAzimut");
    for (QLineEdit* edit : {EditElevation, EditAzimut})
        edit->setReadOnly(true);
    CheckBoxOverlap = makeCheckBox(PanelTrack, "CheckBoxOverlap");
    {
        auto* layout = new QGridLayout(PanelTrack);
        layout->addWidget(LabelTrack, 0, 0, 1, 2);
        layout->addWidget(EditElevation, 1, 0);
        layout->addWidget(EditAzimut, 1, 1);
        layout->addWidget(CheckBoxOverlap, 2, 0, 1, 2);
    }

    PanelButton = new QWidget(centralWidget());
    PanelButton->setObjectName(QStringLiteral("PanelButton"));
    {
        auto* layout = new QHBoxLayout(PanelButton);
        const auto tool = [this, layout](const char* name, const QString& caption, bool checkable) {
            auto* button = new QToolButton(PanelButton);
            button->setObjectName(QString::fromLatin1(name));
            button->setText(caption);
            button->setCheckable(checkable);
            layout->addWidget(button);
            return button;
        };
        SpeedButtonNext = tool("SpeedButtonNext", QStringLiteral(">"), false);
        SpeedButtonBefore = tool("SpeedButtonBefore", QStringLiteral("<"), false);
        SpeedButtonPrevious = tool("SpeedButtonPrevious", QStringLiteral("<<"), false);
        SpeedButtonDX = tool("SpeedButtonDX", QStringLiteral("DX"), true);
        SpeedButtonSurbrillance = tool("SpeedButtonSurbrillance", QStringLiteral("\u00a4"), true);
        SpeedButtonTrack = tool("SpeedButtonTrack", QStringLiteral("T"), true);
        SpeedButtonPrint = tool("SpeedButtonPrint", QStringLiteral("Pr"), true);
        SpeedButtonMap = tool("SpeedButtonMap", QStringLiteral("Map"), true);
        SpeedButtonSynchro = tool("SpeedButtonSynchro", QStringLiteral("S"), true);
        BitBtnClosePanelExplorer = tool("BitBtnClosePanelExplorer", QStringLiteral("X"), false);
        SpeedButtonSurbrillance->setChecked(true);
        // The tracking window comes with its own work.
        SpeedButtonTrack->setEnabled(false);
    }

    PanelMemoSatellite = new QWidget(centralWidget());
    PanelMemoSatellite->setObjectName(QStringLiteral("PanelMemoSatellite"));
    MemoSatellite = new QPlainTextEdit(PanelMemoSatellite);
    MemoSatellite->setObjectName(QStringLiteral("MemoSatellite"));
    MemoSatellite->setReadOnly(true);
    MemoSatellite->installEventFilter(this);
    ComboBoxMode = new QComboBox(PanelMemoSatellite);
    ComboBoxMode->setObjectName(QStringLiteral("ComboBoxMode"));
    {
        auto* layout = new QVBoxLayout(PanelMemoSatellite);
        layout->addWidget(MemoSatellite);
        auto* buttons = new QHBoxLayout;
        BitBtnInfoSat = makeButton(PanelMemoSatellite, "BitBtnInfoSat");
        BitBtnInfoSat->setText(QStringLiteral("+"));
        BitBtnInfoPlus = makeButton(PanelMemoSatellite, "BitBtnInfoPlus");
        BitBtnInfoPlus->setText(QStringLiteral("I"));
        BitBtnOrbit = makeButton(PanelMemoSatellite, "BitBtnOrbit");
        BitBtnOrbit->setText(QStringLiteral("O"));
        for (QPushButton* button : {BitBtnInfoSat, BitBtnInfoPlus, BitBtnOrbit})
            buttons->addWidget(button);
        layout->addLayout(buttons);
        auto* doppler = new QGroupBox(PanelMemoSatellite);
        doppler->setObjectName(QStringLiteral("GroupBoxDoppler"));
        LabelMode = makeLabel(doppler, "LabelMode");
        LabelRX = makeLabel(doppler, "LabelRX");
        LabelTX = makeLabel(doppler, "LabelTX");
        EditDoppler = makeEdit(doppler, "EditDoppler");
        EditTXDoppler = makeEdit(doppler, "EditTXDoppler");
        LabelRXfreq = makeLabel(doppler, "LabelRXfreq");
        LabelTXFreq = makeLabel(doppler, "LabelTXFreq");
        for (QLineEdit* edit : {EditDoppler, EditTXDoppler}) {
            edit->setReadOnly(true);
            // Seven characters, as "+999999".
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("+999999")) + 12);
        }
        auto* grid = new QGridLayout(doppler);
        grid->addWidget(LabelMode, 0, 0);
        grid->addWidget(ComboBoxMode, 0, 1, 1, 2);
        grid->addWidget(LabelRX, 1, 0);
        grid->addWidget(EditDoppler, 1, 1);
        grid->addWidget(LabelRXfreq, 1, 2);
        grid->addWidget(LabelTX, 2, 0);
        grid->addWidget(EditTXDoppler, 2, 1);
        grid->addWidget(LabelTXFreq, 2, 2);
        layout->addWidget(doppler);
    }

    PanelExplorer = new QWidget(centralWidget());
    PanelExplorer->setObjectName(QStringLiteral("PanelExplorer"));
    LabelPositions = makeLabel(PanelExplorer, "LabelPositions");
    LabelPositions->setFont(fixedFont());
    ListBoxEphemerids = new QListWidget(PanelExplorer);
    ListBoxEphemerids->setObjectName(QStringLiteral("ListBoxEphemerids"));
    ListBoxEphemerids->setFont(fixedFont());
    ListBoxEphemerids->setSelectionMode(QAbstractItemView::MultiSelection);
    ListBoxEphemerids->viewport()->installEventFilter(this);
    LabelSatVisible = makeLabel(PanelExplorer, "LabelSatVisible");
    LabelEclipse = makeLabel(PanelExplorer, "LabelEclipse");
    ButtonVisiSat = makeButton(PanelExplorer, "ButtonVisiSat");
    ButtonLire2lignes = makeButton(PanelExplorer, "ButtonLire2lignes");
    ButtonNextOrbit = makeButton(PanelExplorer, "ButtonNextOrbit");
    ButtonSaveInfoSat = makeButton(PanelExplorer, "ButtonSaveInfoSat");
    EditDateOrigine = makeEdit(PanelExplorer, "EditDateOrigine");
    for (QWidget* hidden : std::initializer_list<QWidget*>{ButtonVisiSat, ButtonLire2lignes, ButtonNextOrbit,
                                                           ButtonSaveInfoSat, EditDateOrigine})
        hidden->hide();
    {
        auto* layout = new QVBoxLayout(PanelExplorer);
        layout->addWidget(LabelPositions);
        layout->addWidget(ListBoxEphemerids, 1);
        layout->addWidget(LabelSatVisible);
        layout->addWidget(LabelEclipse);
    }

    for (QWidget* panel : {PanelImage, PanelTrack, PanelButton, PanelMemoSatellite, PanelExplorer})
        panel->hide();
}

void TForm1::connectControls() {
    connect(MenuInitialisation, &QAction::triggered, this, &TForm1::MenuInitialisationClick);
    connect(MenuQuitter, &QAction::triggered, this, &TForm1::MenuQuitterClick);
    connect(MenuRename, &QAction::triggered, this, &TForm1::MenuRenameClick);
    connect(MenuSaveEph, &QAction::triggered, this, &TForm1::MenuSaveEphClick);
    connect(MenuLune, &QAction::triggered, this, &TForm1::MenuLuneClick);
    connect(MenuSoleil, &QAction::triggered, this, &TForm1::MenuSoleilClick);
    connect(MenuHFBeam, &QAction::triggered, this, &TForm1::MenuHFBeamClick);
    connect(MenuDateCalcul, &QAction::triggered, this, &TForm1::MenuDateCalculClick);
    connect(MenuTU, &QAction::triggered, this, &TForm1::MenuTUClick);
    connect(MenuDisplay24h, &QAction::triggered, this, &TForm1::MenuDisplay24hClick);
    connect(MenuFenetreNormale, &QAction::triggered, this, &TForm1::MenuFenetreNormaleClick);
    connect(MenuFenetreReduite, &QAction::triggered, this, &TForm1::MenuFenetreReduiteClick);
    connect(menugettingstarted, &QAction::triggered, this, &TForm1::menugettingstartedClick);
    connect(MenuAide, &QAction::triggered, this, &TForm1::MenuAideClick);
    connect(MenuAPropos, &QAction::triggered, this, &TForm1::MenuAProposClick);
    connect(MenuEME, &QAction::triggered, this, &TForm1::MenuEMEClick);
    connect(MenuGroupe, &QMenu::aboutToShow, this, &TForm1::MenuGroupeClick);
    for (int n = 1; n <= satelliteGroupCount; ++n)
        connect(MenuGroupeN[n], &QAction::triggered, this, [this, n] { Choix_menu_groupe(n); });
    connect(MenuDeutsch, &QAction::triggered, this, [this] { setLanguage(data::Language::Deutsch); });
    connect(MenuEnglish, &QAction::triggered, this, [this] { setLanguage(data::Language::English); });
    connect(MenuEspagnol, &QAction::triggered, this, [this] { setLanguage(data::Language::Spanish); });
    connect(MenuFrancais, &QAction::triggered, this, [this] { setLanguage(data::Language::French); });
    connect(MenuItalien, &QAction::triggered, this, [this] { setLanguage(data::Language::Italian); });

    // The window opens the File and Group menus from the keyboard before any control sees the key.
    auto* openFile = new QShortcut(QKeySequence(Qt::Key_F4), this);
    connect(openFile, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(MenuFichier->menuAction()); });
    auto* openGroup = new QShortcut(QKeySequence(Qt::Key_F8), this);
    connect(openGroup, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(MenuGroupe->menuAction()); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("ShortcutEscape"));
    connect(escape, &QShortcut::activated, this, &TForm1::FormKeyDown);

    connect(EditQRAlocator, &QLineEdit::textEdited, this, &TForm1::EditQRAlocatorChange);
    connect(EditLattitude, &QLineEdit::textEdited, this, &TForm1::EditLattitudeChange);
    connect(EditLongitude, &QLineEdit::textEdited, this, &TForm1::EditLongitudeChange);
    connect(EditAltitude, &QLineEdit::textEdited, this, &TForm1::EditAltitudeChange);
    connect(EditLocalUTC, &QLineEdit::textEdited, this, &TForm1::EditLocalUTCChange);
    for (QCheckBox* box : {CheckBox_lattitude_Nord, CheckBox_lattitude_Sud, CheckBox_longitude_Ouest,
                           CheckBox_longitude_Est}) {
        connect(box, &QCheckBox::toggled, this,
                [this, box](bool checked) { coordinateBoxToggled(box, checked); });
        connect(box, &QCheckBox::clicked, this, [this, box] { coordinateBoxClicked(box); });
    }

    connect(ButtonConv, &QPushButton::clicked, this, &TForm1::ButtonConvClick);
    connect(ButtonParcourirFichier2lignes, &QPushButton::clicked, this,
            &TForm1::ButtonParcourirFichier2lignesClick);
    connect(BitBtnWEB, &QPushButton::clicked, this, &TForm1::BitBtnWEBClick);
    connect(BitBtnNomGroupe, &QPushButton::clicked, this, &TForm1::BitBtnNomGroupeClick);
    connect(BitBtnOKNomGroupe, &QPushButton::clicked, this, &TForm1::BitBtnOKNomGroupeClick);
    connect(BitBtnCancelNomGroupe, &QPushButton::clicked, this, &TForm1::BitBtnCancelNomGroupeClick);
    connect(SpeedButtonRAZ, &QPushButton::clicked, this, &TForm1::SpeedButtonRAZClick);
    connect(PageControlGroupe, &QTabWidget::currentChanged, this, &TForm1::PageControlGroupeChange);
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        connect(EditFichier2LignesG[n], &QLineEdit::textChanged, this,
                [this, n](const QString& text) { EditFichier2LignesChange(n, text); });
        connect(ListBoxSatellitesG[n], &SatelliteListBox::mouseUp, this,
                [this, n](Qt::MouseButton button, int row) { ListBoxSatellitesMouseUp(n, button, row); });
        connect(ListBoxSatellitesG[n], &SatelliteListBox::spacePressed, this,
                [this, n] { ListBoxSatellitesKeyPress(n); });
    }
    connect(BitBtnAntenne, &QPushButton::clicked, this, &TForm1::BitBtnAntenneClick);
    connect(BitBtnServer, &QPushButton::clicked, this, &TForm1::BitBtnServerClick);
    connect(BitBtn_OK_Location, &QPushButton::clicked, this, &TForm1::BitBtn_OK_LocationClick);
    connect(SpeedButton24h, &QToolButton::clicked, this, &TForm1::SpeedButton24hClick);
    connect(SpeedButtonPark, &QToolButton::clicked, this, &TForm1::SpeedButtonParkClick);
    connect(ButtonVisiSat, &QPushButton::clicked, this, &TForm1::ButtonVisiSatClick);
    connect(ButtonLire2lignes, &QPushButton::clicked, this, &TForm1::ButtonLire2lignesClick);
    connect(ButtonNextOrbit, &QPushButton::clicked, this, &TForm1::ButtonNextOrbitClick);
    connect(ButtonSaveInfoSat, &QPushButton::clicked, this, &TForm1::ButtonSaveInfoSatClick);

    connect(TimerFinCreate, &QTimer::timeout, this, &TForm1::TimerFinCreateTimer);
    connect(TimerBlink, &QTimer::timeout, this, &TForm1::TimerBlinkTimer);
    buildExplorerConnections();
}

// ---------------------------------------------------------------------------------
// Language

void TForm1::setLanguage(data::Language language) {
    struct LanguageFacts {
        QAction* item;
        const char* identifier;
        const char* code; // translation file suffix; empty for the source language
        const char* help;
    };
    const auto facts = [&]() -> LanguageFacts {
        switch (language) {
        case data::Language::Spanish:
            return {MenuEspagnol, "Spanish", "es", "orvantis_es"};
        case data::Language::French:
            return {MenuFrancais, "Francais", "fr", "orvantis_fr"};
        case data::Language::Deutsch:
            return {MenuDeutsch, "Deutsch", "de", "orvantis_de"};
        case data::Language::Italian:
            return {MenuItalien, "Italien", "it", "orvantis_en"};
        case data::Language::English:
            break;
        }
        return {MenuEnglish, "English", "", "orvantis_en"};
    }();

    facts.item->setChecked(true);
    currentLanguage_ = QString::fromLatin1(facts.identifier);
    helpFile_ = QStringLiteral(":/resources/help/%1.html").arg(QString::fromLatin1(facts.help));
    QCoreApplication::removeTranslator(&translator_);
    if (*facts.code && translator_.load(QStringLiteral(":/i18n/orvantis_%1.qm").arg(facts.code)))
        QCoreApplication::installTranslator(&translator_);
    // Installing or removing the translator sends LanguageChange to every window, which
    // relabels itself; the main window relabels at once for the texts read right after.
    retranslateUi();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // The window is never maximised: its views have sizes of their own.
        QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
    QMainWindow::changeEvent(event);
}

void TForm1::retranslateUi() {
    setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    MenuFichier->setTitle(tr("&File"));
    MenuRename->setText(tr("&Rename satellites"));
    MenuSaveEph->setText(tr("&Save data pass to file"));
    MenuNoChecksum->setText(tr("Don't control checksums of the TLE files"));
    MenuNoConfirm->setText(tr("Don't confirm when quitting"));
    MenuQuitter->setText(tr("&Quit"));
    MenuInitialisation->setText(tr("&Settings"));
    MenuGroupe->setTitle(tr("&Group"));
    MenuLune->setText(tr("Moon"));
    MenuSoleil->setText(tr("Sun"));
    MenuHFBeam->setText(tr("AZ Beam"));
    MenuLangue->setTitle(tr("&Language"));
    MenuOptions->setTitle(tr("&Options"));
    MenuDateCalcul->setText(tr("Starting &Date"));
    MenuTU->setText(tr("Display &UTC"));
    MenuDisplay24h->setText(tr("Display current time in 24-hour format"));
    MenuFenetre->setTitle(tr("&Window"));
    MenuFenetreNormale->setText(tr("&Normal"));
    MenuFenetreReduite->setText(tr("&Reduced"));
    MenuAideMenu->setTitle(tr("&?"));
    menugettingstarted->setText(tr("Getting started"));
    MenuAide->setText(tr("&Help"));
    MenuAPropos->setText(tr("&About Orvantis"));
    MenuInfoVersion->setText(tr("Check for a new release when opening the program."));
    MenuEME->setText(tr("EME coverage"));

    LabelInitTitle->setText(tr("INITIALIZATION"));
    GroupBoxStation->setTitle(tr("Station"));
    LabelLocator->setText(tr("Locator ="));
    EditQRAlocator->setToolTip(tr("Locator form : AR09AX"));
    LabelAltitude->setText(tr("Altitude (m)="));
    LabelLatitude->setText(tr("Latitude ="));
    LabelLongitude->setText(tr("Longitude ="));
    EditLongitude->setToolTip(tr("Form : 45.123456789"));
    LabelLocalUTC->setText(tr("Local Time = UTC"));
    ButtonConv->setToolTip(tr("Degree converter"));
    GroupBoxMisc->setTitle(tr("Miscellanous"));
    CheckBoxAlarme->setText(tr("Alarm length : seconds ....................."));
    CheckBoxPreVisu->setText(tr("Warning before : Minutes ..................."));
    LabelElevation->setText(tr("Minimum elevation (degrees)"));
    CheckBoxTrackNoStop->setText(tr("Resume tracking when pass ends"));
    CheckBoxStop360->setText(tr("Stop tracking on 360\u00b0 Azimuth step"));
    GroupBoxGroupes->setTitle(tr("Satellite groups"));
    LabelFichier->setText(tr("3-Line file :"));
    ButtonParcourirFichier2lignes->setText(tr("BROWSE"));
    BitBtnWEB->setToolTip(tr("Download 3-line elements from WEB"));
    BitBtnNomGroupe->setToolTip(tr("to change group name"));
    LabelListeSatellites->setText(tr("Satellite list (Choose %1 max)").arg(orv::slotCount));
    StaticTextStatus->setText(tr("Red satellites out of work"));
    LabelNomGroupe->setText(tr("Group name :"));
    BitBtnOKNomGroupe->setText(tr("OK"));
    BitBtnCancelNomGroupe->setText(tr("Cancel"));
    SpeedButtonRAZ->setToolTip(tr("to reset the group"));
    BitBtnAntenne->setToolTip(tr("Antenna rotator settings"));
    BitBtnServer->setToolTip(tr("To initialize TCPIP server"));
    BitBtn_OK_Location->setText(tr("EXPLORE"));

    setGroupBoxPrevisionsTitle();
    SpeedButton24h->setToolTip(tr("24 hour schedule"));
    SpeedButtonPark->setToolTip(tr("To park the antennas"));
    LabelHeading->setText(tr("SATELLITE  : IN    FOR"));
    Image1->setToolTip(tr("Click here to resize window"));
    LabelTrack->setText(tr("  Elevation      Azimuth"));
    if (antennaPanel_) antennaPanel_->relabelTrackControls();
    const std::pair<const char*, QString> hints[] = {
        {"SpeedButtonNext", tr("To display next visibility")},
        {"SpeedButtonBefore", tr("To display previous visibility")},
        {"SpeedButtonPrevious", tr("Back to first visibility")},
        {"SpeedButtonDX", tr("See DX visibility")},
        {"SpeedButtonSurbrillance", tr("To set or clear tracking line")},
        {"SpeedButtonPrint", tr("Print")},
        {"SpeedButtonMap", tr("To show coverage area")},
        {"SpeedButtonSynchro", tr("To synchronize Station and DX dates")},
        {"BitBtnClosePanelExplorer", tr("To close this window")},
        {"BitBtnInfoSat", tr("Click + to enter extra info")},
        {"BitBtnInfoPlus", tr("Click I to enter personal data")},
        {"BitBtnOrbit", tr("Orbit")}};
    for (const auto& [name, hint] : hints)
        if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name))) widget->setToolTip(hint);
    if (auto* doppler = findChild<QGroupBox*>(QStringLiteral("GroupBoxDoppler")))
        doppler->setTitle(tr("Doppler (Hz)"));

    for (int n = 1; n <= satelliteGroupCount; ++n)
        setGroupCaption(n);
    retranslateExplorer();
}

void TForm1::setGroupBoxPrevisionsTitle() {
    GroupBoxPrevisions->setTitle(tr("Satellite visibility") + QStringLiteral("  ") +
                                 latin1Text(groups_.active().caption));
}

// ---------------------------------------------------------------------------------
// Configuration

char TForm1::decimalSeparator() const {
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? '.' : point.at(0).toLatin1();
}

int TForm1::daylightStateNow() const {
    if (context_.daylightState) return context_.daylightState();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || !zone.hasDaylightTime()) return 0;
    return zone.isDaylightTime(toQDateTime(context_.clock->now())) ? 2 : 1;
}

int TForm1::configurationFormatVersion() const {
    return config_.legacyGroupLayout() ? 2 : 3;
}

void TForm1::LoadConfiguration() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    data::ScreenMetrics metrics;
    metrics.screenWidth = screen ? screen->availableGeometry().width() : 1024;
    metrics.scale = scale_;
    metrics.designedWidth = referenceInitWidth;
    metrics.designedHeight = referenceInitHeight;
    config_ = data::defaultConfiguration(context_.programDirectory.toStdString(), metrics);
    // The pass-table view's default place is at the right of the screen.
    config_.display[0] = metrics.screenWidth - baseWidth_;
    setLanguage(data::Language::English);
    const data::Configuration defaults = config_;

    data::ReadEnvironment environment;
    environment.decimalSeparator = decimalSeparator();
    const data::ReadReport report = data::LoadConfiguration(config_, context_.programDirectory.toStdString(),
                                                            context_.startFiles.iniExisted, environment);
    if (context_.secrets) data::loadSecrets(config_, *context_.secrets);
    fitPlacementReadFromFile(defaults);
    reportSampleCopy();
    for (const std::string& message : report.messages)
        showMessage(this, MessageKind::Information, translated(message));
    reportUnopenedElementFiles(report.unopenedElementFiles);
    rememberedDaylightState_ = config_.timeZone;
    applyConfiguration();
    decideStart();
}

void TForm1::applyConfiguration() {
    const data::Configuration& c = config_;
    MenuFenetreNormale->setChecked(c.windowNormal);
    MenuFenetreReduite->setChecked(!c.windowNormal);
    CheckBoxTrackNoStop->setChecked(c.trackNoStop);
    CheckBoxStop360->setChecked(c.trackStop360);
    MenuNoConfirm->setChecked(c.noConfirmQuit);
    MenuNoChecksum->setChecked(c.noCheck);
    MenuInfoVersion->setChecked(c.verStart);

    // Filled by code: the typing rules do not run.
    EditQRAlocator->setText(latin1Text(c.qraLocator).toUpper());
    CheckBox_lattitude_Nord->setChecked(c.latitudeNorth);
    EditLattitude->setText(latin1Text(c.latitudeText));
    CheckBox_longitude_Ouest->setChecked(c.longitudeWest);
    EditLongitude->setText(latin1Text(c.longitudeText));
    EditAltitude->setText(latin1Text(c.altitudeText));
    EditLocalUTC->setText(latin1Text(c.localUtcText));
    long double number = 0;
    altitudeM_ = parseDecimal(c.altitudeText, decimalSeparator(), number) ? number : 0;
    utcOffsetHours_ = parseDecimal(c.localUtcText, decimalSeparator(), number) ? number : 0;
    SpinEditElevation->setValue(c.minElevation);
    CheckBoxAlarme->setChecked(c.alarm);
    SpinEditDureeAlarme->setValue(c.alarmLength);
    CheckBoxPreVisu->setChecked(c.preview);
    SpinEditPreVisu->setValue(c.previewBefore);
    if (c.showUtc) MenuTUClick();
    if (c.show24h) {
        MenuDisplay24h->setChecked(true);
        MenuDisplay24hClick();
    }

    for (int n = 1; n <= satelliteGroupCount; ++n) {
        const data::GroupSettings& stored = c.groups[static_cast<std::size_t>(n - 1)];
        SatelliteGroup& group = groups_.group(n);
        if (!stored.caption.empty()) group.caption = stored.caption;
        group.elementFilePath = stored.elementFilePath;
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            group.selectedCatalog[static_cast<std::size_t>(slot)] =
                stored.selectedCatalog[static_cast<std::size_t>(slot - 1)];
            group.selectedName[static_cast<std::size_t>(slot)] =
                stored.selectedName[static_cast<std::size_t>(slot - 1)];
        }
        setGroupCaption(n);
        const QSignalBlocker blocker(EditFichier2LignesG[n]);
        EditFichier2LignesG[n]->setText(fromPath(group.elementFilePath));
        MenuGroupeN[n]->setEnabled(group.hasSelection() && !group.elementFilePath.empty() &&
                                   groupAvailable(n));
    }

    applyRotatorConfiguration();
    serverPanel_->loadSettings(c);

    switch (c.language) {
    case data::Language::English:
        break;
    default:
        setLanguage(c.language);
        break;
    }
    search_.station.minElevationDeg = c.minElevation;

    // The active group: its menu entry, and its page (which reads its element file).
    const int active = std::clamp(c.activeGroup, 1, satelliteGroupCount);
    // An older file names the selected satellites where this release keeps catalogue
    // numbers: reading each other group's element file once finds them, so the next save
    // keeps those selections too.
    if (configurationFormatVersion() < 3)
        for (int n = 1; n <= satelliteGroupCount; ++n)
            if (n != active && groups_.group(n).hasSelection() && !groups_.group(n).elementFilePath.empty())
                Lire_Fichier_2lignes(n);
    groups_.setActiveIndex(active);
    MenuGroupeN[active]->setEnabled(groupAvailable(active));
    MenuGroupeN[active]->setChecked(true);
    {
        const QSignalBlocker blocker(PageControlGroupe);
        PageControlGroupe->setCurrentIndex(active - 1);
    }
    PageControlGroupeChange(active - 1);
    elementFileRead_ =
        !groups_.active().elementFilePath.empty() &&
        readPaths_[static_cast<std::size_t>(active)] == fromPath(groups_.active().elementFilePath);
}

data::Configuration TForm1::collectConfiguration() {
    data::Configuration c = config_;
    if (mapWindow_) storeMapSettings(mapWindow_->settingsNow(), c);
    if (dx_) dx_->storeSettings(c);
    c.language = MenuDeutsch->isChecked()    ? data::Language::Deutsch
                 : MenuEspagnol->isChecked() ? data::Language::Spanish
                 : MenuFrancais->isChecked() ? data::Language::French
                 : MenuItalien->isChecked()  ? data::Language::Italian
                                             : data::Language::English;
    c.windowNormal = MenuFenetreNormale->isChecked();
    c.trackNoStop = CheckBoxTrackNoStop->isChecked();
    c.trackStop360 = CheckBoxStop360->isChecked();
    c.noConfirmQuit = MenuNoConfirm->isChecked();
    c.noCheck = MenuNoChecksum->isChecked();
    c.verStart = MenuInfoVersion->isChecked();
    c.qraLocator = latin1Bytes(EditQRAlocator->text().toUpper());
    c.latitudeNorth = CheckBox_lattitude_Nord->isChecked();
    c.latitudeText = latin1Bytes(EditLattitude->text());
    c.longitudeWest = CheckBox_longitude_Ouest->isChecked();
    c.longitudeText = latin1Bytes(EditLongitude->text());
    c.altitudeText = latin1Bytes(EditAltitude->text());
    c.localUtcText = latin1Bytes(EditLocalUTC->text());
    c.minElevation = SpinEditElevation->value();
    c.timeZone = rememberedDaylightState_;
    c.showUtc = MenuTU->isChecked();
    c.show24h = MenuDisplay24h->isChecked();
    c.alarm = CheckBoxAlarme->isChecked();
    c.alarmLength = SpinEditDureeAlarme->value();
    c.preview = CheckBoxPreVisu->isChecked();
    c.previewBefore = SpinEditPreVisu->value();
    for (int n = 1; n <= satelliteGroupCount; ++n) {
        data::GroupSettings& stored = c.groups[static_cast<std::size_t>(n - 1)];
        const SatelliteGroup& group = groups_.group(n);
        stored.caption = group.caption;
        stored.elementFilePath = toPath(EditFichier2LignesG[n]->text());
        stored.selectedCatalog = selectionToStore(n);
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            stored.selectedName[static_cast<std::size_t>(slot - 1)] =
                group.selectedName[static_cast<std::size_t>(slot)];
        }
    }
    c.activeGroup = groups_.activeIndex();
    c.fileVersion = data::programVersion;
    rotator::storeSettings(rotator_->settings, c);
    serverPanel_->storeSettings(c);
    return c;
}

void TForm1::decideStart() {
    data::StartFacts facts;
    facts.elementFileRead = elementFileRead_;
    facts.daylightStateNow = daylightStateNow();
    const data::StartDecision decision = data::decideStart(collectConfiguration(), facts);
    rememberedDaylightState_ = decision.rememberedDaylightState;

    switch (decision.action) {
    case data::StartAction::LivePasses:
        serverPanel_->startFromConfiguration();
        for (QWidget* panel :
             {PanelLocator, PanelExplorer, PanelImage, PanelTrack, PanelButton, PanelMemoSatellite})
            panel->hide();
        placePassTableView(baseHeight_);
        show();
        cycle_->stop();
        TimerFinCreate->start();
        break;
    case data::StartAction::DaylightSavingChanged:
        showInitialisationView();
        show();
        Initialisation();
        EditLocalUTC->setFocus();
        showMessage(this, MessageKind::Warning, translated(decision.message));
        break;
    case data::StartAction::Initialisation:
        showInitialisationView();
        show();
        Initialisation();
        break;
    }
}

void TForm1::save_configuration() {
    if (initialisationShown()) rememberInitialisationView();
    const data::Configuration record = collectConfiguration();
    data::MemorySecretStore sessionStore;
    data::SecretStore& secrets = context_.secrets ? *context_.secrets : sessionStore;
    const int daylight = daylightStateNow();
    rememberedDaylightState_ = daylight;
    const data::SaveResult result =
        data::save_configuration(record, context_.programDirectory.toStdString(), secrets, daylight);
    if (!result.written) showMessage(this, MessageKind::Error, translated(data::messages::cantCreateIni));
    if (!result.secretsStored)
        showMessage(this, MessageKind::Warning,
                    tr("No keyring could be reached: the passwords are kept for this session only."));
}

// ---------------------------------------------------------------------------------
// Views and geometry

bool TForm1::initialisationShown() const {
    return PanelLocator->isVisible();
}

bool TForm1::passTableShown() const {
    return GroupBoxPrevisions->isVisible();
}

void TForm1::showInitialisationView() {
    GroupBoxPrevisions->hide();
    for (QWidget* panel : {PanelExplorer, PanelImage, PanelTrack, PanelButton, PanelMemoSatellite})
        panel->hide();
    PanelLocator->show();
    move(config_.display[2], config_.display[3]);
    resize(config_.displayInit[1], config_.displayInit[0]);
}

void TForm1::rememberInitialisationView() {
    config_.display[2] = x();
    config_.display[3] = y();
    config_.displayInit[0] = height();
    config_.displayInit[1] = width();
}

void TForm1::rememberPassTableView() {
    config_.display[0] = x();
    config_.display[1] = y();
    config_.resize[0] = height() - shownBaseHeight_;
    config_.resize[1] = width() - baseWidth_;
}

void TForm1::showPassTableView() {
    PanelLocator->hide();
    GroupBoxPrevisions->show();
}

void TForm1::FormKeyDown() {
    if (!PanelExplorer->isVisible()) close();
}

void TForm1::MenuFenetreReduiteClick() {
    MenuFenetreReduite->setChecked(true);
    normalSize_ = size();
    if (!reducedSize_.isValid()) reducedSize_ = QSize(baseWidth_, height());
    resize(reducedSize_);
}

void TForm1::MenuFenetreNormaleClick() {
    MenuFenetreNormale->setChecked(true);
    if (normalSize_.isValid()) resize(normalSize_);
}

void TForm1::Image1Click() {
    if (MenuFenetreNormale->isChecked())
        MenuFenetreReduiteClick();
    else
        MenuFenetreNormaleClick();
}

void TForm1::MenuDisplay24hClick() {
    // A check item toggles itself when triggered; the clock shows the new format at once.
    if (passTableShown()) showDateTime();
}

void TForm1::MenuGroupeClick() {
    if (initialisationShown())
        rememberInitialisationView();
    else if (passTableShown() && !PanelExplorer->isVisible())
        rememberPassTableView();
}

// ---------------------------------------------------------------------------------
// Start-up, initialisation panel and the pass table

void TForm1::TimerFinCreateTimer() {
    if (!startupComplete_) return;
    TimerFinCreate->stop();
    Explorer();
}

void TForm1::MenuInitialisationClick() {
    if (buildingExplorer_) return;
    if (explorerSlot_ == 0 && clickedLine_ == -1 && !PanelExplorer->isVisible() && !initialisationShown() &&
        isVisible())
        rememberPassTableView();
    MenuSoleil->setChecked(false);
    MenuHFBeam->setEnabled(false);
    MenuHFBeam->setChecked(false);
    hfBeam_->hideWindow();
    MenuSaveEph->setEnabled(false);
    explorerSlot_ = 0;
    clickedLine_ = -1;
    Initialisation();
}

void TForm1::Initialisation() {
    cycle_->stop();
    MenuRename->setEnabled(true);
    explorerSlot_ = 0;
    beepCounter_ = 0;
    liveLine_ = -1;
    stopTrackingAndRotators();
    hideDependentWindows();
    MenuSaveEph->setEnabled(false);
    antennaPanel_->showSelectedTab();
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        EditRow[slot]->show();
        setRow(slot, EditRow[slot]->text(), RowColour::White);
    }
    MenuFenetre->menuAction()->setVisible(false);
    MenuOptions->menuAction()->setVisible(false);
    setWindowTitle(QStringLiteral("ORVANTIS V%1[DX]").arg(QString::fromLatin1(data::programVersion)));
    if (!initialisationShown()) showInitialisationView();
    EditQRAlocator->setFocus();
    EditQRAlocator->setCursorPosition(0);

    const int active = PageControlGroupe->currentIndex() + 1;
    groups_.setActiveIndex(active);
    fillSatelliteList(active);
}

bool TForm1::buildStation(Station& station) {
    long double latitude = 0, longitude = 0, altitude = 0, offset = 0;
    const char separator = decimalSeparator();
    const auto parse = [separator](const QString& text, long double& value) {
        return parseDecimal(VeriDec(latin1Bytes(text.trimmed()), separator).text, separator, value);
    };
    if (!parse(EditLattitude->text(), latitude) || !parse(EditLongitude->text(), longitude) ||
        !parse(EditAltitude->text(), altitude) || !parse(EditLocalUTC->text(), offset))
        return false;
    station.latitudeDeg = CheckBox_lattitude_Sud->isChecked() ? -latitude : latitude;
    station.longitudeWestDeg = CheckBox_longitude_Est->isChecked() ? -longitude : longitude;
    station.altitudeM = altitude;
    station.utcOffsetHours = offset;
    station.locator = latin1Bytes(EditQRAlocator->text().toUpper());
    station.minElevationDeg = SpinEditElevation->value();
    return true;
}

void TForm1::BitBtn_OK_LocationClick() {
    if (PanelNomGroupe->isVisible()) {
        BitBtnOKNomGroupeClick();
        return;
    }
    const auto refuse = [this](const QString& message, QWidget* focus) {
        beep();
        showMessage(this, MessageKind::Warning, message);
        focus->setFocus();
    };
    if (EditQRAlocator->text().isEmpty() || EditLattitude->text().isEmpty() ||
        EditLongitude->text().isEmpty())
        return refuse(tr("Enter your locator or lattitude+longitude, please ..."), EditQRAlocator);
    if (EditAltitude->text().isEmpty()) return refuse(tr("Enter your altitude please ..."), EditAltitude);
    if (EditLocalUTC->text().isEmpty())
        return refuse(tr("Enter your local time difference with UTC please..."), EditLocalUTC);
    Station station;
    if (!buildStation(station))
        return refuse(tr("Enter your locator or lattitude+longitude, please ..."), EditQRAlocator);

    const int active = groups_.activeIndex();
    QLineEdit* path = EditFichier2LignesG[active];
    if (path->text().trimmed().isEmpty())
        return refuse(tr("Enter 3-line file path and name please..."), path);
    // A path typed by hand is read before the passes are searched.
    if (readPaths_[static_cast<std::size_t>(active)] != path->text() && !Lire_Fichier_2lignes(active)) return;
    if (!groups_.active().hasSelection())
        return refuse(tr("Choose 1 to %1 satellites please...").arg(orv::slotCount),
                      ListBoxSatellitesG[active]);

    EditQRAlocator->setText(EditQRAlocator->text().toUpper());
    search_.station = station;
    if (initialisationShown()) {
        rememberInitialisationView();
        PanelLocator->hide();
        MenuRename->setEnabled(false);
    }
    MenuGroupeN[active]->setEnabled(true);
    MenuGroupeN[active]->setChecked(true);
    search_.calculationDate.fill(DateTime{});
    Explorer();
}

void TForm1::Explorer() {
    buildingExplorer_ = true;
    SpeedButtonPark->setEnabled(std::any_of(rotator_->settings.interfaces.begin(),
                                            rotator_->settings.interfaces.end(),
                                            [](const rotator::RotatorConfig& c) { return c.useForParking; }));
    Station station;
    if (!buildStation(station)) {
        buildingExplorer_ = false;
        showMessage(this, MessageKind::Warning, tr("Enter your locator or lattitude+longitude, please ..."));
        MenuInitialisationClick();
        return;
    }
    search_.station = station;
    search_.warningMinutes = SpinEditPreVisu->value();

    // The window is redrawn once, with every row in place.
    setUpdatesEnabled(false);
    PanelLocator->hide();
    SatelliteGroup& group = groups_.active();
    if (explorerSlot_ == 0) {
        move(config_.display[0], config_.display[1]);
        for (int slot = 1; slot <= orv::slotCount; ++slot) {
            EditRow[slot]->show();
            setRow(slot, QString(), RowColour::White);
        }
    }
    setGroupBoxPrevisionsTitle();
    GroupBoxPrevisions->show();
    if (explorerSlot_ == 0) measurePassTableView();
    QDir::setCurrent(context_.programDirectory);
    {
        const std::filesystem::path directory = context_.programDirectory.toStdString();
        if (std::filesystem::exists(directory / data::radioFileName))
            data::loadSatInfoFile(radioFile_, directory / data::radioFileName,
                                  directory / data::radioTempName, true);
    }

    int hidden = 0;
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (group.selectedName[static_cast<std::size_t>(slot)].empty()) {
            EditRow[slot]->hide();
            ++hidden;
        }
    }
    shownBaseHeight_ = baseHeight_ - hidden * rowPitch_ + scaled(referenceGrowth);
    // The minimum size follows the hidden rows before the window shrinks.
    activateLayouts();
    if (explorerSlot_ == 0) placePassTableView(shownBaseHeight_);
    setUpdatesEnabled(true);
    show();
    MenuHFBeam->setEnabled(true);

    bool missing = false;
    for (int slot = 1; slot <= orv::slotCount && !missing; ++slot) {
        const std::string name = group.selectedName[static_cast<std::size_t>(slot)];
        setRow(slot, latin1Text(rowNamePrefix(name)), RowColour::White);
        passes_[static_cast<std::size_t>(slot)] = PassInfo{};
        radioInfo_[static_cast<std::size_t>(slot)] = data::SatRadioInfo{};
        if (name.empty()) continue;
        auto extracted = extractElementSet(group.catalogue.keptLines, name);
        if (const auto* failure = std::get_if<ExtractFailure>(&extracted)) {
            missing = true;
            buildingExplorer_ = false;
            showMessage(this, MessageKind::Warning, translated(failure->message));
            break;
        }
        ElementSet elements = std::get<ElementSet>(extracted);
        elements.name = name;
        const data::SatRadioInfo radio = data::readRadioInfo(radioFile_.lines, name);
        elements.hasAttitude = radio.hasAttitude;
        elements.attitudeLatDeg = radio.attitudeLatDeg;
        elements.attitudeLonDeg = radio.attitudeLonDeg;
        radioInfo_[static_cast<std::size_t>(slot)] = radio;
        group.selectedCatalog[static_cast<std::size_t>(slot)] = elements.catalogNumber;
        search_.elements[static_cast<std::size_t>(slot)] = elements;
        PassInfo pass = search_.visi_sat(slot);
        setRow(slot, latin1Text(pass.rowText), pass.colour);
        passes_[static_cast<std::size_t>(slot)] = std::move(pass);
        QCoreApplication::processEvents();
    }
    buildingExplorer_ = false;
    if (missing) {
        MenuInitialisationClick();
        return;
    }

    MenuRename->setEnabled(false);
    showPassTableView();
    SpeedButton24h->setEnabled(false);
    showDateTime();
    cycle_->start();
    cycle_->clearMinuteChange();
    if (explorerSlot_ != 0) {
        Ephemerides(ExplorerCaller::Elsewhere);
        refreshOrbitWindow();
    }
    reportMissingSatellites();
}

void TForm1::setRow(int slot, const QString& text, RowColour colour) {
    rowColours_[static_cast<std::size_t>(slot)] = colour;
    QLineEdit* row = EditRow[slot];
    row->setText(text);
    QPalette palette = row->palette();
    palette.setColor(QPalette::Base, rowColour(colour));
    palette.setColor(QPalette::Window, rowColour(colour));
    palette.setColor(QPalette::Text, Qt::black);
    row->setPalette(palette);
}

void TForm1::showDateTime() {
    DateTime now = context_.clock->now();
    if (MenuTU->isChecked()) now = now.plusDays(-utcOffsetHours_ / 24);
    const QDateTime shown = toQDateTime(now);
    const QLocale locale = QLocale::system();
    EditDate->setText(locale.toString(shown.date(), QLocale::ShortFormat));
    EditDate->setToolTip(EditDate->text());
    if (MenuDisplay24h->isChecked()) {
        EditTime->setText(QStringLiteral(" ") + shown.time().toString(QStringLiteral("HH:mm:ss")));
    } else {
        // The locale's long time format without its time-zone name.
        QString format = locale.timeFormat(QLocale::LongFormat);
        format.remove(QLatin1Char('t'));
        EditTime->setText(locale.toString(shown.time(), format.trimmed()));
    }
    EditTime->setToolTip(EditTime->text());
}

// ---------------------------------------------------------------------------------
// The pass table's part of the one-second cycle

// An alarm beeps once a second (when the alarm box is ticked) until its length is over.
void TForm1::continueAlarm() {
    if (beepCounter_ == 0) return;
    ++beepCounter_;
    if (CheckBoxAlarme->isChecked()) beep();
    TimerBlink->start();
    if (beepCounter_ >= SpinEditDureeAlarme->value()) beepCounter_ = 0;
}

void TForm1::countdownRows(bool minuteChanged) {
    const SatelliteGroup& group = groups_.active();
    PassTable table;
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        TableRow& row = table[static_cast<std::size_t>(slot)];
        row.text = latin1Bytes(EditRow[slot]->text());
        row.hasSatellite = !group.selectedName[static_cast<std::size_t>(slot)].empty();
        row.hasPass = passes_[static_cast<std::size_t>(slot)].hasPass();
    }
    CountdownSettings settings;
    settings.warningEnabled = CheckBoxPreVisu->isChecked();
    settings.warningMinutes = SpinEditPreVisu->value();
    const TableTick tick = countdownTable(table, minuteChanged, settings);

    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (!table[static_cast<std::size_t>(slot)].hasSatellite) continue;
        const CountdownStep& step = tick.steps[static_cast<std::size_t>(slot)];
        setRow(slot, latin1Text(step.rowText),
               step.colour.value_or(rowColours_[static_cast<std::size_t>(slot)]));
        if (step.aosAlarm || step.warningAlarm) raiseAlarm(slot);
    }
    if (tick.nextToRise != 0) setRow(tick.nextToRise, EditRow[tick.nextToRise]->text(), RowColour::Aqua);
    passEnded_ = passEnded_ || tick.passEnded;
    if (explorerSlot_ >= 1) highlightExplorerRow();
}

void TForm1::raiseAlarm(int slot) {
    if (isMinimized()) showNormal();
    activateWindow();
    blinkFlags_[static_cast<std::size_t>(slot)] = true;
    TimerBlink->start();
    beepCounter_ = 1;
    beep();
}

void TForm1::TimerBlinkTimer() {
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        if (blinkFlags_[static_cast<std::size_t>(slot)])
            setRow(slot, EditRow[slot]->text(), RowColour::White);
    if (beepCounter_ == 0) blinkFlags_.fill(false);
}

void TForm1::searchEndedPasses() {
    passEnded_ = false;
    search_.warningMinutes = SpinEditPreVisu->value();
    bool explorerEnded = false;
    const SatelliteGroup& group = groups_.active();
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (group.selectedName[static_cast<std::size_t>(slot)].empty()) continue;
        if (!durationEnded(latin1Bytes(EditRow[slot]->text()))) continue;
        setRow(slot, EditRow[slot]->text(), RowColour::White);
        PassInfo pass = search_.visi_sat(slot);
        setRow(slot, latin1Text(pass.rowText), pass.colour);
        passes_[static_cast<std::size_t>(slot)] = std::move(pass);
        explorerEnded = explorerEnded || slot == explorerSlot_;
    }
    if (explorerEnded && explorerShown()) {
        nextDepth_ = 0;
        Ephemerides(ExplorerCaller::Cycle);
        refreshOrbitWindow();
    }
}

// ---------------------------------------------------------------------------------
// Station fields

void TForm1::EditQRAlocatorChange(const QString& text) {
    const FieldEdit edit = locatorTyped(latin1Bytes(text), EditQRAlocator->cursorPosition());
    if (edit.changed) {
        EditQRAlocator->setText(latin1Text(edit.text));
        EditQRAlocator->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
    if (edit.text.empty()) {
        EditLattitude->clear();
        EditLongitude->clear();
        return;
    }
    const auto coordinates = locatorToCoordinates(edit.text, decimalSeparator());
    if (!coordinates) {
        EditLattitude->clear();
        EditLongitude->clear();
        return;
    }
    EditLongitude->setText(latin1Text(coordinates->longitudeText));
    EditLattitude->setText(latin1Text(coordinates->latitudeText));
    CheckBox_longitude_Est->setChecked(coordinates->east);
    CheckBox_lattitude_Nord->setChecked(coordinates->north);
}

void TForm1::EditLattitudeChange(const QString& text) {
    std::optional<long double> value;
    const FieldEdit edit =
        numberTyped(latin1Bytes(text), EditLattitude->cursorPosition(), decimalSeparator(), value);
    if (edit.changed) {
        EditLattitude->setText(latin1Text(edit.text));
        EditLattitude->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
    if (value || edit.text.empty()) runCalculLocator();
}

void TForm1::EditLongitudeChange(const QString& text) {
    std::optional<long double> value;
    const FieldEdit edit =
        numberTyped(latin1Bytes(text), EditLongitude->cursorPosition(), decimalSeparator(), value);
    if (edit.changed) {
        EditLongitude->setText(latin1Text(edit.text));
        EditLongitude->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
    if (value || edit.text.empty()) runCalculLocator();
}

void TForm1::EditAltitudeChange(const QString& text) {
    const FieldEdit edit =
        altitudeTyped(latin1Bytes(text), EditAltitude->cursorPosition(), decimalSeparator(), altitudeM_);
    if (edit.changed) {
        EditAltitude->setText(latin1Text(edit.text));
        EditAltitude->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
}

void TForm1::EditLocalUTCChange(const QString& text) {
    const FieldEdit edit = utcOffsetTyped(latin1Bytes(text), EditLocalUTC->cursorPosition(),
                                          decimalSeparator(), utcOffsetHours_);
    if (edit.changed) {
        EditLocalUTC->setText(latin1Text(edit.text));
        EditLocalUTC->setCursorPosition(edit.caret);
    }
    if (edit.beep) beep();
}

void TForm1::runCalculLocator() {
    EditQRAlocator->setText(latin1Text(calcul_locator(
        latin1Bytes(EditLongitude->text()), CheckBox_longitude_Ouest->isChecked(),
        latin1Bytes(EditLattitude->text()), CheckBox_lattitude_Sud->isChecked(), decimalSeparator())));
}

// N/S and W/E are pairs: exactly one box of each pair is ticked.
void TForm1::coordinateBoxToggled(QCheckBox* box, bool checked) {
    QCheckBox* partner = box == CheckBox_lattitude_Nord    ? CheckBox_lattitude_Sud
                         : box == CheckBox_lattitude_Sud   ? CheckBox_lattitude_Nord
                         : box == CheckBox_longitude_Ouest ? CheckBox_longitude_Est
                                                           : CheckBox_longitude_Ouest;
    if (partner->isChecked() == checked) partner->setChecked(!checked);
}

void TForm1::coordinateBoxClicked(QCheckBox*) {
    runCalculLocator();
}

// ---------------------------------------------------------------------------------
// Satellite groups

void TForm1::setGroupCaption(int groupIndex) {
    const QString caption = plainCaption(groups_.group(groupIndex).caption);
    PageControlGroupe->setTabText(groupIndex - 1, caption);
    MenuGroupeN[groupIndex]->setText(caption);
}

void TForm1::updateGroupMenuItem(int groupIndex) {
    const bool selection = groups_.group(groupIndex).hasSelection() && groupAvailable(groupIndex);
    MenuGroupeN[groupIndex]->setEnabled(selection);
    if (selection)
        MenuGroupeN[groupIndex]->setChecked(true);
    else
        MenuGroupeN[groupIndex]->setChecked(false);
}

bool TForm1::Lire_Fichier_2lignes(int groupIndex) {
    SatelliteGroup& group = groups_.group(groupIndex);
    QLineEdit* pathField = EditFichier2LignesG[groupIndex];
    group.elementFilePath = toPath(pathField->text());
    pathField->setCursorPosition(pathField->text().size());
    readPaths_[static_cast<std::size_t>(groupIndex)] = pathField->text();
    if (!group.elementFilePath.empty() && !QFileInfo::exists(pathField->text())) {
        elementFileUnreadable(groupIndex, translated(data::messages::cantOpenSatelliteFile), false);
        if (!initialisationShown() && isVisible()) MenuInitialisationClick();
        return false;
    }
    // The renaming table and the headers of Orvantis.dat and Orvantis.nfo follow the walk.
    data::SatInfoKeeper keeper(config_.renames, radioFile_, notesFile_,
                               context_.programDirectory.toStdString());
    keeper.loadFiles();
    reportTidiedFiles(keeper);
    const ReadOptions options{!MenuNoChecksum->isChecked()};
    const auto error = readGroupElementFile(group, options, &keeper, configurationFormatVersion());
    for (const std::string& message : keeper.messages())
        showMessage(this, MessageKind::Error, translated(message));
    if (error) {
        elementFileUnreadable(groupIndex, translated(elementFileErrorMessage(*error)));
        if (!initialisationShown() && isVisible()) MenuInitialisationClick();
        return false;
    }
    elementFileReadAgain(groupIndex);
    fillSatelliteList(groupIndex);
    return true;
}

void TForm1::fillSatelliteList(int groupIndex) {
    const SatelliteGroup& group = groups_.group(groupIndex);
    SatelliteListBox* list = ListBoxSatellitesG[groupIndex];
    const QSignalBlocker blocker(list);
    list->clear();
    const std::vector<bool> selected = shownSelected(group);
    for (std::size_t k = 0; k < group.catalogue.entries.size(); ++k) {
        const CatalogueEntry& entry = group.catalogue.entries[k];
        auto* item = new QListWidgetItem(latin1Text(entry.name), list);
        item->setData(operationalRole, entry.operational);
        item->setSelected(k < selected.size() && selected[k]);
    }
    if (groupIndex == groups_.activeIndex()) StaticTextStatus->setVisible(group.catalogue.anyNonOperational);
}

void TForm1::ButtonLire2lignesClick() {
    Lire_Fichier_2lignes(groups_.activeIndex());
}

void TForm1::PageControlGroupeChange(int index) {
    const int groupIndex = index + 1;
    groups_.setActiveIndex(groupIndex);
    QLineEdit* path = EditFichier2LignesG[groupIndex];
    path->setCursorPosition(path->text().size());
    if (path->text().isEmpty()) {
        groups_.active().catalogue = Catalogue{};
        ListBoxSatellitesG[groupIndex]->clear();
        StaticTextStatus->hide();
    } else {
        Lire_Fichier_2lignes(groupIndex);
    }
    if (groups_.active().hasSelection() && groupAvailable(groupIndex)) {
        MenuGroupeN[groupIndex]->setEnabled(true);
        MenuGroupeN[groupIndex]->setChecked(true);
    }
    if (PanelNomGroupe->isVisible()) EditNomGroupe->setText(latin1Text(groups_.active().caption));
    setGroupBoxPrevisionsTitle();
}

void TForm1::EditFichier2LignesChange(int groupIndex, const QString& text) {
    groups_.group(groupIndex).elementFilePath = toPath(text);
    if (!text.isEmpty()) return;
    groups_.group(groupIndex).catalogue = Catalogue{};
    readPaths_[static_cast<std::size_t>(groupIndex)].clear();
    ListBoxSatellitesG[groupIndex]->clear();
    if (groupIndex == groups_.activeIndex()) StaticTextStatus->hide();
    MenuGroupeN[groupIndex]->setEnabled(false);
    MenuGroupeN[groupIndex]->setChecked(false);
}

void TForm1::Choix_menu_groupe(int groupIndex) {
    // The table being built is finished first: a second build would run inside it.
    if (buildingExplorer_) {
        MenuGroupeN[groups_.activeIndex()]->setChecked(true);
        return;
    }
    cycle_->stop();
    // The slots of another group are other satellites: the explorer view closes.
    if (explorerShown()) BitBtnClosePanelExplorerClick();
    for (int slot = 1; slot <= orv::slotCount; ++slot)
        setRow(slot, QString(), RowColour::White);
    explorerSlot_ = 0;
    groups_.setActiveIndex(groupIndex);
    {
        const QSignalBlocker blocker(PageControlGroupe);
        PageControlGroupe->setCurrentIndex(groupIndex - 1);
    }
    PageControlGroupeChange(groupIndex - 1);
    MenuGroupeN[groupIndex]->setChecked(true);
    if (!initialisationShown()) BitBtn_OK_LocationClick();
}

void TForm1::takeSelection(int groupIndex, std::optional<int> rowUnderCursor) {
    SatelliteListBox* list = ListBoxSatellitesG[groupIndex];
    std::vector<std::size_t> selected;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->isSelected()) selected.push_back(static_cast<std::size_t>(row));
    std::optional<std::size_t> under;
    if (rowUnderCursor && *rowUnderCursor >= 0) under = static_cast<std::size_t>(*rowUnderCursor);
    const SelectionOutcome outcome = selectFromCatalogue(groups_.group(groupIndex), selected, under);
    if (outcome.refused) {
        beep();
        showMessage(this, MessageKind::Warning, tr("%1 satellites maximum please ...").arg(orv::slotCount));
        if (outcome.deselect && static_cast<int>(*outcome.deselect) < list->count()) {
            const QSignalBlocker blocker(list);
            list->item(static_cast<int>(*outcome.deselect))->setSelected(false);
        }
    }
    updateGroupMenuItem(groupIndex);
}

void TForm1::ListBoxSatellitesMouseUp(int groupIndex, Qt::MouseButton button, int row) {
    if (button == Qt::LeftButton) {
        takeSelection(groupIndex, row);
        return;
    }
    if (row < 0) return;
    const SatelliteGroup& group = groups_.group(groupIndex);
    if (static_cast<std::size_t>(row) >= group.catalogue.entries.size()) return;
    const CatalogueEntry& entry = group.catalogue.entries[static_cast<std::size_t>(row)];
    renameProposal_ = RenameProposal{entry.name, entry.catalogNumber};
    MenuRenameClick();
}

void TForm1::ListBoxSatellitesKeyPress(int groupIndex) {
    takeSelection(groupIndex, ListBoxSatellitesG[groupIndex]->currentRow());
}

void TForm1::ButtonParcourirFichier2lignesClick() {
    const int active = groups_.activeIndex();
    const QString chosen =
        chooseOpenFile(this, QString(), QFileInfo(EditFichier2LignesG[active]->text()).path(),
                       tr("2-Line,Text (*.tle *.2li *.txt);;All/Tous (*)"));
    if (chosen.isEmpty()) return;
    errno = 0;
    // Opened without waiting for a writer, so that a FIFO cannot block the window.
    const int file = ::open(QFile::encodeName(chosen).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) {
        const int error = errno;
        showMessage(this, MessageKind::Information,
                    translated(data::messages::cantOpenSatelliteFile) + QStringLiteral(" ERR:%1").arg(error));
        return;
    }
    ::close(file);
    {
        const QSignalBlocker blocker(EditFichier2LignesG[active]);
        EditFichier2LignesG[active]->setText(chosen);
    }
    Lire_Fichier_2lignes(active);
    updateGroupMenuItem(active);
}

void TForm1::BitBtnNomGroupeClick() {
    EditNomGroupe->setText(latin1Text(groups_.active().caption));
    PanelNomGroupe->show();
    EditNomGroupe->setFocus();
}

void TForm1::BitBtnOKNomGroupeClick() {
    const QString name = EditNomGroupe->text().trimmed();
    // The configuration file separates the caption from the group's satellites with ",":
    // a comma in the caption would shift them all at the next start.
    if (name.isEmpty() || name.contains(QLatin1Char(','))) {
        beep();
        return;
    }
    groups_.active().caption = latin1Bytes(name);
    setGroupCaption(groups_.activeIndex());
    setGroupBoxPrevisionsTitle();
    PanelNomGroupe->hide();
}

void TForm1::BitBtnCancelNomGroupeClick() {
    PanelNomGroupe->hide();
}

void TForm1::SpeedButtonRAZClick() {
    const int active = groups_.activeIndex();
    groups_.active().reset();
    setGroupCaption(active);
    setGroupBoxPrevisionsTitle();
    EditFichier2LignesG[active]->clear();
    PanelNomGroupe->hide();
}

// ---------------------------------------------------------------------------------
// Quitting

void TForm1::MenuQuitterClick() {
    if (QuitSequence()) close();
}

// Asks for confirmation (when asked to), keeps the window placement and writes the
// configuration; false when the user chose to stay.
bool TForm1::QuitSequence(bool ask) {
    if (quitting_) return true;
    if (ask && !MenuNoConfirm->isChecked()) {
        // A second close request while the question is open waits for its answer.
        if (confirmingQuit_) return false;
        antennaPanel_->confirmShownCardPage();
        if (!dialog_) dialog_ = new TFormDialog(this);
        confirmingQuit_ = true;
        const bool yes = dialog_->ask(tr("You quit ORVANTIS ! Are you sure ?")) == 1;
        confirmingQuit_ = false;
        if (!yes) return false;
    }
    config_.formMoon = false;
    if (explorerShown()) rememberExplorerView();
    if (explorerSlot_ == 0 && clickedLine_ == -1 && !PanelImage->isVisible() && !initialisationShown() &&
        isVisible())
        rememberPassTableView();
    // The notes window saves when it is hidden: notes typed just before quitting are kept.
    if (infoWindow_) infoWindow_->hide();
    rotator_->parkAntennas();
    serverPanel_->stopServer();
    cycle_->stop();
    TimerFinCreate->stop();
    quitting_ = true;
    rotator_->shutdownRotators();
    save_configuration();
    return true;
}

// The close box (and Esc) run the quit sequence; the window closes only once it has run.
void TForm1::closeEvent(QCloseEvent* event) {
    if (QuitSequence())
        event->accept();
    else
        event->ignore();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        Image1Click();
        return true;
    }
    for (int slot = 1; slot <= orv::slotCount; ++slot) {
        if (watched != EditRow[slot]) continue;
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            EditClick(slot);
        else if (event->type() == QEvent::KeyPress && EditKeyDown(slot, *static_cast<QKeyEvent*>(event)))
            return true;
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == LabelTrack && event->type() == QEvent::MouseButtonDblClick) {
        LabelTrackDblClick();
        return true;
    }
    if (watched == EditDateOrigine && event->type() == QEvent::EnabledChange) {
        // "Current date" disables the field; when its text is already empty no change follows.
        if (!EditDateOrigine->isEnabled() && EditDateOrigine->text().isEmpty()) EditDateOrigineChange();
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == MemoSatellite && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BitBtnInfoSat->click();
            return true;
        }
    }
    if (watched == ListBoxEphemerids->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QModelIndex index = ListBoxEphemerids->indexAt(mouse->position().toPoint());
            if (index.isValid()) ListBoxEphemeridsMouseDown(index.row());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------
// Commands of windows that come with their own work. Each control exists, disabled
// where pressing it would have no effect, and lands here.

OneSecondCycle& TForm1::cycle() {
    return *cycle_;
}

const OneSecondCycle& TForm1::cycle() const {
    return *cycle_;
}

bool TForm1::minuteChanged() const {
    return cycle_->minuteChanged();
}

void TForm1::MenuRenameClick() {}
void TForm1::MenuLuneClick() {}
void TForm1::MenuSoleilClick() {}
void TForm1::menugettingstartedClick() {}
void TForm1::MenuAideClick() {}
void TForm1::MenuAProposClick() {}
void TForm1::MenuEMEClick() {}
void TForm1::BitBtnWEBClick() {}
void TForm1::SpeedButton24hClick() {}

// ---------------------------------------------------------------------------------
// The rotator: its settings panel, the tracking and park buttons, the overlap box and
// the command display. The one-second hand-over is in the cycle.

void TForm1::createRotator() {
    rotator::LinkSet* links = context_.rotatorLinks;
    if (!links) {
        systemLinks_ = std::make_unique<rotator::SystemLinks>();
        links = systemLinks_.get();
    }
    rotator::Waiter* waiter = context_.rotatorWaiter;
    if (!waiter) {
        waitClock_ = std::make_unique<rotator::ElapsedClock>();
        systemWaiter_ = std::make_unique<rotator::EventLoopWaiter>(*waitClock_);
        waiter = systemWaiter_.get();
    }
    alarmWindow_ = new TFormAlarm(SpeedButtonTrack, this);
    rotatorEvents_ = std::make_unique<RotatorEventsQt>(
        RotatorEventsQt::Controls{this, SpeedButtonTrack, EditAzimut, LabelTrack, alarmWindow_,
                                  [this] { steering_.takeOver(SteeringSource::Satellite); }});
    rotator_ = std::make_unique<rotator::RotatorFramework>(*links, *waiter, *rotatorEvents_);
    hfBeam_ = std::make_unique<HfBeamLink>(*this);
    antennaPanel_ = new AntennaPanel(
        *rotator_, TrackControls{SpeedButtonTrack, CheckBoxOverlap},
        [this] { return SpinEditElevation->value(); }, this);
    BitBtnAntenne->setEnabled(true);
    LabelTrack->installEventFilter(this);
    connect(SpeedButtonTrack, &QToolButton::clicked, this, &TForm1::SpeedButtonTrackClick);
    connect(CheckBoxOverlap, &QCheckBox::clicked, this, &TForm1::CheckBoxOverlapClick);
    connect(CheckBoxStop360, &QCheckBox::toggled, this, [this](bool on) { rotator_->settings.stop360 = on; });
    connect(CheckBoxTrackNoStop, &QCheckBox::toggled, this,
            [this](bool on) { rotator_->settings.resumeAfterPass = on; });
}

// The rotator keys once the whole file is read: the ports present decide which choices
// hold, then the panel, the tracking button and the overlap box show them.
void TForm1::applyRotatorConfiguration() {
    rotator_->parallelPorts =
        context_.parallelPorts ? context_.parallelPorts() : rotator::detectParallelPorts();
    rotator_->parallelAccess = context_.parallelAccess
                                   ? context_.parallelAccess(rotator_->parallelPorts)
                                   : rotator::parallelAccessAvailable(rotator_->parallelPorts);
    data::PortFacts facts;
    facts.parallelAccess = rotator_->parallelAccess;
    facts.parallelAddressKnown =
        std::any_of(rotator_->parallelPorts.begin(), rotator_->parallelPorts.end(),
                    [](const rotator::DetectedParallelPort& p) { return p.address != 0; });
    facts.serialPorts = context_.serialPorts ? context_.serialPorts() : rotator::listSerialPorts();
    const data::RotatorChoice choice = data::applyPortFacts(config_, facts);
    for (const std::string& message : choice.messages)
        showMessage(this, MessageKind::Warning, translated(message));
    rotator_->settings = rotator::settingsFromConfiguration(config_, choice);
    rotator_->settings.stop360 = CheckBoxStop360->isChecked();
    rotator_->settings.resumeAfterPass = CheckBoxTrackNoStop->isChecked();

    antennaPanel_->setSerialPorts(facts.serialPorts);
    antennaPanel_->loadSettings();
    const auto selected = rotator_->settings.selected();
    SpeedButtonTrack->setEnabled(selected.has_value());
    const bool card = selected && (*selected == rotator::RotatorInterface::PourSat ||
                                   *selected == rotator::RotatorInterface::FodTrack);
    CheckBoxOverlap->setEnabled(selected && (!card || rotator_->settings[*selected].azimuthRange == 450));
    antennaPanel_->setStatus(selected ? data::RotatorSummary(config_, rotator::toStored(selected))
                                      : std::string());
    antennaPanel_->setOverlapCaption(rotator_->overlapCaption());
}

// The pass shown changes or the explorer closes: tracking goes off, the open ports get
// their stop sequences and are closed, and the KCT stop step runs.
void TForm1::stopTrackingAndRotators() {
    if (rotator_->state.trackingOn)
        rotator_->stopSatelliteTracking();
    else
        rotator_->haltRotator();
}

// The live position is already to the tenth, as the boxes show it. The framework turns it
// over the zenith in the 180-degree mode and runs the selected interface's driver in the
// drivers' order.
void TForm1::handOverToRotator(const LiveFix& fix) {
    if (!SpeedButtonTrack->isChecked()) return;
    rotator_->followSatellite(fix.azimuthDeg, fix.elevationDeg);
}

void TForm1::BitBtnAntenneClick() {
    antennaPanel_->showPanel();
}

// Tracking follows the explorer's pass: from the live position when the satellite is up,
// else the antenna first goes to the AOS point.
void TForm1::SpeedButtonTrackClick() {
    rotator::TrackedPass pass;
    if (explorerSlot_ >= 1) pass.points = passes_[static_cast<std::size_t>(explorerSlot_)].points;
    // Up means a live azimuth in its box: a recomputed listing shows "####" there before
    // tracking resumes, so that the antenna waits at the next AOS.
    long double shownAzimuth = 0;
    const bool up =
        explorerSlot_ >= 1 && rowColours_[static_cast<std::size_t>(explorerSlot_)] == RowColour::Lime;
    if (up && parseDecimal(latin1Bytes(EditAzimut->text()), decimalSeparator(), shownAzimuth))
        pass.liveAzimuthDeg = shownAzimuth;
    const std::vector<std::string>& lines = listing_.localLines;
    if (!lines.empty())
        if (const auto first = listingLineTime(lines.front()))
            pass.minutesIntoListing = rotator::minutesIntoListing(context_.clock->now().days, first->days,
                                                                  static_cast<int>(lines.size()));
    rotator_->toggleSatelliteTracking(pass);
}

void TForm1::SpeedButtonParkClick() {
    rotator_->parkAntennas();
}

void TForm1::CheckBoxOverlapClick(bool checked) {
    rotator_->overlapClicked(checked);
}

void TForm1::LabelTrackDblClick() {
    if (!rotator_->toggleShowCommands()) LabelTrack->setText(tr("  Elevation      Azimuth"));
}

} // namespace orv::ui
