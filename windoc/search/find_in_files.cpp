#include "windoc/search/find_in_files.h"

#include <algorithm>
#include <optional>
#include <set>

#include "platform/os/directory.h"
#include "platform/os/file.h"
#include "windoc/text/reg_exp.h"
#include "winpp/base/path.h"
#include "winpp/base/search_pattern.h"
#include "winpp/base/text.h"

namespace {

// A thousand or two lines: the window gets its turn between one piece and the next.
constexpr size_t kPieceSize = 64 * 1024;

class FileFinder {
public:
    FileFinder(const FileSearch& search, const FileSearchProgress& progress)
        : search_(search), progress_(progress), plain_(search.pattern, search.case_match) {
        if (search.regexp) expression_.emplace(search.pattern);
    }

    std::string_view Run() {
        if (expression_ && !expression_->IsValid()) return expression_->ErrorText();
        const std::string directory = to_lower(canonical_path(search_.directory));
        if (const auto info = os::file_info(directory)) SearchDirectory(directory, info->id);
        return {};
    }

private:
    // The window gets its turn after each file and before each subdirectory, so a Cancel takes effect once
    // the file at hand is done, and a tree without matching files stays responsive too.
    void SearchDirectory(const std::string& directory, os::FileId id) {
        // Symbolic links can lead back to a directory that has been searched.
        if (!seen_.insert(id).second) return;
        const auto entries = os::find_files(join_path(directory, "*")).value_or({});
        for (const std::string& name : MatchingNames(entries)) {
            const std::string path = join_path(directory, name);
            progress_.searching(path);
            if (FileContainsPattern(path)) progress_.found(path);
            if (!KeepGoing()) return;
        }
        for (const os::FileInfo& entry : entries) {
            if (!search_.subdirectories || !entry.is_directory) continue;
            if (!KeepGoing()) return;
            SearchDirectory(join_path(directory, to_lower(entry.name)), entry.id);
        }
    }

    // Devices and pipes, which could be read for ever, are among the files that have no size.
    std::vector<std::string> MatchingNames(const std::vector<os::FileInfo>& entries) const {
        std::vector<std::string> names;
        for (const std::string& mask : split(search_.masks, ";, ")) {
            for (const os::FileInfo& entry : entries) {
                if (!entry.is_directory && entry.size > 0 && os::matches_wildcard(entry.name, mask))
                    names.push_back(to_lower(entry.name));
            }
        }
        std::ranges::sort(names);
        return names;
    }

    bool FileContainsPattern(const std::string& path) {
        os::Result<os::File> file = os::File::Open(path, {.share = os::Share::DenyWrite});
        if (!file) return false;
        size_t unfinished = 0;  // the start of a line, left at the front of the buffer by the last piece
        do {
            if (buffer_.size() < unfinished + kPieceSize) buffer_.resize(unfinished + kPieceSize);
            const size_t count = file->Read(buffer_.data() + unfinished, kPieceSize).value_or(0);
            const std::string_view text(buffer_.data(), unfinished + count);
            if (count < kPieceSize) return LinesContainPattern(text);

            const size_t last_end = text.substr(unfinished).rfind('\n');
            const size_t whole = last_end == text.npos ? 0 : unfinished + last_end + 1;
            if (LinesContainPattern(text.substr(0, whole))) return true;
            unfinished = text.size() - whole;
            if (whole > 0) std::copy_n(text.begin() + whole, unfinished, buffer_.begin());
        } while (KeepGoing());
        return false;
    }

    bool LinesContainPattern(std::string_view lines) {
        // A plain pattern holds no line end, so the lines need not be taken apart for it.
        if (!expression_) return plain_.Find(lines).has_value();
        while (!lines.empty()) {
            std::string_view line = lines.substr(0, lines.find('\n'));
            lines.remove_prefix(std::min(line.size() + 1, lines.size()));
            while (line.ends_with('\r') || line.ends_with('\x1A'))
                line.remove_suffix(1);
            if (expression_->Match(line)) return true;
        }
        return false;
    }

    bool KeepGoing() { return going_ = going_ && progress_.keep_going(); }

    const FileSearch& search_;
    const FileSearchProgress& progress_;
    const SearchPattern plain_;
    std::optional<RegExp> expression_;
    std::set<os::FileId> seen_;
    std::string buffer_;
    bool going_ = true;
};

}  // namespace

std::string_view find_in_files(const FileSearch& search, const FileSearchProgress& progress) {
    return search.pattern.empty() ? std::string_view() : FileFinder(search, progress).Run();
}
