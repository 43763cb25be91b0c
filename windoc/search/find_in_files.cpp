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

// Files are read in pieces of this size; a piece of lines without end gives the window its turn too.
constexpr size_t kPieceSize = 64 * 1024;
constexpr size_t kLinesBetweenTurns = 1000;

class FileFinder {
public:
    FileFinder(const FileSearch& search, const FileSearchProgress& progress)
        : search_(search), progress_(progress), plain_(search.pattern, search.case_match) {
        if (search.regexp) expression_.emplace(search.pattern);
    }

    std::string_view Run() {
        if (expression_ && !expression_->IsValid()) return expression_->ErrorText();
        SearchDirectory(to_lower(canonical_path(search_.directory)));
        return {};
    }

private:
    using Entry = os::DirectoryScan::Entry;

    // The window gets its turn after each file and before each subdirectory, so a Cancel takes effect once
    // the file at hand is done, and a tree without matching files stays responsive too.
    void SearchDirectory(const std::string& directory) {
        const auto scan = os::DirectoryScan::Open(directory);
        // Symbolic links can lead back to a directory that has been searched.
        if (!scan || !seen_.insert(scan->Id()).second) return;
        const std::vector<Entry> entries = scan->Entries().value_or({});
        for (const auto& [name, entry] : MatchingFiles(entries)) {
            const std::string path = join_path(directory, name);
            progress_.searching(path);
            if (FileContainsPattern(*scan, *entry)) progress_.found(path);
            if (!KeepGoing()) return;
        }
        for (const Entry& entry : entries) {
            if (!search_.subdirectories || !entry.is_directory) continue;
            if (!KeepGoing()) return;
            SearchDirectory(join_path(directory, to_lower(entry.name)));
        }
    }

    // In the order of their names in lower case, a file once for each mask it matches.
    std::vector<std::pair<std::string, const Entry*>> MatchingFiles(const std::vector<Entry>& entries) const {
        std::vector<std::pair<std::string, const Entry*>> files;
        for (const std::string& mask : split(search_.masks, ";, ")) {
            for (const Entry& entry : entries) {
                if (!entry.is_directory && os::matches_wildcard(entry.name, mask))
                    files.emplace_back(to_lower(entry.name), &entry);
            }
        }
        std::ranges::sort(files, {}, [](const auto& file) -> const std::string& { return file.first; });
        return files;
    }

    bool FileContainsPattern(const os::DirectoryScan& directory, const Entry& entry) {
        os::Result<os::File> file = directory.OpenFile(entry, {.share = os::Share::DenyWrite});
        if (!file) return false;
        lines_since_turn_ = 0;
        size_t unfinished = 0;  // the start of a line, left at the front of the buffer by the last piece
        for (;;) {
            if (buffer_.size() < unfinished + kPieceSize) buffer_.resize(unfinished + kPieceSize);
            const size_t count = file->Read(buffer_.data() + unfinished, kPieceSize).value_or(0);
            const std::string_view text(buffer_.data(), unfinished + count);
            if (count < kPieceSize) return LinesContainPattern(text);

            const size_t last_end = text.substr(unfinished).rfind('\n');
            const size_t whole = last_end == text.npos ? 0 : unfinished + last_end + 1;
            if (LinesContainPattern(text.substr(0, whole))) return true;
            unfinished = text.size() - whole;
            if (whole > 0) std::copy_n(text.begin() + whole, unfinished, buffer_.begin());
            GiveTurn();
        }
    }

    // A thousand lines at a time, the window getting its turn after each thousand. A Cancel then lets the
    // file at hand finish, and the search stops before the next one.
    bool LinesContainPattern(std::string_view lines) {
        while (!lines.empty()) {
            size_t end = 0;
            for (; end < lines.size() && lines_since_turn_ < kLinesBetweenTurns; ++lines_since_turn_)
                end = std::min(lines.find('\n', end), lines.size() - 1) + 1;
            if (SomeLineContainsPattern(lines.substr(0, end))) return true;
            lines.remove_prefix(end);
            if (lines_since_turn_ < kLinesBetweenTurns) continue;
            lines_since_turn_ = 0;
            GiveTurn();
        }
        return false;
    }

    bool SomeLineContainsPattern(std::string_view lines) {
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
    // Inside a file the window keeps its turns after a Cancel too, while the file at hand is finished.
    void GiveTurn() { going_ = progress_.keep_going() && going_; }

    const FileSearch& search_;
    const FileSearchProgress& progress_;
    const SearchPattern plain_;
    std::optional<RegExp> expression_;
    std::set<os::FileId> seen_;
    std::string buffer_;
    size_t lines_since_turn_ = 0;
    bool going_ = true;
};

}  // namespace

std::string_view find_in_files(const FileSearch& search, const FileSearchProgress& progress) {
    return search.pattern.empty() ? std::string_view() : FileFinder(search, progress).Run();
}
