#pragma once
// The controls of the explorer view, in five panels that the main window lays out: the
// picture, the rotator's boxes, the buttons, the satellite's summary with its Doppler box,
// and the listing. They exist from the start, hidden, so that the other parts find their
// controls; the explorer view fills and shows them.

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace orv::ui {

class ExplorerPanels {
public:
    // The panels are children of parent; filter watches the picture, the rotator label,
    // the summary, the listing and the calculation-date field.
    ExplorerPanels(QWidget* parent, QObject* filter);

    QWidget* picturePanel;
    QLabel* title;
    QLabel* picture;

    QWidget* trackPanel;
    QLabel* trackLabel;
    QLineEdit* liveElevation;
    QLineEdit* liveAzimuth;
    QCheckBox* overlap;

    QWidget* buttonPanel;
    QToolButton* nextPass;
    QToolButton* previousPass;
    QToolButton* firstPass;
    QToolButton* dx;
    QToolButton* highlight;
    QToolButton* track;
    QToolButton* print;
    QToolButton* map;
    QToolButton* synchro;
    QToolButton* close;

    QWidget* summaryPanel;
    QPlainTextEdit* summary;
    QPushButton* radioModes;
    QPushButton* notes;
    QPushButton* orbit;
    QGroupBox* dopplerBox;
    QComboBox* mode;
    QLabel* modeLabel;
    QLabel* receiveLabel;
    QLabel* transmitLabel;
    QLineEdit* receiveDoppler;
    QLineEdit* transmitDoppler;
    QLabel* receiveFrequency;
    QLabel* transmitFrequency;

    QWidget* listingPanel;
    QLabel* listingHeader;
    QListWidget* listing;
    QLabel* visibility;
    QLabel* eclipse;
    // Hidden: scripts and tests press them or write the date.
    QPushButton* recompute;
    QPushButton* nextOrbit;
    QPushButton* saveRadioInfo;
    QLineEdit* calculationDate;
};

} // namespace orv::ui
