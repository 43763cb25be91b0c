// What a file type says about its language: the classes of its characters, its keywords, its colours.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What a piece of text is coloured as. The values are stored in syntax files.
enum class SyntaxElement : uint8_t {
    PlainText,
    MarkedBlock,
    ErrorLines,
    SingleComment,
    MultilineComment,
    Keywords,
    Punctuation,
    Identifiers,
    StringLiterals,
    IntegerConstants,
    FloatingConstants,
    OctalConstants,
    HexConstants,
    CharacterLiterals,
    PreprocessorLines,
    IllegalText,
};
constexpr int kSyntaxElementCount = 16;

// Colours are red + 256 * green + 65536 * blue.
struct ColourPair {
    uint32_t foreground = 0;
    uint32_t background = 0;
    bool operator==(const ColourPair&) const = default;
};
using ColourTable = std::array<ColourPair, kSyntaxElementCount>;

// Yellow on dark blue and so on: what every new file type starts from.
const ColourTable& default_colour_table();

// The values are stored in syntax files.
enum class CommentClass { None, C, CPlusPlus, Pascal, Basic, Assembler, Make };
constexpr int kCommentClassCount = 7;

enum class CharClass : uint8_t {
    Other,
    LineEnd,
    Blank,
    Tab,
    CommentStart,
    Punctuation,
    Preprocessor,
    Letter,
    Apostrophe,
    Quote,
    Point,
    Digit,
    LineComment,
};

class CharClassTable {
public:
    explicit CharClassTable(CommentClass comments = CommentClass::None, char preprocessor = 0,
                            std::string_view identifier_characters = {});

    CharClass operator[](char c) const { return classes_[static_cast<unsigned char>(c)]; }
    bool HasPascalComments() const { return (*this)['{'] == CharClass::CommentStart; }

    // The offset of the first character from `at` on that may open a comment or a literal, or the
    // text's size. Loading a file spends most of its colouring time here.
    size_t FindOpener(std::string_view text, size_t at) const;

private:
    void Set(std::string_view characters, CharClass to);

    std::array<CharClass, 256> classes_{};
    std::array<bool, 256> opens_{};
};

// A keyword's macro flag. Entries with any other value are kept in the file, and otherwise ignored.
constexpr int kPlainKeyword = 0;
constexpr int kMacroKeyword = 1;

struct Keyword {
    SyntaxElement type = SyntaxElement::Keywords;  // SingleComment: it starts a comment, as REM does
    int macro = kPlainKeyword;
    std::string definition;

    bool IsActive() const { return macro == kPlainKeyword || macro == kMacroKeyword; }
    bool operator==(const Keyword&) const = default;
};
using KeywordTable = std::map<std::string, Keyword, std::less<>>;

class SyntaxSettings {
public:
    static constexpr size_t kMaxIdentifierCharacters = 5;

    bool enabled = false;
    bool ignore_case = false;  // words are looked up in upper case
    ColourTable colours = default_colour_table();
    std::optional<KeywordTable> keywords;

    // `preprocessor` is 0 for a language without one.
    void SetCharacters(CommentClass comments, char preprocessor, std::string_view identifier_characters);
    CommentClass Comments() const { return comments_; }
    char Preprocessor() const { return preprocessor_; }
    const std::string& IdentifierCharacters() const { return identifier_characters_; }
    const CharClassTable& Classes() const { return classes_; }

    // The entry spelled exactly so, or null.
    const Keyword* FindKeyword(std::string_view word) const;

private:
    CommentClass comments_ = CommentClass::None;
    char preprocessor_ = 0;
    std::string identifier_characters_;
    CharClassTable classes_;
};
