/*
 * Builds the explorer view's five panels as children of the given parent, giving each widget its
 * name from the explorer name table and storing the pointers in public members for the view to lay
 * out and wire. Labels, edits, check boxes and buttons come from shared helpers; the filter object
 * is installed on the picture, track label, summary, listing viewport and calculation date so it
 * receives their events. Every panel is hidden at the end, so nothing shows until the caller shows
 * the panels it wants.
 */
#include "ui/explorer/ExplorerPanels.h"

#include "ui/common/DrawnIcons.h"
#include "ui/explorer/ExplorerViewNames.h"
#include "ui/main/MainWindowHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv::ui {

using namespace mainwindow;
namespace names = explorernames;

namespace {

// The small picture of the explorer view: a satellite with its two solar panels.
QPixmap satellitePicture(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawing about the centre keeps the satellite symmetric, and the rotation tilts it by 30
    // degrees.
    painter.translate(size / 2.0, size / 2.0);
    painter.rotate(-30);
    // Coordinates are in sixteenths of the picture: with size 32 a unit is 2 px and each solar
    // panel is an 8 px square; the farthest corner, at (7, 2) units, lies about 7.3 units from the
    // centre, inside the 8-unit half-width at any rotation.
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

ExplorerPanels::ExplorerPanels(QWidget* parent, QObject* filter) {
    picturePanel = new QWidget(parent);
    picturePanel->setObjectName(QString::fromLatin1(names::picturePanel));
    title = makeLabel(picturePanel, names::title);
    title->setText(QStringLiteral("ORVANTIS"));
    picture = makeLabel(picturePanel, names::picture);
    // Twice the font's line height, so the picture grows with the font.
    picture->setPixmap(satellitePicture(2 * parent->fontMetrics().height()));
    picture->installEventFilter(filter);
    {
        auto* layout = new QHBoxLayout(picturePanel);
        layout->addWidget(title);
        layout->addWidget(picture);
    }

    trackPanel = new QWidget(parent);
    trackPanel->setObjectName(QString::fromLatin1(names::trackPanel));
    trackLabel = makeLabel(trackPanel, names::trackLabel);
    trackLabel->installEventFilter(filter);
    liveElevation = makeEdit(trackPanel, names::liveElevation);
    liveAzimuth = makeEdit(trackPanel, names::liveAzimuth);
    // The live values are shown, not typed.
    for (QLineEdit* edit : {liveElevation, liveAzimuth})
        edit->setReadOnly(true);
    overlap = makeCheckBox(trackPanel, names::overlap);
    {
        auto* layout = new QGridLayout(trackPanel);
        layout->addWidget(trackLabel, 0, 0, 1, 2);
        layout->addWidget(liveElevation, 1, 0);
        layout->addWidget(liveAzimuth, 1, 1);
        layout->addWidget(overlap, 2, 0, 1, 2);
    }

    buttonPanel = new QWidget(parent);
    buttonPanel->setObjectName(QString::fromLatin1(names::buttonPanel));
    {
        auto* layout = new QHBoxLayout(buttonPanel);
        // Each button is added to the row as it is made, so the order of the calls below sets the
        // buttons' left-to-right order.
        const auto tool = [this, layout](const char* name, const QString& caption, bool checkable) {
            auto* button = new QToolButton(buttonPanel);
            button->setObjectName(QString::fromLatin1(name));
            button->setText(caption);
            button->setCheckable(checkable);
            layout->addWidget(button);
            return button;
        };
        nextPass = tool(names::nextPass, QStringLiteral(">"), false);
        previousPass = tool(names::previousPass, QStringLiteral("<"), false);
        firstPass = tool(names::firstPass, QStringLiteral("<<"), false);
        // Checkable, because the DX host checks it while the DX window is shown and unchecks it
        // when the window is hidden.
        dx = tool(names::dx, QStringLiteral("DX"), true);
        highlight = tool(names::highlight, QStringLiteral("\u00a4"), true);
        track = tool(names::track, QString(), true);
        print = tool(names::print, QString(), true);
        map = tool(names::map, QString(), true);
        synchro = tool(names::synchro, QString(), true);
        // Pictures say what these do in every language; their hints name them.
        track->setIcon(trackIcon());
        print->setIcon(printIcon());
        map->setIcon(mapIcon());
        synchro->setIcon(synchroIcon());
        close = tool(names::close, QStringLiteral("X"), false);
        // Starts on, matching the listing box's highlightKept_ default of true; synchro starts off
        // and the DX host sets it from the configuration.
        highlight->setChecked(true);
        // The tracking window comes with its own work.
        track->setEnabled(false);
    }

    summaryPanel = new QWidget(parent);
    summaryPanel->setObjectName(QString::fromLatin1(names::summaryPanel));
    summary = new QPlainTextEdit(summaryPanel);
    summary->setObjectName(QString::fromLatin1(names::summary));
    summary->setReadOnly(true);
    summary->installEventFilter(filter);
    mode = new QComboBox(summaryPanel);
    mode->setObjectName(QString::fromLatin1(names::mode));
    {
        auto* layout = new QVBoxLayout(summaryPanel);
        layout->addWidget(summary);
        auto* buttons = new QHBoxLayout;
        radioModes = makeButton(summaryPanel, names::radioModes);
        radioModes->setText(QStringLiteral("+"));
        notes = makeButton(summaryPanel, names::notes);
        notes->setText(QStringLiteral("I"));
        orbit = makeButton(summaryPanel, names::orbit);
        orbit->setText(QStringLiteral("O"));
        for (QPushButton* button : {radioModes, notes, orbit})
            buttons->addWidget(button);
        layout->addLayout(buttons);
        dopplerBox = new QGroupBox(summaryPanel);
        dopplerBox->setObjectName(QString::fromLatin1(names::dopplerBox));
        QGroupBox* doppler = dopplerBox;
        modeLabel = makeLabel(doppler, names::modeLabel);
        receiveLabel = makeLabel(doppler, names::receiveLabel);
        transmitLabel = makeLabel(doppler, names::transmitLabel);
        receiveDoppler = makeEdit(doppler, names::receiveDoppler);
        transmitDoppler = makeEdit(doppler, names::transmitDoppler);
        receiveFrequency = makeLabel(doppler, names::receiveFrequency);
        transmitFrequency = makeLabel(doppler, names::transmitFrequency);
        for (QLineEdit* edit : {receiveDoppler, transmitDoppler}) {
            edit->setReadOnly(true);
            // Seven characters, as "+999999".
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("+999999")) + 12);
        }
        auto* grid = new QGridLayout(doppler);
        grid->addWidget(modeLabel, 0, 0);
        // The mode box was created in the summary panel; adding it to the group box's grid
        // reparents it there, spanning two columns.
        grid->addWidget(mode, 0, 1, 1, 2);
        grid->addWidget(receiveLabel, 1, 0);
        grid->addWidget(receiveDoppler, 1, 1);
        grid->addWidget(receiveFrequency, 1, 2);
        grid->addWidget(transmitLabel, 2, 0);
        grid->addWidget(transmitDoppler, 2, 1);
        grid->addWidget(transmitFrequency, 2, 2);
        layout->addWidget(doppler);
    }

