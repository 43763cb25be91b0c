// Query items to and from their lines of text.
#include <algorithm>

#include "dbase/queries/query.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr std::size_t kMaxItemLength = 127;
constexpr char kBlanks[] = " \t";
// Indexed by the value of QueryOp, so the words must stay in the order of that enum.
constexpr const char* kOperatorWords[] = {"==", "!=", "Contains", "And", "Or", "Not"};

std::string_view word_of(QueryOp op) {
    return kOperatorWords[static_cast<int>(op)];
}

// A search that found nothing gives npos, which is cut to the size here and leaves the cursor
// empty.
void skip_to(std::string_view& cursor, std::size_t place) {
    cursor.remove_prefix(std::min(place, cursor.size()));
}

// A name may have an apostrophe of its own, so each quote in turn is tried as its end.
const FieldAccessor* take_field(std::string_view& cursor, const FieldTable& fields) {
    if (!cursor.starts_with('\'')) return nullptr;
    // For 'Owner's name' the first try is Owner; if no field has that name, the next quote gives
    // Owner's name. The shortest name that matches wins.
    for (std::size_t end = cursor.find('\'', 1); end != cursor.npos; end = cursor.find('\'', end + 1)) {
        const auto field = std::ranges::find(fields, cursor.substr(1, end - 1), &FieldAccessor::name);
        if (field == fields.end()) continue;
        skip_to(cursor, end + 1);
        return &*field;
    }
    return nullptr;
}

// Only the first character of the word counts.
std::optional<QueryOp> take_comparison(std::string_view& cursor) {
    skip_to(cursor, cursor.find_first_not_of(kBlanks));
    for (const QueryOp op : {QueryOp::OpEqual, QueryOp::OpNotEqual, QueryOp::OpContains}) {
        if (!cursor.starts_with(word_of(op).front())) continue;
        // The rest of the word is passed over unread, up to the next blank.
        skip_to(cursor, cursor.find_first_of(kBlanks));
        return op;
    }
    return std::nullopt;
}

// The opening quote may be missing, and the value ends at the next quote or at the end of the
// text. With nothing left it is empty.
std::string take_value(std::string_view cursor) {
    skip_to(cursor, cursor.find_first_not_of(kBlanks));
    if (cursor.starts_with('"')) skip_to(cursor, 1);
    return std::string(cursor.substr(0, cursor.find('"')));
}

}  // namespace

std::optional<QueryNode> parse_query_item(std::string_view line, const FieldTable& fields) {
    if (line.size() > kMaxItemLength) return std::nullopt;
    for (const QueryOp op : {QueryOp::OpAnd, QueryOp::OpOr, QueryOp::OpNot}) {
        if (equal_ignoring_case(line, word_of(op))) return QueryNode{op};
    }
    // Each step takes its part off the front of the line, so their order matters. 'Status' ==
    // "Open" leaves == "Open" after the field, then "Open" after the comparison, and the value is
    // Open.
    const FieldAccessor* field = take_field(line, fields);
    const std::optional<QueryOp> op = field ? take_comparison(line) : std::nullopt;
    if (!op) return std::nullopt;
    return QueryNode{*op, field->position, take_value(line)};
}

// Lines that can't be parsed are left out without an error; the others keep their order and their
// text as written.
Query parse_query(const std::vector<std::string>& lines, const FieldTable& fields) {
    Query query;
    for (const std::string& line : lines) {
        if (const std::optional<QueryNode> node = parse_query_item(line, fields))
            query.push_back({line, *node});
    }
    return query;
}

QueryItem make_query_item(const QueryNode& node, const FieldTable& fields) {
    const std::string word(word_of(node.op));
    if (!node.IsCondition()) return {word, node};
    // The node's field is used as an index here but was filled from the accessor's position, so
    // each position must equal the accessor's place in the table.
    return {"'" + fields[node.field].name + "' " + word + " \"" + node.value + "\"", node};
}

}  // namespace dbase
