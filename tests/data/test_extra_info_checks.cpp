/*
 * Checks the round trip between a satellite's radio data and the text fields of its editing form.
 * extraInfoFields spreads the modes over a grid of rows and columns, the attitude into two texts,
 * and the mode schedule into phase and mode pairs. checkExtraInfo reads those fields back and
 * reports the first failure with its row and column; otherwise it returns normalised fields and
 * the rebuilt data. attitudeTyped repairs the attitude fields keystroke by keystroke. Each check
 * test starts from sample() and edits only a few fields, so every other field is known to pass.
 */
#include "data/extra_info_checks.h"

#include <gtest/gtest.h>

using namespace orv::data;

namespace {

// Mode B fills every column while mode J leaves its uplink at 0, so both filled and empty cells
// are covered.
SatRadioInfo sample() {
    SatRadioInfo info;
    info.modes[0] = {"B", "linear", 435.8L, "LSB", 145.9L, "USB"};
    info.modes[1] = {"J", "FM", 145.8L, "", 0, ""};
    info.lastMode = "J";
    info.hasAttitude = true;
    info.attitudeLatDeg = -45.5L;
    info.attitudeLonDeg = 120;
    info.modeSchedule = "0:B/128:J/";
    return info;
}

} // namespace

TEST(ExtraInfoFields, FilledFromTheRadioData) {
    // The separator is a comma, so numbers come back as 435,8 and -45,5.
    const ExtraInfoFields fields = extraInfoFields(sample(), ',');
    EXPECT_EQ(fields.grid[0][ColumnMode], "B");
    EXPECT_EQ(fields.grid[0][ColumnDownlink], "435,8");
    EXPECT_EQ(fields.grid[0][ColumnUpOps], "USB");
    EXPECT_EQ(fields.grid[1][ColumnUplink], ""); // 0 shows empty
    EXPECT_EQ(fields.grid[2][ColumnMode], "");
    EXPECT_EQ(fields.alat, "-45,5");
    EXPECT_EQ(fields.alon, "120");
    EXPECT_EQ(fields.schedulePhase[0], "0");
    EXPECT_EQ(fields.scheduleMode[1], "J");
    EXPECT_EQ(fields.schedulePhase[2], "");

    SatRadioInfo unknown = sample();
    unknown.hasAttitude = false;
    EXPECT_EQ(extraInfoFields(unknown, '.').alat, "");
}

TEST(ExtraInfoFields, SchedulePairs) {
    // The trailing phase 200 has no mode and keeps an empty partner. Pairs beyond the text are
    // empty, and an empty text gives an empty first pair.
    const auto pairs = schedulePairs("0:B/128:J/200:");
    EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"0", "B"}));
    EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"128", "J"}));
    EXPECT_EQ(pairs[2], (std::pair<std::string, std::string>{"200", ""}));
    EXPECT_EQ(pairs[3], (std::pair<std::string, std::string>{"", ""}));
    EXPECT_EQ(schedulePairs("")[0], (std::pair<std::string, std::string>{"", ""}));
}

TEST(CheckExtraInfo, AcceptsAndRebuilds) {
    ExtraInfoFields fields = extraInfoFields(sample(), '.');
    // The new row writes its downlink with a comma although '.' is the separator, and the schedule
    // gains a step to the new mode U.
    fields.grid[2] = {"U", "new", "2401,2", "", "", ""};
    fields.schedulePhase[2] = "200";
    fields.scheduleMode[2] = "U";
    const ExtraInfoCheck check = checkExtraInfo(fields, sample(), '.');
    ASSERT_EQ(check.error, ExtraInfoError::None);
    EXPECT_EQ(check.fields.grid[2][ColumnDownlink], "2401.2"); // written back normalised
    EXPECT_EQ(check.info.modes[2].name, "U");
    EXPECT_DOUBLE_EQ(static_cast<double>(check.info.modes[2].downlinkMHz), 2401.2);
    EXPECT_EQ(check.info.modes[2].uplinkMHz, 0);
    // The schedule is rebuilt as phase:mode pairs, each closed by '/'.
    EXPECT_EQ(check.info.modeSchedule, "0:B/128:J/200:U/");
    EXPECT_EQ(check.info.lastMode, "J"); // not edited here
    EXPECT_TRUE(check.info.hasAttitude);
    EXPECT_DOUBLE_EQ(static_cast<double>(check.info.attitudeLatDeg), -45.5);
}

TEST(CheckExtraInfo, AttitudeNeedsBothFields) {
    // Leaving one attitude field empty is no error; the attitude is simply dropped.
    for (const auto& [alat, alon] : {std::pair{"", "120"}, std::pair{"10", ""}, std::pair{"", ""}}) {
        ExtraInfoFields fields = extraInfoFields(sample(), '.');
        fields.alat = alat;
        fields.alon = alon;
        const ExtraInfoCheck check = checkExtraInfo(fields, sample(), '.');
        ASSERT_EQ(check.error, ExtraInfoError::None);
        EXPECT_FALSE(check.info.hasAttitude) << alat << "/" << alon;
    }
}

