// Each option of the dialogs, changed on its own: its word is in the file, the dialog shows it again, and
// a source made for it gets other messages than before.
#include "shell/checking/option_ids.h"
#include "tests/shell/checking_workbench.h"

namespace {

using namespace shell::option_id;
using testing::HasSubstr;

// Marks an option that is in the dialog of the menu command itself, so that there is no button to
// press first.
constexpr int kMain = 0;

// One option and the means to see it work. The last two members have defaults, so a plain check
// box needs the first five.
struct Case {
    // Also becomes the name of the test, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    int dialog;  // the button that opens it
    int item;
    // Looked for at the start of a line of the saved project. It may be just the beginning of that
    // line.
    const char* word;
    const char* source;
    // Put directly in front of "m.c\n", so it has to end with a line break of its own.
    const char* project = "";    // the words that the project has already
    const char* text = nullptr;  // to be typed into a field; a box is toggled
};

// GoogleTest finds this by the type of its argument and prints the name in a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

// For the options that are only kept: names are always compared whole, and a library path is just stored.
constexpr char kNoEffect[] = "";
// This source and the next have more than ten mistakes, so a limit of 10 cuts their messages
// short.
constexpr char kManyErrors[] = "@\n@\n@\n@\n@\n@\n@\n@\n@\n@\n@\n@\n";
constexpr char kManyWarnings[] = "void f(void) { int a, b, c, d, e, g, h, i, j, k, l, m; }";

// A box is toggled, so a row's word shows the state after the click, and its source has to give
// other messages in that state than before. Some options need a start from the project: "upper"
// begins with -wtys and gets -wtysU, "lfb" begins with -w-lfb2 and gets -wlfb2, and "lines" has
// -wlfb already and becomes -wlfb2 when 2 is typed. Rows about names shared between sources bring
// in shared.c or a library made from it.
const Case kCases[] = {
    {"CharLength", kMain, kCharConstantLength, "-Kc1", "int c = 'ab';", "", "1"},
    {"NameLength", kMain, kIdentifierLength, "-Ki6", kNoEffect, "", "6"},
    {"RelativePaths", kMain, kRelativeLibraries, "-Kr0", kNoEffect},
    {"ErrorLimit", kMain, kErrorLimit, "-e10", kManyErrors, "", "10"},
    {"WarningLimit", kMain, kWarningLimit, "-w10", kManyWarnings, "", "10"},
    {"Library", kMain, kIsLibrary, "-u", "int unused;"},
    {"NestedComments", kMain, kNestedComments, "-C", "/* /* */ */"},
    // The default compiler row evaluates sizeof in #if anyway.
    {"SizeofInIf", kMain, kSizeofInIf, "-G", "#ifdef monitor\n#message -G defines it away\n#endif"},
    {"Int32", kMain, kInt32, "-3", "long n = 100000;"},
    {"Registers", kMain, kPseudoRegisters, "-H", "int f(void) { return _AX; }"},
    {"ExternRegister", kMain, kExternRegister, "-Y", "extern register int r;"},

    {"iag", kGeneralWarnings, 799, "-w-iag", "int f(void) { int a[1] = {1}; return a[0]; }"},
    {"inc", kGeneralWarnings, 800, "-w-inc", "#include \"empty.h\"\n#include \"empty.h\""},
    {"unr", kGeneralWarnings, 801, "-w-unr", "void f(int n) { return; n++; }"},
    {"nub", kGeneralWarnings, 868, "-wnub", "void f(int n) { switch (n) { case 1: return; break; } }"},
    {"stv", kGeneralWarnings, 802, "-w-stv",
     "struct s { int n; } v; void g(struct s); void f(void) { g(v); }"},
    {"con", kGeneralWarnings, 803, "-w-con", "void f(int n) { if (1) n++; }"},
    {"duc", kGeneralWarnings, 954, "-w-duc", "int f(unsigned u) { return u > 0; }"},
    {"hdr", kGeneralWarnings, 804, "-w-hdr", "#include \"sloppy.h\""},
    {"shd", kGeneralWarnings, 805, "-wshd", "#include <system.h>"},
    {"prn", kGeneralWarnings, 806, "-w-prn",
     R"(int printf(const char *, ...); void f(void) { printf("%d"); })"},
    {"nac", kGeneralWarnings, 867, "-wnac",
     R"(int printf(const char *, ...); void f(char far *s) { printf("%Fs", s); })"},
    {"sig", kGeneralWarnings, 808, "-w-sig", "int n; void f(long l) { n = l; }"},
    {"strict", kGeneralWarnings, 809, "-wsig+", "char c; void f(int n) { c = n; }"},
    {"pro", kGeneralWarnings, 810, "-w-pro", "void f(void) { g(); }"},
    {"ret", kGeneralWarnings, 811, "-w-ret", "int f(int n) { if (n) return; return 1; }"},
    {"lnf", kGeneralWarnings, 812, "-w-lnf", "struct s { unsigned n : 20; };"},
    {"bbr", kGeneralWarnings, 813, "-w-bbr", "int a[2] = {{1}, {2}}; int n = {{1}};"},

    {"fbr", kStyleWarnings, 820, "-wfbr", "void f(int n) { for (; n;) n--; }"},
    {"ebr", kStyleWarnings, 821, "-webr", "void f(int n) { if (n) { n--; } else n++; }"},
    {"wbr", kStyleWarnings, 822, "-wwbr", "void f(int n) { while (n) n--; }"},
    {"ibr", kStyleWarnings, 823, "-wibr", "void f(int n) { if (n) n--; }"},
    {"spc", kStyleWarnings, 824, "-wspc", "void f(int n,int m) { if(n) m--; }"},
    {"elb", kStyleWarnings, 825, "-w-elb", "void f(int n) { while (n--) {} }"},
    {"ebb", kStyleWarnings, 850, "-webb", "void f(int n) { while (n--) {} }"},
    {"reg", kStyleWarnings, 826, "-w-reg", "int f(void) { register int n = 1; return n; }"},
    {"sgs", kStyleWarnings, 831, "-w-sgs", "int n = 1; int main(void) { return n; }", "shared.c\n"},
    {"scg", kStyleWarnings, 841, "-wscg", "static int shared = 1; int main(void) { return shared; }",
     "shared.c\n"},
    {"nus", kStyleWarnings, 832, "-w-nus", "static int n;"},
    {"lib", kStyleWarnings, 833, "-w-lib", "int shared = 1; int main(void) { return shared; }",
     "-lshared.dvb\n"},
    {"pia", kStyleWarnings, 834, "-w-pia", "void f(int n, int m) { if (n = m) m++; }"},
    {"com", kStyleWarnings, 828, "-w-com", "/* /* */"},
    {"tri", kStyleWarnings, 827, "-w-tri", "char *s = \"?\?!\";"},
    {"lfb", kStyleWarnings, 829, "-wlfb2", "void f(void)\n{\n\n\n\n}", "-w-lfb2\n"},
    {"lines", kStyleWarnings, kLargeFunctionLines, "-wlfb2", "void f(void)\n{\n\n\n\n}", "-wlfb\n", "2"},

    {"tye", kTypeWarnings, 786, "-wtye", "typedef enum { A } letter;"},
    {"tys", kTypeWarnings, 787, "-wtys", "typedef struct { int n; } box;"},
    {"upper", kTypeWarnings, 798, "-wtysU", "typedef struct { int n; } Box;", "-wtys\n"},
    {"tyb", kTypeWarnings, 788, "-wtyb", "typedef int Number;"},
    {"typ", kTypeWarnings, 789, "-wtyp", "typedef char *text;"},
    {"tyg", kTypeWarnings, 790, "-wtyg", "typedef int row[8];"},
    {"mxp", kTypeWarnings, 791, "-w-mxp", "unsigned char *u; void f(signed char *s) { u = s; }"},
    {"cil", kTypeWarnings, 792, "-w-cil", "long n = 100000;"},
    {"enu", kTypeWarnings, 793, "-w-enu", "enum e { A } v; void f(int n) { v = n; }"},
};

// The helpers hide from the test whether an option is in the main dialog or behind a button, and
// whether it is a box or a field. They can be static because GetParam() is.
class EveryOption : public testing::TestWithParam<Case> {
protected:
    // Runs before the test's body makes the workbench, so the configuration and the sources are in
    // place when the program starts.
    void SetUp() override {
        test::write_file("m.c", GetParam().source + std::string("\n"));
        test::write_file("p.dvn", GetParam().project + std::string("m.c\n"));
        // The include path is what lets <system.h> be found. That file and sloppy.h have the same
        // text, so the rows for headers differ in the way of including and not in what is
        // included.
        test::write_file("C:\\DOVIK\\DOVIK.CFG", "-Ic:\\include\n");
        test::write_file("C:\\include\\system.h", "long big = 100000;\n");
        test::write_file("sloppy.h", "long big = 100000;\n");
        test::write_file("empty.h", "");
        test::write_file("shared.c", "int shared = 2;\n");
        // Checking this project writes the library that the "lib" row names. The test does so for
        // rows whose project starts with -l.
        test::write_file("shared.dvn", "-Lshared.dvb\nshared.c\n");
    }

