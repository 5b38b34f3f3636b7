#pragma once
// Key tables that the reading and the writing of Orvantis.ini share.

#include "configuration.h"

namespace orv::data::keys {

struct LanguageName {
    Language language;
    const char* keyword;
};
inline constexpr LanguageName languageKeywords[] = {
    {Language::English, "ENGLISH"}, {Language::Spanish, "SPANISH"}, {Language::French, "FRENCH"},
    {Language::Deutsch, "DEUTSCH"}, {Language::Italian, "ITALIAN"},
};

// Key names of one serial interface; an empty name means the interface has no such key.
struct SerialKeys {
    SerialRotatorSettings Configuration::*member;
    const char* banner;
    const char* port;
    const char* speed;
    const char* stop;
    const char* maxEl;
    const char* step;
    int stepLow, stepHigh;
    const char* azOffset;
    const char* elOffset;
    int elOffsetRange;
    const char* testAz;
    const char* testEl;
    RotatorInterface rotator;
};

inline const SerialKeys serialKeys[] = {
    {&Configuration::gs232, "[GS-232]", "PORT_GS232", "BAUD_GS232", "STOP_GS232", "MAX_EL_GS232",
     "STEP_GS232", 0, 5, "AZOFFSET_GS", "ELOFFSET_GS", 15, "TESTAZ_GS232", "TESTEL_GS232",
     RotatorInterface::Gs232},
    {&Configuration::prosistel, "[PROSISTEL]", "PORT_PROSISTEL", "", "STOP_PROSISTEL", "MAX_EL_PROSISTEL",
     "STEP_PROSISTEL", 0, 5, "AZOFFSET_PROSISTEL", "ELOFFSET_PROSISTEL", 15, "TESTAZ_PROSISTEL",
     "TESTEL_PROSISTEL", RotatorInterface::ProSisTel},
    {&Configuration::easycomm, "[EASYCOMM]", "PORT_EASYCOMM", "BAUD_EASYCOMM", "STOP_EASYCOMM",
     "MAX_EL_EASYCOMM", "STEP_EASYCOMM", 0, 5, "AZOFFSET_EASY", "ELOFFSET_EASY", 15, "TESTAZ_EASYCOMM",
     "TESTEL_EASYCOMM", RotatorInterface::EasyComm},
    {&Configuration::m2orion, "[M2ORION]", "PORT_M2ORION", "", "STOP_M2ORION", "MAX_EL_M2ORION",
     "STEP_M2ORION", 1, 50, "AZOFFSET_M2ORION", "ELOFFSET_M2ORION", 15, "TESTAZ_M2ORION", "TESTEL_M2ORION",
     RotatorInterface::M2Orion},
    {&Configuration::egis, "[EGIS]", "PORT_EGIS", "", "STOP_EGIS", "MAX_EL_EGIS", "STEP_EGIS", 1, 50,
     "AZOFFSET_EGIS", "ELOFFSET_EGIS", 45, "TESTAZ_EGIS", "TESTEL_EGIS", RotatorInterface::Egis},
    {&Configuration::trakbox, "[TRAKBOX]", "PORT_TKB", "", "", "", "STEP_TKB", 0, 5, "AZOFFSET_TKB",
     "ELOFFSET_TKB", 15, "TESTAZ_TKB", "TESTEL_TKB", RotatorInterface::TrakBox},
};

} // namespace orv::data::keys
