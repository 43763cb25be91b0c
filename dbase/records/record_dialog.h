// Submit and Edit: the dialog in which a problem record is written, read, changed and printed.
//
// Both run inside a NetworkCommand, report their own failures, and notify whoever asked to be told.
#pragma once

#include "dbase/store/user_records.h"

class WLWin;

namespace dbase {

// Both return whether the record was stored.
bool submit_record(WLWin* parent, ProjectRecord project, int sub_project);
bool change_record(WLWin* parent, ProjectRecord project, int sub_project, int record_index);

}  // namespace dbase
