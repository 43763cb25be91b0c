#include "checker/symbols/temporary_symbol_file.h"

#include "platform/os/directory.h"
#include "winpp/base/path.h"

namespace checker {
namespace {

constexpr int kMostRunsAtOnce = 1000;
constexpr os::OpenMode kClaim{os::Access::ReadWrite, os::Share::DenyWrite, os::Creation::CreateOrTruncate};

std::string file_name(int number) {
    return number == 0 ? "dovik.~tp" : "dovik" + std::to_string(number) + ".~tp";
}

}  // namespace

// One that stays behind is overwritten by a later run.
TemporarySymbolFile::~TemporarySymbolFile() {
    if (file_.IsOpen()) static_cast<void>(os::remove_file(path_));
}

os::Status TemporarySymbolFile::Create(std::string_view text) {
    const os::Status claimed = claim_a_name();
    return claimed ? file_.Write(text) : claimed;
}

os::Status TemporarySymbolFile::claim_a_name() {
    for (int number = 0; number < kMostRunsAtOnce; ++number) {
        path_ = join_path(directory_, file_name(number));
        os::Result<os::File> file = os::File::Open(path_, kClaim);
        if (!file && file.error() != os::Error::SharingViolation) return file.status();
        // The run that had the name may have deleted the file just as we opened it.
        if (!file || !file->IsAt(path_)) continue;
        file_ = std::move(*file);
        return {};
    }
    return os::Error::SharingViolation;
}

}  // namespace checker
