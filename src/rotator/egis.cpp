#include "egis.h"

#include "data/configuration.h"

// The select caption is translated by the settings panel; the mark lets the translation
// tools collect it here.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace orv::rotator::egis {

const InterfaceDescriptor descriptor{
    .rotator = RotatorInterface::Egis,
    .keyword = "EGIS",
    .section = "[EGIS]",
    .tabCaption = "EGIS",
    .selectCaption = QT_TRANSLATE_NOOP("orv::ui::AntennaPanel", "Select EGIS"),
    .objectSuffix = "EGI",
    .statusName = "EGIS",
    .messageLabel = "EGIS ",
    .link = LinkKind::Serial,
    .units = 100,
    .maxElevationUnits = 17999,
    .minStepLow = 1,
    .minStepHigh = 50,
    .elOffsetRange = 45,
    .serialSettings = &data::Configuration::egis,
    .keys = {"PORT_EGIS", "", "STOP_EGIS", "MAX_EL_EGIS", "STEP_EGIS", "AZOFFSET_EGIS", "ELOFFSET_EGIS",
             "TESTAZ_EGIS", "TESTEL_EGIS"},
    .command = egis::command,
    .stop = egis::stop,
};

WriteSequence command(long long azimuthHundredths, long long elevationHundredths) {
    return {{"&* AZ=" + hundredths(azimuthHundredths) + "\r", commandWaitMs},
            {"&* EL=" + hundredths(elevationHundredths) + "\r", commandWaitMs}};
}

WriteSequence stop() {
    return {{"&* AZ=S\r", stopWaitMs}, {"&* EL=S\r", stopWaitMs}};
}

} // namespace orv::rotator::egis
