#pragma once
// The rotator settings panel (the "ANT" button): one tab per interface, in the order
// PourSat, FODTrack, the ARSVCOM note, GS-232, EasyComm, TrakBox, KCT, ProSisTel,
// M2-ORION, EGIS, Hamlib (rotctld). The controls only bind the framework's settings and panel rules.

#include "rotator/rotator_types.h"

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

namespace orv::rotator {
class RotatorFramework;
}

namespace orv::ui {

// A captioned group of exclusive choices; its index is -1 when nothing is chosen.
struct RadioGroup {
    QGroupBox* box = nullptr;
    QButtonGroup* buttons = nullptr;
    QVBoxLayout* layout = nullptr;
    void setItems(const QStringList& items);
    int itemIndex() const;
    void setItemIndex(int index);
    int count() const;
};

// The main-window controls that the rotator settings act on.
struct TrackControls {
    QAbstractButton* trackButton = nullptr; // SpeedButtonTrack
    QCheckBox* overlapBox = nullptr;        // CheckBoxOverlap
};

class AntennaPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int helpTopic = 13;

    AntennaPanel(rotator::RotatorFramework& rotator, TrackControls controls,
                 std::function<int()> minElevationDeg, QWidget* parent = nullptr);

    // The serial ports of the six port lists, found at start.
    void setSerialPorts(const std::vector<std::string>& ports);
    // Every control from the framework's settings.
    void loadSettings();
    // The text after "Start tracking" in the tracking button's hint.
    void setStatus(const std::string& status);
    // "Start tracking" with the antenna status: the hint of every tracking button.
    QString trackHint() const;
    // The overlap box's caption, in English ("Overlap 360-450°").
    void setOverlapCaption(const std::string& english);
    // The "ANT" button: the panel with the card tabs refreshed.
    void showPanel();
    // The tab of the selected interface comes to the front.
    void showSelectedTab();
    // Quitting with a card's tab shown applies that tab's OK.
    void confirmShownCardPage();
    // The tracking button's hint and the overlap caption in the current language.
    void relabelTrackControls();

    // The tab of each interface.
    QWidget* page(rotator::RotatorInterface rotator) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The controls of one interface's tab; an interface has only the ones it uses.
    struct Page {
        rotator::RotatorInterface rotator{};
        QWidget* tab = nullptr;
        QCheckBox* select = nullptr;
        RadioGroup stop;
        RadioGroup elevation;
        RadioGroup azimuthRange;
        RadioGroup port;
        QComboBox* baud = nullptr;
        QLabel* stepLabel = nullptr;
        QSpinBox* step = nullptr;
        QLabel* azOffsetLabel = nullptr;
        QSpinBox* azOffset = nullptr;
        QLabel* elOffsetLabel = nullptr;
        QSpinBox* elOffset = nullptr;
        QGroupBox* test = nullptr;
        QLabel* testAzLabel = nullptr;
        QSpinBox* testAz = nullptr;
        QLabel* testElLabel = nullptr;
        QSpinBox* testEl = nullptr;
        QCheckBox* parking = nullptr;
        QPushButton* go = nullptr;
        QPushButton* ok = nullptr;
        QLineEdit* address = nullptr; // cards: the typed "LPTx" address
        QGroupBox* calibration = nullptr;
        std::array<QLabel*, 3> calibrationLabels{};
        std::array<QLineEdit*, 3> calibrationBoxes{}; // counts/deg az, counts/deg el, zero az
        QCheckBox* host = nullptr;                    // TrakBox
        QLabel* movenowLabel = nullptr;               // KCT
        QLineEdit* movenow = nullptr;
        QLabel* hostLabel = nullptr; // network: the daemon's host and port
        QLineEdit* hostName = nullptr;
        QLabel* tcpPortLabel = nullptr;
        QSpinBox* tcpPort = nullptr;
    };

    void buildPage(Page& page);
    void connectPage(Page& page);
    void loadPage(Page& page);
    void retranslateUi();

    void selectClicked(Page& page, bool checked);
    void parkingClicked(Page& page, bool checked);
    void serialPortClicked(Page& page, int index);
    void baudChosen(Page& page, int index);
    void parallelPortClicked(Page& page, int index);
    void calibrationEdited(Page& page, int box, const QString& text);
    void okClicked(Page& page);
    void refreshCard(Page& page);
    void PageControlAntenneChange(int index);
    // The interface lost its selection outside its box: as an unticked box.
    void dropSelection(Page& page);
    void syncSelectionBoxes();

    rotator::RotatorFramework& rotator_;
    TrackControls controls_;
    std::function<int()> minElevationDeg_;
    std::vector<std::string> serialPorts_;
    std::string status_;
    std::string overlapCaption_;

    QTabWidget* PageControlAntenne;
    QWidget* TabSheetARSVCOM;
    QLabel* LabelARSVCOM;
    std::array<Page, rotator::interfaceCount> pages_;
};

} // namespace orv::ui
