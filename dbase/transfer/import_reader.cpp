/*
 * Cuts a delimited text into records from the front. Next calls ReadRecord, which takes one field
 * after another off rest_ through ReadNextField; ReadField then tries Store and, as long as the
 * text doesn't fit, asks the caller's function what to do. Values reach the record through
 * current_, which Next sets before reading. fields_ is the reader's own copy and grows when the
 * user adds a choice, so later records know it. lines_read_ moves along with rest_ and gives the
 * questions their line numbers.
 */
#include "dbase/transfer/import_reader.h"

#include <algorithm>

#include "dbase/queries/setups.h"
#include "dbase/store/administration.h"
#include "dbase/store/field_values.h"
#include "dbase/store/session.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr int kGroupOfAddedUsers = 1;
// Ctrl+Z, the old DOS mark for the end of a text file. The constructor drops one from the end,
// which would otherwise be read as text of a field.
constexpr char kEndOfText = '\x1A';

ImportQuestion question_about(const FieldAccessor& field) {
    // name points into this string, so it has to live until the message is formatted.
    const std::string plain_name = field.PlainName();
    const char* name = plain_name.c_str();
    const auto about_time = [name](const char* format) {
        return ImportQuestion{.message = format_text(format, name), .conversion = "Use current time"};
    };
    switch (field.kind) {
    case FieldKind::Choice:
        return {.message = format_text("Choice field '%s': value not in choice list.", name),
                .conversion = "Add choice"};
    case FieldKind::User:
        return {.message = format_text("Unknown user in field '%s'.", name), .conversion = "Add user name"};
    case FieldKind::Date: return about_time("Date field '%s' value not valid.");
    case FieldKind::TimeOfDay: return about_time("Time field '%s' value not valid.");
    default: return about_time("Date-time field '%s' value not valid.");
    }
}

// An exported name was cut at its ';', and "Ann; Sales" comes before a "Joanna" who merely contains it.
const UserRecord* match_whole_name(const UserDatabase& users, std::string_view text) {
    const UserRecord* match = users.MatchUser(text);
    if (!match || equal_ignoring_case(match->id, text) || equal_ignoring_case(match->name, text))
        return match;
    // A looser match is held back while the cut names are tried: "Ann" looks for a name that
    // starts with "Ann;". Unlike the comparison above, this one minds upper and lower case.
    const std::string before_cut = std::string(text) + ';';
    for (const UserRecord& user : users.Users()) {
        if (user.name.starts_with(before_cut)) return &user;
    }
    return match;
}

// A whole name comes before its words, or "Ann Smith" could be taken for "Ann Jones".
const UserRecord* find_user(const UserDatabase& users, std::string_view text) {
    if (const UserRecord* user = match_whole_name(users, text)) return user;
    // The first word keeps its dots, while the rest is cut at dots too: in "a.smith b.jones",
    // "a.smith" is tried whole, before "b" and "jones".
    const size_t first_end = std::min(text.find_first_of(" \t,;"), text.size());
    std::vector<std::string> words = split(text.substr(first_end), " \t,;.");
    words.emplace(words.begin(), text.substr(0, first_end));
    for (const std::string& word : words) {
        if (const UserRecord* user = users.MatchUser(word)) return user;
    }
    return nullptr;
}

// Exported texts have lost the CR of each line break.
std::string with_whole_line_breaks(std::string_view text) {
    std::string whole;
    for (const char c : text) {
        if (c == '\n' && !whole.ends_with('\r')) whole += '\r';
        whole += c;
    }
    return whole;
}

}  // namespace

ImportReader::ImportReader(std::string_view text, FieldTable fields, Columns columns, LineFormat format,
                           UserDatabase& users, AskImportError ask)
    : rest_(text.ends_with(kEndOfText) ? text.substr(0, text.size() - 1) : text),
      fields_(std::move(fields)),
      columns_(std::move(columns)),
      format_(format),
      users_(users),
      ask_(std::move(ask)) {}

std::optional<ImportedRecord> ImportReader::Next() {
    ImportedRecord record;
    if (!Next(record)) return std::nullopt;
    return record;
}

bool ImportReader::Next(ImportedRecord& record) {
    static const ImportedRecord kEmpty;
    current_ = &record;
    while (!rest_.empty()) {
        // With several columns an empty line is passed over, but with a single column it is a
        // record whose one field is empty.
        if (columns_.size() > 1 && TakeLineEnd()) continue;
        // Copying clears what an earlier or skipped record left here, and lets the strings keep
        // their buffers.
        record = kEmpty;
        const Outcome outcome = ReadRecord();
        if (outcome == Outcome::Taken) return true;
        if (outcome == Outcome::Fail) rest_ = {};
    }
    return false;
}

bool ImportReader::TakeLineEnd() {
    const size_t length = rest_.starts_with('\n') ? 1 : rest_.starts_with("\r\n") ? 2 : 0;
    rest_.remove_prefix(length);
    lines_read_ += length > 0;
    return length > 0;
}

