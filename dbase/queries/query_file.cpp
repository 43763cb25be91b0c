/*
 * Translates query window files to and from QueryFile, and produces both their records and the
 * lines shown for them. The text starts with a title, a line with project and sub-project, and the
 * path of the headings setup; then comes a record index on each line. run_query puts the matches
 * of a query into an existing file and keeps the rest of it. format_window_lines goes through the
 * records in index order but returns the lines in the order in which the caller listed them.
 */
#include "dbase/queries/query_file.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

#include "dbase/queries/record_line.h"
#include "dbase/queries/setups.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

enum { kTitleLine, kProjectLine, kHeadingsLine, kFirstRecordLine };

constexpr std::size_t kMaxTitleLength = 31;
constexpr std::size_t kMaxProjectIdLength = 16;

}  // namespace

QueryFile parse_query_file(std::string_view text) {
    Lines lines = split_lines(text);
    // Pads a short text so that the three fixed lines can be read below. An empty text gives blank
    // values and no records.
    lines.resize(std::max<std::size_t>(lines.size(), kFirstRecordLine));
    const std::string& project = lines[kProjectLine];
    // "ABC,2" gives the project "ABC" and sub-project 2. Without a comma find returns npos, so the
    // id is the line's first 16 characters at most, and the sub-project is 0.
    const std::size_t comma = project.find(',');
    QueryFile file{.title = lines[kTitleLine].substr(0, kMaxTitleLength),
                   .project_id = project.substr(0, std::min(comma, kMaxProjectIdLength)),
                   .sub_project = comma == project.npos ? 0 : leading_int(project.substr(comma + 1)),
                   .headings_path = lines[kHeadingsLine]};
    std::unordered_set<int> seen(lines.size());
    for (std::size_t i = kFirstRecordLine; i < lines.size(); ++i) {
        const int index = leading_int(lines[i]);
        // A repeated index keeps its first place: 5, 3, 5 becomes 5, 3. The window relies on this,
        // as it finds a line by its record.
        if (!trim(lines[i]).empty() && seen.insert(index).second) file.records.push_back(index);
    }
    return file;
}

std::string format_query_file(const QueryFile& file) {
    std::string text = join_lines(
        {file.title, format_text("%s,%d", file.project_id.c_str(), file.sub_project), file.headings_path});
    for (const int index : file.records)
        text.append(std::to_string(index)).append("\r\n");
    return text;
}

os::Result<QueryFile> read_query_file(std::string_view path) {
    const os::Result<std::string> text = os::read_file(path);
    if (!text) return text.status();
    return parse_query_file(*text);
}

os::Status write_query_file(std::string_view path, const QueryFile& file) {
    return os::replace_file(path, format_query_file(file));
}

os::Status run_query(std::string_view path, const Query& query, const FieldTable& fields,
                     RecordDatabase& database, const UserDatabase& users) {
    // Read first because the title, the project and the headings path must survive the search.
    os::Result<QueryFile> file = read_query_file(path);
    if (!file) return file.status();
    os::Result<std::vector<int>> found = find_records(query, fields, database, users);
    // Returns before writing, so a failed search leaves the earlier matches in the file.
    if (!found) return found.status();
    file->records = std::move(*found);
    return write_query_file(path, *file);
}

os::Result<std::vector<std::string>> format_window_lines(const std::vector<int>& records,
                                                         const Columns& columns, RecordDatabase& database,
                                                         const UserDatabase& users) {
    // The scan goes by index, so the rows are lined up in that order to meet it.
    std::vector<int> rows(records.size());
    std::iota(rows.begin(), rows.end(), 0);
    // Sorts row numbers, not the records, so that each line can go back to its place. Records 9,
    // 4, 7 give the rows 1, 2, 0.
    std::ranges::sort(rows, {}, [&](int row) { return records[row]; });
    auto row = rows.begin();

    const FieldTable fields = build_field_table(database.Fields());
    const LineFormat format;
    std::vector<std::string> lines(records.size());
    const auto visit = [&](const ScannedRecord& record) {
        while (records[*row] != record.index)
            ++row;
        lines[*row++] = format_record_line(record, fields, columns, users, format);
    };
    // Descriptions are asked for only if a column shows them.
    const Descriptions descriptions = descriptions_if(has_field(columns, kDescriptionPosition));
    if (const os::Status scan = scan_records(database, records, descriptions, visit); !scan) return scan;
    return lines;
}

}  // namespace dbase
