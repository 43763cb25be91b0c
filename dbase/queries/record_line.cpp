/*
 * Turns a record into one line of delimited text, and takes such a line apart again field by
 * field. On the way out, format_record_line gets the text of a column from display_text and hands
 * it to append_quoted, which adds quotes only where the text would be misread without them. On the
 * way in, split_field moves the caller's cursor over one field and stops on the delimiter or line
 * end. The caller has to step over that itself before it asks for the next field.
 */
#include "dbase/queries/record_line.h"

#include <algorithm>
#include <utility>

#include "dbase/records/user_names.h"
#include "winpp/base/take.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

// A tab that is the delimiter is no blank.
std::string_view blanks_for(const LineFormat& format) {
    return format.delimiter == '\t' ? " " : " \t";
}

// A doubled quote stands for one in the text: from 'it''s' the loop takes "it", finds a second
// quote right behind the first, adds it, and goes round again for "s". Expects the cursor on the
// opening quote.
std::string take_quoted(std::string_view& cursor, char quote, bool& left_open) {
    std::string text;
    take(cursor, 1);
    for (;;) {
        const size_t close = cursor.find(quote);
        left_open = close == std::string_view::npos;
        text += take(cursor, close);
        take(cursor, 1);
        if (!cursor.starts_with(quote)) return text;
        text += take(cursor, 1);
    }
}

// Where an unquoted field, or what follows a closing quote, ends.
size_t field_end(std::string_view text, char delimiter) {
    const char stops[] = {delimiter, '\n'};
    const size_t end = std::min(text.find_first_of(std::string_view(stops, 2)), text.size());
    // A CR counts as part of the line end only right before the LF: for "ab\r\n" the LF is at 3
    // and the result is 2.
    return end > 0 && end < text.size() && text[end] == '\n' && text[end - 1] == '\r' ? end - 1 : end;
}

std::string date_text(std::string_view stored, DateOrder order) {
    std::string_view cursor = stored;
    // Text that doesn't parse comes out as it was stored, so nothing a user typed is lost. Parsing
    // gets its own cursor to leave `stored` whole for that.
    const Time date = parse_date(cursor).value_or(0);
    return date != 0 ? format_date(date, order) : std::string(stored);
}

std::string time_text(std::string_view stored) {
    std::string_view cursor = stored;
    const Time time = parse_time(cursor, current_time()).value_or(0);
    return time != 0 ? format_time(time) : std::string(stored);
}

std::string display_text(const ScannedRecord& record, const FieldAccessor& field, const UserDatabase& users,
                         DateOrder order) {
    const std::string_view text = field.Text(record.fields);
    switch (field.kind) {
    case FieldKind::Date: return date_text(text, order);
    case FieldKind::TimeOfDay: return time_text(text);
    case FieldKind::User: return user_display_name(users, text);
    case FieldKind::Description: return std::string(record.description);
    case FieldKind::TimeStamp: {
        const Time time = field.TimeStamp(record.fields);
        return time != 0 ? format_date(time, order) : std::string();
    }
    case FieldKind::Text:
    case FieldKind::Choice: break;
    }
    // Numbers lose blanks and leading zeros: " 007 " is shown as "7".
    const std::string_view number = plain_number(text);
    return std::string(number.empty() ? text : number);
}

}  // namespace

std::string split_field(std::string_view& cursor, const LineFormat& format, Trim trim, bool* left_open) {
    // Has to come before the test for a quote, or a blank in front of the opening quote would make
    // the field an unquoted one.
    if (trim == Trim::Yes) take(cursor, cursor.find_first_not_of(blanks_for(format)));
    const bool is_quoted = cursor.starts_with(format.quote);
    bool is_open = false;
    std::string text = is_quoted ? take_quoted(cursor, format.quote, is_open) : std::string();
    // After a quoted field this only moves the cursor: 'a'xyz,b gives "a" and stops on the comma.
    const std::string_view bare = take(cursor, field_end(cursor, format.delimiter));
    if (!is_quoted) text = bare;
    // For a text of blanks alone the search gives npos, which plus 1 is 0, so the whole text goes.
    if (trim == Trim::Yes) text.erase(text.find_last_not_of(" \t") + 1);
    if (left_open) *left_open = is_open;
    return text;
}

void append_quoted(std::string& line, std::string_view text, const LineFormat& format) {
    const auto needs_quotes = [&](char c) {
        return c == format.delimiter || c == format.quote || c == '\r' || c == '\n';
    };
    if (std::ranges::none_of(text, needs_quotes)) {
        line += text;
        return;
    }
    line += format.quote;
    for (const char c : text) {
        // Doubled, as take_quoted expects it.
        if (c == format.quote) line += c;
        if (c != '\r') line += c;
    }
    line += format.quote;
}

std::string_view plain_number(std::string_view text) {
    text = trim(text);
    if (text.empty() || !std::ranges::all_of(text, is_digit)) return {};
    // Keeps the last digit even if it is a zero: "0070" gives "70", and "000" gives "0".
    return text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
}

std::string format_record_line(const ScannedRecord& record, const FieldTable& fields, const Columns& columns,
                               const UserDatabase& users, const LineFormat& format) {
    std::string line;
    bool is_first = true;
    for (const Column& column : columns) {
        if (column.IsSkip()) continue;
        // Comes after the test for skipped columns, so a skipped first column leaves no delimiter
        // at the start of the line.
        if (!std::exchange(is_first, false)) line += format.delimiter;
        append_quoted(line, display_text(record, fields[column.field], users, format.date_order), format);
    }
    return line;
}

}  // namespace dbase
