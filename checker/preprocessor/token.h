// The tokens that the lexer hands to the parsers.
#pragma once

#include <cstdint>
#include <string_view>

#include "checker/source_place.h"

namespace checker {

struct Identifier;

// An operator has the same number as a token and as an expression node; the gaps are operators that
// only nodes have. Each keyword is a kind of its own, shared by all its spellings.
enum class TokenKind : std::uint8_t {
    End = 0,
    Semicolon = 1,  // also the line end that closes an #if expression or an asm statement
    LeftBrace = 2,
    RightBrace = 3,
    LeftBracket = 4,
    RightBracket = 5,
    LeftParen = 6,
    RightParen = 7,
    Colon = 8,
    Comma = 9,

    Name = 20,
    Integer = 21,  // character constants too
    String = 22,
    Double = 23,
    LongDouble = 24,
    Long = 25,

    Increment = 30,
    Decrement = 31,
    Dot = 39,
    Plus = 40,
    Minus = 41,
    Star = 42,
    Slash = 43,
    Percent = 44,
    ShiftRight = 45,
    ShiftLeft = 46,
    Ampersand = 47,
    Bar = 48,
    Caret = 49,
    BaseOperator = 50,  // ":>", where the dialect has it
    Arrow = 52,
    LogicalAnd = 53,
    LogicalOr = 54,
    Equal = 60,
    NotEqual = 61,
    LessEqual = 62,
    Less = 63,
    GreaterEqual = 64,
    Greater = 65,
    PlusAssign = 70,
    MinusAssign = 71,
    StarAssign = 72,
    SlashAssign = 73,
    PercentAssign = 74,
    ShiftRightAssign = 75,
    ShiftLeftAssign = 76,
    AmpersandAssign = 77,
    BarAssign = 78,
    CaretAssign = 79,
    Assign = 82,
    Question = 115,
    Sizeof = 116,
    Not = 162,
    Tilde = 164,

    Goto = 170,
    Return = 171,
    If = 172,
    While = 173,
    Else = 174,
    SwitchKeyword = 175,
    For = 176,
    Do = 177,
    Case = 178,
    Break = 179,
    Continue = 180,
    Default = 181,
    Asm = 182,
    Int = 183,
    Char = 184,
    Short = 185,
    LongKeyword = 186,
    Float = 187,
    DoubleKeyword = 188,
    Enum = 189,
    Unsigned = 190,
    Signed = 191,
    Void = 192,
    Union = 193,
    Struct = 194,
    Const = 195,
    Volatile = 196,
    Near = 197,
    Far = 198,
    Huge = 199,
    Cdecl = 200,
    Pascal = 201,
    Fortran = 202,  // no spelling yields it
    Fastcall = 203,
    Interrupt = 204,
    Auto = 205,
    Extern = 206,
    Static = 207,
    Register = 208,
    Typedef = 209,
    Based = 210,
    StackSegment = 211,
    CodeSegment = 212,
    Handle = 213,
    Export = 214,
    Loadds = 215,
    Ellipsis = 216,
    Segment = 217,  // _seg as a pointer's memory model, where the dialect has it
    Inline = 218,
    LastKeyword = Inline,
};

// True for "..." too, but not for sizeof, which is an operator.
constexpr bool is_keyword(TokenKind kind) {
    return kind >= TokenKind::Goto;
}

// A field means something only for the kinds named beside it.
struct Token {
    TokenKind kind = TokenKind::End;
    bool is_unsigned = false;    // Integer, Long: has a U suffix, or fits only unsigned long
    bool is_wide = false;        // String: L"..."
    FilePlace place;             // of its first character; in a macro's text, of the macro's use
    Identifier* name = nullptr;  // Name and keywords (not Ellipsis)
    std::int64_t value = 0;      // Integer, Long: 0 to 0xFFFFFFFF; a character constant may be negative
    double real = 0;             // Double, LongDouble
    std::string_view text;       // String: escapes resolved, no terminator; lives as long as the module
};

}  // namespace checker
