// The dialog that asks for the user's password, and lets it be changed.
#pragma once

#include <optional>
#include <string>

class WLWin;

namespace dbase {

// A PasswordPrompt: both the stored password and the result are scrambled.
std::optional<std::string> ask_password(WLWin* owner, const char* caption, const std::string& stored);

}  // namespace dbase
