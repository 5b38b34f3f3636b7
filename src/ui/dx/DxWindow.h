#pragma once
// The DX window: a distant station entered by locator, coordinates or DXCC entity, and
// the minutes of the main window's pass during which both stations see the satellite.

#include "ui/dialogs/SecondaryWindow.h"

#include "data/configuration.h"
#include "data/dxcc_list.h"
#include "engine/covisibility.h"
#include "engine/dx_location.h"

#include <QRect>
#include <QString>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace orv::ui {

class DxccListModel;
class StationEntry;

class DxHost;

class DxWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 10;

    DxWindow(DxHost& host, QWidget* parent = nullptr);

    // The DX settings of the configuration file, and the window's rectangle (scaled by the
    // main window's display scale).
    void loadSettings(const data::Configuration& config, double displayScale);
    void storeSettings(data::Configuration& config) const;

    // The DX location, shared with the map: a right-click there writes it through here.
    const DxLocation& location() const { return location_; }
    void placeFromMap(long double latitudeDeg, long double longitudeWestDeg);

    // A listing row the user clicked, as a line of the main listing; -1 when none is
    // pending. The main window's cycle takes it and sets it back.
    int clickedPassRow() const { return clickedPassRow_; }
    void takeClickedPassRow() { clickedPassRow_ = -1; }

    const Covisibility& covisibility() const { return covis_; }
    int highlightRow() const { return highlightRow_; }
    // The first row the listing shows, and scrolling it there.
    int listingTopRow() const;
    void setListingTopRow(int row);

    // Events and commands, as the controls and the timer call them.
    void refreshFromSelection();
    void acceptLocation();
    void placeFromList(int index);
    void showNextCovisibility();
    void showPreviousCovisibility();
    void clickListingRow(int row);
    // The window's one-second step. The main window's one-second cycle calls it; it acts
    // only while the window's timer runs (from each listing until a search or a hide).
    void secondStep();
    bool timerRunning() const { return timerRunning_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Step { Begin, Next, Previous };

    void buildControls();
    void connectControls();
    void retranslateUi() override;
    void fillDxccList();
    void setSeparator(int index);
    void showHeader();

    void locatorEdited();
    void coordinatesEdited();
    void altitudeEdited();
    void takeEnteredPlace();
    void fillEditsFromLocation();
    void dropDxccSelection();

    void computeCovisibility(Step step);
    void showListing();
    void showMessageLine(const char* message);
    void selectRow(int row, bool select, bool makeTop);
    void restartWindow();
    char decimalSeparator() const;

    DxHost& host_;
    DxLocation location_;
    ElementSet elements_; // the working copy of the selected satellite's elements
    PassInfo pass_;       // and of its pass over the station
    DxccListModel* dxcc_ = nullptr;
    Covisibility covis_;
    QString shownName_;
    DateTime shownAos_;
    bool busy_ = false;
    bool okFromList_ = false;
    double displayScale_ = 1;
    int highlightRow_ = -1;
    int clickedPassRow_ = -1;
    bool timerRunning_ = false;
    QRect rectangle_;

    QGroupBox* locationBox_;
    QLabel* locatorLabel_;
    QLineEdit* locatorField_;
    QPushButton* converterButton_;
    QLabel* latitudeLabel_;
    QLineEdit* latitudeField_;
    QCheckBox* northBox_;
    QCheckBox* southBox_;
    QLabel* altitudeLabel_;
    QLineEdit* altitudeField_;
    QLabel* longitudeLabel_;
    QLineEdit* longitudeField_;
    QCheckBox* westBox_;
    QCheckBox* eastBox_;
    StationEntry* entry_; // the rules of the locator, coordinate and altitude fields
    QLabel* dxccLabel_;
    QLabel* separatorLabel_;
    std::array<QToolButton*, 4> separatorButtons_{};
    QToolButton* noSeparatorButton_;
    QToolButton* dashSeparatorButton_;
    QToolButton* slashSeparatorButton_;
    QToolButton* equalsSeparatorButton_;
    QToolButton* helpButton_;
    QComboBox* dxccPicker_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    QLabel* listingHeader_;
    QListWidget* listing_;
    QToolButton* nextButton_;
    QToolButton* previousButton_;
};

// The DXCC list's separator the user chose in the DX window; TAB while there is none.
std::string listSeparatorOf(const DxWindow* window);

} // namespace orv::ui
