#pragma once
// The object names of the orbit window's parts, by which the tests find them.

namespace orv::ui::orbitWindowNames {

inline constexpr char window[] = "FormOrbit";
inline constexpr char drawingPanel[] = "PanelOrbit";
inline constexpr char pictureLabel[] = "ImageOrbit";
inline constexpr char apogeeLabel[] = "LabelApogee";
inline constexpr char perigeeLabel[] = "LabelPerigee";
inline constexpr char altitudeLabel[] = "LabelSatAltitude";
inline constexpr char apogeeMark[] = "LabelApogeeMark";
inline constexpr char perigeeMark[] = "LabelPerigeeMark";
inline constexpr char visibleLabel[] = "LabelVisible";
inline constexpr char notVisibleLabel[] = "LabelNotVisible";

} // namespace orv::ui::orbitWindowNames
