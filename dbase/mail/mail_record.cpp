/*
 * Converts message headers and texts to and from their byte layouts, and keeps recipient lists in
 * one normal form. A folder stores the bare 330-byte record, while a message file puts a 4-byte
 * magic and a 4-byte type in front, which makes 338. Writing and reading must go through the
 * fields in the same order and with the same widths. The text part is one line each for To, CC and
 * BCC, followed by the body.
 */
#include "dbase/mail/mail_record.h"

#include <algorithm>

#include "dbase/mail/attachment_files.h"
#include "dbase/store/record_file.h"
#include "dbase/store/user_records.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

// Indexed by MailKind, so the order must follow the enum. Its size is also the limit for kinds
// that decode_mail_record accepts.
constexpr const char* kKindNames[] = {"Mail", "CC", "BCC", "Receipt", "Notify"};
constexpr std::size_t kTypeWidth = 4;
constexpr std::size_t kLongestRecipient = 32;

// A text that may fill its field.
std::string read_full_text(ByteReader& in, std::size_t width) {
    return std::string(text_at(in.Bytes(width), 0, width));
}

// Sent is -1 and is stored as 0xFFFF; the caller's cast to 16 signed bits turns it back into -1.
Receipt receipt_of(std::int16_t value) {
    if (value == 0) return Receipt::None;
    return value > 0 ? Receipt::Requested : Receipt::Sent;
}

void write_address_line(std::string& bytes, const Recipients& list) {
    bytes += join_texts(list, ",") + "\r\n";
}

Recipients read_address_line(std::string_view& bytes) {
    const std::string_view line = bytes.substr(0, bytes.find('\n'));
    // The extra 1 takes the newline too. If there is none, the line is all that remains, and min
    // keeps the removal within it.
    bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    return parse_recipients(line);
}

}  // namespace

const char* mail_kind_name(MailKind kind) {
    return kKindNames[static_cast<int>(kind)];
}

std::string encode(const MailRecord& record) {
    ByteWriter out;
    out.U16(static_cast<std::uint32_t>(record.kind));
    out.Text(record.sender, kIdWidth);
    out.Bytes(record.subject, kSubjectWidth);
    out.Bytes(record.received_file, kMailFileNameWidth);
    out.Zeros(1);
    out.I32(record.sent);
    out.U16(static_cast<std::uint32_t>(record.receipt));
    out.I32(record.text);
    out.Zeros(4);
    out.U16(std::min(record.attachments.size(), kMaxMailAttachments));
    for (const std::string& name : record.attachments)
        out.Bytes(name, kMailFileNameWidth);
    // Unused attachment places are filled up, so that every record has the same length whether it
    // names 0 files or 16.
    out.FillTo(kMailRecordLength);
    return out.Take();
}

std::string encode_mail_header(const MailRecord& record) {
    ByteWriter out;
    out.U32(kTeamFileMagic);
    out.Bytes(kMailFileType, kTypeWidth);
    return out.Take() + encode(record);
}

std::optional<MailRecord> decode_mail_record(std::string_view bytes) {
    if (bytes.size() < kMailRecordLength) return std::nullopt;
    ByteReader in(bytes);
    const std::size_t kind = in.U16();
    // The reads inside the braces run from left to right, as the reader's position requires; the
    // arguments of an ordinary call would have no fixed order.
    MailRecord record{static_cast<MailKind>(kind), in.Text(kIdWidth), read_full_text(in, kSubjectWidth),
                      read_full_text(in, kMailFileNameWidth)};
    in.Skip(1);
    record.sent = in.I32();
    record.receipt = receipt_of(static_cast<std::int16_t>(in.U16()));
    record.text = in.I32();
    in.Skip(4);
    const std::size_t count = in.U16();
    // The kind must be checked before a record is returned, because mail_kind_name uses it as an
    // index without a test of its own. The count is checked before it controls the loop.
    if (kind >= std::size(kKindNames) || count > kMaxMailAttachments) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i)
        record.attachments.push_back(read_full_text(in, kMailFileNameWidth));
    return record;
}

std::optional<MailRecord> decode_mail_header(std::string_view bytes) {
    if (bytes.size() < kMailHeaderLength) return std::nullopt;
    ByteReader in(bytes);
    if (in.U32() != kTeamFileMagic || in.Bytes(kTypeWidth) != kMailFileType) return std::nullopt;
    return decode_mail_record(in.Bytes(kMailRecordLength));
}

std::optional<std::string> usable_attachment_name(std::string_view stored) {
    // "C:\docs\a.txt" and "C:a.txt" both give "a.txt". Without a separator, npos + 1 wraps to 0
    // and the whole name is kept.
    const std::string name(stored.substr(stored.find_last_of("\\:") + 1));
    return is_safe_attachment_name(name) ? std::optional(name) : std::nullopt;
}

void add_recipient(Recipients& list, std::string_view id) {
    const std::string entry = to_lower(trim(id).substr(0, kLongestRecipient));
    // The search needs a sorted list, and inserting at the place found keeps it sorted: " Bob"
    // added to ann and carl lands between them as "bob". Empty entries, as in "a,,b", and repeated
    // ones are dropped.
    const auto place = std::ranges::lower_bound(list, entry);
    if (!entry.empty() && (place == list.end() || *place != entry)) list.insert(place, entry);
}

Recipients parse_recipients(std::string_view text) {
    Recipients list;
    for (const std::string& id : split(text, ","))
        add_recipient(list, id);
    return list;
}

std::string encode(const MessageText& text) {
    std::string bytes;
    for (const Recipients* list : {&text.to, &text.cc, &text.bcc})
        write_address_line(bytes, *list);
    return bytes + text.body;
}

MessageText decode_message_text(std::string_view bytes) {
    // Each call cuts one line off bytes, and braces guarantee the order, so the lines become To,
    // CC and BCC and the rest is the body.
    return {read_address_line(bytes), read_address_line(bytes), read_address_line(bytes), std::string(bytes)};
}

}  // namespace dbase
