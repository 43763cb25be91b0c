// A sub-project as the commands of its windows work with it.
#pragma once

#include <memory>

#include "dbase/store/record_database.h"
#include "dbase/store/user_records.h"

namespace dbase {

struct SubProject {
    ProjectRecord project;
    int index = 0;  // of one that the project has

    const std::string& Id() const { return project.sub_projects[index].id; }
    // Both report a failure, and give null. The second also makes sure that the texts can be opened.
    std::unique_ptr<RecordDatabase> Open(const char* caption) const;
    std::unique_ptr<RecordDatabase> OpenToScan(const char* caption) const;
};

}  // namespace dbase
