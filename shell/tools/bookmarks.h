// Bookmarks: places in files, kept in the settings as "12: c:\src\a.c", the newest first.
#pragma once

#include "winpp/ui/history_list.h"

class DocumentFrame;
class DocumentMainFrame;

namespace shell {

class Bookmarks {
public:
    // Marks the caret's line.
    void Set(const DocumentFrame& window);
    // Lets the user go to a bookmark or delete some.
    void Choose(DocumentMainFrame& frame);

private:
    static constexpr size_t kCapacity = 20;

    HistoryList list_{"BookMarks", kCapacity};
};

}  // namespace shell
