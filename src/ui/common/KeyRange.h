#pragma once
// Spin boxes offer the range of the setting they edit, as the configuration key's row
// gives it.

class QSpinBox;

namespace orv::ui {

void setKeyRange(QSpinBox* spin, const char* key);

} // namespace orv::ui
