#pragma once
// Numbers in the program's files: decimal texts accept "," and "." alike (through
// the separator rule of the number fields) and integers are plain decimal.

#include <string>

namespace orv::data {

// The text with its decimal separator made the given one; unchanged when it holds both.
std::string normaliseDecimal(const std::string& text, char decimalSeparator);

// A decimal text written with "," or "." converted to a number; false when it is not one.
bool readDecimal(const std::string& text, long double& value);

// A whole text as a decimal integer with an optional sign; false when it is not one or
// does not fit an int.
bool readInt(const std::string& text, int& value);

// Shortest general decimal form (up to 15 significant digits) with the given separator.
std::string formatDecimal(long double value, char decimalSeparator);

} // namespace orv::data
