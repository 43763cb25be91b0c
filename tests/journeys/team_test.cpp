// A small team on two workstations, each with its own drive C:, sharing one team directory on drive T:.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/os/drives.h"
#include "tests/journeys/installed_programs.h"
#include "tests/support/virtual_desktop.h"

namespace {

namespace fs = std::filesystem;

constexpr char kTeam[] = "T:\\TEAM";

// The entry of the directory of that name in lower case, or that name when there is none.
fs::path in_any_case(const fs::path& directory, const std::string& name) {
    std::error_code missing;
    for (auto entry = fs::directory_iterator(directory, missing); !missing && entry != fs::end(entry);
         entry.increment(missing)) {
        std::string found = entry->path().filename();
        std::ranges::transform(found, found.begin(), [](unsigned char c) { return std::tolower(c); });
        if (found == name) return entry->path();
    }
    return directory / name;
}

// One user at one workstation: a desktop of its own, and a workbench with its own drive C:.
class Workstation {
public:
    // The buttons of the Project List that the user may press come between its list and Submit Report.
    Workstation(std::string drive_c, std::string program, int buttons_before_submit)
        : drive_c_(std::move(drive_c)),
          program_(std::move(program)),
          buttons_before_submit_(buttons_before_submit) {}

    // The words of `host`, when given, come first: the command that runs the workbench as another host.
    void Start(const std::vector<std::string>& switches, const std::vector<std::string>& host = {},
               const std::string& team_drive = {}) {
        std::vector<std::string> words = host;
        for (const std::string& word :
             {std::string("env"), std::string("-C"), drive_c_ + "/work", "DOVIK_DRIVE_C=" + drive_c_})
            words.push_back(word);
        if (!team_drive.empty()) words.push_back("DOVIK_DRIVE_T=" + team_drive);
        words.push_back(drive_c_ + "/" + program_);
        words.insert(words.end(), switches.begin(), switches.end());
        workbench_ = desktop_.Launch(words);
        Await("Dovik");
    }

    void Go(const std::string& keys, const std::string& title) { desktop_.Go(keys, title); }
    void Await(const std::string& title) { desktop_.AwaitWindow(title); }
    void Press(const std::string& keys) { desktop_.Press(keys); }
    void Type(const std::string& text) { desktop_.Type(text); }
    void FillIn(const std::string& mnemonic, const std::string& text) { desktop_.FillIn(mnemonic, text); }

    void JoinTeam(const std::string& user_id) {
        Go("alt+o m", "Mail Setup");
        FillIn("alt+d", kTeam);
        FillIn("alt+i", user_id);
        Go("Return Return", "Dovik");
    }

    // From the main window to the Project List, with the sub-project's row selected.
    void OpenSubProject() {
        Go("alt+n p", "Project List");
        // The list starts without a selection; the project's row comes before its sub-project's.
        desktop_.ClickAt(100, 45);
        desktop_.Press("End");
    }

    void Submit(const std::string& description) {
        BeginSubmit(description);
        Go("alt+o Return", "Project List");
        Go("Escape", "Dovik");
    }

    // Up to the moment before OK in Submit Record, and from it.
    void BeginSubmit(const std::string& description) {
        OpenSubProject();
        Go(TabsTo(0) + "space", "Submit Record");
        FillIn("alt+e", description);
    }
    void PressOk() { Press("alt+o Return"); }
    void AwaitStored() {
        Await("Project List");
        Go("Escape", "Dovik");
    }

    // Opens the sub-project's query window, and queries for the records with this description.
    void Find(const std::string& description) {
        OpenSubProject();
        Go(TabsTo(1) + "space", "Dovik");
        desktop_.ClickAt(300, 300, 3);
        Go("q", "Query");
        desktop_.Press("alt+f Home Down Down");
        Go("Tab space", "Compare");
        desktop_.Type(description);
        Go("Return", "Query");
        Go("alt+c Return", "Dovik");
    }

    // The query window's file, which lists the indexes of the records found once the query is over. It is
    // in the program's directory, under names whose case the program chose.
    std::string QueryWindow() const {
        const fs::path directory = fs::path(drive_c_ + "/" + program_).parent_path();
        const fs::path file = in_any_case(in_any_case(directory, "boiler"), "core.qry");
        return fs::exists(file) ? test::read_host_file(file) : "";
    }

    // The keys from the list to Submit Report, and to each button after it.
    std::string TabsTo(int after_submit) const {
        std::string keys;
        for (int tab = 0; tab < buttons_before_submit_ + 1 + after_submit; ++tab)
            keys += "Tab ";
        return keys;
    }

