// A record as one line of delimited text: what a query window shows, and what is exported and imported.
#pragma once

#include <string>
#include <string_view>

#include "dbase/queries/field_table.h"
#include "dbase/queries/record_scan.h"
#include "dbase/store/date_text.h"
#include "dbase/store/user_database.h"

namespace dbase {

// The defaults are the query window's.
struct LineFormat {
    char delimiter = ',';
    char quote = '\'';
    DateOrder date_order = user_date_order();
};

enum class Trim { No, Yes };

// Takes the field at the start of `cursor`, which is left on the delimiter or the line end (LF or CR LF) that
// ends it, or empty. A quoted field runs on over line ends to its closing quote, and whatever stands between
// that and the delimiter or line end is passed over. `left_open` tells of a quote that is never closed.
std::string split_field(std::string_view& cursor, const LineFormat& format, Trim trim = Trim::No,
                        bool* left_open = nullptr);

// In quotes when the text holds the delimiter, the quote or a line break, of which only the LF is kept.
void append_quoted(std::string& line, std::string_view text, const LineFormat& format);

// A text of nothing but digits, perhaps with blanks around, as that number; empty for any other text.
std::string_view plain_number(std::string_view text);

// Without a line end. Skipped columns are left out.
std::string format_record_line(const ScannedRecord& record, const FieldTable& fields, const Columns& columns,
                               const UserDatabase& users, const LineFormat& format);

}  // namespace dbase
