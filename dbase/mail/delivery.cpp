/*
 * Sends a message by writing it into a directory for each recipient, and drafts replies. Each
 * sending function builds one Round from the header, text and attachments, feeds it the
 * recipients, and asks for the Outcome last. Round resolves list entries to users, serves an id
 * once whatever its case, and hands it to deliver_message, which stores the attachments and then
 * the message. A failure is recorded for its recipient and does not stop the round.
 */
#include "dbase/mail/delivery.h"

#include <algorithm>
#include <set>

#include "dbase/mail/attachment_files.h"
#include "dbase/mail/drop_directory.h"
#include "dbase/mail/in_basket.h"
#include "dbase/mail/mail_folder.h"
#include "dbase/store/date_text.h"
#include "dbase/store/refusal.h"
#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "platform/os/directory.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr char kProjectMark = '$';
constexpr char kAddressMark = '#';
constexpr char kReplyPrefix[] = "Re: ";

struct Attachment {
    std::string name;
    std::string contents;
};

MailRecord own_header(const std::string& subject) {
    return {.sender = session().team_settings.user_id,
            .subject = subject.substr(0, kSubjectWidth),
            .sent = current_time()};
}

// The message comes last, so whoever sees it finds its files. Those may get other names in each directory.
os::Status deliver_message(const std::string& recipient, MailRecord header, const std::string& text,
                           const std::vector<Attachment>& attachments) {
    const os::Result<std::string> directory = make_drop_directory(recipient);
    if (!directory) return directory.status();
    os::Status status;
    for (auto file = attachments.begin(); status && file != attachments.end(); ++file) {
        // KeepApart gives the message files of its own even when an identical one is there, so the
        // cleanup below can't take away a file that another message names.
        const os::Result<std::string> name = store_attachment(*directory, file->name, kLongestMailFileName,
                                                              file->contents, IdenticalFile::KeepApart);
        status = name.status();
        if (name) header.attachments.push_back(*name);
    }
    if (status) status = drop_file(*directory, kMessageExtension, encode_mail_header(header) + text).status();
    if (status && is_current_user(recipient)) expect_own_message();
    // header.attachments must be empty on entry: it then lists just the files stored by this call,
    // and a failed delivery removes those again.
    if (!status) {
        for (const std::string& name : header.attachments)
            static_cast<void>(os::remove_file(join_path(*directory, name)));
    }
    return status;
}

// One message on its way to all its recipients.
class Round {
public:
    Round(const UserDatabase& users, MailRecord header, const MessageText& text,
          std::vector<Attachment> attachments = {})
        : users_(users),
          header_(std::move(header)),
          text_(encode(MessageText{text.to, text.cc, {}, text.body})),
          attachments_(std::move(attachments)) {}

    void ExpandRecipients(const Recipients& list, MailKind kind) {
        for (const std::string& entry : list) {
            // A '$' entry that matches no project is not dropped: it goes to Serve as it stands,
            // and counts as unreached unless somebody has that very id.
            const ProjectRecord* project =
                entry.starts_with(kProjectMark) ? users_.FindProject(entry.substr(1)) : nullptr;
            if (!project) {
                Serve(entry, kind);
                continue;
            }
            for (const UserRecord* user : users_.UsersOf(*project)) {
                // Disabled users are skipped only as members of a project; one who is named
                // directly is still served.
                if (!user->disabled) Serve(user->id, kind);
            }
        }
    }

    void Serve(const std::string& id, MailKind kind) {
        // The first mention decides the kind. With u05 in To and U05 in CC, the second insert
        // fails and only the message of kind Mail goes out.
        if (!served_.insert(to_lower(id)).second) return;
        header_.kind = kind;
        if (!IsKnown(id)) {
            Unreached(id, {});
        } else if (const os::Status delivered = deliver_message(id, header_, text_, attachments_);
                   !delivered) {
            Unreached(id, refusal_cause(user_directory(id).value_or(""), delivered));
        }
    }

