/*
 * Checks what a run reports when it compares modules with one another and with library files. The
 * table cases write a project of a.c and b.c, lint both in one run and compare the whole message
 * text, so an extra line fails as surely as a missing one. Library tests first make a library with
 * -L and only then name it with -l or in the global configuration. The sandbox files written at
 * the start of a test serve all its cases.
 */
#include <gtest/gtest.h>

#include "tests/checker/support/snippets.h"
#include "tests/support/sandbox.h"

namespace {

using test::kSilent;
using test::lint_files;
using test::write_file;

struct ProjectCase {
    const char* name;
    const char* a;
    const char* b;
    const char* expected;
    const char* options = "";
};

// Both files are rewritten for each case, so no source is left over from the case before. An empty
// string still makes a module, one that declares nothing.
void expect_projects(std::span<const ProjectCase> cases) {
    for (const ProjectCase& each : cases) {
        write_file("a.c", each.a);
        write_file("b.c", each.b);
        EXPECT_EQ(lint_files({"a.c", "b.c"}, each.options), each.expected) << each.name;
    }
}

constexpr const char* kReadsX = "extern int x;\nint main(void) { return x; }\n";
// Defines x and reads it in the same module, so with nothing in b.c that needs it, x should be
// static.
constexpr const char* kOwnsX = "int x;\nint main(void) { return x; }\n";

// Where a message concerns two places, it stands at one and names the other. In "static in a
// header" b.c is both included by a.c and checked by itself, hence the same warning twice. In the
// case past the twelfth derivation the pointers differ by one star, too deep to be compared, so
// they count as a duplicate definition rather than a different declaration. With -w1 the second
// warning gives way to the closing line.
const ProjectCase kModuleCases[] = {
    {"shared", kReadsX, "int x;", kSilent},
    {"prototype only, at its first call", "int f(void);\nint main(void) { return f(\n); }", "",
     "Error a.c(2): 'f' is used but never defined"},
    {"undefined, at its first use", kReadsX, "", "Error a.c(2): 'x' is used but never defined"},
    {"incomplete project", kReadsX, "int y;", kSilent, "-u"},
    {"never used", "int f(void) { return 1; }", "int WinMain(void) { return 0; }",
     "Warning a.c(1): 'f' is never used"},
    {"only assigned", "int x;", "extern int x; void main(void) { x = 1; }",
     "Warning a.c(1): 'x' is assigned to but never used"},
    {"private", kOwnsX, "", "Warning a.c(1): 'x' should be static"},
    {"private, switched off", kOwnsX, "", kSilent, "-w-sgs"},
    {"different types", kOwnsX, "\nlong x;", "Error b.c(2): 'x' has a different declaration in a.c(1)"},
    {"different types on one line number", kReadsX, "\nint x[2];",
     "Error b.c(2): 'x' has a different declaration in a.c(2)"},
    {"two variables", kOwnsX, "int x;", "Error b.c(1): 'x' has a duplicate definition in a.c(1)"},
    {"two functions", "void f(void) {}", "void f(void) {}",
     "Error b.c(1): 'f' has a duplicate definition in a.c(1)"},
    {"a library's sources", "int f(void); extern int x;", "int x; int f(void) { return x; }", kSilent,
     "-Lnew.dvb"},
    {"two functions in a library's sources", "void f(void) {}", "void f(void) {}",
     "Error b.c(1): 'f' has a duplicate definition in a.c(1)", "-Lnew.dvb"},
    {"array sizes are not compared", "extern int x[]; int main(void) { return x[0]; }", "int x[5];", kSilent},
    {"nor derivations past the twelfth", "int *************x;\nint main(void) { return !x; }",
     "int ************x;", "Error b.c(1): 'x' has a duplicate definition in a.c(1)"},
    {"two statics", "static int x; int main(void) { return x; }",
     "static long x; long WEP(void) { return x; }", kSilent, "-wscg"},
    {"static after global", kOwnsX, "static long x; long WEP(void) { return x; }",
     "Warning b.c(1): static 'x' has the same name as a global at a.c(1)", "-wscg -w-sgs"},
    {"a static defines nothing for others", "static int x; int WEP(void) { return x; }", kReadsX,
     "Warning a.c(1): static 'x' has the same name as a global at b.c(2)\n"
     "Error b.c(2): 'x' is used but never defined",
     "-wscg"},
    {"unused static", "static void f(void) {}", "", "Warning a.c(1): static 'f' declared but not used"},
    {"assigned static", "static int x;\nvoid main(void) { x = 1; }", "",
     "Warning a.c(1): static 'x' assigned to but not used"},
    {"static in a header", "#include \"b.c\"\n", "\n\nstatic int x;\n",
     "Warning b.c(3): static 'x' declared but not used\nWarning b.c(3): static 'x' declared but not used"},
    {"statics switched off", "static int x;", "", kSilent, "-w-nus"},
    {"by kind, then by bucket", "int d, b, c = 1; extern int a; int main(void) { return a; }", "",
     "Warning a.c(1): 'c' is assigned to but never used\nWarning a.c(1): 'b' is never used\n"
     "Warning a.c(1): 'd' is never used\nError a.c(1): 'a' is used but never defined"},
    {"limit", "int a, b;", "", "Warning a.c(1): 'a' is never used\nToo many warning messages.", "-w1"},
};

TEST(LibrariesPass, ChecksModulesAgainstEachOther) {
    expect_projects(kModuleCases);
}

// These cases need my.h, lib\my.dvb and cut.dvb, which the test writes before it runs them. The
// library knows f from my.h(1) and x from my.h(2), both as int. Since it declares x extern, a
// module that defines x and never reads it draws no warning. Messages about a library as a whole
// have no place in a source, hence the bare "Error :".
const ProjectCase kLibraryCases[] = {
    {"supplies a function", "int f(void); int main(void) { return f(); }", "", kSilent, "-llib\\my.dvb"},
    {"found in a listed directory", "int f(void); int main(void) { return f(); }", "", kSilent,
     "-llib -lmy.dvb"},
    {"hidden", "int f(void) { return 1; }", "int f(void); int main(void) { return f(); }",
     "Warning a.c(1): 'f' hides a library symbol in my.h(1)", "-llib\\my.dvb"},
    {"hidden, switched off", "int f(void) { return 1; }", "", kSilent, "-llib\\my.dvb -w-lib"},
    {"uses what it declares extern", "int x;", "", kSilent, "-llib\\my.dvb"},
    {"disagrees", "extern long x;\nlong main(void) { return x; }", "",
     "Error a.c(2): 'x' has a different declaration in my.h(2)", "-llib\\my.dvb"},
    {"disagrees, switched off", "extern long x; long main(void) { return x; }", "", kSilent,
     "-llib\\my.dvb -w-lib"},
    {"missing", "", "", "Error : can't find library 'none.dvb'", "-lnone.dvb"},
    {"not a library", "", "", "Error : 'my.h' in old style Dovik file format - ignored", "-lmy.h"},
    {"damaged", "", "", "Error : incorrect library file format in 'cut.dvb'", "-lcut.dvb"},
};

// The same source draws "should be static" when a second module is present. Alone it stays silent,
// and the cross reference puts no mark beside x either.
TEST(LibrariesPass, FindsNothingToMakeStaticInOneModule) {
    write_file("a.c", kOwnsX);
    EXPECT_EQ(lint_files({"a.c"}, "-X"), kSilent);
    EXPECT_EQ(test::read_file("tmp.~rf"), "\r\nFile a.c\r\n\r\n    1:V   int x;\r\n");
}

TEST(LibrariesPass, ChecksModulesAgainstLibraries) {
    write_file("my.h", "int f(void);\nextern int x;\n");
    // The contents do not matter: this brings the directory lib into being, where the library is
    // written next.
    write_file("lib\\other", "");
    // An assertion that ends the test, since the cases below mean nothing without the library.
    ASSERT_EQ(lint_files({"my.h"}, "-L+lib\\my.dvb"), kSilent);
    const std::string library = test::read_file("lib\\my.dvb");
    // The beginning is intact, so the file still passes as a library and the damage shows up only
    // while reading on. That gives another message than my.h, which is no library at all.
    write_file("cut.dvb", library.substr(0, library.size() - 10));
    expect_projects(kLibraryCases);
}

TEST(LibrariesPass, ReadsTheGlobalLibrariesThatExist) {
    write_file("my.h", "extern int x;\n");
    ASSERT_EQ(lint_files({"my.h"}, "-Lmy.dvb"), kSilent);
    write_file("a.c", "extern int x;\nint y;\nint main(void) { return x + y; }\n");
    test::CheckerRun run({"a.c"});
    // The job holds a pointer to this configuration, so libraries set after construction still
    // count in Check(). The first one does not exist and is passed over in silence, whereas
    // -lnone.dvb is an error.
    run.config.global.libraries = {"c:\\none.dvb", "c:\\work\\my.dvb"};
    run.job.Check();
    // Nor should y be static: a library's sections are not modules of the project.
    EXPECT_EQ(run.Lines(), kSilent);
}

TEST(LibrariesPass, PointsAtTheLineInTheFileWhateverItIsCalled) {
    // The comma also separates fields in a symbol line, and the last byte before the dot is not
    // valid UTF-8, so the name must pass through the symbol file byte for byte.
    const std::string name = "a,b \xC3\xA9\x8A.c";
    write_file(name, "#line 40000\nint x;\n");
    test::CheckerRun run({name});
    run.job.Check();
    EXPECT_EQ(run.Lines(), "Warning " + name + "(40000): 'x' is never used");
    EXPECT_EQ(run.messages.Entries().back().location.file, "c:\\work\\" + name);
    // The text shows the number set by #line, while the location keeps the real line, 2, and the
    // full path.
    EXPECT_EQ(run.messages.Entries().back().location.line, 2);
}

}  // namespace
