// Between the ids that records keep and the names that people read and type.
#pragma once

#include <string>
#include <string_view>

#include "dbase/store/user_database.h"

namespace dbase {

// Whether the id stands for no user: it is empty or "<None>".
bool is_nobody(std::string_view id);

// The user's full name up to its first ';', or the id itself when the users file knows no such user.
std::string user_display_name(const UserDatabase& users, std::string_view id);

// The id of the user whom the text names; else the text itself, as far as a record can hold it.
std::string user_id_for(const UserDatabase& users, std::string_view text);

}  // namespace dbase
