// The panels of the explorer view: the picture, the rotator's boxes, the buttons, the
// satellite's summary with its Doppler box, and the listing. They exist from the start so
// that the other windows find their controls; the explorer view fills and shows them.

#include "ui/common/DrawnIcons.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using namespace mainwindow;

namespace {

// The small picture of the explorer view: a satellite with its two solar panels.
QPixmap satellitePicture(int size) {
    // A square pixmap cleared to transparent, so that only the drawn shapes cover the label's
    // background.
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the centre before the rotation, so the figure turns about its middle and
    // is tilted by 30 degrees.
    painter.translate(size / 2.0, size / 2.0);
    painter.rotate(-30);
    // The drawing sits on a 16-unit grid centred on the origin, reaching at most 8 units each way.
    // For size 32, unit is 2 pixels. The farthest panel corner, (-7, 2), lies sqrt(53) or about
    // 7.3 units from the centre, and the bar ends at 7.25 with its cap. Both stay inside 8 units
    // at any rotation, so nothing is clipped.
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

// Builds the five explorer panels as children of the central widget and stores each control in a
// MainWindow member. Each control is named as listed in ExplorerViewNames.h. Every panel starts
// hidden.
void MainWindow::buildExplorerPanels() {
    PanelImage = new QWidget(centralWidget());
    PanelImage->setObjectName(QStringLiteral("PanelImage"));
    LabelTitle = makeLabel(PanelImage, "LabelTitle");
    LabelTitle->setText(QStringLiteral("ORVANTIS"));
    Image1 = makeLabel(PanelImage, "Image1");
    // The picture's side is twice the font's line height, so it scales with the font rather than
    // being a fixed pixel size.
    Image1->setPixmap(satellitePicture(2 * fontMetrics().height()));
    // MainWindow's eventFilter sees the picture's events, such as clicks, before the label does.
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
    // The elevation and azimuth boxes are filled by code, never typed into.
    for (QLineEdit* edit : {EditElevation, EditAzimut})
        edit->setReadOnly(true);
    CheckBoxOverlap = makeCheckBox(PanelTrack, "CheckBoxOverlap");
    {
        // LabelTrack spans both columns of row 0, the two boxes share row 1, and the check box
        // spans row 2.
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
        // Creates, names and captions a tool button and appends it to the row. The order of calls
        // below is therefore the left-to-right order of the buttons: ">", "<", "<<", DX and so on,
        // with "X" last.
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
        SpeedButtonTrack = tool("SpeedButtonTrack", QString(), true);
        SpeedButtonPrint = tool("SpeedButtonPrint", QString(), true);
        SpeedButtonMap = tool("SpeedButtonMap", QString(), true);
        SpeedButtonSynchro = tool("SpeedButtonSynchro", QString(), true);
        // Pictures say what these do in every language; their hints name them.
        SpeedButtonTrack->setIcon(trackIcon());
        SpeedButtonPrint->setIcon(printIcon());
        SpeedButtonMap->setIcon(mapIcon());
        SpeedButtonSynchro->setIcon(synchroIcon());
        BitBtnClosePanelExplorer = tool("BitBtnClosePanelExplorer", QStringLiteral("X"), false);
        // Starts checked. The live step selects the live listing line only while the highlight
        // button is checked.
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
    // Created here but added to the Doppler group's grid below, at row 0 spanning columns 1 and 2.
    // The layout reparents it into the group box.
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
        // Three rows: the mode label and combo box, then the receive label, Doppler and frequency,
        // then the same three for transmit.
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
    // The header and the listing share a fixed-width font so the header's columns line up with the
    // listing's text columns.
    LabelPositions->setFont(fixedFont());
    ListBoxEphemerids = new QListWidget(PanelExplorer);
    ListBoxEphemerids->setObjectName(QStringLiteral("ListBoxEphemerids"));
    ListBoxEphemerids->setFont(fixedFont());
    // In MultiSelection mode a click toggles one item without clearing the others. The live step
    // therefore deselects the previous live line itself before selecting the new one.
    ListBoxEphemerids->setSelectionMode(QAbstractItemView::MultiSelection);
    // Mouse events on a list land on its viewport, not on the list widget, so the filter goes on
    // the viewport to see clicks on lines.
    ListBoxEphemerids->viewport()->installEventFilter(this);
    LabelSatVisible = makeLabel(PanelExplorer, "LabelSatVisible");
    LabelEclipse = makeLabel(PanelExplorer, "LabelEclipse");
    ButtonVisiSat = makeButton(PanelExplorer, "ButtonVisiSat");
    ButtonLire2lignes = makeButton(PanelExplorer, "ButtonLire2lignes");
    ButtonNextOrbit = makeButton(PanelExplorer, "ButtonNextOrbit");
    ButtonSaveInfoSat = makeButton(PanelExplorer, "ButtonSaveInfoSat");
    EditDateOrigine = makeEdit(PanelExplorer, "EditDateOrigine");
    // These widgets are created, named and parented like the rest but never shown to the user.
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

} // namespace orv::ui
