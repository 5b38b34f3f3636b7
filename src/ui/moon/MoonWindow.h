#pragma once
// The Moon window for EME work: the Moon's live azimuth and elevation, its rise and set,
// the minute-by-minute listing of the current or next visibility period with the echo
// and DX Doppler, the map of the Earth that sees the Moon now, and the rotator on the Moon.

#include "engine/moon_listing.h"
#include "ui/dialogs/SecondaryWindow.h"

#include <QImage>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QToolButton;

namespace orv::ui {

class EmePanel;
class MoonSunHost;

class MoonWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int helpTopic = 14;

    explicit MoonWindow(MoonSunHost& host, QWidget* parent = nullptr);
    ~MoonWindow() override;

    const MoonListing& listing() const { return listing_; }
    const EmeSettings& settings() const { return settings_; }
    const QImage& coverage() const { return coverage_; }

    // Events, as the controls and timers call them.
    void updateEverySecond();
    // The Track button: the rotator follows the Moon, or lets it go.
    void toggleTracking();
    // The listing's rows to the clipboard.
    void copyListing();
    void showTimesIn(bool utc);
    void openEmeSettings();
    // The EME settings were accepted; changed: a value differs from before.
    void emeSettingsAccepted(bool changed);
    void drawCoverage();
    // The main window's hidden command: shows or hides the button that redraws the map.
    void toggleRedrawButton();
    // Builds the listing again from the current minute.
    void buildListing();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildControls();
    void readSettings();
    void showListingTexts();
    void showDopplerTexts(std::optional<LiveRangeRates> rates);
    void publishLine(const MoonPosition& live, bool visible, std::optional<LiveRangeRates> rates);
    void setVisibleColours(bool visible);
    void showTrackHint(); // the tracking button's hint for its state
    QString instantText(DateTime utc) const;
    DateTime nowUtc() const;

    MoonSunHost& host_;
    EmeSettings settings_;
    MoonSite site_;
    long double minElevationDeg_ = 0;
    MoonListing listing_;
    bool listingInUtc_ = false;
    std::optional<MoonPosition> live_;
    QImage world_;
    QImage coverage_;

    QMenuBar* menuBar_ = nullptr;
    QMenu* MenuFichier = nullptr;
    QAction* MenuCopyVisibility = nullptr;
    QMenu* MenuTime = nullptr;
    QAction* MenuUTC = nullptr;
    QAction* MenuLocal = nullptr;
    QAction* MenuEMESettings = nullptr;
    QAction* MenuHelpLune = nullptr;
    QLabel* LabelDateTime = nullptr;
    QLabel* LabelAzimut = nullptr;
    QLineEdit* EditAzimutLune = nullptr;
    QLabel* LabelElevation = nullptr;
    QLineEdit* EditElevationLune = nullptr;
    QLabel* LabelNotVisible = nullptr;
    QToolButton* SpeedButtonTrackLune = nullptr;
    QLabel* LabelPeriod = nullptr;
    QLabel* LabelRise = nullptr;
    QLabel* EditMoonRise = nullptr;
    QLabel* LabelSet = nullptr;
    QLabel* EditMoonSet = nullptr;
    QLabel* LabelWarning = nullptr;
    QLabel* LabelColumns = nullptr;
    QListWidget* ListBoxLune = nullptr;
    QLabel* LabelSelfDoppler = nullptr;
    QLabel* LabelDXDoppler = nullptr;
    QLabel* LabelCoverage = nullptr;
    QLabel* ImageCoverage = nullptr;
    QPushButton* ButtonRedraw = nullptr;
    EmePanel* PanelEME = nullptr;
    QTimer* TimerSeconde = nullptr;
    QTimer* TimerCoverageStart = nullptr;
    QTimer* TimerCoverage = nullptr;
};

} // namespace orv::ui
