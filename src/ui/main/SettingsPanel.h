#pragma once
// The settings panel: the station fields (their rules in StationEntry), the alarm, preview,
// elevation, tracking and orbit-model boxes, and the ten satellite groups with their element
// files, satellite lists and names. EXPLORE checks the station and hands it to the host.
//
// The panel owns the groups and keeps its part of the configuration record; what it needs
// from the window around it (the group menu, the element file's readers, the download
// window) comes through its host, and the buttons that open other windows are its signals.
// The construction, the station and the settings are in SettingsPanel.cpp; the groups and
// their element files in SettingsPanelGroups.cpp.

#include "data/configuration.h"
#include "data/element_age.h"
#include "data/sat_info_files.h"
#include "data/sat_info_keeper.h"
#include "engine/clock.h"
#include "engine/orbit_track.h"
#include "engine/satellite_group.h"
#include "engine/station.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace orv::ui {

class SatelliteListBox;
class StationEntry;

// A proposal for the renaming window, prepared by a right click in a satellite list.
struct RenameProposal {
    std::string oldKey; // the satellite's name
    std::string catalogNumber;
};

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    struct Host {
        // What reading an element file needs: the renamings, the satellite data files the
        // reader keeps in step, the program's folder and the clock for the elements' age.
        data::RenameTable* renames = nullptr;
        data::SatInfoFile* radioFile = nullptr;
        data::SatInfoFile* notesFile = nullptr;
        QString programDirectory;
        Clock* clock = nullptr;
        std::function<bool()> checkChecksums;
        std::function<int()> configurationFormatVersion;
        // Once every window exists, problems told at start are not told again.
        std::function<bool()> startupComplete;
        // The Group menu's item of a group: its caption, enabled state and check.
        std::function<void(int group, const QString& caption)> groupCaptionShown;
        std::function<void(int group, bool enabled)> enableGroupMenu;
        std::function<void(int group, bool checked)> checkGroupMenu;
        // The active group's caption changed (the pass table shows it).
        std::function<void()> activeCaptionChanged;
        // An element file could not be read while the panel is hidden: the panel is wanted.
        std::function<void()> showPanel;
        std::function<void(const QString& path, const std::optional<data::ElementAge>& age)> elementFileRead;
        // A right click on a satellite: the renaming window opens with it.
        std::function<void(const RenameProposal& proposal)> renameSatellite;
        // EXPLORE found the station and a selection complete.
        std::function<void(const Station& station)> stationAccepted;
    };

    SettingsPanel(Host host, QWidget* parent);

    // The separator of decimal numbers in the station fields: the system's.
    static char decimalSeparator();
    void retranslate();

    // Settings from and to the configuration record. The active group is opened last, once
    // the window's language is set, as its element file is read then; true when it was read.
    void loadSettings(const data::Configuration& config);
    bool openActiveGroup(int groupIndex);
    void storeSettings(data::Configuration& config) const;

    // The station as the fields give it; nothing when a number cannot be read.
    std::optional<Station> station() const;
    // The station, or a warning with the focus on the field to complete.
    std::optional<Station> completeStation();
    struct Coordinates {
        long double latitudeDeg;      // north positive
        long double longitudeWestDeg; // west positive
    };
    std::optional<Coordinates> coordinates() const;
    long double utcOffsetHours() const { return utcOffsetHours_; }
    QString utcOffsetText() const;
    // Filled by code: the typing rules do not run.
    void setUtcOffset(const QString& text, long double hours);
    void focusUtcOffset();
    // The alarm, preview, elevation, tracking and orbit-model boxes as they stand.
    struct Options {
        bool alarm;
        int alarmSeconds;
        bool preview;
        int previewMinutes;
        int minimumElevation;
        bool resumeTrackingAfterPass;
        bool stopAtFullTurn;
        OrbitModel orbitModel;
    };
    Options options() const;
    // The buttons of the windows that exist once their parts are built.
    enum class Service { Antenna, Server, Download };
    void enableServiceButton(Service service);

    // The EXPLORE button.
    void acceptStation();
    // The panel is shown for editing: the focus on the locator, the active group's list filled.
    void beginEditing();

    // Groups.
    SatelliteGroups& groups() { return groups_; }
    const SatelliteGroups& groups() const { return groups_; }
    void chooseGroup(int groupIndex);
    void readActiveElementFile();
    void browseElementFile();
    QString activeElementFile() const;
    // A downloaded file replaced the active group's element file: read again; false when the
    // download wrote another file.
    bool elementFileReplaced(const QString& path);
    // The element files the configuration's reader could not open, told with their groups.
    void reportUnopenedElementFiles(const data::Configuration& config,
                                    const std::vector<std::size_t>& groupIndices);
    // The active group's selected satellites its element file lacks.
    void reportMissingSatellites();

