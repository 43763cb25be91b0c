/*
 * Turns symbol, declaration and module lines into text and back. The append functions escape what
 * would break a line apart, and parse_line picks a parser by the first characters. The parsers cut
 * the line with Fields and undo the escapes in the caller's buffer, so the names in the result are
 * views of that buffer. Both directions must agree on separators, field order and word packing.
 */
#include "checker/symbols/symbol_line.h"

#include <charconv>

namespace checker {
namespace {

constexpr char kFunctionMark = '#';
constexpr char kVariableMark = '$';
constexpr std::string_view kModuleOpening = "#/* ";
constexpr std::string_view kModuleClosing = " */";
constexpr int kWordBits = 16;

// A byte above 127 could scramble into a line end, and a comma would split a path in two. Such a byte is
// written as two hexadecimal digits after this character, which DOS allows in no file name.
constexpr char kEscape = '|';
constexpr int kHexadecimal = 16;

void append_escaped(std::string& text, char c) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(c);
    text += {kEscape, kDigits[byte / kHexadecimal], kDigits[byte % kHexadecimal]};
}

// With the default separator, only the escape character and bytes above 127 are escaped, which
// suits a field that is last or whose end mark isn't a comma.
void append_text(std::string& text, std::string_view field, char separator = kEscape) {
    for (const char c : field) {
        if (static_cast<signed char>(c) < 0 || c == kEscape || c == separator) {
            append_escaped(text, c);
        } else {
            text += c;
        }
    }
}

void append_number(std::string& text, char separator, std::int32_t number) {
    // The array's size covers the separator and the longest 32-bit number, so to_chars can't run
    // out of room.
    char digits[sizeof ",-2147483648"] = {separator};
    text.append(digits, std::to_chars(digits + 1, std::end(digits), number).ptr);
}

std::string_view view(std::span<const char> text) {
    return {text.data(), text.size()};
}

// Works in place because the output never gets ahead of the input: "a|2Cb" becomes "a,b", and the
// view shrinks from five characters to three. An escape character without two hexadecimal digits
// after it stays as it is.
std::string_view decode(std::span<char> field) {
    std::size_t length = view(field).find(kEscape);
    if (length == std::string_view::npos) return view(field);
    for (std::size_t i = length; i < field.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = field.data() + i + 1;
        const bool escaped = field[i] == kEscape && i + 2 < field.size() &&
                             std::from_chars(digits, digits + 2, byte, kHexadecimal).ptr == digits + 2;
        field[length++] = escaped ? static_cast<char>(byte) : field[i];
        if (escaped) i += 2;
    }
    return view(field.first(length));
}

// Anything else reads as 0.
std::int32_t to_number(std::string_view field) {
    // Parsing in 64 bits lets an unsigned 32-bit value through, and the cast then keeps its bits.
    // Parsing stops at the first character that isn't part of the number.
    std::int64_t number = 0;
    std::from_chars(field.data(), field.data() + field.size(), number);
    return static_cast<std::int32_t>(number);
}

// Cuts a line into fields from the front, and remembers when a separator was missing.
class Fields {
public:
    explicit Fields(std::span<char> text) : rest_(text) {}