TEST(CheckExtraInfo, FirstFailureWins) {
    struct Case {
        const char* what;
        void (*edit)(ExtraInfoFields&);
        ExtraInfoError error;
        int row;
        int column;
    };
    // The cases fix the order of checks: a bad grid row beats a bad schedule mode, and a bad ALAT
    // beats a bad phase. A frequency without a mode is reported at the mode cell, and a phase with
    // no mode counts as an undefined mode. Attitude errors carry row and column -1.
    const Case cases[] = {
        {"two-character mode", [](ExtraInfoFields& f) { f.grid[3][ColumnMode] = "XY"; },
         ExtraInfoError::ModeTooLong, 3, ColumnMode},
        {"slash mode", [](ExtraInfoFields& f) { f.grid[4][ColumnMode] = "/"; }, ExtraInfoError::SlashMode, 4,
         ColumnMode},
        {"frequency without mode", [](ExtraInfoFields& f) { f.grid[5][ColumnUplink] = "145.9"; },
         ExtraInfoError::ModeMissing, 5, ColumnMode},
        {"bad uplink", [](ExtraInfoFields& f) { f.grid[1][ColumnUplink] = "14x"; },
         ExtraInfoError::BadFrequency, 1, ColumnUplink},
        {"both separators", [](ExtraInfoFields& f) { f.grid[0][ColumnDownlink] = "1.435,8"; },
         ExtraInfoError::BadFrequency, 0, ColumnDownlink},
        {"mode row before schedule",
         [](ExtraInfoFields& f) {
             f.grid[7][ColumnMode] = "QQ";
             f.scheduleMode[0] = "Z";
         },
         ExtraInfoError::ModeTooLong, 7, ColumnMode},
        {"undefined schedule mode", [](ExtraInfoFields& f) { f.scheduleMode[1] = "Z"; },
         ExtraInfoError::UndefinedScheduleMode, 1, scheduleModeColumn},
        {"phase without mode", [](ExtraInfoFields& f) { f.schedulePhase[2] = "200"; },
         ExtraInfoError::UndefinedScheduleMode, 2, scheduleModeColumn},
        {"ALAT 95", [](ExtraInfoFields& f) { f.alat = "95"; }, ExtraInfoError::BadAlat, -1, -1},
        {"ALAT minus", [](ExtraInfoFields& f) { f.alat = "-"; }, ExtraInfoError::BadAlat, -1, -1},
        {"ALON 361", [](ExtraInfoFields& f) { f.alon = "361"; }, ExtraInfoError::BadAlon, -1, -1},
        {"ALON -1", [](ExtraInfoFields& f) { f.alon = "-1"; }, ExtraInfoError::BadAlon, -1, -1},
        {"ALAT before schedule phases",
         [](ExtraInfoFields& f) {
             f.alat = "91";
             f.schedulePhase[1] = "x";
         },
         ExtraInfoError::BadAlat, -1, -1},
        {"decreasing phases",
         [](ExtraInfoFields& f) {
             // Phases must rise strictly: 100 after 128 fails, as does a second 0. 256 is out of
             // range, while 200 passes.
             f.schedulePhase[2] = "100";
             f.scheduleMode[2] = "B";
         },
         ExtraInfoError::BadSchedulePhases, 2, schedulePhaseColumn},
        {"equal phases", [](ExtraInfoFields& f) { f.schedulePhase[1] = "0"; },
         ExtraInfoError::BadSchedulePhases, 1, schedulePhaseColumn},
        {"phase 256", [](ExtraInfoFields& f) { f.schedulePhase[1] = "256"; },
         ExtraInfoError::BadSchedulePhases, 1, schedulePhaseColumn},
        {"mode without phase", [](ExtraInfoFields& f) { f.schedulePhase[1] = ""; },
         ExtraInfoError::BadSchedulePhases, 1, schedulePhaseColumn},
    };
    for (const Case& c : cases) {
        ExtraInfoFields fields = extraInfoFields(sample(), '.');
        c.edit(fields);
        const ExtraInfoCheck check = checkExtraInfo(fields, sample(), '.');
        EXPECT_EQ(check.error, c.error) << c.what;
        EXPECT_EQ(check.row, c.row) << c.what;
        EXPECT_EQ(check.column, c.column) << c.what;
    }
}

TEST(CheckExtraInfo, SlashModeCellIsEmptied) {
    ExtraInfoFields fields = extraInfoFields(sample(), '.');
    fields.grid[4][ColumnMode] = "/";
    // Besides reporting the error, the check empties the offending cell in the fields it returns.
    EXPECT_EQ(checkExtraInfo(fields, sample(), '.').fields.grid[4][ColumnMode], "");
}

TEST(CheckExtraInfo, PhasesIncreasingAccepted) {
    ExtraInfoFields fields = extraInfoFields(sample(), '.');
    fields.schedulePhase[2] = "200";
    fields.scheduleMode[2] = "B";
    const ExtraInfoCheck check = checkExtraInfo(fields, sample(), '.');
    ASSERT_EQ(check.error, ExtraInfoError::None);
    // A mode may appear in the schedule more than once.
    EXPECT_EQ(check.info.modeSchedule, "0:B/128:J/200:B/");
}

TEST(AttitudeTyping, RepairsAsTheUserTypes) {
    struct Case {
        std::string text;
        int caret;
        bool latitude;
        std::string result;
        bool beep;
    };
    // A leading minus is kept for latitude but dropped with a beep for longitude. A comma silently
    // becomes the '.' separator, and any other stray character is removed with a beep.
    const Case cases[] = {
        {"-", 1, true, "-", false},    {"-", 1, false, "", true},        {"12,5", 4, true, "12.5", false},
        {"12x", 3, false, "12", true}, {"-45.", 4, true, "-45.", false}, {"", 0, true, "", false},
    };
    for (const Case& c : cases) {
        const orv::FieldEdit edit = attitudeTyped(c.text, c.caret, '.', c.latitude);
        EXPECT_EQ(edit.text, c.result) << c.text;
        EXPECT_EQ(edit.beep, c.beep) << c.text;
    }
}
