#pragma once
// The slots of the pass table: up to 15 satellites at once, numbered 1..15 in the
// windows and the headless command alike.

namespace orv {

inline constexpr int slotCount = 15;

} // namespace orv
