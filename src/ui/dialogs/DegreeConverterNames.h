#pragma once
// The object names of the degree converter's fields, by which the tests find them.

namespace orv::ui::degreeConverterNames {

inline constexpr char window[] = "FormConv";
inline constexpr char fieldsLabel[] = "LabelFields";
inline constexpr char degreesField[] = "EditDegrees";
inline constexpr char minutesField[] = "EditMinutes";
inline constexpr char secondsField[] = "EditSeconds";
inline constexpr char millisecondsField[] = "EditMilliseconds";
inline constexpr char decimalLabel[] = "LabelDecimal";
inline constexpr char decimalField[] = "EditDecimal";
inline constexpr char noteLabel[] = "LabelNote";

} // namespace orv::ui::degreeConverterNames
