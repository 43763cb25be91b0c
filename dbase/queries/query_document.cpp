/*
 * Keeps the lines of a query window in step with the list of record indexes in its file: line n
 * belongs to file_.records[n]. Load reads the file and sets up an empty line for each record;
 * given a login, Complete then chooses the headings and fills the lines. UseHeadings, Sort and
 * RemoveLine change a copy of the file's contents and pass it to Store, and touch the lines only
 * after it was written. Reading the database can let a reload in, so methods that format or sort
 * check the record list again afterwards.
 */
#include "dbase/queries/query_document.h"

#include <algorithm>
#include <unordered_map>

#include "dbase/queries/record_line.h"
#include "dbase/queries/record_sort.h"
#include "dbase/store/session.h"
#include "dbase/team/network_command.h"
#include "windoc/document/editor_settings.h"
#include "winpp/base/message.h"
#include "winpp/ui/hourglass.h"
#include "winpp/ui/win.h"

namespace dbase {
namespace {

constexpr char kCaption[] = "Query Window";
constexpr char kSortCaption[] = "Sort";

}  // namespace

QueryDocument::QueryDocument(DocumentType* type) : WLTextDocument(type) {
    SetFont(shared_font(SharedFont::Query));
}

QueryDocument::~QueryDocument() {
    // Widths changed with SetColumnWidth are held in memory until they are saved, so closing the
    // window would otherwise lose them.
    SaveWidths();
}

bool QueryDocument::Load(std::string_view path) {
    const std::string name(path);
    os::Result<QueryFile> file = read_query_file(name);
    // Nothing has been changed yet, so after a failed read the window keeps its old contents.
    if (!file) {
        warning_box(kCaption, "Can't read '%s': %s.", name.c_str(), file.status().Text());
        return false;
    }
    SaveWidths();
    ClearUntitled();
    SetFileName(name);
    file_ = std::move(*file);
    lines_filled_ = false;
    // The empty lines already match the records by number, so a line can be removed before the
    // texts have been filled in.
    SetLines(std::vector<std::string>(file_.records.size()));
    // The login is held for this block. If it fails, the document still counts as loaded, and a
    // later Complete fills the lines.
    if (const NetworkCommand command(kCaption); command) {
        if (const std::optional<SubProject> target = FindSubProject(command.Users())) Complete(*target);
    }
    return true;
}

// Writes the title, the project, the headings path and the indexes; the formatted lines are not
// part of the file.
bool QueryDocument::Save(std::string_view path, bool) {
    return static_cast<bool>(write_query_file(path, file_));
}

bool QueryDocument::Store(QueryFile file) {
    const os::Status written = write_query_file(FileName(), file);
    if (written) {
        file_ = std::move(file);
    } else {
        warning_box(kCaption, "Can't write '%s': %s.", FileName().c_str(), written.Text());
    }
    return static_cast<bool>(written);
}

std::optional<SubProject> QueryDocument::FindSubProject(const UserDatabase& users) const {
    const ProjectRecord* project = users.FindProject(file_.project_id);
    // Either may have gone since the file was written. Load then leaves the lines empty.
    if (!project || !project->SubProjectAt(file_.sub_project)) return std::nullopt;
    return SubProject{*project, file_.sub_project};
}

std::vector<std::string> QueryDocument::Cells(int line) const {
    std::vector<std::string> cells;
    std::string_view cursor = LineText(line);
    // Counts columns rather than text, so a line that is still empty also gives a cell for each
    // column.
    while (cells.size() < ShownColumns().size()) {
        cells.push_back(split_field(cursor, {}));
        std::ranges::replace_if(
            cells.back(), [](char c) { return c == '\n' || c == '\t'; }, ' ');
        // Steps over the separator at which split_field stopped; at the end of the line there is
        // none.
        if (!cursor.empty()) cursor.remove_prefix(1);
    }
    return cells;
}

void QueryDocument::SetColumnWidth(int column, int width) {
    headings_.SetWidth(column, width);
    Repaint();
}

void QueryDocument::SaveWidths() {
    if (const os::Status saved = headings_.WriteWidths(); !saved)
        warning_box(kCaption, "Can't save the column widths in '%s': %s.", headings_.Path().c_str(),
                    saved.Text());
}

void QueryDocument::Complete(const SubProject& target) {
    // Filled lines are kept, so calling this again costs nothing. After a failure the flag stays
    // false, and the next call tries again.
    if (lines_filled_) return;
    const auto database = target.OpenToScan(kCaption);
    if (!database) return;
    ReadHeadings(database->Fields());
    // Reading may wait for others, and an in-tray may be reloaded meanwhile.
    const std::vector<int> records = file_.records;
    const auto lines = FormatLines(target, *database, records);
    // The lines belong to the earlier list and would stand beside the wrong records. The flag is
    // left as the reload set it.
    if (records != file_.records) return;
    lines_filled_ = lines.has_value();
    SetLines(lines.value_or(std::vector<std::string>(records.size())));
}

void QueryDocument::ReadHeadings(const FieldDefs& definitions) {
    // Must come before the next line, which replaces headings_ together with any widths not yet
    // written.
    SaveWidths();
    headings_ = Headings::Read(file_.headings_path, Key());
    // The path is empty if no setup could be read or made, and the old one is then kept. This
    // changes the contents in memory; the file gets the path with the next Store.
    if (!headings_.Path().empty()) file_.headings_path = headings_.Path();
    const FieldTable fields = build_field_table(definitions);
    titles_.clear();
    for (const Column& column : ShownColumns())
        titles_.push_back(fields[column.field].PlainName());
}

std::optional<std::vector<std::string>> QueryDocument::FormatLines(const SubProject& target,
                                                                   RecordDatabase& database,
                                                                   const std::vector<int>& records) const {
    os::Result<std::vector<std::string>> lines = [&] {
        const WLHourglass hourglass;
        // The columns are copied because a reload during the scan could replace headings_ while
        // they are in use.
        return format_window_lines(records, Columns(ShownColumns()), database, *session().user_database);
    }();
    if (!check_scan(lines.status(), target.project, kCaption)) return std::nullopt;
    return std::move(*lines);
}

void QueryDocument::SetLines(const std::vector<std::string>& lines) {
    Clear();
    for (const std::string& line : lines) {
        // Stops at the first line that can't be inserted. Skipping it instead would shift the
        // later lines to the wrong records.
        if (!Check(InsertLine(LineCount(), line))) break;
    }
    Repaint();
}

void QueryDocument::UseHeadings(const SubProject& target, const std::string& path) {
    QueryFile changed = file_;
    changed.headings_path = path;
    if (!Store(std::move(changed))) return;
    // Without this Complete would return at once and leave the lines in the old columns.
    lines_filled_ = false;
    Complete(target);
}

void QueryDocument::Sort(const SubProject& target, const Columns& columns) {
    const auto database = target.OpenToScan(kSortCaption);
    if (!database) return;
    const std::vector<int> records = file_.records;
    const os::Result<std::vector<int>> sorted = [&] {
        const WLHourglass hourglass;
        return build_sorted_list(records, columns, *database, *session().user_database);
    }();
    // If the list changed during the sort, storing the result would bring back the earlier
    // records.
    if (!check_scan(sorted.status(), target.project, kSortCaption) || records != file_.records) return;

    QueryFile changed = file_;
    changed.records = *sorted;
    // Must be gathered before Store, which replaces the record list that LinesOf uses to find the
    // present lines.
    const std::vector<std::string> lines = LinesOf(*sorted);
    if (Store(std::move(changed))) SetLines(lines);
}

// Reorders the present texts without reading the database. With records 7, 3 and lines a, b, the
// order 3, 7 gives b, a. The result holds copies, not views, because SetLines clears the document
// before it inserts them.
std::vector<std::string> QueryDocument::LinesOf(const std::vector<int>& records) const {
    std::unordered_map<int, std::string_view> line_of(file_.records.size());
    for (int line = 0; const int record : file_.records)
        line_of[record] = LineText(line++);
    std::vector<std::string> lines;
    for (const int record : records)
        lines.emplace_back(line_of[record]);
    return lines;
}

void QueryDocument::RefreshRecord(const SubProject& target, int record) {
    const auto database = target.OpenToScan(kCaption);
    const auto lines = database ? FormatLines(target, *database, {record}) : std::nullopt;
    // Looked up after the formatting, since the record may have moved or left the list while the
    // database was read.
    const auto place = std::ranges::find(file_.records, record);
    if (!lines || place == file_.records.end()) return;
    Check(ReplaceLine(static_cast<int>(place - file_.records.begin()), lines->front()));
    Repaint();
}

void QueryDocument::RemoveLine(int line) {
    if (line >= std::ssize(file_.records)) return;
    QueryFile changed = file_;
    changed.records.erase(changed.records.begin() + line);
    // If the file can't be written, the line stays too, so window and file still agree.
    if (!Store(std::move(changed))) return;
    DeleteLines(line, 1);
    Repaint();
}

void QueryDocument::Repaint() {
    for (WLWin* view : Views())
        view->RequestRepaint();
}

}  // namespace dbase