    Delivery Outcome() const {
        Delivery outcome{{}, unreached_, causes_};
        // One success is enough: with 3 served and 1 unreached the verdict stays empty, and the
        // failure shows only in the lists.
        if (unreached_.size() < served_.size()) return outcome;
        if (served_.empty()) return {{"The message has no recipients: nobody is allocated to the project."}};
        outcome.verdict = {"The message could not be delivered to: " + outcome.Unreached() + "."};
        return outcome;
    }

private:
    // The ids of a reply come from a file; one that is nobody's must not get a directory.
    bool IsKnown(const std::string& id) const {
        const auto is_user = [&](const UserRecord& user) { return equal_ignoring_case(user.id, id); };
        const auto is_address = [&](const AddressEntry& entry) {
            // An address entry 'x7' is written '#x7' in a recipient list.
            return equal_ignoring_case(kAddressMark + entry.id, id);
        };
        return std::ranges::any_of(users_.Users(), is_user) ||
               std::ranges::any_of(users_.Addresses(), is_address);
    }

    // Both vectors grow together, so an index means the same recipient in each; an unknown id gets
    // an empty cause.
    void Unreached(const std::string& id, std::string cause) {
        unreached_.push_back(to_lower(id));
        causes_.push_back(std::move(cause));
    }

    const UserDatabase& users_;
    MailRecord header_;
    std::string text_;
    std::vector<Attachment> attachments_;
    std::set<std::string> served_;
    std::vector<std::string> unreached_;
    std::vector<std::string> causes_;
};

}  // namespace

std::string Delivery::Unreached() const {
    std::vector<std::string> listed;
    for (std::size_t i = 0; i < unreached.size(); ++i) {
        const bool has_cause = i < causes.size() && !causes[i].empty();
        listed.push_back(has_cause ? unreached[i] + " (" + causes[i] + ")" : unreached[i]);
    }
    return join_texts(listed, ", ");
}

Delivery send_message(const UserDatabase& users, const Draft& draft) {
    if (draft.attachment_paths.size() > kMaxMailAttachments) return {{kTooManyAttachments}};
    std::vector<Attachment> attachments;
    // All files are read before the round starts, so one that can't be read refuses the message
    // while nothing has been delivered yet.
    for (const std::string& path : draft.attachment_paths) {
        os::Result<std::string> contents = os::read_file(path);
        if (!contents)
            return {{format_text("Can't read the file '%s': %s.", path.c_str(), contents.status().Text())}};
        attachments.push_back({attachment_name_of(path), std::move(*contents)});
    }
    MailRecord header = own_header(draft.subject);
    if (draft.wants_receipt) header.receipt = Receipt::Requested;
    Round round(users, header, draft.text, std::move(attachments));
    // The order matters for someone on several lists: To wins over CC, and CC over BCC.
    round.ExpandRecipients(draft.text.to, MailKind::Mail);
    round.ExpandRecipients(draft.text.cc, MailKind::CC);
    round.ExpandRecipients(draft.text.bcc, MailKind::BCC);
    return round.Outcome();
}

Delivery send_data_message(const UserDatabase& users, const Recipients& to, std::string data) {
    Round round(users, own_header({}), {.to = to, .body = std::move(data)});
    round.ExpandRecipients(to, MailKind::Notify);
    return round.Outcome();
}

Delivery send_receipt(const UserDatabase& users, const MailRecord& message) {
    Round round(users, own_header("Received: " + message.subject), {.to = parse_recipients(message.sender)});
    // Serve is called directly so that a sender beginning with '$' is not expanded to the users of
    // a project.
    round.Serve(message.sender, MailKind::Receipt);
    return round.Outcome();
}

os::Status keep_sent_copy(const Draft& draft) {
    // Encoded from the whole of draft.text, BCC list included, unlike the copies that are sent.
    // The header names no attached files.
    return store_in_folder(own_header(draft.subject), encode(draft.text), kSentMail);
}

Draft reply_to(const MailRecord& message, const MessageText& text) {
    const MailSettings& options = session().mail;
    Draft reply{message.subject};
    // The prefix is not doubled, whatever its case: 're: Plan' stays, while 'Plan' becomes 'Re:
    // Plan'. Adding it can push a subject over kSubjectWidth, hence the cut.
    if (!starts_with_ignoring_case(reply.subject, kReplyPrefix))
        reply.subject = (kReplyPrefix + reply.subject).substr(0, kSubjectWidth);
    reply.text.to = options.reply_to_recipients ? text.to : parse_recipients(message.sender);
    if (options.reply_to_cc) reply.text.cc = text.cc;
    if (options.reply_includes_text) reply.text.body = text.body;
    return reply;
}

}  // namespace dbase
