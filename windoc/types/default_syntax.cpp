/*
 * Builds the text of a syntax file from a table of built-in languages. The extension picks the
 * table entry, and each part that isn't empty becomes a section: configuration, then colours, then
 * symbols. The parts are kept here with plain line feeds and get CR LF line ends as they are put
 * together.
 */
#include "windoc/types/default_syntax.h"

#include "winpp/base/text.h"

namespace {

// The section's header follows the opening parenthesis directly, so that the text doesn't begin
// with an empty line.
constexpr char kCConfiguration[] = R"([SYNTAX CONFIGURATION]
Extensions=CPP;C;~PP;H;HPP
Format=noname%02d.cpp
Description=C/C++ Editor
Filter=Program Files (*.C*),*.CPP;*.C;*.~PP@Header Files (*.H*),*.H;*.HPP
Enable=1
Flags=261631
IgnoreCase=0
Preprocessor=#
CommentClass=2
IdChars=
DOSenable=0
DOScommand=
DOSminimize=0
DOSbackground=0
DOSgetlog=1
DOSparams=1
)";

// In a raw string, the \n, \t and \U of the entries stay a backslash and a letter, and reach the
// file that way. Only the real line breaks separate keywords.
constexpr char kCKeywords[] = R"(
    __asm __based __cdecl __declspec __except __export __far __fastcall __finally __fortran __huge __inline
    __interrupt __leave __loadds __near __pascal __saveregs __segment __segname __self __stdcall __try
    _asm _based _cdecl _export _far _fastcall _fortran _huge _inline _interrupt _loadds _near _pascal
    _saveregs _segment _segname _self _stdcall
    asm auto bool break case catch cdecl char class const continue default delete
    |do=5,1,\n{\n\n}\nwhile ();\U\U\t|
    double
    |else=5,1,\n{\n\n}\U\t|
    enum extern far float
    |for=5,1, (;;)\n{\n\n}\U\t\U\U\E\L\L\L|
    friend goto huge
    |if=5,1, ()\n{\n\n}\U\t\U\U\E\L|
    inline int interrupt long near new operator pascal private protected public register return short
    signed sizeof static struct
    |switch=5,1, ()\n{\n\n}\U\t\U\U\E\L|
    template this throw try typedef union unsigned virtual void volatile
    |while=5,1, ()\n{\n\n}\U\t\U\U\E\L|)";

constexpr char kMakeConfiguration[] = R"([SYNTAX CONFIGURATION]
Extensions=MAK
Format=make%02d.mak
Description=Makefile Editor
Filter=Makefiles (*.MAK),*.MAK
Enable=1
Flags=278528
IgnoreCase=1
Preprocessor=!
CommentClass=6
IdChars=
DOSenable=1
DOScommand=make -f%f
DOSminimize=0
DOSbackground=0
DOSgetlog=1
DOSparams=1
)";

constexpr char kMakeKeywords[] = "CD CHDIR COPY DEL ECHO ERASE EXIST IF MD MKDIR NOT TYPE";

constexpr char kBatchConfiguration[] = R"([SYNTAX CONFIGURATION]
Extensions=BAT
Format=batch%02d.bat
Description=Batch Editor
Filter=Batch Files (*.BAT),*.BAT
Enable=1
Flags=0
IgnoreCase=1
Preprocessor=
CommentClass=0
IdChars=
DOSenable=0
DOScommand=
DOSminimize=0
DOSbackground=0
DOSgetlog=0
DOSparams=0
)";

constexpr char kBatchKeywords[] = R"(
    BREAK BUFFERS CALL CD CHDIR CHOICE CLS COPY DEL ECHO ERASE EXIST FOR GOTO IF LH LOADHIGH MD MKDIR NOT
    PATH PAUSE PROMPT
    |REM=3|
    SET SHIFT SUBST TYPE)";

// Sixteen lines of two numbers each. The header line, [COLORS], is added by default_syntax_text.
constexpr char kGrayOnBlack[] = R"(12632256 0
0 12632256
16777215 255
8421504 0
8421504 0
16777215 0
16777215 0
12632256 0
12632256 0
12632256 0
12632256 0
12632256 0
12632256 0
12632256 0
65280 0
12632256 0
)";

constexpr char kBlackOnGray[] = R"(0 12632256
12632256 0
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 12632256
0 16711935
0 12632256
)";

struct Language {
    std::string_view extension;
    std::string_view configuration;
    std::string_view colours;
    std::string_view keywords;  // plain keywords separated by blanks, and whole entries between bars
};

// Only the extension given here finds a language, not those in its Extensions line: "cpp" finds
// the first entry, but "H" finds none. An empty part leaves its section out, so CPP gets no
// colours and TXT gets nothing else.
constexpr Language kLanguages[] = {
    {"CPP", kCConfiguration, "", kCKeywords},
    {"MAK", kMakeConfiguration, kGrayOnBlack, kMakeKeywords},
    {"BAT", kBatchConfiguration, kGrayOnBlack, kBatchKeywords},
    {"TXT", "", kBlackOnGray, ""},
};

// Bars set off the entries that bring their own value, because these may hold blanks at which a
// keyword list would be split. A piece with an equals sign is copied whole, so REM=3 stays as it
// is; the words of other pieces get the value 5, so SET becomes SET=5. A plain keyword therefore
// can't contain an equals sign, nor an entry a bar.
std::string symbol_lines(std::string_view keywords) {
    std::string lines;
    for (const std::string& piece : split(keywords, "|")) {
        if (piece.find('=') != piece.npos) {
            lines += piece + "\r\n";
        } else {
            for (const std::string& word : split(piece, " \n"))
                lines += word + "=5\r\n";
        }
    }
    return lines;
}

std::string dos_lines(std::string_view text) {
    return join_texts(split(text, "\n"), "\r\n") + "\r\n";
}

}  // namespace

std::string default_syntax_text(std::string_view extension) {
    std::vector<std::string> sections;
    for (const Language& language : kLanguages) {
        if (!equal_ignoring_case(language.extension, extension)) continue;
        if (!language.configuration.empty()) sections.push_back(dos_lines(language.configuration));
        if (!language.colours.empty()) sections.push_back("[COLORS]\r\n" + dos_lines(language.colours));
        if (!language.keywords.empty()) sections.push_back("[SYMBOLS]\r\n" + symbol_lines(language.keywords));
    }
    // The sections already end in a line break, so the one added between them makes an empty line.
    // An unknown extension leaves no sections to join.
    return join_texts(sections, "\r\n");
}
