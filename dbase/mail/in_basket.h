// Receiving mail: from the user's drop directory into the In Basket.
//
// The program may die between any two steps without losing or doubling a message:
//  - The file is renamed from ".~ml" to ".~mi", then its header goes into the In Basket with that name. A
//    ".~mi" file that no header names is adopted by the next collection.
//  - Its text and attached files are copied and the header is saved with the text's id, then the file is
//    deleted, and only then its name is cleared. No name is given out while a header still has it.
#pragma once

#include <string>
#include <vector>

#include "dbase/mail/mail_folder.h"

namespace dbase {

// Whether more messages are waiting than when this was last asked.
bool has_new_mail();
// A message to oneself is no news.
void expect_own_message();

struct [[nodiscard]] Arrivals {
    int attached_files = 0;  // that were copied to the mail directory
    // What went wrong with single messages or with all, in words for the user.
    std::vector<std::string> troubles;
};

Arrivals collect_new_mail(MailFolder& in_basket);

// A message that could not be fetched takes its ".~mi" file with it, or the next collection would adopt that.
os::Status delete_message(MailFolder& folder, const MailRecord& message);

}  // namespace dbase
