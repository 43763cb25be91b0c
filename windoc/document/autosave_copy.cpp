#include "windoc/document/autosave_copy.h"

#include "platform/os/environment.h"
#include "platform/os/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace {

constexpr unsigned kOwnerOnly = 0600;  // for a document that has no file yet
constexpr unsigned kOwnerWrites =
    0200;  // so that the next copy can replace it, though the document is read-only

std::string numbered(const std::string& path, int number) {
    if (number == 1) return path;
    const size_t name_end = std::min(path.find('.', path.rfind('\\') + 1), path.size());
    return path.substr(0, name_end) + format_text("~%d", number) + path.substr(name_end);
}

}  // namespace

std::string autosave_copy_path(std::string_view name) {
    return join_path(os::temp_directory(), file_name_part(canonical_path(name)));
}

bool AutosaveCopy::IsUntouched() const {
    if (path_.empty()) return false;
    const auto found = os::file_info(path_);
    return found && found->id == written_.id && found->size == written_.size &&
           found->modified == written_.modified;
}

bool AutosaveCopy::Stamp() {
    auto found = os::file_info(path_);
    if (found) written_ = std::move(*found);
    return static_cast<bool>(found);
}

bool AutosaveCopy::Reserve(std::string_view name) {
    if (!make_directories(os::temp_directory())) return false;
    const auto document = os::file_info(name);
    const unsigned permissions = document ? document->permissions : kOwnerOnly;
    for (int number = 1;; ++number) {
        const std::string path = numbered(autosave_copy_path(name), number);
        // A document that lives in the temporary directory may not have been saved yet.
        if (same_path(path, name)) continue;
        // Made for the user alone, then given the document's bits: a copy is no more public than its
        // document, and TEMP may be shared with other accounts.
        auto file = os::File::Open(path, {os::Access::ReadWrite, os::Share::DenyNone, os::Creation::CreateNew,
                                          os::Links::Refuse, os::Owner::Me});
        if (file.error() == os::Error::Exists) continue;
        const os::Status made = file ? file->SetPermissions(permissions | kOwnerWrites) : file.status();
        if (file && !made) static_cast<void>(os::remove_file(path));
        path_ = made ? path : std::string();
        return made && Stamp();
    }
}

bool AutosaveCopy::Write(std::string_view name, const Writer& write) {
    const bool is_first = !IsUntouched();
    if (is_first && !Reserve(name)) return false;
    if (write(path_)) return Stamp();
    if (is_first) Discard();
    return false;
}

void AutosaveCopy::Discard() {
    // A copy that can't be deleted does no harm.
    if (IsUntouched()) static_cast<void>(os::remove_file(path_));
    Release();
}
