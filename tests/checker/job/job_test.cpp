/*
 * Runs whole jobs on tiny sources in a sandboxed directory and looks at the messages, the calls
 * made to the host and the files left on the disk. The early tests cover configuration, progress,
 * stopping, faults and failed writes. The middle ones cover where a run may write: outputs named
 * by a project are held to its directory, while DOVIK.CFG and the run's own words may name other
 * places. The last ones start run_checker as a separate process and judge it by its exit status
 * and output.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <regex>

#include "platform/os/fault_trap.h"
#include "platform/os/status.h"
#include "tests/checker/support/snippets.h"
#include "tests/support/child_process.h"
#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"

namespace {

using namespace checker;
using test::CheckerRun;
using test::lint_files;
using test::write_file;

constexpr const char* kCleanProgram = "int main(void) { return 0; }\n";

class UnsavedText : public LineSource {
public:
    explicit UnsavedText(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    // The view points into lines_, so it is good only while this object lives. nullopt marks the
    // end of the text.
    std::optional<std::string_view> GetLine(int index) override {
        if (index >= std::ssize(lines_)) return std::nullopt;
        return lines_[index];
    }

private:
    std::vector<std::string> lines_;
};

TEST(Job, LoadsTheConfigurationWhenGivenNoneAndAppliesItsWords) {
    write_file("C:\\DOVIK\\DOVIK.CFG", "-DFROM_FILE\r\n");
    write_file("a.c", "#if defined FROM_FILE && defined WORD && !defined SLASH\n#message right\n#endif");
    MessageList messages;
    // No config is passed, so the job itself loads DOVIK.CFG from the program directory. In the
    // run's own words a slash does not introduce an option, so SLASH must stay undefined for the
    // message to appear.
    CheckerJob({"-DWORD", "/DSLASH"}, {"a.c"}, messages, {}, "C:\\WORK", "C:\\DOVIK").Check();
    EXPECT_EQ(messages.Item(1), "Message  a.c(2): right");
}

TEST(Job, KeepsTheSymbolFileOnlyAsALibrary) {
    write_file("a.c", kCleanProgram);
    EXPECT_EQ(lint_files({"a.c"}), "");
    // The listing proves that the working symbol file is gone; with -L it stays under the
    // library's name instead.
    EXPECT_EQ(test::list_directory("."), std::vector<std::string>{"a.c"});
    EXPECT_EQ(lint_files({"a.c"}, "-LA.DVB"), "");
    EXPECT_EQ(test::list_directory("."), (std::vector<std::string>{"a.c", "a.dvb"}));
}

TEST(Job, AFailedRunLeavesTheOldLibraryWhole) {
    write_file("a.dvb", "old");
    write_file("a.h", "#error stop");
    EXPECT_EQ(lint_files({"a.h"}, "-La.dvb"), "Error a.h(1): #error stop");
    write_file("a.h", "int f(void);");
    {
        // The block ends the write failure before the library is read back.
        const test::FailingWrite full_disk;
        EXPECT_TRUE(lint_files({"a.h"}, "-La.dvb").starts_with("Error : can't write file 'a.dvb'"));
    }
    EXPECT_EQ(test::read_file("a.dvb"), "old");
}

TEST(Job, TwoRunsInOneDirectoryKeepTheirSymbolsApart) {
    write_file("a.c", "int a;");
    write_file("b.c", "int b;");
    // The leftover has the name of a run's own symbol file. It must neither stop the run nor
    // survive it, as the final listing shows.
    write_file("dovik.~tp", "left by a run that was killed");
    std::string other_lines;
    const auto run_another = [&](const std::string& name) {
        // The libraries pass of the first run starts while its symbols are still in use, so a
        // whole second run is done at that moment. If both shared one symbol file, each would lose
        // its warning or report the other's variable.
        if (name == "Libraries") other_lines = lint_files({"b.c"});
    };
    CheckerRun run({"a.c"}, "", {.ModuleStarted = run_another});
    run.job.Check();
    EXPECT_EQ(run.Lines(), "Warning a.c(1): 'a' is never used");
    EXPECT_EQ(other_lines, "Warning b.c(1): 'b' is never used");
    EXPECT_EQ(test::list_directory("."), (std::vector<std::string>{"a.c", "b.c"}));
}

TEST(Job, TellsTheHostWhatItReads) {
    write_file("a.c", "#include \"a.h\"\n\n");
    write_file("a.h", "\n\n\n");
    write_file("b.c", "\n");
    std::string log;
    std::pair<std::int64_t, std::int64_t> progress;
    CheckerRun run({"a.c", "b.c"}, "",
                   {.ModuleStarted = [&](const std::string& name) { log += '[' + name + "] "; },
                    .ReadingFile = [&](const std::string& name) { log += name + ' '; },
                    .Progress =
                        [&](std::int64_t module, std::int64_t total) {
                            progress = {module, total};
                        }});
    run.job.Check();
    // Names in brackets come from ModuleStarted, the others from ReadingFile. The a.c after the
    // two a.h is the return from the include to the file that held it.
    EXPECT_TRUE(log.starts_with("a.c [a.c] a.h a.h a.c b.c [b.c] b.c [Libraries] ")) << log;
    // Each call overwrites the pair, so this is the last one: 1 line of b.c, out of 2 + 3 + 1 = 6
    // for a.c, a.h and b.c.
    EXPECT_EQ(progress, (std::pair<std::int64_t, std::int64_t>(1, 6)));
}

TEST(Job, PrefersAnEditorsText) {
    write_file("a.c", "#include \"a.h\"");
    write_file("a.h", "#message saved");
    const auto find_editor = [](const std::string& path) -> std::unique_ptr<LineSource> {
        // The host is asked with the full path in lower case. nullptr means that no editor has the
        // file and the disk is read.
        if (path != "c:\\work\\a.h") return nullptr;
        return std::make_unique<UnsavedText>(std::vector<std::string>{"#line 9", "#message \\", "unsaved"});
    };
    CheckerRun run({"a.c"}, "", {.FindOpenEditor = find_editor});
    run.job.Check();
    EXPECT_EQ(run.Lines(), "Message  a.h(9): unsaved");
}

TEST(Job, ReportsAMissingModuleAndGoesOn) {
    write_file("b.c", "#message read");
    EXPECT_EQ(lint_files({"a.c", "b.c"}), "Error a.c: can't find file 'a.c'\nMessage  b.c(1): read");
}

TEST(Job, AStoppedRunReadsNoMoreModulesAndLeavesNothingBehind) {
    write_file("later.c", "#message read");
    write_file("clean.c", "#ifdef A\n@\n#endif\n#else\n" + std::string(kCleanProgram));
    write_file("stop.h", "#error stop");
    // The stops come at awkward places: in an include inside an open function body, halfway
    // through an #if expression whose two divisions by zero reach the limit of -e2, and in the
    // arguments of a macro call.
    for (const char* stopper : {"void f(void) {\n#include <stop.h>", "#if 1/0 + 1/0", "A("}) {
        write_file("stop.c", "#define A(x) x\n" + std::string(stopper));
        MessageList messages;
        CheckerConfig config;
        CheckerJob({"-e2"}, {"stop.c", "later.c"}, messages, {}, "C:\\WORK", "", &config).Check();
        EXPECT_TRUE(messages.Stopped());
        for (const MessageEntry& entry : messages.Entries())
            EXPECT_EQ(entry.text.find("later.c"), std::string::npos);
        EXPECT_FALSE(test::exists("dovik.~tp"));

        messages.Clear();
        // The same message list and config serve again, but without -e2, so that anything the
        // first job left in them would show.
        CheckerJob({}, {"clean.c"}, messages, {}, "C:\\WORK", "", &config).Check();
        EXPECT_EQ(messages.Item(1), "Error clean.c(4): #else not within a conditional") << stopper;
        EXPECT_EQ(messages.RunErrors(), 1);
    }
}

TEST(Job, AStoppedRunStillPassesWhatItReadToTheLibrariesPass) {
    write_file("first.c", "int first(void) { return 0; }");
    write_file("stop.c", "#else");
    write_file("later.c", "int later(void) { return 0; }");
    // With -e1 the stray #else in stop.c is enough to end the reading, so later.c is never opened.
    // The prototypes still have to include what first.c defined.
    CheckerRun run({"first.c", "stop.c", "later.c"}, "-e1 -u");
    run.job.Check("out.h");
    const std::string prototypes = test::read_file("out.h");
    EXPECT_NE(prototypes.find("int first(void);"), std::string::npos) << prototypes;
    EXPECT_EQ(prototypes.find("later"), std::string::npos) << prototypes;
}

TEST(Job, EveryPassHeedsTheUsersBreak) {
    write_file("a.c", "#include \"a.h\"\n" + std::string(1000, '\n'));
    write_file("a.h", "\n");
    for (const auto operation :
         {&CheckerJob::Check, &CheckerJob::Preprocess, &CheckerJob::WriteDependencies}) {
        // The callback needs the run, and the run is built with the callback. The empty optional
        // breaks the circle, and the callback is not called before Check or its like starts.
        std::optional<CheckerRun> run;
        const auto break_off = [&](const std::string& name) {
            if (name == "a.h") run->messages.Stop();
        };
        run.emplace(std::vector<std::string>{"a.c"}, "", CheckerCallbacks{.ReadingFile = break_off});
        (run->job.*operation)("out");
        // a.c has 1001 lines, so a total below 5 shows that the pass stopped soon after a.h was
        // opened.
        EXPECT_LT(run->job.TotalLines(), 5);
    }
}

TEST(Job, AProcessorFaultBecomesAMessage) {
    write_file("a.c", "\n#include \"a.h\"");
    write_file("a.h", "");
    // The child's exit code tells what went wrong: 2 when the trap could not be installed, 1 when
    // the fault did not stop the run, 0 when all went as expected.
    const auto run_into_fault = [] {
        if (!os::install_fault_trap()) return 2;
        const auto fault = [](const std::string& name) {
            if (name == "a.h") std::raise(SIGSEGV);
        };
        CheckerRun run({"a.c"}, "", {.ReadingFile = fault});
        run.job.Check();
        // The child's memory is out of the parent's reach, so the messages are handed over in a
        // file.
        write_file("lines", run.Lines());
        return run.messages.Stopped() ? 0 : 1;
    };
    // The frames that the fault abandons leak, so they get a process of their own.
    ASSERT_EQ(test::ChildProcess(run_into_fault).Wait(), 0);
    const std::string lines = test::read_file("lines");
    EXPECT_TRUE(std::regex_match(lines, std::regex("Error a.h: internal error at [0-9a-f]{4}:[0-9a-f]{4}")))
        << lines;
}

TEST(Job, NoFailedWritePassesForSuccess) {
    write_file("a.c", kCleanProgram);
    for (const auto operation :
         {&CheckerJob::Check, &CheckerJob::Preprocess, &CheckerJob::WriteDependencies}) {
        std::string lines;
        const auto run_job = [&] {
            // -R adds a metrics report, so writes beyond the operation's own output are made to
            // fail too.
            CheckerRun run({"a.c"}, "-R:metrics.txt");
            (run.job.*operation)("out.txt");
            lines = run.Lines();
        };
        const auto check = [&](bool failed) {
            // This holds both ways: a failed write must be reported, and the final run without a
            // failure must not report one.
            EXPECT_EQ(lines.starts_with("Error : can't write file '"), failed) << lines;
        };
        EXPECT_GT(test::fail_each_write(run_job, check), 0);
    }
}

// Checks the project of that directory, P.DVN, with the run's own words, and gives the messages.
std::vector<std::string> check_project(const std::string& directory,
                                       const std::vector<std::string>& words = {}) {
    CheckerConfig config;
    config.LoadDefaults("C:\\DOVIK");
    config.ReadFile(directory + "\\P.DVN", kProjectFileLetters, FileLines::AcceptMissing);
    MessageList messages;
    // The project's words reach the job in `config` and the run's own in `words`. The two must
    // stay apart, because only the project's outputs are tied to its directory.
    CheckerJob(words, config.files, messages, {}, directory, "C:\\DOVIK", &config).Check();
    std::vector<std::string> lines;
    for (size_t i = 0; i < messages.Count(); ++i)
        lines.push_back(messages.Item(i));
    return lines;
}

// A project may come by mail from anyone, so its own words must not name the user's files as outputs.
TEST(Job, AProjectsOwnOutputsStayInItsDirectory) {
    write_file("C:\\WORK\\PROJ\\a.c", kCleanProgram);
    // Names are resolved before they are judged. ..\PROJECT starts with the same letters as PROJ,
    // so comparing the start of the text would let it pass. other\..\..\proj\xref leaves the
    // directory and comes back, so it is accepted, though no directory "other" exists.
    const struct {
        const char* project_word;
        const char* written;  // relative to the project
        const char* refused;  // the message, or none
    } cases[] = {
        {"-p..\\stolen", nullptr, "c:\\work\\stolen': -p"},
        {"-V+C:\\STOLEN", nullptr, "c:\\stolen': -V"},
        {"-X..\\PROJECT\\stolen", nullptr, "c:\\work\\project\\stolen': -X"},
        {"-R:\\stolen", nullptr, "c:\\stolen': -R"},
        {"-L..\\stolen", nullptr, "c:\\work\\stolen': -L"},
        {"-pprotos", "protos", nullptr},
        {"-X.\\sub\\..\\xref", "xref", nullptr},
        {"-Xother\\..\\..\\proj\\xref", "xref", nullptr},
    };
    for (const auto& [word, written, refused] : cases) {
        write_file("C:\\WORK\\PROJ\\P.DVN", std::string(word) + "\r\na.c\r\n");
        const std::vector<std::string> lines = check_project("C:\\WORK\\PROJ");
        if (refused) {
            // `refused` is the middle of the message: the resolved path, its closing quote and the
            // option at fault.
            EXPECT_THAT(lines, testing::Contains("Error : can't write file '" + std::string(refused) +
                                                 " in the project names a place outside its directory"))
                << word;
        } else {
            EXPECT_TRUE(test::exists(std::string("C:\\WORK\\PROJ\\") + written)) << word;
        }
        // Z: is looked at as well, since host paths appear on that drive.
        EXPECT_FALSE(test::exists("C:\\WORK\\STOLEN") || test::exists("C:\\STOLEN") ||
                     test::exists("Z:\\STOLEN"))
            << word;
    }
}

// A file of the user's, outside the working directory, that a planted link leads to.
constexpr char kPrecious[] = "C:\\HOME\\bashrc";
constexpr char kPreciousText[] = "export PATH=/usr/bin\n";

// The link is made on the host's file system, so both names are translated first. create_symlink
// throws if the name is taken.
void plant_link(const std::string& name, const std::string& target = kPrecious) {
    std::filesystem::create_symlink(test::host_path(target), test::host_path(name));
}

bool is_link(const std::string& name) {
    // is_symlink looks at the entry itself and does not follow it, so a link to an ordinary file
    // still counts as one.
    return std::filesystem::is_symlink(test::host_path(name));
}

// A source tree from an archive may hold links at the names that a run makes up for its own files.
TEST(Job, NamesThatARunMakesUpAreNeverWrittenThroughALink) {
    write_file("a.c", "int a;\n");
    // `output` is the name handed to the operation and `options` the run's words. Only dovik.~tp
    // has neither, as it is a working file that is gone after the run.
    const struct {
        const char* name;
        void (CheckerJob::*operation)(std::string_view);
        const char* output;
        const char* options;
    } cases[] = {
        {"dovik.~tp", &CheckerJob::Check, "", ""},
        {"a.~pr", &CheckerJob::Check, "a.~pr", ""},
        {"a.~pp", &CheckerJob::Preprocess, "a.~pp", ""},
        {"a.~mk", &CheckerJob::WriteDependencies, "a.~mk", ""},
        {"tmp.~rf", &CheckerJob::Check, "", "-X"},
    };
    for (const auto& [name, operation, output, options] : cases) {
        // Written anew each round, so that damage in one case does not show up in the next.
        write_file(kPrecious, kPreciousText);
        plant_link(name);
        CheckerRun run({"a.c"}, options);
        (run.job.*operation)(output);
        EXPECT_EQ(test::read_file(kPrecious), kPreciousText) << name;
        EXPECT_THAT(run.Lines(), testing::Not(testing::HasSubstr("can't write"))) << name;
        // The run must have put its own file in place of the link, or removed it. Refusing to
        // write would not do, as the check above shows.
        EXPECT_FALSE(is_link(name)) << name;
        if (*output || *options) {
            EXPECT_TRUE(test::exists(name)) << name;
        }
        // The result is ignored because dovik.~tp is already gone by now.
        static_cast<void>(std::filesystem::remove(test::host_path(name)));
    }
    EXPECT_EQ(test::list_directory("."), std::vector<std::string>{"a.c"});
}

// git and tar keep links, so a project's own outputs are placed by where the links lead.
TEST(Job, AProjectsOwnOutputsAreNeverWrittenThroughALink) {
    write_file("C:\\WORK\\PROJ\\a.c", kCleanProgram);
    write_file("C:\\ELSEWHERE\\file", "kept");
    // As text, out\file lies inside the project, but this link makes it lead to C:\ELSEWHERE. That
    // gives the "outside its directory" messages, while a link at the output's own name gives the
    // other one.
    std::filesystem::create_directory_symlink(test::host_path("C:\\ELSEWHERE"),
                                              test::host_path("C:\\WORK\\PROJ\\out"));
    plant_link("C:\\WORK\\PROJ\\protos.txt", "C:\\ELSEWHERE\\file");
    const struct {
        const char* project_word;
        const char* message;
    } cases[] = {
        {"-pprotos.txt", "protos.txt': it is a symbolic link, or lies behind one, where others can write"},
        {"-pout\\file", "c:\\work\\proj\\out\\file': -p in the project names a place outside its directory"},
        {"-Xout\\xref", "c:\\work\\proj\\out\\xref': -X in the project names a place outside its directory"},
        {"-Lprotos.txt", "protos.txt': it is a symbolic link, or lies behind one, where others can write"},
    };
    for (const auto& [word, message] : cases) {
        write_file("C:\\WORK\\PROJ\\P.DVN", std::string(word) + "\r\na.c\r\n");
        EXPECT_THAT(check_project("C:\\WORK\\PROJ"),
                    testing::Contains("Error : can't write file '" + std::string(message)))
            << word;
        EXPECT_EQ(test::read_file("C:\\ELSEWHERE\\file"), "kept") << word;
        // The listing catches a new file, such as an xref written through `out`, which the check
        // of the old text would miss.
        EXPECT_EQ(test::list_directory("C:\\ELSEWHERE"), std::vector<std::string>{"file"}) << word;
    }
}

// A project that came by mail opens where it was received, among the user's mail folders.
TEST(Job, AProjectsOwnOutputsNeverGoToTheMailDirectory) {
    write_file("C:\\DOVIK\\MAIL\\inbask.~fl", "the user's mail");
    write_file("C:\\DOVIK\\MAIL\\a.c", kCleanProgram);
    // The project lies in the mail directory itself, so this name is inside the project's
    // directory and passes that rule. The mail directory needs a refusal of its own.
    write_file("C:\\DOVIK\\MAIL\\P.DVN", "-pinbask.~fl\r\na.c\r\n");
    EXPECT_THAT(
        check_project("C:\\DOVIK\\MAIL"),
        testing::Contains("Error : can't write file 'c:\\dovik\\mail\\inbask.~fl': -p in the project names a "
                          "place in the mail directory"));
    EXPECT_EQ(test::read_file("C:\\DOVIK\\MAIL\\inbask.~fl"), "the user's mail");
}

TEST(Job, DovikCfgAndTheRunsOwnWordsNameAnyPlace) {
    write_file("C:\\WORK\\PROJ\\a.c", kCleanProgram);
    // A metrics report's relative name counts from the current directory, not from the project.
    write_file("C:\\DOVIK\\DOVIK.CFG", "-X..\\xref\r\n-R:metrics\r\n");
    // The project's bare -X gives no name and must not turn the one from DOVIK.CFG into the
    // project's own, or it would be refused. The run's -p takes the place of -pinside.
    write_file("C:\\WORK\\PROJ\\P.DVN", "-pinside\r\n-X\r\na.c\r\n");
    check_project("C:\\WORK\\PROJ", {"-p..\\protos"});
    // ..\xref and ..\protos are counted from C:\WORK\PROJ, so both land in C:\WORK.
    EXPECT_TRUE(test::exists("C:\\WORK\\XREF"));
    EXPECT_TRUE(test::exists("C:\\WORK\\PROTOS"));
    EXPECT_TRUE(test::exists("C:\\WORK\\METRICS"));
}

TEST(RunChecker, TakesHostPathsAndTellsTheOutcomeByItsStatus) {
    write_file("Inc\\a.h", "#define RESULT 0");
    write_file("a.c", "#include \"a.h\"\nint main(void) { return RESULT; }");
    const std::string program = DOVIK_PROGRAM_DIR "/run_checker";
    const std::string include = "-I" + test::host_path("inc");

    const test::CommandResult clean = test::run_command({program, include, test::host_path("a.c")});
    EXPECT_EQ(clean.status, 0);
    EXPECT_TRUE(clean.output.starts_with("Checking a.c: \n")) << clean.output;
    EXPECT_EQ(test::run_command({program, "--preprocess", "a.i", include, "a.c"}).status, 0);
    EXPECT_NE(test::read_file("a.i").find("return 0"), std::string::npos);

    // Status 1 stands for a run that found errors or could not write: here a.h is not found
    // without the include option, and then the output directory does not exist. Status 2 stands
    // for a wrong command line: no source at all, or --prototypes without a file name.
    EXPECT_EQ(test::run_command({program, "a.c"}).status, 1);
    EXPECT_EQ(test::run_command({program, "--dependencies", "no/such/dir", include, "a.c"}).status, 1);
    EXPECT_EQ(test::run_command({program, include}).status, 2);
    EXPECT_EQ(test::run_command({program, "a.c", "--prototypes"}).status, 2);
}

TEST(RunChecker, TakesDosPathsInOptionWordsAndRefusesADirectoryWithoutOne) {
    write_file("Inc\\a.h", "#define RESULT 0");
    write_file("a.c", "#include <a.h>\nint main(void) { return RESULT; }");
    const std::string program = DOVIK_PROGRAM_DIR "/run_checker";
    const test::CommandResult clean =
        test::run_command({program, "-Iz:" + test::host_path("inc") + "/", "a.c"});
    EXPECT_EQ(clean.output, "Checking a.c: \n");

    // Two names of 64 letters and a slash make 129 characters, too long for a DOS path. The source
    // is given as ../../a.c, which can be reached from there, so only the current directory is to
    // blame.
    const std::string deep = std::string(64, 'd') + '/' + std::string(64, 'e');
    const test::CommandResult refused = test::run_command(
        {"sh", "-c", "mkdir -p " + deep + " && cd " + deep + " && exec \"$0\" ../../a.c", program});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.output, "run_checker: the current directory has no DOS path: " +
                                  std::string(os::Status(os::Error::PathTooLong).Text()) + "\n");
}

TEST(RunChecker, SaysThatItRanOutOfMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer ends a program whose allocation fails";
#endif
    write_file("big.c", "");
    // It reads as zeros, and takes no room on the disk.
    std::filesystem::resize_file(test::host_path("big.c"), std::uintmax_t{1} << 30);
    const test::CommandResult result =
        test::run_command({"/bin/sh", "-c", "ulimit -v 500000 && exec \"$0\" \"$@\"",
                           DOVIK_PROGRAM_DIR "/run_checker", "big.c"});
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.output, "run_checker: out of memory\n");
}

}  // namespace
