#include "dbase/records/notifications.h"

#include <algorithm>
#include <set>

#include "dbase/records/in_tray.h"
#include "winpp/base/text.h"

namespace dbase {

bool wants_notification(const UserRecord& user, const ProblemRecord* old_record,
                        const ProblemRecord& record) {
    using enum Notification;
    if (user.disabled) return false;
    const bool is_originator = equal_ignoring_case(user.id, record.originator);
    const NotificationBits& wishes = user.notifications;
    if (!old_record) return wishes.Has(AnyRecordOriginated) || (is_originator && wishes.Has(OriginatedByYou));

    const bool closed = is_closed(record);
    const bool is_assignee = equal_ignoring_case(user.id, record.assignee);
    const bool was_assignee = equal_ignoring_case(user.id, old_record->assignee);
    const std::pair<Notification, bool> events[] = {
        {AnyRecordChanged, true},
        {AnyRecordClosed, closed},
        {OriginatedRecordChanges, is_originator},
        {OriginatedRecordClosed, is_originator && closed},
        {AssignedRecordChanges, is_assignee},
        {AssignedRecordClosed, is_assignee && closed},
        {NewlyAssigned, is_assignee && !was_assignee},
        {Reassigned, was_assignee && !is_assignee},
    };
    return std::ranges::any_of(events,
                               [&](const auto& event) { return event.second && wishes.Has(event.first); });
}

std::vector<std::string> notify_record_change(const RecordContext& context, const ProblemRecord* old_record,
                                              const ProblemRecord& record, int record_index) {
    std::vector<std::string> unreached;
    std::set<int> served;
    for (const UserRecord* user : context.users.UsersOf(context.project)) {
        if (!wants_notification(*user, old_record, record) || !served.insert(user->index).second) continue;
        if (!write_notification_item(user->id, context.project, context.sub_project, record_index))
            unreached.push_back(user->id);
    }
    return unreached;
}

}  // namespace dbase
