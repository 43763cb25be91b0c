// Queries: lists of conditions and connectives, as text and as a test of a record.
//
// The items are taken strictly in order, without precedence. A condition gives the running result. "And" ends
// the evaluation when that is false, and "Or" when it is true. "Not" inverts the answer, wherever it ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dbase/queries/field_table.h"
#include "dbase/queries/record_scan.h"
#include "dbase/store/user_database.h"

namespace dbase {

// The first three are in the order of the Compare dialog's buttons.
enum class QueryOp { OpEqual, OpNotEqual, OpContains, OpAnd, OpOr, OpNot };

// In a condition on a user field, whoever runs the query.
inline constexpr char kCurrentUserValue[] = "$USER";

// Not part of a query: the last Compare dialog sets it for every condition of every search.
inline bool query_match_case = false;

struct QueryNode {
    QueryOp op = QueryOp::OpEqual;
    int field = 0;  // these two of a condition only
    std::string value;

    bool IsCondition() const { return op <= QueryOp::OpContains; }
    bool operator==(const QueryNode&) const = default;
};

struct QueryItem {
    std::string text;
    QueryNode node;
};

using Query = std::vector<QueryItem>;

// item = "And" | "Or" | "Not" | "'" field "'" ("==" | "!=" | "Contains") '"' value '"'
std::optional<QueryNode> parse_query_item(std::string_view line, const FieldTable& fields);
// Lines that don't parse are dropped.
Query parse_query(const std::vector<std::string>& lines, const FieldTable& fields);
QueryItem make_query_item(const QueryNode& node, const FieldTable& fields);

// Tests records against one query. All three arguments must outlive it.
class QueryEvaluator {
public:
    QueryEvaluator(const Query& query, const FieldTable& fields, const UserDatabase& users)
        : query_(query), fields_(fields), users_(users) {}

    bool NeedsDescriptions() const;
    bool Matches(const ScannedRecord& record);

private:
    bool Holds(const QueryNode& condition, const ScannedRecord& record);
    bool UserHolds(const QueryNode& condition, std::string_view id);

    const Query& query_;
    const FieldTable& fields_;
    const UserDatabase& users_;
    std::unordered_map<std::string, const UserRecord*> known_users_;
};

// The indexes of the records that match, in ascending order.
os::Result<std::vector<int>> find_records(const Query& query, const FieldTable& fields,
                                          RecordDatabase& database, const UserDatabase& users);

}  // namespace dbase
