// Damages a sound set of team files as the input says, then reads and changes all of them.
// Chance alone would never get past the headers, so an input is a list of edits of four bytes each: the
// file (plus a flag to cut it there), a 16-bit offset, and the new byte.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dbase/store/administration.h"
#include "dbase/store/date_text.h"
#include "dbase/store/new_team.h"
#include "dbase/store/record_database.h"
#include "dbase/store/retry.h"
#include "dbase/store/session.h"
#include "tests/support/sandbox.h"

namespace {

using namespace dbase;

// The order is fixed: make_sound_files returns the contents in it, and an edit picks its file by
// this index.
constexpr std::array kPaths{"C:\\WORK\\USERS.DDB", "C:\\WORK\\P.~PR\\S.~DB", "C:\\WORK\\P.~PR\\S.~FI"};
// All four high bits must be set for a cut. First byte 0xF1 is 241, and 241 % 3 is 1, so it edits
// the second file and cuts it; 0x71 edits without cutting.
constexpr int kCutFlags = 0xF0;
using Files = std::array<std::string, kPaths.size()>;

const ProjectRecord kProject{.id = "P", .name = "Project", .users = {0}, .sub_projects = {{"S", "Sub"}}};

template <typename Outcome>
void must(const Outcome& outcome) {
    if (!outcome) std::abort();
}

// Builds the set with the program's own functions, so that what the edits damage starts out
// consistent. The settings must be in place before the team is created, and the waiter does
// nothing, so that a retry costs no time.
Files make_sound_files() {
    session().team_settings = {"C:\\WORK", "ADMIN", "key"};
    set_waiter([](int) {});
    must(create_team("Ada", "secret", ""));
    must(save_project(*session().user_database, {}, kProject));
    close_user_database();

    const auto database = open_record_database(kProject, 0, "", KeepLock::Yes);
    must(database->OpenFileDatabase());
    for (int i = 0; i < 2; ++i) {
        ProblemRecord record{.originator = "ADMIN"};
        // Storing twice under one id makes a text of 1100 characters shrink to 300, so the sound
        // file already holds a replaced text.
        must(database->StoreText(record.description.id, std::string(1100, 'd')));
        must(database->StoreText(record.description.id, std::string(300, 'd')));
        must(database->StoreText(record.log.id, "log"));
        must(database->AddProblem(record));
    }
    must(database->CloseFileDatabase() && database->Save());
    return {test::read_file(kPaths[0]), test::read_file(kPaths[1]), test::read_file(kPaths[2])};
}

// Works on its own copy of the files, so the sound set serves the next input unchanged. Up to
// three bytes left over at the end of the edits are ignored.
void write_damaged(Files files, std::string_view edits) {
    for (; edits.size() >= 4; edits.remove_prefix(4)) {
        std::string& file = files[u8_at(edits, 0) % files.size()];
        // An earlier cut at offset 0 leaves a file empty, and the remainder by its size would then
        // divide by zero.
        if (file.empty()) continue;
        const std::size_t offset = u16_at(edits, 1) % file.size();
        file[offset] = edits[3];
        // Cutting at the offset removes the byte just written as well, so in a cut edit the fourth
        // byte has no effect.
        if ((u8_at(edits, 0) & kCutFlags) == kCutFlags) file.resize(offset);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        test::write_file(kPaths[i], files[i]);
}

// A file too damaged to open ends the check. Once it opens, whatever was read must survive
// encoding and decoding, and a user with an id must be found by it.
void use_users() {
    UserDatabase users(kPaths[0], "ADMIN");
    if (!users.Open()) return;
    for (const ProjectRecord& project : users.Projects()) {
        must(decode_project(encode(project), project.index) == project);
        for (const UserRecord* user : users.UsersOf(project)) {
            must(decode_user(encode(*user), user->index) == *user);
            must(user->id.empty() || users.MatchUser(user->id));
            users.GroupAt(user->group);
        }
    }
}

// Takes the record by value, because storing works on the text ids inside it. Loads and stores may
// fail on damaged files, so their results are dropped.
void use_record(RecordDatabase& database, ProblemRecord record) {
    must(ProblemRecordView(encode(record)).Decode() == record);
    format_date_time(record.originated);
    for (const TextRef& note : record.notes)
        static_cast<void>(database.LoadText(note.id));
    static_cast<void>(database.StoreText(record.description.id, "shorter"));
    static_cast<void>(database.StoreText(record.log.id, std::string(600, 'l'), StoreMode::Append));
    static_cast<void>(database.AddProblem(record));
}

void use_records() {
    RecordDatabase database(kPaths[1], "ADMIN");
    if (!database.Open(KeepLock::Yes) || !database.OpenFileDatabase()) return;
    for (const FieldDef& field : database.Fields()) {
        split_choices(field.choices);
        must(field_type_name(field.type));
    }
    // Counted before the walk, because use_record adds a problem on each visit. With two records
    // the callback returns true at index 0 and false at index 1, so added ones don't prolong the
    // walk.
    const int count = database.Count();
    must(database.ForEachProblem([&](int index, const ProblemRecordView& record) {
        use_record(database, record.Decode());
        return index + 1 < count;
    }));
}

void use_texts_in_memory() {
    FileDatabase texts(kPaths[2], kInMemory);
    if (!texts.Open()) return;
    for (TextId id = 20; id <= 24; ++id)
        static_cast<void>(texts.FreeText(id));
    // Stores more texts than the five ids freed above, so that freed ids alone can't supply them
    // all.
    for (int i = 0; i < 26; ++i) {
        TextId id = kNoText;
        if (texts.ReplaceText(id, "new")) static_cast<void>(texts.LoadText(id));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The sandbox must exist before the sound files are made in it. Both are built on the first
    // input and kept for later ones.
    static const test::Sandbox sandbox;
    static const Files sound_files = make_sound_files();
    const std::string input(data, data + size);
    write_damaged(sound_files, input);
    use_users();
    use_texts_in_memory();
    use_records();
    for (const DateOrder order :
         {DateOrder::MonthDayYear, DateOrder::DayMonthYear, DateOrder::YearMonthDay}) {
        std::string_view cursor = input;
        // The date is parsed before the time, from the front of the input. Without a date the time
        // is taken from 0.
        parse_time(cursor, parse_date(cursor, order).value_or(0));
    }
    return 0;
}
