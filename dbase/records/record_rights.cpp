/*
 * Works out which parts of a record the current user may change, from permissions alone for a new
 * record. For a stored one, most parts have a second permission that counts only while the record
 * is assigned to that user.
 */
#include "dbase/records/record_rights.h"

#include "dbase/store/session.h"

namespace dbase {

using enum Permission;

RecordRights rights_to_submit() {
    return {.store = has_permission(OriginateReports),
            .originator = has_permission(SetOriginator),
            .origination_date = has_permission(SetOriginationDate),
            .assignee = has_permission(SetAssignee),
            .disposition = has_permission(SetDisposition),
            .classification = has_permission(SetClassification),
            .notes = true,
            .attachments = true};
}

RecordRights rights_to_change(const ProblemRecord& record) {
    // The first permission holds for any record; the second is enough only when the current user
    // is the assignee.
    const auto may = [&](Permission always, Permission if_assignee) {
        return has_permission(always) || (has_permission(if_assignee) && is_current_user(record.assignee));
    };
    // The members left out here are false by default, so without the right to change reports the
    // permissions for the other parts have no effect.
    if (!may(ChangeReports, AssigneeChangeReports))
        return {.originator = may(ChangeOriginator, AssigneeChangeOriginator)};
    return {.store = true,
            .originator = may(ChangeOriginator, AssigneeChangeOriginator),
            .origination_date = may(ChangeOriginationDate, AssigneeChangeOriginationDate),
            .assignee = may(ChangeAssignee, AssigneeChangeAssignee),
            .disposition = may(ChangeDisposition, AssigneeChangeDisposition),
            .classification = may(ChangeClassification, AssigneeChangeClassification),
            .notes = may(ChangeNotes, AssigneeChangeNotes),
            .attachments = may(AddAttachments, AssigneeAddAttachments)};
}

}  // namespace dbase
