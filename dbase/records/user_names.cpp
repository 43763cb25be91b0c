/*
 * Both lookups go through MatchUser and fall back on the given text when it finds nobody, so that
 * an unknown id can still be shown and kept.
 */
#include "dbase/records/user_names.h"

#include "dbase/store/problem_record.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

std::string display_name(const UserRecord& user) {
    // Without a ';' the whole name is kept, since find then gives npos.
    const std::string name = user.name.substr(0, user.name.find(';'));
    return name.empty() ? user.id : name;
}

}  // namespace

bool is_nobody(std::string_view id) {
    return id.empty() || equal_ignoring_case(id, kNobody);
}

std::string user_display_name(const UserDatabase& users, std::string_view id) {
    const UserRecord* user = users.MatchUser(id);
    return user ? display_name(*user) : std::string(id);
}

std::string user_id_for(const UserDatabase& users, std::string_view text) {
    if (is_nobody(text)) return {};
    const UserRecord* user = users.MatchUser(text);
    // Only unmatched text is cut to the width.
    return user ? user->id : std::string(text.substr(0, kRecordUserWidth));
}

}  // namespace dbase
