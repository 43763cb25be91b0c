/*
 * Keeps each mail folder as two files in the mail directory: a record file with one header per
 * message, and a FileDatabase with the texts. The record file also holds the folder's display name
 * and the name of its text store, so a folder can be opened from its path alone, and OnRead fills
 * name_ and messages_ from it. Header changes go through SetMessages, which rewrites the whole
 * list, while the text store is opened anew for each operation. Only the TextId in a MailRecord
 * links the two files.
 */
#include "dbase/mail/mail_folder.h"

#include <algorithm>

#include "dbase/mail/attachment_files.h"
#include "dbase/store/session.h"
#include "dbase/store/team_files.h"
#include "platform/os/clock.h"
#include "platform/os/directory.h"
#include "winpp/base/file.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr char kFolderExtension[] = "~fl";
constexpr char kFolderTextsExtension[] = "~tx";
// Written as zeros by create_mail_folder and skipped by OnRead; both must lay out the header
// alike.
constexpr std::size_t kUnusedPrefix = 9;
constexpr std::size_t kTextsPathWidth = 128;

std::string folder_path(const FolderName& name) {
    return join_path(mail_directory(), name.file);
}

std::string texts_path(const FolderName& name) {
    return join_path(mail_directory(), name.texts, kFolderTextsExtension);
}

os::Result<std::unique_ptr<FileDatabase>> open_folder_texts(const FolderName& name) {
    auto texts = std::make_unique<FileDatabase>(texts_path(name), kInMemory);
    if (const os::Status opened = texts->Open(); !opened) return opened;
    return texts;
}

// A text store without its folder is what an interrupted attempt leaves, and is taken over.
os::Status create_mail_folder(const FolderName& name) {
    if (const os::Status made = make_mail_directory().status(); !made) return made;
    const std::string& creator = session().team_settings.user_id;
    // The folder file is created last because open_mail_folder takes its existence as the sign of
    // a complete folder. In the other order, an interruption could leave a folder that has no text
    // store.
    const os::Status texts = FileDatabase::Create(texts_path(name), creator);
    if (!texts && texts.error() != os::Error::Exists) return texts;
    ByteWriter header;
    header.Zeros(kUnusedPrefix);
    header.Text(name.display, kNameWidth);
    header.Text(texts_path(name), kTextsPathWidth);
    return RecordFile::Create(folder_path(name), creator, MailFolder::kFormat, header.Take());
}

void sort_mail_folder(std::vector<MailRecord>& messages) {
    // A stable sort keeps messages with equal times in order, so one that store_in_folder has put
    // in front stays ahead of others sent at the same time.
    std::ranges::stable_sort(messages, std::greater(), &MailRecord::sent);
}

}  // namespace

bool FolderName::IsInBasket() const {
    return equal_ignoring_case(file, kInBasket.file);
}

bool MailFolder::OnRead() {
    ByteReader header(HeaderData());
    header.Skip(kUnusedPrefix);
    name_.file = file_name_part(Path());
    name_.display = header.Text(kNameWidth);
    // The file holds a full path, but only the base name is used, and texts_path joins it to the
    // present mail directory. The store is therefore still found after the directory has moved.
    name_.texts = base_name(header.Text(kTextsPathWidth));
    messages_.clear();
    // One damaged header must not take the whole folder with it.
    for (int i = 0; i < Count(); ++i) {
        // A record that can't be read becomes empty bytes, which decoding rejects as too short, so
        // both kinds of damage end in the same placeholder. Adding one entry per record keeps
        // messages_ in step with the record numbers.
        messages_.push_back(decode_mail_record(GetRecord(i).value_or({}))
                                .value_or(MailRecord{.subject = "(damaged message)"}));
    }
    return is_plain_name(name_.texts);
}

os::Result<std::string> MailFolder::LoadText(const MailRecord& message) {
    const auto texts = open_folder_texts(name_);
    if (!texts) return texts.status();
    return (*texts)->LoadText(message.text);
}

os::Status MailFolder::WriteRecords(const std::vector<MailRecord>& messages) {
    os::Status status;
    // Deleting from the end leaves the numbers of the remaining records unchanged. After a failure
    // the steps that follow are skipped, and Save is not reached.
    while (status && Count() > 0)
        status = DeleteRecord(Count() - 1);
    for (const MailRecord& message : messages) {
        if (status) status = AddRecord(encode(message)).status();
    }
    return status ? Save() : status;
}

os::Status MailFolder::SetMessages(std::vector<MailRecord> messages) {
    // An unchanged list costs no write. Collector depends on this, as it calls SetMessages even
    // when no mail has arrived.
    if (messages == messages_) return {};
    const os::Status status = WriteRecords(messages);
    if (status) messages_ = std::move(messages);
    return status;
}

