/*
 * Sorts records by reading their column values once into a table and then comparing rows of that
 * table, so that no file is touched during the sort. build_sorted_list scans the records into a
 * SortTable, which holds one SortValue for each record and column. Sorted orders the row numbers
 * and turns them into record indexes at the end. A failed scan gives its status in place of a
 * list.
 */
#include "dbase/queries/record_sort.h"

#include <algorithm>
#include <compare>
#include <numeric>

#include "dbase/queries/record_line.h"
#include "dbase/records/user_names.h"
#include "dbase/store/field_values.h"

namespace dbase {
namespace {

// A field uses one of the two.
struct SortValue {
    Time number = 0;
    std::string text;

    // Compares the number first and then the text. Within a column the unused one is alike in both
    // values, so the other decides.
    auto operator<=>(const SortValue&) const = default;
};

// Numbers stand where the texts that begin with a 0 do, the shorter ones first.
std::string text_key(std::string_view text) {
    const std::string_view number = plain_number(text);
    if (number.empty()) return std::string(text);
    // The digits follow a '0' and their count, and plain_number has removed leading zeros, so a
    // longer number is a larger one. "7" gets the count 1 and "12" the count 2, which puts 7
    // before 12, where plain text order would have 12 first.
    return std::string{'0', static_cast<char>(number.size())}.append(number);
}

int choice_place(const FieldDef& definition, std::string_view text) {
    const int choice = find_choice(definition, text);
    // A text that is none of the choices sorts before the first choice, which has place 1.
    return choice == kNoChoice ? 0 : choice + 1;
}

SortValue sort_value(const ScannedRecord& record, const FieldAccessor& field, const UserDatabase& users,
                     Time now) {
    std::string_view text = field.Text(record.fields);
    switch (field.kind) {
    case FieldKind::Choice: return {choice_place(field.definition, text)};
    // A date that doesn't parse sorts as the present moment, among the real dates and not at one
    // end.
    case FieldKind::Date: return {parse_date(text).value_or(now)};
    case FieldKind::TimeOfDay: return {parse_time(text, now).value_or(now)};
    case FieldKind::TimeStamp: return {field.TimeStamp(record.fields)};
    case FieldKind::User: return {.text = user_display_name(users, text)};
    case FieldKind::Description: return {.text = std::string(record.description)};
    case FieldKind::Text: break;
    }
    return {.text = text_key(text)};
}

// One row of values for each record, in the order of the records' indexes.
class SortTable {
public:
    explicit SortTable(Columns columns) : columns_(std::move(columns)) {
        // The rows hold no values for skipped columns, and Precedes relies on columns_ having
        // exactly the width of a row.
        std::erase_if(columns_, [](const Column& column) { return column.IsSkip(); });
    }

    // Values lie row after row: with three columns, column 1 of row 2 is values_[7].
    void Add(const ScannedRecord& record, const FieldTable& fields, const UserDatabase& users) {
        records_.push_back(record.index);
        for (const Column& column : columns_)
            values_.push_back(sort_value(record, fields[column.field], users, now_));
    }

    std::vector<int> Sorted() const {
        // Row numbers are sorted, not record indexes, because the values are found by row.
        std::vector<int> rows(records_.size());
        std::iota(rows.begin(), rows.end(), 0);
        std::ranges::stable_sort(rows, [this](int a, int b) { return Precedes(a, b); });
        for (int& row : rows)
            row = records_[row];
        return rows;
    }

private:
    bool Precedes(int a, int b) const {
        const std::size_t width = columns_.size();
        for (std::size_t i = 0; i < width; ++i) {
            const auto order = values_[a * width + i] <=> values_[b * width + i];
            // The first column that differs decides, turned round if its own value is not 0.
            if (order != 0) return columns_[i].value != 0 ? order > 0 : order < 0;
        }
        // The scan adds rows in ascending order of index, so comparing row numbers compares the
        // records' indexes. Without columns the list simply ascends.
        return width > 0 && columns_.front().value != 0 ? a > b : a < b;
    }

    Columns columns_;
    // Taken once for the whole table: rows that fall back on it get equal values and go on to the
    // next column.
    Time now_ = current_time();
    std::vector<int> records_;
    std::vector<SortValue> values_;
};

}  // namespace

os::Result<std::vector<int>> build_sorted_list(const std::vector<int>& records, const Columns& columns,
                                               RecordDatabase& database, const UserDatabase& users) {
    const FieldTable fields = build_field_table(database.Fields());
    SortTable table(columns);
    // The texts are loaded only if the description is among the columns, since that takes a
    // further read for each record.
    const os::Status scan =
        scan_records(database, records, descriptions_if(has_field(columns, kDescriptionPosition)),
                     [&](const ScannedRecord& record) { table.Add(record, fields, users); });
    if (!scan) return scan;
    return table.Sorted();
}

}  // namespace dbase
