#pragma once
// Pictures of the buttons that say in every language what they do, drawn rather than
// shipped so that they are sharp at every size and carry no artwork of their own.

#include <QIcon>

namespace orv::ui {

QIcon mapIcon();     // a globe: the coverage map
QIcon printIcon();   // a printer
QIcon trackIcon();   // a beam antenna under its turning arrow: the rotator
QIcon synchroIcon(); // two arrows chasing each other: station and DX listings in step

} // namespace orv::ui
