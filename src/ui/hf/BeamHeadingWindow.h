#pragma once
// The HF beam window: the great-circle heading and distance from the station to a place
// picked from five lists (DXCC, CB, US states, French départements, the user's own), a
// heading set by hand or by six favourites, and the rotator turned to it on command.

#include "ui/dialogs/SecondaryWindow.h"

#include <QPixmap>
#include <QString>

#include <array>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;
class QToolButton;

namespace orv::ui {

class HfBeamHost;
class FavouriteHeadingsDialog;
class PlaceListHelpWindow;

enum class PlaceList { Dxcc = 0, Cb = 1, Us = 2, Fr = 3, My = 4 };

struct HfBeamState {
    int manualAzimuthDeg = 0;
    bool longPathDown = false;
    bool arrowHeld = false;
    long double dxLatDeg = 0; // magnitudes; the hemisphere boxes give the sides
    long double dxLonDeg = 0;
    long double beamAzimuthDeg = 0;
    long double beamDistanceKm = 0;
    PlaceList activeList = PlaceList::Dxcc;
    std::array<std::string, 5> listSeparatorInUse{"\t", "\t", "\t", "\t", "\t"};
    std::array<bool, 5> listSorted{};
    std::string lastLoadedMyListPath;
};

class BeamHeadingWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 3;

    explicit BeamHeadingWindow(HfBeamHost& host, QWidget* parent = nullptr);
    ~BeamHeadingWindow() override;

    const HfBeamState& state() const { return state_; }
    // The pictures of the dial and the LED, for the tests.
    QLabel* dial() const { return ImageDial; }

    // Events, as the controls call them.
    void refreshOnShow();
    // The window's place is kept and its steering ends; the antenna keeps its position.
    void rememberOnClose();
    void listButtonClicked(PlaceList list);
    // An entry of the shown list: its place, and the heading to it.
    void placeChosen();
    void headingStepped(int position);
    void headingEdited(const QString& text);
    void toggleLongPath();
    // The AZ button: the rotator follows the heading, or lets it go.
    void toggleTracking();
    void stopRotator();
    void favouriteReleased(int n, Qt::MouseButton button);
    void showListHelp();
    // Right or middle button on "MY LIST": a list file is chosen and loaded.
    void loadMyListFromDialog();
    // Loads a list file into the MY list as the choice of the open dialog does.
    void loadMyList(const QString& path);
    // The favourites window was closed: the six buttons take their captions.
    void favouritesChanged();

    // The window's own operations.
    void showHeading();
    void drawDial();
    // The heading to the rotator, with the LED lit for a moment.
    void sendHeading();
    // The list is read again when the DX window's separator changed.
    void applyListSeparator(PlaceList list);

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void fillBuiltInLists();
    void readMyListFile(const std::string& path);
    void setManualAzimuth(int azimuthDeg);
    void releaseLongPath();
    QComboBox* list(PlaceList which) const;

    HfBeamHost& host_;
    HfBeamState state_;
    QPixmap dialPicture_;

    std::array<QToolButton*, 5> listButtons_{};
    std::array<QComboBox*, 5> lists_{};
    QToolButton* SpeedButtonDXCC = nullptr;
    QToolButton* SpeedButtonCB = nullptr;
    QToolButton* SpeedButtonUS = nullptr;
    QToolButton* SpeedButtonFR = nullptr;
    QToolButton* SpeedButtonMY = nullptr;
    QComboBox* ComboBoxListDX = nullptr;
    QComboBox* ComboBoxListCB = nullptr;
    QComboBox* ComboBoxListUS = nullptr;
    QComboBox* ComboBoxListFR = nullptr;
    QComboBox* ComboBoxListMy = nullptr;
    QToolButton* ImageHelp = nullptr;
    QLabel* LabelLatitude = nullptr;
    QLineEdit* EditLatitudeDX = nullptr;
    QCheckBox* CheckBoxLattitudeNordDX = nullptr;
    QCheckBox* CheckBoxLattitudeSudDX = nullptr;
    QLabel* LabelLongitude = nullptr;
    QLineEdit* EditLongitudeDX = nullptr;
    QCheckBox* CheckBoxLongitudeEstDX = nullptr;
    QCheckBox* CheckBoxLongitudeOuestDX = nullptr;
    QLabel* LabelAzimuth = nullptr;
    QLineEdit* EditAzimuth = nullptr;
    QLabel* LabelDistance = nullptr;
    QLineEdit* EditDistance = nullptr;
    QLCDNumber* LCDAzi = nullptr;
    QSpinBox* UpDownAzi = nullptr;
    QLineEdit* EditAzimut = nullptr;
    QLabel* ImageDial = nullptr;
    QToolButton* SpeedButtonLP = nullptr;
    QToolButton* SpeedButtonTrackHF = nullptr;
    QPushButton* BitBtnStop = nullptr;
    std::array<QPushButton*, 6> favouriteButtons_{};
    QLabel* ImageLedOn = nullptr;
    QLabel* ImageLedOff = nullptr;
    QTimer* TimerBlink = nullptr;
    QTimer* TimerTrackOK = nullptr;
    FavouriteHeadingsDialog* favourites_ = nullptr;
    PlaceListHelpWindow* help_ = nullptr;
};

} // namespace orv::ui
