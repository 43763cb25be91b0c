#include "dbase/transfer/import_reader.h"

#include <algorithm>

#include "dbase/store/administration.h"
#include "dbase/store/field_values.h"
#include "dbase/store/session.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr int kGroupOfAddedUsers = 1;
constexpr char kEndOfText = '\x1A';

ImportQuestion question_about(const FieldAccessor& field) {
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
    const std::string before_cut = std::string(text) + ';';
    for (const UserRecord& user : users.Users()) {
        if (user.name.starts_with(before_cut)) return &user;
    }
    return match;
}

// A whole name comes before its words, or "Ann Smith" could be taken for "Ann Jones".
const UserRecord* find_user(const UserDatabase& users, std::string_view text) {
    if (const UserRecord* user = match_whole_name(users, text)) return user;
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

// Just past the field that begins with the quote at `open`. One that isn't closed before the next CR LF has
// no line breaks in it.
size_t skip_quoted(std::string_view text, size_t open) {
    for (size_t at = open + 1; at < text.size() && text.substr(at, 2) != "\r\n"; ++at) {
        if (text[at] != text[open]) continue;
        if (++at == text.size() || text[at] != text[open]) return at;
    }
    return open + 1;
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

// A bare LF ends the line too, unless it stands in a quoted field.
std::string_view ImportReader::TakeLine() {
    size_t end = 0;
    for (bool at_field_start = true; end < rest_.size() && rest_[end] != '\n';) {
        const char c = rest_[end];
        end = at_field_start && c == format_.quote ? skip_quoted(rest_, end) : end + 1;
        at_field_start = c == format_.delimiter || (at_field_start && c == ' ');
    }
    std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    record_line_ = lines_read_ + 1;
    lines_read_ += 1 + std::ranges::count(line, '\n');
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

std::optional<ImportedRecord> ImportReader::Next() {
    while (!rest_.empty()) {
        const std::string_view line = TakeLine();
        if (line.empty() && columns_.size() > 1) continue;
        current_ = {};
        const Outcome outcome = ReadColumns(line);
        if (outcome == Outcome::Taken) return std::move(current_);
        if (outcome == Outcome::Fail) rest_ = {};
    }
    return std::nullopt;
}

ImportReader::Outcome ImportReader::ReadColumns(std::string_view line) {
    for (const Column& column : columns_) {
        FieldAccessor* field = column.IsSkip() ? nullptr : &fields_[column.field];
        const bool is_free_text =
            field && (field->kind == FieldKind::Text || field->kind == FieldKind::Description);
        std::string text = split_field(line, format_, is_free_text ? Trim::No : Trim::Yes);
        const Outcome outcome = field ? ReadField(*field, std::move(text)) : Outcome::Taken;
        if (outcome != Outcome::Taken || line.empty()) return outcome;
        line.remove_prefix(1);
    }
    return Outcome::Taken;
}

ImportReader::Outcome ImportReader::ReadField(FieldAccessor& field, std::string text) {
    std::string refusal;
    while (!Store(field, text)) {
        ImportQuestion question = question_about(field);
        question.line = record_line_;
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
        if (user || text == kNobody) SetText(field, user ? user->id : text);
        return user || text == kNobody;
    }
    case FieldKind::TimeStamp: {
        auto time = parse_date(cursor, format_.date_order);
        if (time && !trim(cursor).empty()) time = parse_time(cursor, *time);
        if (time) SetTime(field, *time);
        return time.has_value();
    }
    default: current_.description = with_whole_line_breaks(text); return true;
    }
}

void ImportReader::StoreAsIs(const FieldAccessor& field, const std::string& text) {
    if (field.kind != FieldKind::TimeStamp)
        return SetText(field, text, field.kind == FieldKind::Choice ? kNoChoice : 0);
    std::string_view cursor = text;
    SetTime(field, parse_date(cursor, format_.date_order).value_or(current_time()));
}

std::string ImportReader::Convert(FieldAccessor& field, const std::string& text) {
    switch (field.kind) {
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
    FieldAccessor grown = field;
    grown.definition.SetChoices(choices);
    if (text.size() >= kValueTextWidth || !Store(grown, text)) return "The list can't take this value.";
    field = grown;
    added_choices_.push_back({field.CustomField(), text});
    return {};
}

std::string ImportReader::AddUser(const FieldAccessor& field, const std::string& text) {
    if (!has_permission(Permission::CreateUsers)) return "You may not create users.";
    const UserRecord user{.id = std::string(trim(text.substr(0, kIdWidth - 1))),
                          .name = text.substr(0, kNameWidth - 1),
                          .group = kGroupOfAddedUsers,
                          .disabled = true};
    const Verdict verdict = save_user(users_, {}, user);
    if (verdict) SetText(field, user.id);
    return verdict.refusal;
}

void ImportReader::SetText(const FieldAccessor& field, const std::string& text, int choice) {
    ProblemRecord& record = current_.record;
    const std::string id = text.substr(0, kIdWidth - 1);
    switch (field.position) {
    case kOriginatorPosition: record.originator = id; break;
    case kAssigneePosition: record.assignee = id; break;
    case kAssignerPosition: record.assigner = id; break;
    default: record.values[field.CustomField()] = {choice, text.substr(0, kValueTextWidth - 1)}; break;
    }
}

void ImportReader::SetTime(const FieldAccessor& field, Time time) {
    ProblemRecord& record = current_.record;
    switch (field.position) {
    case kOriginatedPosition: record.originated = time; break;
    case kAssignedPosition: record.assigned = time; break;
    case kClosedPosition: record.closed = time; break;
    default: record.modified = time; break;
    }
}

}  // namespace dbase
