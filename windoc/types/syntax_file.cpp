#include "windoc/types/syntax_file.h"

#include <algorithm>
#include <cstdlib>

#include "platform/os/file.h"
#include "windoc/types/default_syntax.h"
#include "windoc/types/file_names.h"
#include "winpp/base/joined_list.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace {

// Flags and colours are 32 bits, written with a sign.
uint32_t read_bits(const std::string& text) {
    return static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

std::string write_bits(uint32_t bits) {
    return std::to_string(static_cast<int32_t>(bits));
}

// The settings while they are read or written: the character settings take effect only together.
struct Fields {
    explicit Fields(FileTypeSettings& settings)
        : type(settings),
          comments(static_cast<int>(settings.syntax.Comments())),
          identifier_characters(settings.syntax.IdentifierCharacters()) {
        if (settings.syntax.Preprocessor()) preprocessor = settings.syntax.Preprocessor();
    }

    // The keys of [SYNTAX CONFIGURATION], in the order in which they are written.
    template <typename Visit>
    void ForEach(Visit visit) {
        visit("Extensions", type.extensions);
        visit("Format", type.format);
        visit("Description", type.description);
        visit("Filter", type.filter);
        visit("Enable", type.syntax.enabled);
        visit("Flags", type.flags);
        visit("IgnoreCase", type.syntax.ignore_case);
        visit("Preprocessor", preprocessor);
        visit("CommentClass", comments);
        visit("IdChars", identifier_characters);
        visit("DOSenable", type.dos.enabled);
        visit("DOScommand", type.dos.command);
        visit("DOSminimize", type.dos.minimize);
        visit("DOSbackground", type.dos.background);
        visit("DOSgetlog", type.dos.get_log);
        visit("DOSparams", type.dos.ask_parameters);
    }

    void Store() {
        const auto comment_class = static_cast<CommentClass>(comments < kCommentClassCount ? comments : 0);
        type.syntax.SetCharacters(comment_class, preprocessor[0], identifier_characters);
        type.dos.command = type.dos.command.substr(0, DosCommandSettings::kMaxCommand);
    }

    FileTypeSettings& type;
    std::string preprocessor;
    uint32_t comments;
    std::string identifier_characters;
};

void read_value(const std::string& text, std::string& value) {
    value = text;
}
void read_value(const std::string& text, uint32_t& value) {
    value = read_bits(text);
}
void read_value(const std::string& text, bool& value) {
    value = read_bits(text) != 0;
}

std::string value_text(const std::string& value) {
    return value;
}
std::string value_text(uint32_t value) {
    return write_bits(value);
}

// Each section's reader takes lines up to and including the first that isn't one of its entries.
class SyntaxReader {
public:
    SyntaxReader(std::string_view text, FileTypeSettings& settings)
        : rest_(text.substr(0, text.find('\x1A'))), settings_(settings) {}

    void Read() {
        while (!rest_.empty()) {
            const std::string line = NextLine();
            if (starts_with_ignoring_case(line, "[SYNTAX CONFIGURATION]")) ReadConfiguration();
            if (starts_with_ignoring_case(line, "[COLORS]")) ReadColours();
            if (starts_with_ignoring_case(line, "[SYMBOLS]")) ReadSymbols();
        }
    }

private:
    void ReadConfiguration() {
        Fields fields(settings_);
        while (NextEntry('=')) {
            fields.ForEach([&](std::string_view key, auto& field) {
                if (equal_ignoring_case(key, key_)) read_value(value_, field);
            });
        }
        fields.Store();
    }

    void ReadColours() {
        for (ColourPair& pair : settings_.syntax.colours) {
            if (!NextEntry(' ')) return;
            pair = {read_bits(key_), read_bits(value_)};
        }
    }

    void ReadSymbols() {
        SyntaxSettings& syntax = settings_.syntax;
        while (NextEntry('=')) {
            if (!syntax.keywords) syntax.keywords.emplace();
            (*syntax.keywords)[syntax.ignore_case ? to_upper(key_) : key_] = ParseKeyword(value_);
        }
    }

    // type [ "," macro [ "," definition ] ]
    static Keyword ParseKeyword(std::string_view text) {
        Keyword keyword;
        const int type = leading_int(next_token(text, ","));
        if (type >= 0 && type < kSyntaxElementCount) keyword.type = static_cast<SyntaxElement>(type);
        keyword.macro = leading_int(next_token(text, ","));
        keyword.definition = text;
        return keyword;
    }

    bool NextEntry(char separator) {
        const std::string line = NextLine();
        const size_t at = line.find(separator);
        if (at == line.npos) return false;
        key_ = line.substr(0, at);
        value_ = line.substr(at + 1);
        return true;
    }

    std::string NextLine() {
        std::string line = next_token(rest_, "\n");
        if (line.ends_with('\r')) line.pop_back();
        return line;
    }

    std::string_view rest_;
    FileTypeSettings& settings_;
    std::string key_;
    std::string value_;
};

std::vector<std::string> keyword_list(const KeywordTable& keywords) {
    std::vector<std::string> lines;
    for (const auto& [name, keyword] : keywords) {
        std::string line = name + "=" + std::to_string(static_cast<int>(keyword.type));
        if (keyword.macro != kPlainKeyword)
            line += "," + std::to_string(keyword.macro) + "," + keyword.definition;
        lines.push_back(line + "\r\n");
    }
    std::ranges::sort(lines);
    return lines;
}

}  // namespace

void parse_syntax_text(std::string_view text, FileTypeSettings& settings) {
    SyntaxReader(text, settings).Read();
}

std::string make_syntax_text(FileTypeSettings settings) {
    std::string text = "[SYNTAX CONFIGURATION]\r\n";
    Fields(settings).ForEach(
        [&](const std::string& key, const auto& field) { text += key + "=" + value_text(field) + "\r\n"; });
    text += "\r\n[COLORS]\r\n";
    for (const ColourPair& pair : settings.syntax.colours)
        text += write_bits(pair.foreground) + " " + write_bits(pair.background) + "\r\n";
    if (settings.syntax.keywords)
        text += "\r\n[SYMBOLS]\r\n" + join_texts(keyword_list(*settings.syntax.keywords), "");
    return text;
}

std::string syntax_file_path(std::string_view directory, std::string_view extension) {
    return join_path(directory, "syntx" + std::string(extension.substr(0, kExtensionLength)) + ".syn");
}

FileTypeSettings read_syntax_file(const std::string& path, std::string_view extension, os::Status* read) {
    FileTypeSettings settings{.extensions = std::string(extension)};
    const os::Result<std::string> stored = os::read_file(path, os::Share::DenyWrite);
    std::string text = stored.value_or("");
    if (read) *read = stored.status().IsMissing() ? os::Status() : stored.status();
    if (stored.status().IsMissing()) {
        text = default_syntax_text(extension);
        // In a directory that the user can't write, the defaults simply serve again next time.
        (void)os::replace_file(path, text.empty() ? make_syntax_text(settings) : text);
    }
    parse_syntax_text(text, settings);
    return settings;
}

os::Status write_syntax_file(const std::string& path, const FileTypeSettings& settings) {
    return os::replace_file(path, make_syntax_text(settings));
}