// Both messages are taken by value because Open refills messages_, and a caller may well pass an
// element of it. The message is found by comparing whole records, since its index may have
// changed. If none is equal, the list stays the same and the call succeeds.
os::Status MailFolder::ReplaceMessage(MailRecord message, MailRecord replacement) {
    if (const os::Status read = Open(); !read) return read;
    std::vector<MailRecord> messages = messages_;
    std::ranges::replace(messages, message, replacement);
    return SetMessages(std::move(messages));
}

os::Status MailFolder::RemoveMessage(MailRecord message) {
    if (const os::Status read = Open(); !read) return read;
    std::vector<MailRecord> messages = messages_;
    const auto found = std::ranges::find(messages, message);
    // A message that is already gone counts as removed.
    if (found == messages.end()) return {};
    const TextId text = message.text;
    messages.erase(found);
    if (const os::Status saved = SetMessages(std::move(messages)); !saved) return saved;
    // The message is gone; a text that can't be freed only takes up room.
    if (const auto texts = open_folder_texts(name_); texts && text != kNoText && (*texts)->FreeText(text))
        static_cast<void>((*texts)->Flush());
    return {};
}

os::Result<std::vector<TextId>> MailFolder::AddTexts(const std::vector<std::string>& texts) {
    const auto store = open_folder_texts(name_);
    if (!store) return store.status();
    std::vector<TextId> ids;
    for (const std::string& text : texts) {
        // ReplaceText gets the new element itself, which starts as kNoText, and leaves the id of
        // the stored text in it. The ids thus line up with the texts.
        if (const os::Status added = (*store)->ReplaceText(ids.emplace_back(kNoText), text); !added)
            return added;
    }
    // One flush covers all the texts, and the ids are handed out only after it has succeeded, so
    // no header can refer to an unsaved text.
    if (const os::Status saved = (*store)->Flush(); !saved) return saved;
    return ids;
}

os::Result<std::unique_ptr<MailFolder>> open_mail_folder(const FolderName& name) {
    if (!file_exists(folder_path(name))) {
        if (const os::Status created = create_mail_folder(name); !created) return created;
    }
    auto folder = std::make_unique<MailFolder>(folder_path(name));
    if (const os::Status opened = folder->Open(); !opened) return opened;
    return folder;
}

os::Result<FolderName> create_user_folder(const std::string& display_name) {
    // Counts up from the clock until a name is free: the number 95 gives "0000005f.~fl" with the
    // text store "0000005f". Only Exists leads to another try, because a different number would
    // not cure other errors.
    for (auto number = static_cast<unsigned long>(os::now());; ++number) {
        const FolderName name{format_text("%08lx.~fl", number), format_text("%08lx", number), display_name};
        const os::Status created = create_mail_folder(name);
        if (created) return name;
        if (created.error() != os::Error::Exists) return created;
    }
}

os::Status delete_mail_folder(const FolderName& name) {
    // The folder file goes first. If the second removal fails, what remains is a text store
    // without a folder, which create_mail_folder can take over, and not a list of messages without
    // texts.
    os::Status status = os::remove_file(folder_path(name));
    if (status) status = os::remove_file(texts_path(name));
    return status.IsMissing() ? os::Status() : status;
}

std::vector<FolderName> list_mail_folders() {
    std::vector<FolderName> names;
    for (const os::FileInfo& file :
         os::find_files(join_path(mail_directory(), "*", kFolderExtension)).value_or({})) {
        MailFolder folder(join_path(mail_directory(), file.name));
        // The display name is stored inside the file, so each folder has to be opened to learn it.
        if (folder.Open()) names.push_back(folder.Name());
    }
    std::ranges::stable_sort(names, {}, &FolderName::display);
    return names;
}

os::Status store_in_folder(MailRecord message, const std::string& text, const FolderName& name) {
    const auto folder = open_mail_folder(name);
    if (!folder) return folder.status();
    const os::Result<std::vector<TextId>> ids = (*folder)->AddTexts({text});
    if (!ids) return ids.status();
    message.text = ids->front();
    // The drop directory's file belongs to the In Basket's header. If this copy kept the name,
    // deleting it through delete_message would remove that file as well.
    message.received_file.clear();
    std::vector<MailRecord> messages = (*folder)->Messages();
    messages.insert(messages.begin(), message);
    sort_mail_folder(messages);
    return (*folder)->SetMessages(std::move(messages));
}

}  // namespace dbase
