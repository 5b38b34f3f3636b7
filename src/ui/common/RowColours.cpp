/*
 * Gives a pass-table row its background colour: a model error wins over any state, four states get
 * their own colours, and the rest stay white like a blank row.
 */
#include "RowColours.h"

namespace orv::ui {

namespace {

const QColor white(0xFF, 0xFF, 0xFF);
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor yellow(0xFF, 0xFF, 0x00);
const QColor lime(0x00, 0xFF, 0x00);
const QColor aqua(0x00, 0xFF, 0xFF);

} // namespace

QColor passRowColour(const PassTableRow& row) {
    if (row.modelError != Sgp4Error::None) return silver;
    switch (row.state) {
    case PassState::InView:
        return lime;
    case PassState::Warning:
        return yellow;
    case PassState::NextToRise:
        return aqua;
    case PassState::Ended:
        return silver;
    // No pass and waiting share the blank row's white.
    case PassState::NoPass:
    case PassState::Waiting:
        break;
    }
    return white;
}

QColor blankRowColour() {
    return white;
}

} // namespace orv::ui
