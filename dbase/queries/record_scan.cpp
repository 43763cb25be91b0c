/*
 * Visits records in ascending order, a batch at a time. scan_records sorts the wanted indexes and
 * cuts them into groups, and Batch reads a group completely, with its texts if asked, before the
 * visitor sees any of it. When a batch fails for good the scan stops there, but the visitor has
 * already had the earlier batches, so a caller must discard what it gathered.
 */
#include "dbase/queries/record_scan.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "dbase/store/retry.h"
#include "winpp/base/message.h"

namespace dbase {
namespace {

// Limits the distance between indexes, not their number. Of 0, 100, 127 and 128 the first three
// make one batch, and 128 starts the next.
constexpr int kBatchSpan = 128;
// Counts the first attempt too.
constexpr int kReadAttempts = 3;

class Batch {
public:
    Batch(RecordDatabase& database, Descriptions descriptions)
        : database_(database), with_descriptions_(descriptions == Descriptions::Load) {}

    // A busy file has been waited for already.
    os::Status Read(std::span<const int> indexes) {
        indexes_ = indexes;
        os::Status status = ReadOnce();
        for (int attempt = 1; !status && !is_busy(status) && attempt < kReadAttempts; ++attempt) {
            wait_for_others(kRetryWaitMilliseconds);
            status = ReadOnce();
        }
        return status;
    }

    // The texts and records passed on are views of this batch's buffers, which the next Read
    // overwrites. A visitor must copy what it wants to keep.
    void Visit(const RecordVisitor& visitor) const {
        for (std::size_t i = 0; i < indexes_.size(); ++i)
            visitor(
                {indexes_[i], RecordAt(indexes_[i]), with_descriptions_ ? texts_[i] : std::string_view()});
    }

private:
    os::Status ReadOnce() {
        // Needs a group that is sorted and not empty. The records in the gaps are read too: for 10
        // and 12 that is three records.
        const int first = indexes_.front();
        const os::Status read = database_.GetRecords(first, indexes_.back() - first + 1, bytes_);
        if (!read || !with_descriptions_) return read;
        if (const os::Status opened = database_.OpenFileDatabase(); !opened) return opened;
        const os::Status loaded = LoadTexts();
        // Done even when a text failed to load, so that the store is never left open between
        // batches. The loading error is the one reported.
        const os::Status closed = database_.CloseFileDatabase();
        return loaded ? closed : loaded;
    }

    os::Status LoadTexts() {
        // A second attempt starts over, which keeps texts_[i] the text of indexes_[i].
        texts_.clear();
        for (const int index : indexes_) {
            os::Result<std::string> text = database_.LoadText(RecordAt(index).Description());
            if (!text) return text.status();
            texts_.push_back(std::move(*text));
        }
        return {};
    }

    ProblemRecordView RecordAt(int index) const {
        // The buffer starts at the group's first index: in a group that begins at 10, record 12 is
        // two record lengths in.
        const std::size_t offset = (index - indexes_.front()) * kProblemRecordLength;
        return ProblemRecordView(std::string_view(bytes_).substr(offset, kProblemRecordLength));
    }

    RecordDatabase& database_;
    bool with_descriptions_;
    std::span<const int> indexes_;
    std::string bytes_;
    std::vector<std::string> texts_;
};

}  // namespace

os::Status scan_records(RecordDatabase& database, Descriptions descriptions, const RecordVisitor& visitor) {
    std::vector<int> indexes(database.Count());
    std::iota(indexes.begin(), indexes.end(), 0);
    return scan_records(database, std::move(indexes), descriptions, visitor);
}

os::Status scan_records(RecordDatabase& database, std::vector<int> indexes, Descriptions descriptions,
                        const RecordVisitor& visitor) {
    // Duplicates stay, and are visited once for each time they are listed.
    std::erase_if(indexes, [&](int index) { return index < 0 || index >= database.Count(); });
    std::ranges::sort(indexes);
    Batch batch(database, descriptions);
    for (auto first = indexes.begin(); first != indexes.end();) {
        // The first index is at distance 0 from itself, so a batch holds at least one and the loop
        // moves on.
        const auto end = std::find_if(first, indexes.end(), [&](int i) { return i - *first >= kBatchSpan; });
        if (const os::Status read = batch.Read({first, end}); !read) return read;
        batch.Visit(visitor);
        first = end;
    }
    return {};
}

bool check_scan(os::Status scan, const ProjectRecord& project, const char* caption) {
    if (!scan) warning_box(caption, "Can't read the records of '%s': %s.", project.name.c_str(), scan.Text());
    return static_cast<bool>(scan);
}

}  // namespace dbase
