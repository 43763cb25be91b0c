// The contents of a query or in-tray window's file (docs/file-formats.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dbase/queries/query.h"

namespace dbase {

struct QueryFile {
    std::string title;  // the key of the sub-project
    std::string project_id;
    int sub_project = 0;
    std::string headings_path;
    std::vector<int> records;  // in the order shown, each once

    bool operator==(const QueryFile&) const = default;
};

// Takes any text: what is missing stays empty.
QueryFile parse_query_file(std::string_view text);
std::string format_query_file(const QueryFile& file);
os::Result<QueryFile> read_query_file(std::string_view path);
os::Status write_query_file(std::string_view path, const QueryFile& file);

// Replaces the file's records by those that match. After any failure the file is as it was.
os::Status run_query(std::string_view path, const Query& query, const FieldTable& fields,
                     RecordDatabase& database, const UserDatabase& users);

// The window's line for each of the records, in their order. That of a record that doesn't exist is empty.
os::Result<std::vector<std::string>> format_window_lines(const std::vector<int>& records,
                                                         const Columns& columns, RecordDatabase& database,
                                                         const UserDatabase& users);

}  // namespace dbase
