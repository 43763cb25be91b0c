// Applies one user's edit of a record to that record as others have left it meanwhile.
#pragma once

#include <string>
#include <vector>

#include "dbase/records/record_changes.h"

namespace dbase {

struct MergedRecord {
    ProblemRecord record;
    // The parts that both changed, differently. In `record` they are as the edit has them.
    std::vector<std::string> conflicts;
    // A refusal when the notes or attachments of both don't fit.
    Verdict verdict;
};

MergedRecord merge_record(const RecordEdit& edit, const ProblemRecord& stored, const FieldDefs& fields);

}  // namespace dbase
