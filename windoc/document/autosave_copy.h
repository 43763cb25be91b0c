// The copy of a changed document that is kept in the temporary directory in case of a crash.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/os/directory.h"

// Where the copy of a document of that name goes, unless something else is there already.
std::string autosave_copy_path(std::string_view name);

// Only a file that this object made, and that nobody has touched since, is ever overwritten or deleted.
// When the usual name is taken (by the copy of another "main.c", by what a crash left, or by the document
// itself), the copy is "main~2.c", "main~3.c" and so on.
class AutosaveCopy {
public:
    // Writes the document to that path.
    using Writer = std::function<bool(const std::string& path)>;

    AutosaveCopy() = default;
    AutosaveCopy(const AutosaveCopy&) = delete;
    ~AutosaveCopy() { Discard(); }

    bool Write(std::string_view name, const Writer& write);
    void Discard();
    // Leaves the file on the disk for good.
    void Release() { path_.clear(); }

    // Empty when there is no copy.
    const std::string& Path() const { return path_; }

private:
    bool IsUntouched() const;
    bool Reserve(std::string_view name);
    bool Stamp();

    std::string path_;
    os::FileInfo written_;
};
