#pragma once
// The main window's side of the HF beam window: the menu item, the station and rotator
// it reads, and its place among the sources that steer the rotator.

#include "ui/hf/HfBeamHost.h"

#include <QString>

class QAction;

namespace orv::ui {

class MainWindow;
class BeamHeadingWindow;

class HfBeamLink final : public HfBeamHost {
public:
    // What the link drives and reads besides the window's public interface.
    struct Parts {
        QAction* menuItem = nullptr; // "AZ Beam"
        data::Configuration* configuration = nullptr;
        QString programDirectory;
    };

    HfBeamLink(MainWindow& form, Parts parts);
    ~HfBeamLink() override;

    // "AZ Beam" checked shows the window, unchecked closes it.
    void menuClicked(bool checked);
    // The settings command hides the window.
    void hideWindow();
    BeamHeadingWindow* window() const { return window_; }

    std::optional<StationPlace> stationPlace() const override;
    char decimalSeparator() const override;
    std::string listSeparator() const override;
    data::Configuration& configuration() override;
    rotator::Steering& steering() override;
    std::string antennaStatus() const override;
    void hfWindowClosed() override;

private:
    void installSampleList();

    MainWindow& form_;
    Parts parts_;
    BeamHeadingWindow* window_ = nullptr;
};

} // namespace orv::ui