    int Stop() { return workbench_->Wait(); }
    test::ChildProcess& Workbench() { return *workbench_; }

private:
    std::string drive_c_;
    std::string program_;  // in drive C:
    int buttons_before_submit_;
    test::VirtualDesktop desktop_;
    std::unique_ptr<test::ChildProcess> workbench_;
};

// The administrator's workstation sets up the team: a second user, a project and its sub-project.
void set_up_team(Workstation& admin) {
    test::write_file("T:\\TEAM\\readme.txt", "");
    admin.Go("alt+o m", "Mail Directory Setup");
    admin.FillIn("alt+d", kTeam);
    admin.FillIn("alt+n", "Ada Admin");
    admin.Go("Return Return", "Dovik");

    admin.Go("alt+n u", "User List");
    admin.Go("alt+n", "Edit User");
    admin.FillIn("alt+i", "WALT");
    admin.FillIn("alt+n", "Walt Worker");
    // An engineer may submit records, but not change the team or its projects.
    admin.Press("alt+w");
    admin.Type("E");
    admin.Go("Return", "User List");
    admin.Go("Escape", "Dovik");

    admin.Go("alt+n p", "Project List");
    admin.Go("alt+n", "Edit Project");
    admin.FillIn("alt+i", "BOILER");
    admin.FillIn("alt+n", "Boiler");
    // Both users are allocated to the project.
    admin.Go("alt+u Tab space alt+u Down Tab space alt+n Return", "Project List");
    admin.Go("alt+s", "Sub Project Name");
    admin.FillIn("alt+s", "CORE");
    admin.FillIn("alt+f", "Controller");
    admin.Go("Return", "Project List");
    admin.Go("Escape", "Dovik");
}

// Whether a workstation has the record file of BOILER:CORE locked, as far as the file shows.
bool record_file_locked() {
    return fs::exists(test::host_path(kTeam) + "/BOILER.~pr/core.~lk");
}

std::string make_drive(const std::string& name) {
    const std::string root = test::sandbox_root() + "/" + name;
    fs::create_directories(root + "/work");
    return root;
}

TEST(Journey, ATeamGoesOnWhenAWorkstationDiesHoldingALock) {
    const std::string first_c = test::host_path("C:\\");
    const std::string program = fs::relative(test::copy_programs(), first_c);
    const std::string second_c = make_drive("second");
    fs::copy(fs::path(first_c + "/" + program).parent_path(),
             fs::path(second_c + "/" + program).parent_path(), fs::copy_options::recursive);
    fs::create_directories(test::sandbox_root() + "/team");
    ::setenv("DOVIK_DRIVE_T", (test::sandbox_root() + "/team").c_str(), true);
    os::reload_drives();

    Workstation admin(first_c, program, 5);
    Workstation worker(second_c, program, 1);  // Export
    admin.Start({"/A"});
    ASSERT_NO_FATAL_FAILURE(set_up_team(admin));
    worker.Start({});
    ASSERT_NO_FATAL_FAILURE(worker.JoinTeam("WALT"));
    ASSERT_NO_FATAL_FAILURE(admin.Submit("The burner never turns on"));

    // A large import takes the record file's lock once for each batch of records that it stores.
    std::string lines;
    for (int line = 0; line < 40000; ++line)
        lines += "\"Imported problem " + std::to_string(line) + "\"\r\n";
    test::write_file("C:\\WORK\\many.csv", lines);
    test::write_file("T:\\TEAM\\00000001.~se", "BOILER:CORE\r\nDescriptions\r\n2\t0\r\n");
    admin.OpenSubProject();
    admin.Go("alt+i", "Import");
    // The file's own mnemonic is the Save button's too.
    admin.FillIn("alt+s Tab Tab", "C:\\WORK\\many.csv");
    admin.Press("Return");
    // Caught with the lock in its hands, and killed there.
    const int id = admin.Workbench().Id();
    ASSERT_TRUE(test::eventually([&] {
        ::kill(id, SIGCONT);
        if (!record_file_locked()) return false;
        ::kill(id, SIGSTOP);
        return record_file_locked();
    }));
    ::kill(id, SIGKILL);
    EXPECT_EQ(admin.Stop(), -1);
    ASSERT_TRUE(record_file_locked());

    // The other workstation stores its record and queries without waiting for a lock nobody holds: a
    // wait for it would end in a message box, not in the windows awaited.
    ASSERT_NO_FATAL_FAILURE(worker.Submit("The pilot light flickers"));
    ASSERT_NO_FATAL_FAILURE(worker.Find("The burner never turns on"));
    // The one record of that description, the first of all.
    const auto comes_to_list = [&](const auto& indexes) {
        return test::eventually([&] { return testing::Value(worker.QueryWindow(), indexes); });
    };
    EXPECT_TRUE(comes_to_list(testing::EndsWith("Default\r\n0\r\n")));
    ASSERT_NO_FATAL_FAILURE(worker.Find("The pilot light flickers"));
    EXPECT_TRUE(comes_to_list(testing::ContainsRegex("Default\r\n[1-9][0-9]*\r\n$")));
    EXPECT_TRUE(test::eventually([] { return !record_file_locked(); }));
}

// A directory of the host seen through a FUSE file system at another place, as one server's share is seen
// by two workstations: claims made through one mount are granted again through the other.
class Mount {
public:
    Mount(const std::string& directory, std::string place) : place_(std::move(place)) {
        fs::create_directories(place_);
        is_mounted_ = test::run_command({"bindfs", directory, place_}).status == 0;
    }
    Mount(const Mount&) = delete;
    ~Mount() {
        if (is_mounted_) static_cast<void>(test::run_command({"fusermount", "-u", place_}));
    }

