// The dialogs in which a mail folder is chosen, made or deleted.
#pragma once

#include <optional>

#include "dbase/mail/mail_folder.h"

class WLWin;

namespace dbase {

// Mail Folders.
std::optional<FolderName> choose_folder_to_open();
// Save In, which doesn't offer the In Basket.
std::optional<FolderName> choose_folder_to_save_in(WLWin* parent);

}  // namespace dbase
