/*
 * Applies option words to a CheckerConfig without reading a file, and compares the project layer
 * with one built by hand. Nearly all words are covered by a table of cases, each run on a fresh
 * config. Whole layers are compared, so a word that also changes something it should not fails
 * just like one that does nothing. The remaining tests cover arguments given as a separate word,
 * the search through a directory list and the paths in the compiler table.
 */
#include <gtest/gtest.h>

#include <functional>

#include "checker/config/checker_config.h"
#include "checker/config/compiler_table.h"
#include "tests/support/sandbox.h"
#include "winpp/base/text.h"

namespace checker {
namespace {

// `change` turns the defaults into all that the words should change.
struct Case {
    // Split at blanks and applied from left to right, so a later word can undo or replace an
    // earlier one.
    const char* words;
    std::function<void(ConfigLayer&)> change;
};

// The embedded keywords are held as one entry in `defines`, which is why repeating -G adds nothing
// and why one string is enough here.
const std::string kEmbedded(kEmbeddedKeywordDefines);

// The first case holds words that are incomplete or unknown, such as -F1 without a name and -ex
// without a number; they must leave the defaults alone. The second switches options on and off
// again, with letters in either case.
const Case kCases[] = {
    {"- -D -N -U -J -I -F1 -Fname -ex -K -Kc -Kz3 -S13X -S3 -wxyz -w -x -Q -l -L -L+", [](auto&) {}},
    {"-3 -3- -C -c- -H -h- -y -Y- -u -u-", [](auto&) {}},
    {"-3 -c -H -y -u",
     [](auto& c) {
         c.options.int_is_32_bits = c.options.nested_comments = true;
         c.options.extern_register = c.options.incomplete_project = true;
         // This one is on by default, so -H turns it off.
         c.options.pseudo_registers = false;
     }},
    {"-DA=1 -dB -UC -nT -jINC",
     [](auto& c) {
         c.defines = {"A=1", "B"};
         c.undefines = {"C"};
         c.exempt_type_names = {"T"};
         c.include_variables = {"INC"};
     }},
    {"-e300 -w0 -Kc4 -Ki0 -Kr0 -KV13 -KO1",
     [](auto& c) {
         c.options = {.char_constant_length = 4,
                      .identifier_length = 0,
                      .error_limit = 300,
                      .warning_limit = 0,
                      .vendor = 13,
                      .relative_library_paths = false,
                      .local_override = true};
     }},
    {"-F10log -f0die",
     [](auto& c) {
         // The digits in front are the number and the rest is the name: -F10log gives log with 10.
         c.special_functions = {{"log", 10}, {"die", 0}};
     }},
    {"-G -g -G-", [](auto& c) { c.defines = {kEmbedded}; }},
    {"-IC:/Inc -ic:\\INC -Isub",
     [](auto& c) {
         // Slashes and case are made alike before the comparison, so C:/Inc and c:\INC are one
         // directory.
         c.include_dirs = {"c:\\inc", "sub"};
     }},
    {"-lLib/A.l -lb.Y -lc.h -ld.G -lLIB\\a.L",
     [](auto& c) {
         // Libraries keep their case but are compared without it, so LIB\a.L is not added again.
         // The endings .l, .y, .h and .g also act as options, which gives the changes below.
         c.libraries = {"Lib\\A.l", "b.Y", "c.h", "d.G"};
         c.options.int_is_32_bits = c.options.extern_register = c.options.sizeof_in_if = true;
         c.options.pseudo_registers = false;
         c.switches.Set(Switch::LongFields, false);
         c.defines = {kEmbedded};
     }},
    {"-L+out/a.dvb",
     [](auto& c) {
         c.options = {.suppression = Suppression::Warnings,
                      .mark_library_definitions = true,
                      .full_symbol_paths = false};
         c.outputs.library = "out\\a.dvb";
     }},
    {"-Eone -m1two -Xthree",
     [](auto& c) {
         c.options = {
             .dependencies = DependencyOutput::AllHeaders, .preprocess = true, .cross_reference = true};
         // -E and -M share one output name, so "two" replaces "one", though both options stay on.
         c.outputs = {.preprocessed = "two", .cross_reference = "three"};
     }},
    {"-p$=-a/b.h -Vold -v$+",
     [](auto& c) {
         c.options = {.prototype_macro = true,
                      .omit_first_dimension = true,
                      .prototype_filter = LinkageFilter::Static,
                      .extern_output = ExternOutput::WithExtern,
                      .extern_filter = LinkageFilter::All};
         // The second -V word replaces the first completely: it gives no name, so "old" is gone as
         // well.
         c.outputs.prototypes = "a\\b.h";
     }},
    {"-Rw50:report.txt",
     [](auto& c) {
         c.options = {
             .suppression = Suppression::AllMessages, .metrics_report = true, .metrics_thousands = 50};
         c.outputs.metrics = "report.txt";
     }},
    {"-R",
     [](auto& c) {
         c.options.metrics_report = true;
         // Without a name the report goes to this default one.
         c.outputs.metrics = "tmp.~me";
     }},
    {"-S3USHORT", [](auto& c) { c.type_names.names[3] = "USHORT"; }},
    {"-wall -W-IAG",
     [](auto& c) {
         c.switches.SetAll(true);
         c.switches.Set(Switch::AutoAggregates, false);
     }},
    {"-w-all -T",
     [](auto& c) {
         c.switches.SetAll(false);
         c.switches.Set(Switch::SuggestStatic, true);
         c.options.suppression = Suppression::AllMessages;
     }},
    {"-wlfb0 -wlfb -wsig+ -wtysU",
     [](auto& c) {
         c.switches.Set(Switch::LargeFunctions, true);
         c.switches.Set(Switch::StructTypedefs, true);
         // A count of 0 stands for 120 lines, and the bare -wlfb after it keeps that.
         c.switches.large_function_lines = 120;
         c.switches.strict_significance = c.switches.upper_case_struct_typedefs = true;
     }},
    {"-wsig+ -wsig", [](auto&) {}},
};

TEST(OptionWords, ChangeWhatTheyNameAndNothingElse) {
    for (const Case& test : kCases) {
        CheckerConfig config;
        for (const std::string& word : split(test.words, " ")) {
            config.ApplyOption(word);
        }
        ConfigLayer expected;
        test.change(expected);
        EXPECT_TRUE(config.project == expected) << test.words;
    }
}

TEST(OptionWords, LibrariesMayBeNamedByTheNextWord) {
    CheckerConfig config;
    // The result is the number of words used up, so that a caller knows where the next option
    // starts. An argument joined to the option leaves the next word alone.
    EXPECT_EQ(config.ApplyOption("-l"), CheckerConfig::kMissingArgument);
    EXPECT_EQ(config.ApplyOption("-la.dvb", "unused"), 1);
    EXPECT_EQ(config.ApplyOption("-l", "b.dvb"), 2);
    EXPECT_EQ(config.ApplyOption("-L-", "out.dvb"), 2);
    EXPECT_EQ(config.project.libraries, (DirList{"a.dvb", "b.dvb"}));
    EXPECT_EQ(config.Outputs().library, "out.dvb");
}

TEST(DirList, SearchesTheBaseDirectoryThenTheListInOrder) {
    for (const char* path :
         {"C:\\P\\A.H", "C:\\P\\INC\\A.H", "C:\\P\\INC\\B.H", "C:\\SYS\\B.H", "C:\\SYS\\C.H"}) {
        test::write_file(path, "");
    }
    // Relative entries count from the base directory, so ..\sys is C:\SYS. A.H and B.H each exist
    // in two places to show that the earlier one wins.
    const DirList list = {"inc", "..\\sys"};
    EXPECT_EQ(find_in_dir_list(list, "A.H", "C:\\P"), "c:\\p\\a.h");
    EXPECT_EQ(find_in_dir_list(list, "b.h", "C:\\P"), "c:\\p\\inc\\b.h");
    EXPECT_EQ(find_in_dir_list(list, "c.h", "C:\\P"), "c:\\sys\\c.h");
    EXPECT_EQ(find_in_dir_list(list, "d.h", "C:\\P"), std::nullopt);
}

TEST(CompilerTable, GivesLowerCasePaths) {
    const CompilerVendor& vendor = compiler_vendors()[2];
    EXPECT_EQ(vendor.HeaderDirectory('D'), "d:\\bc4\\include");
    EXPECT_EQ(vendor.LibraryPath("C:\\DOVIK"), "c:\\dovik\\qbcpp4.dvb");
}

}  // namespace
}  // namespace checker
