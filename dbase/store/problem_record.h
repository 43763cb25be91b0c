// One problem record, and its bytes in a sub-project's record database (docs/file-formats.md).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dbase/store/bytes.h"
#include "dbase/store/field_def.h"
#include "dbase/store/text_id.h"

namespace dbase {

inline constexpr std::size_t kProblemRecordLength = 2328;
inline constexpr int kMaxNotes = 16;
inline constexpr int kMaxAttachments = 16;
// Widths include the terminator; a user id in a record may do without it.
inline constexpr std::size_t kTitleWidth = 32;
inline constexpr std::size_t kValueTextWidth = 65;
inline constexpr std::size_t kRecordUserWidth = 9;

inline constexpr char kDescriptionTitle[] = "Description";
inline constexpr char kNobody[] = "<None>";
inline constexpr char kClosedDisposition[] = "Closed";

struct TextRef {
    TextId id = kNoText;
    std::string title;

    bool operator==(const TextRef&) const = default;
};

struct CustomValue {
    int choice = 0;  // the position in a choice list, or the state of a check box
    std::string text;

    bool operator==(const CustomValue&) const = default;
};

struct ProblemRecord {
    Time originated = 0;
    Time modified = 0;
    Time assigned = 0;
    Time closed = 0;
    TextRef description;
    TextRef log;
    // In both lists the first entry without a title is the end.
    std::array<TextRef, kMaxNotes> notes;
    std::array<TextRef, kMaxAttachments> attachments;
    std::string originator;
    std::string assigner;
    std::string assignee;  // empty or kNobody when the record is not assigned
    std::array<CustomValue, kFieldCount> values;

    bool operator==(const ProblemRecord&) const = default;
};

std::string encode(const ProblemRecord& record);
// The same, added to the end of `records`.
void append_encoded(std::string& records, const ProblemRecord& record);

// Reads the fields of a stored record in place, for those who go through many thousands.
class ProblemRecordView {
public:
    explicit ProblemRecordView(std::string_view bytes) : bytes_(bytes) {}

    Time Originated() const { return i32_at(bytes_, kOriginated); }
    Time Modified() const { return i32_at(bytes_, kModified); }
    Time Assigned() const { return i32_at(bytes_, kAssigned); }
    Time Closed() const { return i32_at(bytes_, kClosed); }
    TextId Description() const { return i32_at(bytes_, kTextRefs); }
    TextId Log() const { return i32_at(bytes_, kLogRef); }
    std::string_view Originator() const { return text_at(bytes_, kOriginator, kRecordUserWidth); }
    std::string_view Assigner() const { return text_at(bytes_, kAssigner, kRecordUserWidth); }
    std::string_view Assignee() const { return text_at(bytes_, kAssignee, kRecordUserWidth); }
    int Choice(int field) const { return u8_at(bytes_, ValueOffset(field)); }
    std::string_view Value(int field) const {
        return text_at(bytes_, ValueOffset(field) + 1, kValueTextWidth - 1);
    }

    ProblemRecord Decode() const;

private:
    static constexpr std::size_t kOriginated = 4;
    static constexpr std::size_t kModified = 8;
    static constexpr std::size_t kAssigned = 12;
    static constexpr std::size_t kClosed = 16;
    static constexpr std::size_t kTextRefs = 20;
    static constexpr std::size_t kLogRef = 56;
    static constexpr std::size_t kOriginator = 1244;
    static constexpr std::size_t kAssigner = 1253;
    static constexpr std::size_t kAssignee = 1262;
    static constexpr std::size_t kValues = 1272;

    static std::size_t ValueOffset(int field) { return kValues + field * (1 + kValueTextWidth); }

    std::string_view bytes_;
};

}  // namespace dbase