signals:
    // The user changed the station (typing in a field or clicking a hemisphere).
    void stationEdited();
    void converterRequested();
    void serviceRequested(SettingsPanel::Service service);
    // The user changed the box of resuming after a pass or of stopping at a full turn.
    void trackingOptionsChanged();

private:
    // Construction (SettingsPanel.cpp).
    QGroupBox* buildStationBox();
    QGroupBox* buildMiscBox();
    QGroupBox* buildGroupsBox(); // SettingsPanelGroups.cpp
    void connectControls();

    // Station fields while the user types.
    void utcOffsetEdited(const QString& text);

    // Groups (SettingsPanelGroups.cpp).
    void groupTabChanged(int index);
    void elementFileEdited(int groupIndex, const QString& text);
    void satelliteListClicked(int groupIndex, Qt::MouseButton button, int row);
    void takeSelection(int groupIndex, std::optional<int> rowUnderCursor);
    bool readElementFile(int groupIndex);
    void fillSatelliteList(int groupIndex);
    void updateGroupMenuItem(int groupIndex);
    void showCaption(int groupIndex);
    void renameGroup();
    void confirmGroupName();
    void resetGroup();
    bool groupAvailable(int groupIndex) const;
    void elementFileUnreadable(int groupIndex, const QString& problem, bool fileExists);
    void showElementFileProblem(const QString& problem, const std::string& path, const std::string& caption);
    void reportTidiedFiles(const std::vector<data::SatInfoKeeper::Merge>& merges);
    std::array<std::string, orv::slotCount> selectionToStore(const data::Configuration& config,
                                                             int groupIndex) const;

    Host host_;
    SatelliteGroups groups_;
    std::array<QString, satelliteGroupCount + 1> readPaths_; // path each group's list was read from
    // Groups whose element file could not be read: off until it can, path and selection kept.
    std::array<bool, satelliteGroupCount + 1> groupUnavailable_{};
    QStringList tidyingReported_; // files whose merged sections were told this run
    long double utcOffsetHours_ = 0;

    QLabel* title_;
    QGroupBox* stationBox_;
    QLabel* locatorLabel_;
    QLineEdit* locatorField_;
    QLabel* altitudeLabel_;
    QLineEdit* altitudeField_;
    QLabel* latitudeLabel_;
    QLineEdit* latitudeField_;
    QCheckBox* northBox_;
    QCheckBox* southBox_;
    QLabel* longitudeLabel_;
    QLineEdit* longitudeField_;
    QCheckBox* westBox_;
    QCheckBox* eastBox_;
    QLabel* utcOffsetLabel_;
    QLineEdit* utcOffsetField_;
    StationEntry* stationEntry_; // the rules of the locator, coordinate and altitude fields
    QPushButton* converterButton_;

    QGroupBox* miscBox_;
    QCheckBox* alarmBox_;
    QSpinBox* alarmSecondsSpin_;
    QCheckBox* previewBox_;
    QSpinBox* previewMinutesSpin_;
    QLabel* elevationLabel_;
    QSpinBox* elevationSpin_;
    QCheckBox* resumeTrackingBox_;
    QCheckBox* stopAtFullTurnBox_;
    QLabel* orbitModelLabel_;
    QComboBox* orbitModelChoice_;

    QGroupBox* groupsBox_;
    QLabel* elementFileLabel_;
    QPushButton* browseButton_;
    QPushButton* downloadButton_;
    QPushButton* renameGroupButton_;
    // Hidden: scripts and tests press it to read the active group's element file again.
    QPushButton* readAgainButton_;
    QTabWidget* groupTabs_;
    std::array<QLineEdit*, satelliteGroupCount + 1> elementFileFields_{};
    std::array<SatelliteListBox*, satelliteGroupCount + 1> satelliteLists_{};
    QLabel* satelliteListLabel_;
    QLabel* outOfWorkLabel_;
    QWidget* groupNamePanel_;
    QLabel* groupNameLabel_;
    QLineEdit* groupNameField_;
    QPushButton* groupNameOkButton_;
    QPushButton* groupNameCancelButton_;
    QPushButton* resetGroupButton_;

    QPushButton* antennaButton_;
    QPushButton* serverButton_;
    QPushButton* exploreButton_;
};

} // namespace orv::ui