// A record ends with its line, though a quoted field may hold line ends. Fields beyond the columns are
// passed over as skipped ones, and so is the rest of a record that is given up.
ImportReader::Outcome ImportReader::ReadRecord() {
    Outcome outcome = Outcome::Taken;
    for (size_t index = 0; outcome != Outcome::Fail; ++index) {
        // After SkipRecord the loop still runs to the end of the line, so that the next record
        // starts in the right place. A line with too few fields leaves the other columns as they
        // are in an empty record.
        const bool is_column = outcome == Outcome::Taken && index < columns_.size();
        const Outcome next = ReadNextField(is_column ? columns_[index].field : Column::kSkip);
        if (next != Outcome::Taken) outcome = next;
        if (!rest_.starts_with(format_.delimiter)) break;
        rest_.remove_prefix(1);
    }
    TakeLineEnd();
    return outcome;
}

ImportReader::Outcome ImportReader::ReadNextField(int position) {
    FieldAccessor* field = position == Column::kSkip ? nullptr : &fields_[position];
    const bool is_free_text =
        field && (field->kind == FieldKind::Text || field->kind == FieldKind::Description);
    const Trim trim = is_free_text ? Trim::No : Trim::Yes;
    const std::string_view start = rest_;
    field_line_ = lines_read_ + 1;
    bool left_open = false;
    std::string text = split_field(rest_, format_, trim, &left_open);
    lines_read_ += std::count(start.begin(), start.end() - rest_.size(), '\n');
    if (left_open) {
        if (const std::optional<Outcome> settled = SettleOpenQuote(field, start, text)) return *settled;
    }
    return field ? ReadField(*field, std::move(text)) : Outcome::Taken;
}

// Unless the user says otherwise, the rest of the file is this one field. Given up or written anew, the field
// ends with the line on which it starts, and the file goes on with the next line.
std::optional<ImportReader::Outcome> ImportReader::SettleOpenQuote(const FieldAccessor* field,
                                                                   std::string_view start,
                                                                   std::string& text) {
    // A skipped field is asked about too, because its open quote swallows the lines after it just
    // the same.
    const std::string name = field ? field->PlainName() : kSkipEntry;
    ImportQuestion question{
        .line = field_line_,
        .text = text,
        .message = format_text("Field '%s': quote not closed by the end of the file.", name.c_str())};
    for (;;) {
        switch (ask_(question)) {
        case ImportAction::AddAsIs: return std::nullopt;
        case ImportAction::Retry:
            text = question.text;
            EndFieldWithItsLine(start);
            return std::nullopt;
        case ImportAction::Convert: continue;
        case ImportAction::SkipRecord: EndFieldWithItsLine(start); return Outcome::SkipRecord;
        case ImportAction::LeaveBlank: EndFieldWithItsLine(start); return Outcome::Taken;
        case ImportAction::Fail: return Outcome::Fail;
        }
    }
}

// Goes back to the first line end after the field's start, CR included, for TakeLineEnd to take:
// "ab\r\ncd" leaves "\r\ncd". lines_read_ goes back as well, or the lines that the open quote ran
// over would be counted twice. Without a line end, nothing is left to read.
void ImportReader::EndFieldWithItsLine(std::string_view start) {
    const size_t line_feed = std::min(start.find('\n'), start.size());
    rest_ = start.substr(line_feed > 0 && start[line_feed - 1] == '\r' ? line_feed - 1 : line_feed);
    lines_read_ = field_line_ - 1;
}

// Loops until the text is stored or an answer settles the field. The edited text replaces the old
// one whichever answer is given. A refused conversion adds its reason to the next question, once:
// "Unknown user in field 'Owner'. You may not create users."
ImportReader::Outcome ImportReader::ReadField(FieldAccessor& field, std::string text) {
    std::string refusal;
    while (!Store(field, text)) {
        ImportQuestion question = question_about(field);
        question.line = field_line_;
        question.text = text;
        if (!refusal.empty()) question.message += ' ' + std::exchange(refusal, {});
        const ImportAction action = ask_(question);
        text = question.text;
        switch (action) {
        case ImportAction::AddAsIs: StoreAsIs(field, text); return Outcome::Taken;
        case ImportAction::Retry: break;
        case ImportAction::Convert:
            refusal = Convert(field, text);
            if (refusal.empty()) return Outcome::Taken;
            break;
        case ImportAction::SkipRecord: return Outcome::SkipRecord;
        case ImportAction::LeaveBlank: return Outcome::Taken;
        case ImportAction::Fail: return Outcome::Fail;
        }
    }
    return Outcome::Taken;
}

