/*
 * Sets a spin box's minimum and maximum from the range its configuration key defines.
 */
#include "ui/common/KeyRange.h"

#include "data/configuration_keys.h"

#include <QSpinBox>

namespace orv::ui {

void setKeyRange(QSpinBox* spin, const char* key) {
    const data::IntRange range = data::keys::keyRange(key).value();
    spin->setRange(range.low, range.high);
}

} // namespace orv::ui
