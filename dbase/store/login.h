// Opening the users file for a command, and making sure who the user is.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace dbase {

enum class Login { Done, NoTeam, UnknownUser, Failed };

// Gets the stored password, scrambled, and lets the user prove to know it. Returns it again, or the new
// one to which the user changed it, or nothing when the user gave up.
using PasswordPrompt = std::function<std::optional<std::string>(const std::string& scrambled)>;

// Both leave the session's users file open exactly when they return Done, which they do at once if it is
// open already. Failures are reported under the caption; having no team is not one.
[[nodiscard]] Login open_user_database(const char* caption);
[[nodiscard]] Login authenticate(const char* caption, const PasswordPrompt& prompt);

// Closes the users file, and forgets the password where the settings ask for that.
void log_out();

}  // namespace dbase
