/*
 * Names the files behind a sub-project's windows and creates them on demand. A path is built in
 * two steps, the project's directory and then the file in it, and a failure in either is handed to
 * the caller.
 */
#include "dbase/store/window_files.h"

#include "dbase/store/team_files.h"
#include "platform/os/environment.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {

std::string sub_project_key(const std::string& project_id, const std::string& sub_project_id) {
    return format_text("%s:%s", project_id.c_str(), sub_project_id.c_str());
}

os::Result<std::string> window_file_path(std::string_view project_id, std::string_view sub_project_id,
                                         std::string_view extension) {
    const os::Result<std::string> directory = path_for_id(os::program_directory(), project_id);
    return directory ? path_for_id(*directory, sub_project_id, extension) : directory;
}

os::Result<std::string> ensure_window_file(const std::string& project_id, const std::string& sub_project_id,
                                           int sub_project, std::string_view extension) {
    const os::Result<std::string> path = window_file_path(project_id, sub_project_id, extension);
    if (!path) return path;
    // Project ABC with sub-project XY at index 0 gives the lines "ABC:XY", "ABC,0" and "Default".
    const std::string header = sub_project_key(project_id, sub_project_id) + "\r\n" +
                               format_text("%s,%d\r\n", project_id.c_str(), sub_project) + "Default\r\n";
    // The directory has to be there before the file can be created in it.
    os::Status status = make_directories(directory_part(*path));
    if (status) status = create_whole_file(*path, header);
    // Exists counts as success, so a file from an earlier call keeps its contents.
    if (!status && status.error() != os::Error::Exists) return status;
    return path;
}

}  // namespace dbase
