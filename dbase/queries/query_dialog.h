// The Query dialog: composing, saving and running a sub-project's queries.
#pragma once

#include <optional>
#include <string>

#include "dbase/queries/sub_project.h"
#include "dbase/store/user_database.h"

class WLWin;

namespace dbase {

inline constexpr int kIdAnd = 1283;
inline constexpr int kIdOr = 1284;
inline constexpr int kIdNot = 1285;
inline constexpr int kIdAddCondition = 1286;
inline constexpr int kIdDeleteItem = 1287;
inline constexpr int kIdEditItem = 1288;
inline constexpr int kIdItemUp = 1289;
inline constexpr int kIdItemDown = 1290;

// After a search, the path of the sub-project's query window file, which then lists what was found.
std::optional<std::string> run_query_dialog(WLWin* owner, const SubProject& target,
                                            const UserDatabase& users);

}  // namespace dbase