    // A missing separator gives an empty field and leaves the rest alone. Callers can therefore
    // read all their fields and ask complete() once at the end.
    std::span<char> UpTo(char separator) {
        const std::size_t length = view(rest_).find(separator);
        if (length == std::string_view::npos) {
            complete_ = false;
            return {};
        }
        const std::span<char> field = rest_.first(length);
        rest_ = rest_.subspan(length + 1);
        return field;
    }
    std::int32_t NumberUpTo(char separator) { return to_number(view(UpTo(separator))); }
    std::span<char> rest() const { return rest_; }
    bool complete() const { return complete_; }

private:
    std::span<char> rest_;
    bool complete_ = true;
};

// file,shown[;physical]:name,flags,base,pair,pair,pair,pair,pair,pair
std::optional<FileLine> parse_symbol(Fields fields) {
    SymbolLine symbol;
    symbol.file = decode(fields.UpTo(','));
    const std::string_view lines = view(fields.UpTo(':'));
    symbol.shown_line = to_number(lines);
    // In "12;15" the shown line stops at the semicolon and gives 12, and the physical line is 15.
    // Without a semicolon, npos + 1 wraps to 0, so both take the same number.
    symbol.physical_line = to_number(lines.substr(lines.find(';') + 1));
    symbol.name = decode(fields.UpTo(','));
    symbol.flags = static_cast<std::uint16_t>(fields.NumberUpTo(','));
    symbol.type.base = static_cast<std::uint16_t>(fields.NumberUpTo(','));
    auto& words = symbol.type.derivations;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        // No comma follows the last pair, so it takes whatever is left.
        const std::int32_t pair =
            i + 2 < words.size() ? fields.NumberUpTo(',') : to_number(view(fields.rest()));
        // The low half is the first word: 131073 gives 1 and then 2.
        words[i] = static_cast<std::uint16_t>(pair);
        words[i + 1] = static_cast<std::uint16_t>(pair >> kWordBits);
    }
    if (!fields.complete()) return std::nullopt;
    return symbol;
}

// line:name@text
std::optional<FileLine> parse_declaration(bool is_function, Fields fields) {
    DeclarationLine declaration{is_function};
    declaration.line = fields.NumberUpTo(':');
    declaration.name = decode(fields.UpTo('@'));
    declaration.text = decode(fields.rest());
    if (!fields.complete()) return std::nullopt;
    return declaration;
}

ModuleLine parse_module(std::span<char> comment) {
    std::string_view name = decode(comment);
    // A line without the closing is accepted, and all of the rest is then the name.
    if (name.ends_with(kModuleClosing)) name.remove_suffix(kModuleClosing.size());
    return {name};
}

bool is_declaration_mark(char c) {
    return c == kFunctionMark || c == kVariableMark;
}

}  // namespace

void append_line(std::string& text, const ModuleLine& module) {
    text += kModuleOpening;
    append_text(text, module.name);
    text += kModuleClosing;
}

void append_line(std::string& text, const DeclarationLine& declaration) {
    append_number(text, declaration.is_function ? kFunctionMark : kVariableMark, declaration.line);
    text += ':';
    append_text(text, declaration.name);
    text += '@';
    append_text(text, declaration.text);
}

void append_line(std::string& text, const SymbolLine& symbol) {
    std::string_view file = symbol.file;
    // A path that starts with a declaration mark would be read back as a declaration, so "#a.c" is
    // written as "|23a.c".
    if (!file.empty() && is_declaration_mark(file.front())) {
        append_escaped(text, file.front());
        file.remove_prefix(1);
    }
    append_text(text, file, ',');
    append_number(text, ',', symbol.shown_line);
    append_number(text, ';', symbol.physical_line);
    text += ':';
    append_text(text, symbol.name, ',');
    // Flags and base are printed as signed 16-bit numbers, so 0x8000 appears as -32768. The cast
    // in parse_symbol restores the bits.
    append_number(text, ',', static_cast<std::int16_t>(symbol.flags));
    append_number(text, ',', static_cast<std::int16_t>(symbol.type.base));
    const auto& words = symbol.type.derivations;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        append_number(text, ',',
                      static_cast<std::int32_t>(words[i] | std::uint32_t{words[i + 1]} << kWordBits));
    }
}

std::optional<FileLine> parse_line(std::span<char> text) {
    // The module opening begins with the function mark, so it has to be tested before the
    // declarations.
    if (view(text).starts_with(kModuleOpening)) return parse_module(text.subspan(kModuleOpening.size()));
    if (text.empty() || !is_declaration_mark(text.front())) return parse_symbol(Fields(text));
    return parse_declaration(text.front() == kFunctionMark, Fields(text.subspan(1)));
}

}  // namespace checker
