// Going through many records, with their descriptions if need be, without holding up the rest of the team.
//
// Records and texts are read a batch at a time, and both files are free while the visitor runs. A read that
// fails is tried again, and then fails the whole scan: a scan that succeeds has visited every record.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "dbase/store/record_database.h"

namespace dbase {

struct ScannedRecord {
    int index;
    ProblemRecordView fields;
    std::string_view description;  // empty unless asked for
};

using RecordVisitor = std::function<void(const ScannedRecord& record)>;
enum class Descriptions { Skip, Load };

constexpr Descriptions descriptions_if(bool needed) {
    return needed ? Descriptions::Load : Descriptions::Skip;
}

// Both visit in ascending order of index, and leave the text store closed if they loaded descriptions.
os::Status scan_records(RecordDatabase& database, Descriptions descriptions, const RecordVisitor& visitor);
// Indexes that the database doesn't have are passed over.
os::Status scan_records(RecordDatabase& database, std::vector<int> indexes, Descriptions descriptions,
                        const RecordVisitor& visitor);

// Tells the user of a scan that failed, and returns whether it succeeded.
[[nodiscard]] bool check_scan(os::Status scan, const ProjectRecord& project, const char* caption);

}  // namespace dbase
