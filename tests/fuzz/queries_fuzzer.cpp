// Takes its input as a saved query, as a setup of columns and as a window's file, and uses what it gets.
#include <cstdint>
#include <cstdlib>

#include "dbase/queries/query_file.h"
#include "dbase/queries/record_line.h"
#include "dbase/queries/setups.h"

namespace dbase {
namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

// Runs one setup through both of its readings, as a query and as columns, and aborts when a round
// trip loses something.
void use_setup(const Setup& setup, const ScannedRecord& record) {
    FieldDefs definitions = default_fields();
    definitions[4] = {FieldType::Date, "Reporter's date"};
    definitions[5] = {FieldType::DateTime};
    const FieldTable fields = build_field_table(definitions);
    const UserDatabase nobody("", "");

    const Query query = parse_query(setup.entries, fields);
    QueryEvaluator(query, fields, nobody).Matches(record);
    for (const QueryItem& item : query) {
        // Text made from an item may fail to parse again, which is accepted, but if it parses it
        // has to give the same node.
        const auto again = parse_query_item(make_query_item(item.node, fields).text, fields);
        require(!again || *again == item.node);
    }

    Columns columns = read_setup_columns(setup.entries);
    require(read_setup_columns(column_entries(columns)) == columns);
    // Skipped columns go first, so that the loop below can expect one field in the line for each
    // column left.
    std::erase_if(columns, [](const Column& column) { return column.IsSkip(); });
    const std::string line = format_record_line(record, fields, columns, nobody, {});
    std::string_view cursor = line;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) cursor.remove_prefix(1);
        split_field(cursor, {});
        // With three columns the cursor must still hold text after the first and second fields and
        // be empty after the third, so a missing or surplus separator aborts.
        require(cursor.empty() == (i + 1 == columns.size()));
    }
}

}  // namespace
}  // namespace dbase

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dbase;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const QueryFile file = parse_query_file(text);
    require(parse_query_file(format_query_file(file)).records == file.records);

    if (const std::optional<Setup> setup = parse_setup(text)) {
        // Text from the input goes into the record, which gives its own query something to match.
        // Both strings are cut to their limits before encoding.
        ProblemRecord record{.originated = 826000000, .assignee = setup->key.substr(0, kRecordUserWidth)};
        record.values.fill({0, setup->description.substr(0, kMaxEditLength)});
        const std::string bytes = encode(record);
        use_setup(*setup, {0, ProblemRecordView(bytes), setup->description});
    }
    return 0;
}
