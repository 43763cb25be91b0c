#include "checker/symbols/temporary_symbol_file.h"

#include "platform/os/directory.h"
#include "winpp/base/path.h"

namespace checker {
namespace {

constexpr int kMostRunsAtOnce = 1000;
// The name is made afresh for each run, so that nothing planted there, a link above all, is ever written
// through; the claim keeps a concurrent run in the same directory away from it.
constexpr os::OpenMode kFresh{os::Access::ReadWrite, os::Share::DenyWrite, os::Creation::CreateNew,
                              os::Links::Refuse};
constexpr os::OpenMode kLeftover{os::Access::Read, os::Share::DenyWrite, os::Creation::OpenExisting,
                                 os::Links::Refuse};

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

// What stands at a name is another run's file while that run holds it. Anything else was left behind, or
// planted, and is removed first: a link itself, never what it leads to.
os::Status TemporarySymbolFile::claim_a_name() {
    for (int number = 0; number < kMostRunsAtOnce; ++number) {
        path_ = join_path(directory_, file_name(number));
        for (int attempt = 0; attempt < 2; ++attempt) {
            os::Result<os::File> file = os::File::Open(path_, kFresh);
            if (file) {
                file_ = std::move(*file);
                return {};
            }
            if (file.error() != os::Error::Exists) return file.status();
            const os::Result<os::File> other = os::File::Open(path_, kLeftover);
            if (!other && other.error() == os::Error::SharingViolation) break;
            if (const os::Status removed = os::remove_link_or_file(path_); !removed) return removed;
        }
    }
    return os::Error::SharingViolation;
}

}  // namespace checker
