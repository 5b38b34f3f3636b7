/*
 * Tests turning degree, minute, second and millisecond fields into decimal-degree text with a
 * chosen separator, and the per-field check that accepts only plain digit strings below each
 * field's limit.
 */
#include "engine/degree_conversion.h"

#include <gtest/gtest.h>

using namespace orv;

TEST(DegreeConversion, SumsTheFourFields) {
    // 45 + 30/60 + 36/3600 + 500/3600000 = 45.510138889, printed to six places as 45.510139.
    EXPECT_EQ(decimalDegreesText(decimalDegrees(45, 30, 36, 500), '.'), "45.510139");
    EXPECT_EQ(decimalDegreesText(decimalDegrees(0, 0, 0, 0), '.'), "0.000000");
    EXPECT_EQ(decimalDegreesText(decimalDegrees(179, 59, 59, 0), ','), "179,999722");
    EXPECT_EQ(decimalDegreesText(decimalDegrees(2, 15, 0, 0), ','), "2,250000");
}

TEST(DegreeConversion, FieldValuesBelowTheirLimits) {
    struct Case {
        ArcField field;
        std::string text;
        std::optional<int> value;
    };
    // An empty field reads as 0. Signs, decimal points, spaces, values at the limit (180, 60,
    // 1000) and digit runs too long for an int are refused.
    const Case cases[] = {
        {ArcField::Degrees, "", 0},
        {ArcField::Degrees, "000", 0},
        {ArcField::Degrees, "179", 179},
        {ArcField::Degrees, "180", std::nullopt},
        {ArcField::Degrees, "-5", std::nullopt},
        {ArcField::Degrees, "1.5", std::nullopt},
        {ArcField::Degrees, " 5", std::nullopt},
        {ArcField::Minutes, "59", 59},
        {ArcField::Minutes, "60", std::nullopt},
        {ArcField::Seconds, "60", std::nullopt},
        {ArcField::Milliseconds, "999", 999},
        {ArcField::Milliseconds, "1000", std::nullopt},
        {ArcField::Milliseconds, "99999999999999999999", std::nullopt},
        {ArcField::Minutes, "+1", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arcFieldValue(c.field, c.text), c.value) << c.text;
}
