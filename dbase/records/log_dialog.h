// View Log: who changed a record, and when.
#pragma once

#include "dbase/records/record_context.h"

class WLWin;

namespace dbase {

void view_log(WLWin* parent, const RecordContext& context, int record_index, TextId log);

}  // namespace dbase
