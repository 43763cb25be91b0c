// Sending mail. There is no server: the sender puts a copy into each recipient's drop directory.
#pragma once

#include <string>
#include <vector>

#include "dbase/mail/mail_record.h"
#include "dbase/store/administration.h"

namespace dbase {

// A message as it is being written.
struct Draft {
    std::string subject;
    MessageText text;
    std::vector<std::string> attachment_paths;
    bool wants_receipt = false;
};

struct [[nodiscard]] Delivery {
    // A refusal when the message went to nobody.
    Verdict verdict;
    std::vector<std::string> unreached;
    std::vector<std::string> causes;  // of each unreached, when known

    // "u05 (access to 't:\team\u05' is denied), $none"
    std::string Unreached() const;
};

// From the current user, once to everyone whom the three lists name. Nobody is sent the BCC list.
Delivery send_message(const UserDatabase& users, const Draft& draft);

// A message for programs to read: the In Basket leaves it alone.
Delivery send_data_message(const UserDatabase& users, const Recipients& to, std::string data);

// Tells the sender of that message that it has been read.
Delivery send_receipt(const UserDatabase& users, const MailRecord& message);

// Files the sender's own copy under Sent Mail.
os::Status keep_sent_copy(const Draft& draft);

// As the reply options of the session say.
Draft reply_to(const MailRecord& message, const MessageText& text);

}  // namespace dbase
