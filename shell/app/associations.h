// Tells drive C:'s registration database and WIN.INI which documents are the workbench's.
#pragma once

namespace shell {

void register_associations();

}  // namespace shell
