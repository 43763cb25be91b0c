// The folders in this workstation's mail directory: a file of message headers, and a store of their texts.
//
// A text is saved before the header that refers to it, and freed only after that header is gone. Both
// files are held in memory and replaced whole when saved: the headers by each change below, the texts by
// AddTexts and RemoveMessage.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dbase/mail/mail_record.h"
#include "dbase/store/file_database.h"

namespace dbase {

struct FolderName {
    std::string file;
    std::string texts;  // without its extension
    std::string display;

    bool IsInBasket() const;
};

inline const FolderName kInBasket{"inbask.~fl", "ibtext", "In Basket"};
inline const FolderName kAutosavedMail{"autosave.~fl", "autotext", "Autosaved Mail"};
inline const FolderName kSentMail{"autosend.~fl", "sendtext", "Sent Mail"};

class MailFolder : public RecordFile {
public:
    static constexpr RecordFormat kFormat{kMailFileType, 170, kMailRecordLength};

    explicit MailFolder(std::string path) : RecordFile(std::move(path), {}, kFormat, kInMemory) {}

    const FolderName& Name() const { return name_; }
    const std::vector<MailRecord>& Messages() const { return messages_; }
    os::Result<std::string> LoadText(const MailRecord& message);

    // All of these save the folder; after a failure it is as it was.
    os::Status SetMessages(std::vector<MailRecord> messages);
    // These two read the folder again first: a reply may have been filed in it since it was opened.
    os::Status ReplaceMessage(MailRecord message, MailRecord replacement);
    os::Status RemoveMessage(MailRecord message);
    // The new texts' ids, in the same order.
    os::Result<std::vector<TextId>> AddTexts(const std::vector<std::string>& texts);

private:
    bool OnRead() override;
    os::Status WriteRecords(const std::vector<MailRecord>& messages);

    FolderName name_;
    std::vector<MailRecord> messages_;
};

// Makes the folder first when it is missing.
os::Result<std::unique_ptr<MailFolder>> open_mail_folder(const FolderName& name);
// A folder of the user's own, whose files are named from the time.
os::Result<FolderName> create_user_folder(const std::string& display_name);
os::Status delete_mail_folder(const FolderName& name);
// Those that can be read, sorted by their display names.
std::vector<FolderName> list_mail_folders();

// Keeps the folder sorted, newest first.
os::Status store_in_folder(MailRecord message, const std::string& text, const FolderName& name);

}  // namespace dbase
