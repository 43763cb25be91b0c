/*
 * Moves waiting messages from the user's drop directory into the In Basket in three stages:
 * headers, then texts and attachments, then removal of the fetched files. Collector works on its
 * own copy of the folder's messages and saves it through SetMessages as it goes, so a later run
 * can continue from what was saved. A message's progress shows in two fields: received_file names
 * its file while that may exist, and text is kNoText until the body is stored. Each collection
 * also tells mail_watch how many files it left behind, which has_new_mail builds on.
 */
#include "dbase/mail/in_basket.h"

#include <algorithm>
#include <set>

#include "dbase/mail/attachment_files.h"
#include "dbase/mail/drop_directory.h"
#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

// Watches the extension that files have before RenameAsReceived changes it, so collected files no
// longer count.
ArrivalWatch mail_watch(kMessageExtension);

// Names from headers go through this check before they are joined to the drop directory's path and
// read or deleted. The width is that of the record's field: a longer name would not fit there and
// could not lead back to its file.
bool is_received_file_name(std::string_view name) {
    return is_plain_file_name(name) && name.size() <= kMailFileNameWidth &&
           ends_with_ignoring_case(name, ".~mi");
}

class Collector {
public:
    Collector(MailFolder& basket, std::string drop_directory)
        : basket_(basket), drop_directory_(std::move(drop_directory)), messages_(basket.Messages()) {}

    Arrivals Run() {
        TakeInHeaders();
        // By now the files carry their new names, so the headers that refer to them are saved
        // before the slower work begins. A later stage runs only if the one before it succeeded.
        os::Status status = basket_.SetMessages(messages_);
        if (status) status = FetchTexts();
        if (status) status = RemoveFetchedFiles();
        if (!status)
            Trouble(format_text("New mail could not be stored: %s. It has not been lost.", status.Text()));
        return arrivals_;
    }

private:
    std::string InDrop(const std::string& name) const { return join_path(drop_directory_, name); }
    void Trouble(std::string text) { arrivals_.troubles.push_back(std::move(text)); }

    void TakeInHeaders() {
        // Names are kept in lower case, so that the look-ups below ignore case.
        for (const MailRecord& message : messages_)
            names_.insert(to_lower(message.received_file));
        for (const std::string& path : waiting_files(kReceivedExtension)) {
            // A file that a header already names must not reach TakeIn: RenameAsReceived would
            // find its name taken, give it another one, and the message would be in the basket
            // twice.
            if (!names_.contains(to_lower(file_name_part(path)))) TakeIn(path);
        }
        recover_dropped_files();
        std::size_t left = 0;
        // Counts the files that stay: if three are waiting and one is still being written, left is
        // 1, and that one is not taken for news later.
        for (const std::string& path : waiting_files(kMessageExtension))
            left += !TakeIn(path);
        mail_watch.SetSeen(left);
    }

    // False when the file stays where it is.
    bool TakeIn(const std::string& path) {
        const os::Result<std::string> bytes = read_header_bytes(path);
        if (!bytes) return CantTake(path, bytes.status());
        // This test must come before decoding, which also fails for short input: a half-written
        // file would then be deleted as no message. A short file is left for the next run without
        // a word to the user.
        const bool is_still_being_written = bytes->size() < kMailHeaderLength;
        if (is_still_being_written) return false;
        std::optional<MailRecord> message = decode_mail_header(*bytes);
        if (!message) {
            if (const os::Status removed = os::remove_file(path); !removed) return CantTake(path, removed);
            Trouble(format_text("The file '%s' was not a message and has been discarded.",
                                file_name_part(path).c_str()));
            return true;
        }
        // A Notify file is neither renamed nor listed; it stays in the drop directory and counts
        // as left.
        if (message->kind == MailKind::Notify) return false;

        const os::Result<std::string> name = RenameAsReceived(path);
        if (!name) return CantTake(path, name.status());
        message->received_file = *name;
        // Whatever id the file holds has no meaning in this folder's text store. kNoText marks the
        // message as still to be fetched by FetchTexts.
        message->text = kNoText;
        messages_.insert(messages_.begin(), *message);
        return true;
    }

    bool CantTake(const std::string& path, os::Status reason) {
        Trouble(
            format_text("Can't collect the message '%s': %s.", file_name_part(path).c_str(), reason.Text()));
        return false;
    }

    // Tries the file's own name first, so "ABC.~ML" becomes "abc.~mi", and then numbered names: 42
    // gives "0000002a.~mi". A name is claimed in names_ before the rename and stays claimed when
    // the rename finds it in use on disk, so it isn't tried twice. Any error other than Exists
    // ends the search.
    os::Result<std::string> RenameAsReceived(const std::string& path) {
        std::string name = to_lower(set_extension(file_name_part(path), kReceivedExtension));
        for (;; name = format_text("%08lx.~mi", next_number_++)) {
            if (!is_received_file_name(name) || !names_.insert(name).second) continue;
            // An adopted file may already have the right name, and then there is nothing to
            // rename.
            const os::Status renamed =
                same_path(path, InDrop(name)) ? os::Status() : os::rename_file(path, InDrop(name));
            if (renamed) return name;
            if (renamed.error() != os::Error::Exists) return renamed;
        }
    }

