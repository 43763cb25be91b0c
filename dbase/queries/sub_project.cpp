/*
 * Opens a sub-project's records, and before a scan also opens and closes the text store once, so
 * that a store that can't be opened is reported before the scan begins.
 */
#include "dbase/queries/sub_project.h"

#include "dbase/queries/record_scan.h"

namespace dbase {

std::unique_ptr<RecordDatabase> SubProject::Open(const char* caption) const {
    return open_record_database(project, index, caption);
}

std::unique_ptr<RecordDatabase> SubProject::OpenToScan(const char* caption) const {
    std::unique_ptr<RecordDatabase> database = Open(caption);
    const bool usable = database && open_file_database(*database, project, caption) &&
                        check_scan(database->CloseFileDatabase(), project, caption);
    return usable ? std::move(database) : nullptr;
}

}  // namespace dbase
