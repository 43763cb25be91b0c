// Configure Field: the type and name of one custom field, and its length or its choices.
#pragma once

#include "dbase/store/field_def.h"

class WLWin;

namespace dbase {

// Cancel leaves the definition as it is.
void configure_field(WLWin* parent, FieldDef& field);

}  // namespace dbase
