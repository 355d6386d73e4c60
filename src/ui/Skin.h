#pragma once
// The dark skin of the window: one style sheet for every widget.

#include <QString>

namespace tavro::ui {

/// Style sheet that fits the window background RGB(55, 59, 60).
QString TavroStyleSheet();

} // namespace tavro::ui
