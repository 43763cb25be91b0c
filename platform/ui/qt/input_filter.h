// Takes the desktop's keys and clicks before Qt's widgets see them.
#pragma once

namespace ui::qt {

void install_input_filter();

}  // namespace ui::qt
