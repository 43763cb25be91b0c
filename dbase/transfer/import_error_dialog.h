// The dialog that asks what to do with an imported value that doesn't fit its field.
#pragma once

#include "dbase/transfer/import_reader.h"

class WLWin;

namespace dbase {

// It opens on the option that was chosen last time.
ImportAction ask_import_error(WLWin& owner, const std::string& file_name, ImportQuestion& question);

}  // namespace dbase