    listingPanel = new QWidget(parent);
    listingPanel->setObjectName(QString::fromLatin1(names::listingPanel));
    listingHeader = makeLabel(listingPanel, names::listingHeader);
    listingHeader->setFont(fixedFont());
    listing = new QListWidget(listingPanel);
    listing->setObjectName(QString::fromLatin1(names::listing));
    listing->setFont(fixedFont());
    // MultiSelection lets several rows stay selected and lets a click toggle one row without
    // clearing the others.
    listing->setSelectionMode(QAbstractItemView::MultiSelection);
    // Mouse events reach the viewport rather than the list widget itself, so the filter watches
    // the viewport.
    listing->viewport()->installEventFilter(filter);
    visibility = makeLabel(listingPanel, names::visibility);
    eclipse = makeLabel(listingPanel, names::eclipse);
    recompute = makeButton(listingPanel, names::recompute);
    nextOrbit = makeButton(listingPanel, names::nextOrbit);
    saveRadioInfo = makeButton(listingPanel, names::saveRadioInfo);
    calculationDate = makeEdit(listingPanel, names::calculationDate);
    calculationDate->installEventFilter(filter);
    // These four are made and named but hidden and left out of the layout below.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{recompute, nextOrbit, saveRadioInfo, calculationDate})
        hidden->hide();
    {
        auto* layout = new QVBoxLayout(listingPanel);
        layout->addWidget(listingHeader);
        // Stretch 1 gives the listing all the height the other rows do not need.
        layout->addWidget(listing, 1);
        layout->addWidget(visibility);
        layout->addWidget(eclipse);
    }

    for (QWidget* panel : {picturePanel, trackPanel, buttonPanel, summaryPanel, listingPanel})
        panel->hide();
}

} // namespace orv::ui
