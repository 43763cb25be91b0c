// The dialogs in which the checker's warnings are switched on and off.
#pragma once

#include "checker/config/checker_config.h"

class WLWin;

namespace shell {

// No field is too long for an int of 32 bits, so that warning is then not on offer.
void edit_general_warnings(WLWin& parent, checker::ConfigLayer& layer, bool int_is_32_bits);
void edit_style_warnings(WLWin& parent, checker::ConfigLayer& layer);
void edit_type_warnings(WLWin& parent, checker::ConfigLayer& layer);

}  // namespace shell
