// A message's header and text, as they are in its file and in a mail folder (docs/file-formats.md).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/store/bytes.h"
#include "dbase/store/text_id.h"

namespace dbase {

inline constexpr char kMailFileType[] = "0027";
inline constexpr std::size_t kMailHeaderLength = 338;
inline constexpr std::size_t kMailRecordLength = 330;
inline constexpr std::size_t kSubjectWidth = 64;
inline constexpr std::size_t kMailFileNameWidth = 14;
inline constexpr std::size_t kLongestMailFileName = kMailFileNameWidth - 1;
inline constexpr std::size_t kMaxMailAttachments = 16;

enum class MailKind { Mail, CC, BCC, Receipt, Notify };
enum class Receipt { Sent = -1, None, Requested };

const char* mail_kind_name(MailKind kind);

struct MailRecord {
    MailKind kind = MailKind::Mail;
    std::string sender;
    std::string subject;
    // In the In Basket: the file in the drop directory, for as long as that may still exist.
    std::string received_file;
    Time sent = 0;
    Receipt receipt = Receipt::None;
    TextId text = kNoText;
    // As the file has them: see usable_attachment_name.
    std::vector<std::string> attachments;

    bool operator==(const MailRecord&) const = default;
};

// A record is a header without the magic and the type. Decoding fails for what no sender writes.
std::string encode(const MailRecord& record);
std::string encode_mail_header(const MailRecord& record);
std::optional<MailRecord> decode_mail_record(std::string_view bytes);
std::optional<MailRecord> decode_mail_header(std::string_view bytes);

// The name part of a stored name, unless it is unsafe in a path.
std::optional<std::string> usable_attachment_name(std::string_view stored);

// Ids in lower case, each once, sorted. "$project" stands for the project's users.
using Recipients = std::vector<std::string>;

void add_recipient(Recipients& list, std::string_view id);
Recipients parse_recipients(std::string_view text);

// What follows the header.
struct MessageText {
    Recipients to;
    Recipients cc;
    Recipients bcc;
    std::string body;

    bool operator==(const MessageText&) const = default;
};

std::string encode(const MessageText& text);
MessageText decode_message_text(std::string_view bytes);

}  // namespace dbase
