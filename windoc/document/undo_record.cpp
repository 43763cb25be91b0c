/*
 * Turns undo records into lines of text and back, and tells where a group of records stops. A line
 * is the character for the group bits, then the literals and fields in the format of the record's
 * type. walk_format runs through that format in either direction, with Writer or Reader as its
 * coder, so both follow the same steps. Parsing must find the type from the line's letters before
 * it can walk.
 */
#include "windoc/document/undo_record.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "winpp/base/take.h"

namespace {

// In the order of UndoRecord::Type. One table drives writing and reading: %ld is the line and %d
// the column of the next place, %c the next character of the text and %s the rest of it.
constexpr std::string_view kFormats[] = {
    "M%ld:%d[%ld,%d]",
    "m%ld:%d[%ld,%d]",
    "n%ld:%d[%ld,%d]",
    "S%ld,%d,%ld,%d[%ld,%d,%ld,%d]",
    "I%ld,%d:%c",
    "i%ld,%d:%c;%c",
    "DC%ld,%d:%c",
    "DB%ld,%d",
    "DL%ld,%d",
    "B%ld,%d",
    "R%ld,%d,%ld,%d:%s",
    "L%ld,%d:%s",
    "DS%ld,%d",
    "KS%ld,%d",
    "d%ld,%d:%ld,%d",
    "k%ld,%d:%ld,%d",
    "P%ld,%d",
    "p%ld,%d",
    ";%s",
    ",%s",
    "&%s",
};
static_assert(std::size(kFormats) == static_cast<std::size_t>(UndoRecord::Type::InlineText) + 1);

// Hands each literal character and each field of the format to the coder.
template <typename Record, typename Coder>
void walk_format(Record& record, Coder coder) {
    const std::string_view format = kFormats[static_cast<std::size_t>(record.type)];
    std::size_t place = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%') {
            coder.Literal(format[at]);
            continue;
        }
        switch (format[++at]) {
        case 'l':
            // The place isn't advanced yet, since the column that follows belongs to it too; the
            // extra step skips the d of %ld.
            coder.Number(record.places[place].line);
            ++at;
            break;
        case 'd': coder.Number(record.places[place++].column); break;
        case 'c': coder.Character(record.charset); break;
        default: coder.Text(std::string_view::npos); break;
        }
    }
}

struct Writer {
    std::string& line;
    std::string_view text;

    void Literal(char c) { line += c; }
    void Text(std::size_t count) { line += take(text, count); }
    // An Overtype at the line's end has no old character, so its second %c adds nothing: x at 3,5
    // becomes i3,5:x; behind the group character.
    void Character(Charset charset) { Text(text.empty() ? 0 : character_length(text, charset)); }
    void Number(int number) {
        char digits[16];
        line.append(digits, std::to_chars(digits, std::end(digits), number).ptr - digits);
    }
};

struct Reader {
    std::string_view line;
    std::string& text;

    void Literal(char) { take(line, 1); }
    void Text(std::size_t count) { text += take(line, count); }
    void Character(Charset charset) { Text(line.empty() ? 0 : character_length(line, charset)); }
    void Number(int& number) {
        // Where no number stands, from_chars leaves the place as it was and nothing is taken.
        take(line, std::from_chars(line.data(), line.data() + line.size(), number).ptr - line.data());
    }
};

}  // namespace

void format_undo_record(const UndoRecord& record, std::string& line) {
    line.clear();
    line += group_character(record.group_bits);
    walk_format(record, Writer{line, record.text});
}

UndoRecord parse_undo_record(std::string_view line, Charset charset) {
    UndoRecord record;
    record.charset = charset;
    record.group_bits = group_bits_of(line);
    // The line needs two characters at least: the group bits, and the first letter of the type,
    // which the search reads.
    line.remove_prefix(1);
    // No format's opening letters begin another's, so the first match is the only one: DC3,5:x
    // gives DeleteChar. The search stops short of the last format, so an unmatched line becomes
    // InlineText.
    const auto* format = std::find_if(std::begin(kFormats), std::end(kFormats) - 1, [&](std::string_view f) {
        return f.front() == line.front() && line.starts_with(f.substr(0, f.find('%')));
    });
    record.type = static_cast<UndoRecord::Type>(format - kFormats);
    walk_format(record, Reader{line, record.text});
    return record;
}

bool undo_group_continues(EditKind applied, EditKind next, UndoDirection direction) {
    const bool forward = direction == UndoDirection::Forward;
    // Walking backward, the record just applied is the newer of the two, so its GroupStart is what
    // stops the walk.
    const EditKind older = forward ? applied : next;
    const EditKind newer = forward ? next : applied;
    return !has(older, EditKind::GroupEnd) && !has(newer, EditKind::GroupStart);
}
