// A file under version control together with the window that shows it, if one does. The tools work on the
// disk, so the window is saved before them and reloaded after them.
#pragma once

#include <string>

class DocumentFrame;
class WLWin;

namespace shell {

class WorkingFile {
public:
    explicit WorkingFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    void CheckOut() const;
    void CheckIn(WLWin& parent) const;
    void PlaceUnderControl(WLWin& parent) const;
    void DeleteRevision(const std::string& revision) const;
    // Asks first when the window holds changes that are not saved: the file becomes the archived revision.
    void Unlock() const;

    // False, with the user told, when the window's text is not on the disk.
    [[nodiscard]] bool Save() const;
    void Reload() const;

private:
    DocumentFrame* Window() const;

    std::string path_;
};

}  // namespace shell
