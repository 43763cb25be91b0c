// The dialogs that list a record's notes and its attached files.
//
// Texts and files go into the text store at once; the record that they are added to is the caller's to store.
#pragma once

#include "dbase/records/record_context.h"
#include "winpp/base/string_array.h"

class WLWin;

namespace dbase {

void run_notes_list(WLWin* parent, const RecordContext& context, std::span<TextRef> notes, bool may_change);

// Returns whether a file was attached.
bool run_attachment_list(WLWin* parent, const RecordContext& context, std::span<TextRef> attachments,
                         bool may_add);

inline StringArray titles_of(std::span<const TextRef> list) {
    StringArray titles;
    for (const TextRef& entry : in_use(list))
        titles.Add(entry.title);
    return titles;
}

}  // namespace dbase