bool ImportReader::Store(const FieldAccessor& field, const std::string& text) {
    std::string_view cursor = text;
    // Empty text fits every kind. A custom field gets it through StoreAsIs, while the fixed
    // positions keep what the empty record has.
    if (text.empty() || field.kind == FieldKind::Text) {
        if (field.CustomField() >= 0) StoreAsIs(field, text);
        return true;
    }
    switch (field.kind) {
    case FieldKind::Choice: {
        const int choice = find_choice(field.definition, text);
        if (choice != kNoChoice) SetText(field, text, choice);
        return choice != kNoChoice;
    }
    case FieldKind::Date: {
        const auto date = parse_date(cursor, format_.date_order);
        // The text is kept as written when the file's date order is the user's own. Otherwise it
        // is rewritten, because 3/4 from an M/D/Y file would read as 3 April under D/M/Y.
        if (date) SetText(field, format_.date_order == user_date_order() ? text : format_date(*date));
        return date.has_value();
    }
    case FieldKind::TimeOfDay: {
        const bool is_time = parse_time(cursor, current_time()).has_value();
        if (is_time) SetText(field, text);
        return is_time;
    }
    case FieldKind::User: {
        const UserRecord* user = text == kNobody ? nullptr : find_user(users_, text);
        // What is stored is the id of the user found, not the text that led to it; kNobody is
        // stored as it is, without a lookup.
        if (user || text == kNobody) SetText(field, user ? user->id : text);
        return user || text == kNobody;
    }
    case FieldKind::TimeStamp: {
        auto time = parse_date(cursor, format_.date_order);
        // The time may be missing, but what follows the date has to parse as one, with the date
        // just read as its starting point.
        if (time && !trim(cursor).empty()) time = parse_time(cursor, *time);
        if (time) SetTime(field, *time);
        return time.has_value();
    }
    default: current_->description = with_whole_line_breaks(text); return true;
    }
}

void ImportReader::StoreAsIs(const FieldAccessor& field, const std::string& text) {
    if (field.kind != FieldKind::TimeStamp)
        return SetText(field, text, field.kind == FieldKind::Choice ? kNoChoice : 0);
    std::string_view cursor = text;
    // A time can't hold arbitrary text, so a readable date is kept without what follows it, and
    // failing that the current time is stored.
    SetTime(field, parse_date(cursor, format_.date_order).value_or(current_time()));
}

std::string ImportReader::Convert(FieldAccessor& field, const std::string& text) {
    switch (field.kind) {
    // Store comes first, as the user may have changed the text into one that fits already and
    // needs no new choice.
    case FieldKind::Choice: return Store(field, text) ? "" : AddChoice(field, text);
    case FieldKind::User: return Store(field, text) ? "" : AddUser(field, text);
    case FieldKind::Date: SetText(field, format_date(current_time())); break;
    case FieldKind::TimeOfDay: SetText(field, format_time(current_time())); break;
    default: SetTime(field, current_time()); break;
    }
    return {};
}

std::string ImportReader::AddChoice(FieldAccessor& field, const std::string& text) {
    if (field.definition.type == FieldType::CheckBox) return "A check box holds only 0 or 1.";
    std::vector<std::string> choices = split_choices(field.definition.choices);
    choices.push_back(text);
    // The choice is tried on a copy, so a refusal leaves the field's definition as it was.
    FieldAccessor grown = field;
    grown.definition.SetChoices(choices);
    // SetText cuts at kValueTextWidth - 1 characters, so a longer value would be stored as
    // something other than its choice.
    if (text.size() >= kValueTextWidth || !Store(grown, text)) return "The list can't take this value.";
    field = grown;
    // Kept for import_records, which passes the list on to be merged into the database. The entry
    // stays even if this record is skipped afterwards.
    added_choices_.push_back({field.CustomField(), text});
    return {};
}

std::string ImportReader::AddUser(const FieldAccessor& field, const std::string& text) {
    if (!has_permission(Permission::CreateUsers)) return "You may not create users.";
    // Id and name both come from the text, cut to their own widths. The field gets the id once
    // save_user has accepted the user.
    const UserRecord user{.id = std::string(trim(text.substr(0, kIdWidth - 1))),
                          .name = text.substr(0, kNameWidth - 1),
                          .group = kGroupOfAddedUsers,
                          .disabled = true};
    const Verdict verdict = save_user(users_, {}, user);
    if (verdict) SetText(field, user.id);
    return verdict.refusal;
}

void ImportReader::SetText(const FieldAccessor& field, const std::string& text, int choice) {
    ProblemRecord& record = current_->record;
    const std::string id = text.substr(0, kIdWidth - 1);
    switch (field.position) {
    case kOriginatorPosition: record.originator = id; break;
    case kAssigneePosition: record.assignee = id; break;
    case kAssignerPosition: record.assigner = id; break;
    default: record.values[field.CustomField()] = {choice, text.substr(0, kValueTextWidth - 1)}; break;
    }
}

void ImportReader::SetTime(const FieldAccessor& field, Time time) {
    ProblemRecord& record = current_->record;
    switch (field.position) {
    case kOriginatedPosition: record.originated = time; break;
    case kAssignedPosition: record.assigned = time; break;
    case kClosedPosition: record.closed = time; break;
    default: record.modified = time; break;
    }
}

}  // namespace dbase
