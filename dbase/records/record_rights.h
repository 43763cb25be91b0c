// What the current user may do to a problem record.
#pragma once

#include "dbase/store/problem_record.h"

namespace dbase {

struct RecordRights {
    bool store = false;
    bool originator = false;
    bool origination_date = false;
    bool assignee = false;
    bool disposition = false;
    bool classification = false;
    bool notes = false;
    bool attachments = false;

    bool operator==(const RecordRights&) const = default;
};

RecordRights rights_to_submit();
// Pass the record as it is stored: whom it is assigned to counts.
RecordRights rights_to_change(const ProblemRecord& record);

}  // namespace dbase
