#include "dbase/mail/drop_directory.h"

#include <utility>

#include "dbase/store/session.h"
#include "platform/os/directory.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"

namespace dbase {

os::Result<std::string> make_drop_directory(std::string_view user_id) {
    const os::Result<std::string> directory = user_directory(user_id);
    if (!directory) return directory;
    if (!directory_exists(session().team_settings.directory)) return os::Error::PathNotFound;
    const os::Status made = make_directories(*directory);
    // Another sender may have been quicker.
    if (!made && !directory_exists(*directory)) return made;
    return directory;
}

std::vector<std::string> waiting_files(std::string_view extension) {
    const os::Result<std::string> directory = user_directory(session().team_settings.user_id);
    if (!directory) return {};
    std::vector<std::string> paths;
    for (const os::FileInfo& file : os::find_files(join_path(*directory, "*", extension)).value_or({})) {
        if (!file.is_directory) paths.push_back(join_path(*directory, file.name));
    }
    return paths;
}

bool ArrivalWatch::HasGrown() {
    const std::size_t count = waiting_files(extension_).size();
    return count > std::exchange(Seen(), count);
}

std::size_t& ArrivalWatch::Seen() {
    const std::string directory = user_directory(session().team_settings.user_id).value_or({});
    if (std::exchange(directory_, directory) != directory) seen_ = 0;
    return seen_;
}

}  // namespace dbase
