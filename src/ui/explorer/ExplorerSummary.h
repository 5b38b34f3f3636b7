#pragma once
// The summary panel of the explorer view: the satellite's elements and radio data in
// words, the mode box, and the Doppler box with the corrections of this second.

#include "data/radio_info.h"
#include "engine/listing.h"
#include "ui/explorer/ExplorerView.h"

#include <string>

namespace orv::ui {

class ExplorerPanels;

class ExplorerSummary {
public:
    ExplorerSummary(ExplorerPanels& ui, const ExplorerView::Host& host);

    void fill(const ElementSet& elements, const data::SatRadioInfo& radio);
    void fillModeBox(const data::SatRadioInfo& radio);
    // The mode box shows the mode of the live line, or of the first line when there is none;
    // with neither, the mode last chosen.
    void followModeBox(const Listing& listing, int liveLine, const std::string& lastMode);
    // The Doppler corrections of slot's satellite for the mode of referenceLetter; while
    // the satellite is out of sight the boxes show none.
    void showDoppler(int slot, const Listing& listing, char referenceLetter, bool visible);
    // The Doppler shift of this second, in hertz, as last shown.
    long long dopplerNow() const { return dopplerNow_; }

private:
    ExplorerPanels& ui_;
    const ExplorerView::Host& host_;
    long long dopplerNow_ = 0;
};

} // namespace orv::ui
