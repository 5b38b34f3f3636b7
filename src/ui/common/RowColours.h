#pragma once
// The colours of the pass table's rows: the one place where a row's state becomes a
// colour (white, silver, yellow, lime and aqua, the toolkit's standard colours).

#include "engine/pass_table_row.h"

#include <QColor>

namespace orv::ui {

// A row whose satellite the orbit model cannot place is silver, like a pass that is over.
QColor passRowColour(const PassTableRow& row);

// A row without a pass shown yet, and a row blinking through its alarm.
QColor blankRowColour();

} // namespace orv::ui
