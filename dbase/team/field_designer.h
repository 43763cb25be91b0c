// The field designer: which of a sub-project's sixteen custom fields are used, and as what.
#pragma once

#include "dbase/store/record_database.h"

class WLWin;

namespace dbase {

// Returns whether the user saved. The database need not be locked: it is for the moment of saving, and has
// then been read afresh.
bool design_fields(WLWin* parent, RecordDatabase& database, const ProjectRecord& project, int sub_project);

void configure_database(WLWin* parent, const ProjectRecord& project, int sub_project);

}  // namespace dbase