    static void OpenDialog(test::CheckingWorkbench& user) {
        // Brings the project's window to the front, whichever window the run before has left
        // there, since the menu command works on the active one.
        user.Open("p.dvn");
        user.Choose("Lint|Edit Lint File...");
        if (GetParam().dialog != kMain) user.Click(GetParam().dialog);
    }

    static std::string Shown(const test::CheckingWorkbench& user) {
        // The state of a box becomes "0" or "1", so boxes and fields can be compared as text
        // alike.
        return GetParam().text ? user.Text(GetParam().item) : std::to_string(user.IsChecked(GetParam().item));
    }

    static void Leave(test::CheckingWorkbench& user, const char* button) {
        // The inner dialog lies over the main one and has to go before Save or Cancel can be
        // reached.
        if (GetParam().dialog != kMain) user.Click("Close");
        user.Click(button);
    }
};

TEST_P(EveryOption, ReachesTheFileComesBackAndChangesARun) {
    const Case& option = GetParam();
    test::CheckingWorkbench user({"shared.dvn"});
    // The library has to exist before the first run of p.dvn, and shared.dvn has to be checked
    // while its window is still the active one.
    if (std::string_view(option.project).starts_with("-l")) user.Run();
    user.Open("p.dvn");
    // The messages to compare with, taken before the option is touched.
    const std::string before = user.Run();

    OpenDialog(user);
    if (option.text)
        user.Fill(option.item, option.text);
    else
        user.Click(option.item);
    // Read before Save, because the dialog is gone afterwards.
    const std::string chosen = Shown(user);
    Leave(user, "Save");
    // The line break in front makes sure that the word begins a line and isn't part of another
    // option.
    EXPECT_THAT(test::read_file("p.dvn"), HasSubstr("\n" + std::string(option.word)));

    OpenDialog(user);
    // The dialog now gets its state from the project, so this checks that the word is read back as
    // it was written.
    EXPECT_EQ(Shown(user), chosen);
    Leave(user, "Cancel");
    // Both ways are checked: a source must change the messages, and a row without effect must
    // leave them alike. The sources are compared as pointers, so such a row has to name kNoEffect
    // itself.
    EXPECT_EQ(user.Run() != before, option.source != kNoEffect) << before;
    user.Exit();
}

INSTANTIATE_TEST_SUITE_P(LintOptions, EveryOption, testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