    os::Status FetchTexts() {
        // The two vectors run in parallel, so the ids returned by AddTexts can be assigned by
        // index. The pointers into messages_ stay valid because no message is added or removed
        // until they have been used.
        std::vector<MailRecord*> fetched;
        std::vector<std::string> texts;
        for (MailRecord& message : messages_) {
            if (message.received_file.empty() || message.text != kNoText) continue;
            if (std::optional<std::string> text = Fetch(message)) {
                fetched.push_back(&message);
                texts.push_back(std::move(*text));
            }
        }
        if (texts.empty()) return {};
        const os::Result<std::vector<TextId>> ids = basket_.AddTexts(texts);
        if (!ids) return ids.status();
        for (std::size_t i = 0; i < fetched.size(); ++i)
            fetched[i]->text = (*ids)[i];
        return basket_.SetMessages(messages_);
    }

    std::optional<std::string> Fetch(MailRecord& message) {
        const std::string path = InDrop(message.received_file);
        // A name that fails the check is handled like a missing file and never reaches the disk.
        const os::Result<std::string> bytes =
            is_received_file_name(message.received_file) ? os::read_file(path) : os::Error::NotFound;
        if (!bytes) {
            CantTake(path, bytes.status());
            // With no name and no text the message is skipped by later fetches, and only its
            // header stays in the basket. After other errors the name is kept, so the next
            // collection tries again.
            if (bytes.error() == os::Error::NotFound) message.received_file.clear();
            return std::nullopt;
        }
        if (!CopyAttachments(message)) return std::nullopt;
        // The text is everything after the 338 bytes of header. The limit is needed because substr
        // throws when it starts beyond the end, and the file may have become shorter since its
        // header was read.
        return bytes->substr(std::min(kMailHeaderLength, bytes->size()));
    }

    // A file that is missing or has an unsafe name is given up; any other failure is tried again next time.
    bool CopyAttachments(MailRecord& message) {
        // Results are gathered locally and applied only after the last attachment. An early return
        // thus leaves the message, the count and copied_ alone, and the next try starts again from
        // the sender's names.
        std::vector<std::string> copies;
        std::vector<std::string> sources;
        for (const std::string& stored : message.attachments) {
            const std::optional<std::string> name = usable_attachment_name(stored);
            const os::Result<std::string> copy = name ? CopyToMailDirectory(*name) : os::Error::BadName;
            if (copy) {
                copies.push_back(*copy);
                sources.push_back(InDrop(*name));
                continue;
            }
            Trouble(format_text("Can't copy the file '%s' attached to '%s': %s.", stored.c_str(),
                                message.subject.c_str(), copy.status().Text()));
            if (name && !copy.status().IsMissing()) return false;
        }
        arrivals_.attached_files += std::ssize(copies);
        // From here on the message refers to the names that store_attachment returned, which can
        // differ from the sender's.
        message.attachments = copies;
        copied_.insert(copied_.end(), sources.begin(), sources.end());
        return true;
    }

    os::Result<std::string> CopyToMailDirectory(const std::string& name) const {
        // A directory of that name can't be copied on any later try either, so it is reported as
        // missing and given up.
        if (os::file_info(InDrop(name)).value_or({}).is_directory) return os::Error::NotFound;
        const os::Result<std::string> contents = os::read_file(InDrop(name));
        if (!contents) return contents;
        return store_attachment(mail_directory(), to_lower(name), kLongestMailFileName, *contents,
                                IdenticalFile::Share);
    }

    os::Status RemoveFetchedFiles() {
        for (MailRecord& message : messages_) {
            // A message without a text still needs its file for the next try.
            if (message.text == kNoText || !is_received_file_name(message.received_file)) continue;
            const os::Status removed = os::remove_file(InDrop(message.received_file));
            // When the file can't be removed, the header keeps its name. That stops the next run
            // from adopting the file as a new message and makes it try the removal again.
            if (removed || removed.error() == os::Error::NotFound) message.received_file.clear();
        }
        // Only this run may delete what it copied: by the next, the names may be another message's.
        for (const std::string& path : copied_)
            static_cast<void>(os::remove_file(path));
        return basket_.SetMessages(messages_);
    }

    MailFolder& basket_;
    std::string drop_directory_;
    std::vector<MailRecord> messages_;
    std::set<std::string> names_;
    // Starting from the clock makes it unlikely that a name from an earlier run is met again.
    unsigned long next_number_ = os::now();
    std::vector<std::string> copied_;
    Arrivals arrivals_;
};

}  // namespace

bool has_new_mail() {
    return mail_watch.HasGrown();
}

void expect_own_message() {
    mail_watch.ExpectOne();
}

// The file goes first: if it can't be removed, the message stays listed and the caller gets the
// error. A file that is already missing is no obstacle. Messages with an empty received_file, such
// as those filed by store_in_folder, skip this step.
os::Status delete_message(MailFolder& folder, const MailRecord& message) {
    const os::Result<std::string> directory = user_directory(session().team_settings.user_id);
    if (directory && is_received_file_name(message.received_file)) {
        const os::Status removed = os::remove_file(join_path(*directory, message.received_file));
        if (!removed && !removed.IsMissing()) return removed;
    }
    return folder.RemoveMessage(message);
}

Arrivals collect_new_mail(MailFolder& in_basket) {
    const os::Result<std::string> directory = user_directory(session().team_settings.user_id);
    return directory ? Collector(in_basket, *directory).Run() : Arrivals();
}

}  // namespace dbase
