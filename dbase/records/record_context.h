// The sub-project in which a record is being worked on, and short visits to its text store.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dbase/store/administration.h"
#include "dbase/store/record_database.h"

namespace dbase {

// What a failed visit to a record's texts says; the one %s is the project's name.
inline constexpr char kCantReadLog[] = "Can't read logfile text for '%s'.";
inline constexpr char kCantSaveLog[] = "Can't save logfile text for '%s'.";
inline constexpr char kCantReadDescription[] = "Can't read description text for '%s'.";
inline constexpr char kCantSaveDescription[] = "Can't save description text for '%s'.";

struct RecordContext {
    const UserDatabase& users;
    RecordDatabase& database;
    ProjectRecord project;
    int sub_project = 0;

    // "PROJECT:Name of the sub-project".
    std::string Title() const;
    // A refusal from a format whose one %s is the project's name.
    Verdict Failure(const char* format) const;

    // Each opens the store and closes it again, since an open one keeps the other workstations waiting.
    // `failure` is such a format; a new text's id is put in place only when the text is safe.
    Verdict Load(TextId id, std::string& text, const char* failure) const;
    Verdict Store(TextId& id, std::string_view text, const char* failure,
                  StoreMode mode = StoreMode::Replace) const;
};

// The notes or attachments that a record has: the entries before the first without a title.
std::span<const TextRef> in_use(std::span<const TextRef> list);
bool has_title(std::span<const TextRef> list, std::string_view title);

bool is_closed(const ProblemRecord& record);

}  // namespace dbase
