// The query and in-tray windows as the rest of the program sees them.
#pragma once

#include <string>

#include "dbase/queries/sub_project.h"

class DocumentMainFrame;

namespace dbase {

// The document types "qry" and "itr".
void register_query_types(DocumentMainFrame& main_frame);

// The window of that file, if it has one, reads it again.
void reload_query_window(const std::string& path);

// Takes in the notifications that are waiting, and brings up the sub-project's in-tray.
void open_in_tray(const SubProject& target);

}  // namespace dbase
