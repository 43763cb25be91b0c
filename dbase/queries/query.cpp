// The evaluation of a query.
#include "dbase/queries/query.h"

#include <algorithm>

#include "dbase/records/user_names.h"
#include "dbase/store/date_text.h"
#include "dbase/store/session.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

// "Not equal" is tested as "equal" here; the evaluator inverts it.
bool text_holds(const QueryNode& condition, std::string_view text) {
    const auto same = [](char a, char b) { return query_match_case ? a == b : to_lower(a) == to_lower(b); };
    if (condition.op != QueryOp::OpContains) return std::ranges::equal(text, condition.value, same);
    const std::string& value = condition.value;
    // The empty value needs its own test: in an empty text std::search returns the end for it,
    // which would read as not found.
    return value.empty() ||
           std::search(text.begin(), text.end(), value.begin(), value.end(), same) != text.end();
}

}  // namespace

// Decides whether the scan has to supply descriptions. Without them a condition on the description
// would have no text to test.
bool QueryEvaluator::NeedsDescriptions() const {
    return std::ranges::any_of(query_, [](const QueryItem& item) {
        return item.node.IsCondition() && item.node.field == kDescriptionPosition;
    });
}

// For the items A, And, B, Or, C with A false, "And" finds a false result and ends the loop, so
// neither B nor C is tested. With A and B true, "Or" ends it before C.
bool QueryEvaluator::Matches(const ScannedRecord& record) {
    // Stays false if no condition is reached, so an empty query matches no record.
    bool result = false;
    bool inverted = false;
    for (const QueryItem& item : query_) {
        const QueryNode& node = item.node;
        if (node.IsCondition()) {
            result = Holds(node, record) != (node.op == QueryOp::OpNotEqual);
        } else if (node.op == QueryOp::OpNot) {
            // Sets the flag rather than toggling it, so a second "Not" changes nothing. The loop
            // goes on with the running result as it was.
            inverted = true;
        } else if (result == (node.op == QueryOp::OpOr)) {
            break;
        }
    }
    return result != inverted;
}

bool QueryEvaluator::Holds(const QueryNode& condition, const ScannedRecord& record) {
    const FieldAccessor& field = fields_[condition.field];
    switch (field.kind) {
    case FieldKind::User: return UserHolds(condition, field.Text(record.fields));
    case FieldKind::Description: return text_holds(condition, record.description);
    case FieldKind::TimeStamp: {
        const Time time = field.TimeStamp(record.fields);
        // A time of 0 compares as blank text, so a condition that Closed equals "" holds for
        // records without a closing time.
        return text_holds(condition, time != 0 ? format_date(time) : "");
    }
    default: return text_holds(condition, field.Text(record.fields));
    }
}

bool QueryEvaluator::UserHolds(const QueryNode& condition, std::string_view id) {
    // This value asks who the user is, not how the id is spelt, so it comes before the text tests
    // and applies to "Contains" as well.
    if (equal_ignoring_case(condition.value, kCurrentUserValue)) return is_current_user(id);
    // Either the id or the name may fit. As Matches inverts the answer for "not equal", such a
    // condition holds only if both differ.
    if (text_holds(condition, id)) return true;
    // A new entry starts as null and stays so when no user fits, so an id that recurs in many
    // records is looked up once, found or not.
    const auto [known, is_new] = known_users_.try_emplace(std::string(id));
    if (is_new && !is_nobody(id)) known->second = users_.MatchUser(id);
    return known->second && text_holds(condition, known->second->name);
}

os::Result<std::vector<int>> find_records(const Query& query, const FieldTable& fields,
                                          RecordDatabase& database, const UserDatabase& users) {
    QueryEvaluator evaluator(query, fields, users);
    std::vector<int> found;
    const os::Status scan = scan_records(database, descriptions_if(evaluator.NeedsDescriptions()),
                                         [&](const ScannedRecord& record) {
                                             if (evaluator.Matches(record)) found.push_back(record.index);
                                         });
    // A scan that breaks off gives its status, and the matches gathered so far are dropped.
    if (!scan) return scan;
    return found;
}

}  // namespace dbase
