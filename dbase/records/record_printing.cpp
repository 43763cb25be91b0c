/*
 * Turns a record into plain lines and prints them. RecordPage::Compose appends the parts in the
 * order in which they appear on paper and loads each text when it comes to it. print_record
 * composes all lines before it starts the print job, because the number of pages must be known
 * before printing begins.
 */
#include "dbase/records/record_printing.h"

#include <algorithm>

#include "dbase/records/user_names.h"
#include "dbase/store/date_text.h"
#include "windoc/frame/print_job.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr std::size_t kLongestPiece = 99;
constexpr std::size_t kShortestWrappedPiece = 90;
constexpr int kTabWidth = 8;

// The test comes at the end so that an empty paragraph still gives a line.
void wrap_paragraph(std::vector<std::string>& lines, std::string_view text) {
    do {
        std::string_view piece = text.substr(0, kLongestPiece);
        const std::size_t blank = piece.find_last_of(" \t");
        // A piece shorter than 90 is the end of the paragraph and stays whole. From 90 on it ends
        // at its last blank, or is cut at 99 when it has none. Of 120 characters with that blank
        // at position 95, the first line takes 95, the blank is dropped and 24 remain.
        const bool breaks = piece.size() >= kShortestWrappedPiece && blank != std::string_view::npos;
        if (breaks) piece = piece.substr(0, blank);
        lines.push_back('\t' + std::string(piece));
        // breaks adds 1 for the dropped blank. This also moves the loop on when the only blank is
        // the first character and the piece is empty.
        text.remove_prefix(piece.size() + breaks);
    } while (!text.empty());
}

class RecordPage {
public:
    RecordPage(const RecordContext& context, const ProblemRecord& record, std::vector<std::string>& lines)
        : context_(context), record_(record), lines_(lines) {}

    Verdict Compose() {
        Block(format_text("Originated: %s\t\ton ", Name(record_.originator).c_str()) +
              format_date(record_.originated));
        Block("Last Modified: " + format_date(record_.modified));
        TextBlock("Description:", record_.description.id);
        Block(Assignment());
        Fields();
        int number = 0;
        for (const TextRef& note : in_use(record_.notes))
            TextBlock(format_text("Note %d: %s", ++number, note.title.c_str()), note.id);
        std::vector<std::string> names;
        for (const TextRef& file : in_use(record_.attachments))
            names.push_back(file.title);
        Block("Attachments: " + join_texts(names, ", "));
        Log();
        return verdict_;
    }

private:
    std::string Name(const std::string& id) const { return user_display_name(context_.users, id); }

    std::string Text(TextId id) {
        std::string text;
        const Verdict loaded = context_.Load(id, text, "Can't read a text of the record from '%s'.");
        // Composing goes on with an empty text. Of several refusals the last one is kept.
        if (!loaded) verdict_ = loaded;
        return text;
    }

    void Block(const std::string& line) { lines_.insert(lines_.end(), {line, ""}); }

    void TextBlock(const std::string& heading, TextId id) {
        lines_.push_back(heading);
        wrap_text_lines(lines_, Text(id));
        lines_.emplace_back();
    }

    std::string Assignment() const {
        if (is_nobody(record_.assignee)) return "Not assigned.";
        return format_text("Assigned to: %s\tBy: %s\ton ", Name(record_.assignee).c_str(),
                           Name(record_.assigner).c_str()) +
               (record_.assigned == 0 ? std::string() : format_date(record_.assigned));
    }

    void Fields() {
        for (int i = 0; i < kFieldCount; ++i) {
            const FieldDef& field = context_.database.Fields()[i];
            // An unassigned field still has its place among the values, so the index counts it
            // although it is not printed.
            if (field.type != FieldType::Unassigned)
                lines_.push_back(field.PlainName() + format_text(":\t%s", record_.values[i].text.c_str()));
        }
        lines_.emplace_back();
    }

    void Log() {
        lines_.emplace_back("Log:");
        const std::string log = Text(record_.log.id);
        // Drops what follows the last carriage return, such as the final line feed. For an empty
        // log rfind gives npos, and npos + 1 wraps to 0, so nothing is taken.
        for (const std::string& line : split(log.substr(0, log.rfind('\r') + 1), "\r\n"))
            lines_.push_back('\t' + line);
        lines_.emplace_back();
    }

    const RecordContext& context_;
    const ProblemRecord& record_;
    std::vector<std::string>& lines_;
    Verdict verdict_;
};

}  // namespace

void wrap_text_lines(std::vector<std::string>& lines, std::string_view text) {
    while (!text.empty()) {
        std::string_view paragraph = text.substr(0, text.find('\n'));
        // Removes the line feed along with the paragraph. The last paragraph may have none: with
        // 10 characters left, 11 would be too many, and min keeps it at 10.
        text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
        if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
        wrap_paragraph(lines, paragraph);
    }
}

Verdict record_lines(const RecordContext& context, const ProblemRecord& record,
                     std::vector<std::string>& lines) {
    return RecordPage(context, record, lines).Compose();
}

void print_record(WLWin* owner, const RecordContext& context, const ProblemRecord& record) {
    std::vector<std::string> lines;
    if (const Verdict composed = record_lines(context, record, lines); !composed)
        warning_box("Printer", "%s It is left out of the printout.", composed.refusal.c_str());

    WLTextPrinter printer;
    if (!start_print_job(printer, context.Title())) return;
    printer.SetTabWidth(kTabWidth);
    // Whatever Page Setup says about source files, nothing of a record may be cut off at the margin.
    printer.format.line_numbers = false;
    printer.format.wrap = true;
    // Comes after the tab width and the format are set and before the pages are counted, since the
    // count depends on them.
    printer.Layout();
    printer.format.last_page = printer.CountPages(std::ssize(lines), [&](int line) { return lines[line]; });
    printer.BeginPrinting(owner, context.Title(), printer.format.last_page);
    for (const std::string& line : lines) {
        // A failed line ends the loop only, so end_print_job still runs.
        if (!printer.PrintLine(line.empty() ? " " : line)) break;
    }
    end_print_job(printer);
}

}  // namespace dbase
