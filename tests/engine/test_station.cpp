/*
 * Tests the station helpers: conversion between Maidenhead locators and decimal coordinates in
 * both directions, and the per-keystroke field editors that return a FieldEdit (corrected text,
 * caret, beep). Coordinates come back as magnitudes with east/north flags and three-decimal text
 * in the chosen separator. locatorFromCoordinates takes magnitudes with west/south flags instead.
 * The number, altitude and UTC-offset editors also write a parsed value through an out parameter,
 * which the tests preload with a marker.
 */
#include "engine/station.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;

namespace {

// Worked centre: J is field 9, so 9*20-180 = 0; digit 1 adds 2 degrees, C (2) adds 2/12 and half a
// sub-square 1/24, giving 2.208 E. N gives 13*10-90 = 40, plus 8, plus U (20)/24 and 1/48, giving
// 48.854 N.
TEST(Locator, SubSquareCentreOfJN18CU) {
    const auto c = locatorToCoordinates("JN18CU");
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(static_cast<double>(c->eastLongitudeDeg), 2.0 + 2.0 / 12 + 1.0 / 24, 1e-12);
    EXPECT_NEAR(static_cast<double>(c->latitudeDeg), 48.0 + 20.0 / 24 + 1.0 / 48, 1e-12);
    EXPECT_TRUE(c->east);
    EXPECT_TRUE(c->north);
    EXPECT_EQ(c->longitudeText, "2.208");
    EXPECT_EQ(c->latitudeText, "48.854");
    EXPECT_EQ(locatorToCoordinates("JN18CU", ',')->latitudeText, "48,854");
    // The rounded text is not the exact centre but still lies inside JN18CU, so it reads back to
    // the same locator.
    EXPECT_EQ(locatorFromCoordinates("2.208", false, "48.854", false), "JN18CU");
    EXPECT_EQ(locatorFromCoordinates("2,208", false, "48,854", false, ','), "JN18CU");
}

// FF51UR: -80 + 10 + 20/12 + 1/24 = -68.292 and -40 + 1 + 17/24 + 1/48 = -38.271; the text holds
// magnitudes and the flags carry the sign.
TEST(Locator, WestAndSouthShowMagnitudes) {
    const auto c = locatorToCoordinates("FF51UR"); // South America
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(c->east);
    EXPECT_FALSE(c->north);
    EXPECT_EQ(c->longitudeText, "68.292");
    EXPECT_EQ(c->latitudeText, "38.271");
}

TEST(Locator, EveryCentreReadsBackToItsLocator) {
    for (const char* locator :
         {"AA00AA", "RR99XX", "JN18CU", "FN31PR", "QF56OD", "IJ00AA", "JJ00AA", "BL11BH"}) {
        const auto c = locatorToCoordinates(locator);
        ASSERT_TRUE(c.has_value()) << locator;
        // The flags are negated because the reverse call takes west and south. The list includes
        // both corners and the fields on each side of 0 degrees longitude.
        EXPECT_EQ(locatorFromCoordinates(c->longitudeText, !c->east, c->latitudeText, !c->north), locator);
    }
}

// A square and an extended square name their own centre: FN31 is the square around
// 73 W 41.5 N, whose middle sub-square is FN31MM; JN18CU47 lies inside JN18CU.
TEST(Locator, SquareAndExtendedSquareGiveTheirCentre) {
    // Lower case is accepted. A square gives the centre of its 2 by 1 degree box: -80 + 6 + 1 =
    // -73 and 40 + 1 + 0.5 = 41.5; the true below is the west flag.
    const auto square = locatorToCoordinates("fn31");
    ASSERT_TRUE(square.has_value());
    EXPECT_EQ(square->longitudeText, "73.000");
    EXPECT_EQ(square->latitudeText, "41.500");
    EXPECT_FALSE(square->east);
    EXPECT_TRUE(square->north);
    EXPECT_EQ(locatorFromCoordinates(square->longitudeText, true, square->latitudeText, false), "FN31MM");
    // Extended digits split a sub-square tenfold: longitude adds 4/120 plus half a step 1/240,
    // latitude 7/240 plus 1/480. The reverse conversion stops at six characters.
    const auto extended = locatorToCoordinates("JN18CU47");
    ASSERT_TRUE(extended.has_value());
    EXPECT_NEAR(static_cast<double>(extended->eastLongitudeDeg), 2.0 + 2.0 / 12 + 4.0 / 120 + 1.0 / 240,
                1e-12);
    EXPECT_NEAR(static_cast<double>(extended->latitudeDeg), 48.0 + 20.0 / 24 + 7.0 / 240 + 1.0 / 480, 1e-12);
    EXPECT_EQ(locatorFromCoordinates(extended->longitudeText, false, extended->latitudeText, false),
              "JN18CU");
}

// Refused: lengths other than 4, 6 or 8, a field letter past R, a letter in a digit place and a
// sub-square letter past X.
TEST(Locator, ShortOrInvalidTextGivesNoCoordinates) {
    for (const char* text : {"", "JN1", "JN18C", "JN18CUX", "JN18CU4", "JN18CUA4", "JN18CU4X", "JN18CU479",
                             "JS18CU", "JNA8CU", "JN18CY", "JN1A"})
        EXPECT_FALSE(locatorToCoordinates(text).has_value()) << text;
    EXPECT_TRUE(locatorToCoordinates("jn18cu").has_value());
}

// Zero longitude is accepted only as W, zero latitude only as N, latitude up to 89.99 inclusive,
// and 180 only as W. Empty or non-numeric text gives an empty locator.
TEST(Locator, ValuesOutOfRangeForTheirBoxGiveAnEmptyLocator) {
    struct Case {
        const char* lon;
        bool west;
        const char* lat;
        bool south;
        bool empty;
    } cases[] = {
        {"0", false, "45", false, true},  // longitude 0 needs W
        {"0", true, "45", false, false},  //
        {"10", false, "0", true, true},   // latitude 0 needs N
        {"10", false, "0", false, false}, //
        {"10", false, "90", false, true}, // limit 89.99
        {"10", false, "89.99", false, false}, {"10", false, "89.99", true, false},
        {"180", true, "10", false, false}, // 180 only as W
        {"180", false, "10", false, true},    {"180.01", true, "10", false, true},
        {"", false, "10", false, true},       {"10", false, "", false, true},
        {"1x", false, "10", false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(locatorFromCoordinates(c.lon, c.west, c.lat, c.south).empty(), c.empty)
            << c.lon << (c.west ? "W " : "E ") << c.lat << (c.south ? "S" : "N");
    // 180 W is field A, square 0, sub-square A; 89.99 N is R, 9 and X, since 0.99 degree falls in
    // sub-square 23 of 24.
    EXPECT_EQ(locatorFromCoordinates("180", true, "89.99", false), "AR09AX");
    EXPECT_EQ(locatorFromCoordinates("0", true, "0", false), "JJ00AA");
}

// Only the first separator is rewritten, so "1,5,3" becomes "1.5,3". Text that already holds the
// requested separator beeps and is left unchanged.
TEST(VeriDec, NormalisesTheFirstSeparatorOnly) {
    struct Case {
        const char* text;
        char separator;
        const char* expected;
        bool beep;
    } cases[] = {
        {"1,5", '.', "1.5", false}, {"1.5", ',', "1,5", false},    {"1.5", '.', "1.5", false},
        {"15", ',', "15", false},   {"1,5.3", '.', "1,5.3", true}, {"1,5,3", '.', "1.5,3", false},
        {"", '.', "", false},
    };
    for (const Case& c : cases) {
        const FieldEdit edit = VeriDec(c.text, c.separator);
        EXPECT_EQ(edit.text, c.expected) << c.text;
        EXPECT_EQ(edit.beep, c.beep) << c.text;
    }
}

// Each case is the text just after a keystroke, with the caret after the typed character. A
// refused character is removed and the caret steps back. Typing inside a full eight-character
// locator removes the character after the caret instead of growing the text.
TEST(LocatorField, KeepsOnlyCharactersAllowedAtTheirPlace) {
    struct Case {
        const char* text;
        int caret;
        const char* expected;
        int expectedCaret;
    } cases[] = {
        {"J", 1, "J", 1},
        {"jn", 2, "JN", 2}, // upper-case field
        {"JS", 2, "J", 1},  // field letters stop at R
        {"J5", 2, "J", 1},
        {"JNA", 3, "JN", 2},             // square digits
        {"JN18CY", 6, "JN18C", 5},       // sub-square letters stop at X
        {"JN18CUA", 7, "JN18CU", 6},     // extended-square digits
        {"JN18CU4", 7, "JN18CU4", 7},    //
        {"JN18CU47A", 9, "JN18CU47", 8}, // ninth character at the end
        {"JKN18CU47", 2, "JK18CU47", 2}, // inside a full field: overwrite
        {"JN148CU47", 4, "JN14CU47", 4},
        {"J5N18CU", 2, "JN18CU", 1}, // a refused character overwrites nothing
        {"J18CU", 1, "J18CU", 1},    // after a deletion the text is left as it is
        {"", 0, "", 0},
    };
    for (const Case& c : cases) {
        const FieldEdit edit = locatorTyped(c.text, c.caret);
        EXPECT_EQ(edit.text, c.expected) << c.text;
        EXPECT_EQ(edit.caret, c.expectedCaret) << c.text;
    }
}

// A foreign separator is converted without a beep; any other refused character is dropped with a
// beep. The value is the number left in the field, or empty when none remains.
TEST(CoordinateField, RepairsTheForeignSeparatorOrDropsTheTypedCharacter) {
    struct Case {
        const char* text;
        int caret;
        char separator;
        const char* expected;
        int expectedCaret;
        bool beep;
        double value; // NAN: no value
    } cases[] = {
        {"48,5", 4, '.', "48.5", 3, false, 48.5}, {"48.5", 4, ',', "48,5", 3, false, 48.5},
        {"48,", 3, '.', "48.", 3, false, 48},     {"48.5", 4, '.', "48.5", 4, false, 48.5},
        {"48a", 3, '.', "48", 2, true, 48},       {"4a8", 2, '.', "48", 1, true, 48},
        {"48.5,", 5, '.', "48.5", 4, true, 48.5}, {"x", 1, '.', "", 0, true, NAN},
        {"", 0, '.', "", 0, false, NAN},
    };
    for (const Case& c : cases) {
        std::optional<long double> value;
        const FieldEdit edit = numberTyped(c.text, c.caret, c.separator, value);
        EXPECT_EQ(edit.text, c.expected) << c.text;
        EXPECT_EQ(edit.caret, c.expectedCaret) << c.text;
        EXPECT_EQ(edit.beep, c.beep) << c.text;
        // A missing value falls back to -1, which matches no expected number.
        if (std::isnan(c.value))
            EXPECT_FALSE(value.has_value()) << c.text;
        else
            EXPECT_EQ(value.value_or(-1), static_cast<long double>(c.value)) << c.text;
    }
}

// Starting at 77 shows every case rewrites the altitude. An empty field or lone minus means 0;
// above 8000 or negative empties the field and sets 0.
TEST(AltitudeField, EmptyOrMinusMeansZeroAndOutOfRangeEmptiesTheField) {
    struct Case {
        const char* text;
        const char* expected;
        double altitude;
    } cases[] = {
        {"", "", 0},
        {"-", "-", 0},
        {"120", "120", 120},
        {"120,5", "120.5", 120.5},
        {"8000", "8000", 8000},
        {"8001", "", 0},
        {"-5", "", 0},
        {"12a", "12", 12},
    };
    for (const Case& c : cases) {
        long double altitude = 77;
        const std::string text = c.text;
        const FieldEdit edit = altitudeTyped(text, static_cast<int>(text.size()), '.', altitude);
        EXPECT_EQ(edit.text, c.expected) << c.text;
        EXPECT_EQ(altitude, static_cast<long double>(c.altitude)) << c.text;
    }
}

// Starting at 99 shows when the offset is left alone. An empty field or lone sign keeps it. Values
// outside -12..12 empty the field with a beep, while a letter beeps but keeps the text.
TEST(UtcOffsetField, SetsTheOffsetOnlyInsideTwelveHours) {
    struct Case {
        const char* text;
        const char* expected;
        bool beep;
        double offset; // 99: unchanged
    } cases[] = {
        {"", "", false, 99},        {"-", "-", false, 99},     {"+", "+", false, 99}, {"2", "2", false, 2},
        {"-12", "-12", false, -12}, {"+12", "+12", false, 12}, {"13", "", true, 99},  {"-12.5", "", true, 99},
        {"5,5", "5,5", false, 5.5}, {"5a", "5a", true, 99},
    };
    for (const Case& c : cases) {
        long double offset = 99;
        const std::string text = c.text;
        const FieldEdit edit = utcOffsetTyped(text, static_cast<int>(text.size()), '.', offset);
        EXPECT_EQ(edit.text, c.expected) << c.text;
        EXPECT_EQ(edit.beep, c.beep) << c.text;
        EXPECT_EQ(offset, static_cast<long double>(c.offset)) << c.text;
    }
}

} // namespace
