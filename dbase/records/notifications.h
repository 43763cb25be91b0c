// Who is told when a problem record is submitted or changed.
#pragma once

#include <string>
#include <vector>

#include "dbase/records/record_context.h"

namespace dbase {

// A record that has just been submitted has no old form.
bool wants_notification(const UserRecord& user, const ProblemRecord* old_record, const ProblemRecord& record);

// Leaves an in-tray item for each user of the project who wants one. Returns the ids of those for whom
// that failed.
[[nodiscard]] std::vector<std::string> notify_record_change(const RecordContext& context,
                                                            const ProblemRecord* old_record,
                                                            const ProblemRecord& record, int record_index);

}  // namespace dbase
