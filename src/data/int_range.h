#pragma once
// A range of whole numbers, both ends included.

namespace orv::data {

struct IntRange {
    int low = 0;
    int high = 0;
    friend bool operator==(const IntRange&, const IntRange&) = default;
};

} // namespace orv::data