    bool IsMounted() const { return is_mounted_; }
    const std::string& Place() const { return place_; }

private:
    std::string place_;
    bool is_mounted_ = false;
};

// The number of records in the header of BOILER:CORE's record file.
int stored_records() {
    const std::string header = test::read_file("T:\\TEAM\\BOILER.~PR\\CORE.~DB").substr(12, 4);
    return static_cast<unsigned char>(header[0]) | static_cast<unsigned char>(header[1]) << 8;
}

// Two workstations with host names of their own, each with its own mount of the team directory, press OK
// in Submit Record at the same moment, round after round. The same user is at both, whose live lock the one
// never breaks for the other.
TEST(Journey, TwoWorkstationsOnTwoMountsSubmitAtOnceAndEachRecordIsStoredOnce) {
    if (!fs::exists("/dev/fuse") || test::run_command({"unshare", "-u", "true"}).status != 0)
        GTEST_SKIP() << "needs FUSE and host names of its own";
    const std::string first_c = test::host_path("C:\\");
    const std::string program = fs::relative(test::copy_programs(), first_c);
    const std::string second_c = make_drive("second");
    fs::copy(fs::path(first_c + "/" + program).parent_path(),
             fs::path(second_c + "/" + program).parent_path(), fs::copy_options::recursive);
    // Mail is first checked two seconds after the start, before there is a team, and then only after the
    // rounds: no announcement of the other's records comes between the keys.
    for (const std::string& drive : {first_c, second_c}) {
        const fs::path settings = fs::path(drive + "/" + program).parent_path() / "dovikw.ini";
        test::write_host_file(settings, test::read_host_file(settings) + "MailInterval=9\r\n");
    }
    const std::string team = test::sandbox_root() + "/team";
    fs::create_directories(team);
    ::setenv("DOVIK_DRIVE_T", team.c_str(), true);
    os::reload_drives();
    const Mount first_mount(team, test::sandbox_root() + "/first-mount");
    const Mount second_mount(team, test::sandbox_root() + "/second-mount");
    if (!first_mount.IsMounted() || !second_mount.IsMounted()) GTEST_SKIP() << "bindfs can't mount here";
    const auto as_host = [](const std::string& name) {
        return std::vector<std::string>{"unshare", "-u", "sh", "-c", "hostname \"$0\" && exec \"$@\"", name};
    };

    Workstation admin(first_c, program, 5);
    Workstation worker(second_c, program, 5);
    admin.Start({"/A"}, as_host("first-host"), first_mount.Place());
    worker.Start({}, as_host("second-host"), second_mount.Place());
    // A loaded machine may take longer than the set-up to come to the first check.
    std::this_thread::sleep_for(std::chrono::seconds(4));
    ASSERT_NO_FATAL_FAILURE(set_up_team(admin));
    ASSERT_NO_FATAL_FAILURE(worker.JoinTeam("ADMIN"));

    constexpr int kRounds = 20;
    for (int round = 0; round < kRounds; ++round) {
        admin.BeginSubmit("Round " + std::to_string(round) + " on the first");
        worker.BeginSubmit("Round " + std::to_string(round) + " on the second");
        admin.PressOk();
        worker.PressOk();
        ASSERT_NO_FATAL_FAILURE(admin.AwaitStored()) << round;
        ASSERT_NO_FATAL_FAILURE(worker.AwaitStored()) << round;
        EXPECT_EQ(stored_records(), 2 * (round + 1)) << round;
    }
    EXPECT_FALSE(record_file_locked());
}

}  // namespace
