/*
 * Visits a record's text store briefly and answers small questions about its lists and state. Load
 * and Store each open the file database, do one operation and close it, and turn a failure at any
 * step into a refusal that names the project. Neither hands over its result before the close has
 * succeeded too.
 */
#include "dbase/records/record_context.h"

#include <algorithm>

#include "dbase/store/refusal.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr char kCantOpenTexts[] = "Can't open file database for '%s'.";

}  // namespace

std::string RecordContext::Title() const {
    return format_text("%s:%s", project.id.c_str(), project.sub_projects[sub_project].name.c_str());
}

Verdict RecordContext::Failure(const char* format) const {
    return {format_text(format, project.name.c_str())};
}

Verdict RecordContext::Refusal(const char* format, std::string_view path, os::Status status) const {
    return {with_cause(format_text(format, project.name.c_str()), path, status)};
}

Verdict RecordContext::Load(TextId id, std::string& text, const char* failure) const {
    // Emptied first, so that after a refusal the caller holds no old text. A record without a text
    // is no failure.
    text.clear();
    if (id == kNoText) return {};
    if (const os::Status opened = database.OpenFileDatabase(); !opened)
        return Refusal(kCantOpenTexts, database.TextsPath(), opened);
    os::Result<std::string> loaded = database.LoadText(id);
    // The close stands first in the condition because || would skip it after a failed load and
    // leave the store open.
    if (!database.CloseFileDatabase() || !loaded) return Failure(failure);
    text = std::move(*loaded);
    return {};
}

Verdict RecordContext::Store(TextId& id, std::string_view text, const char* failure, StoreMode mode) const {
    if (const os::Status opened = database.OpenFileDatabase(); !opened)
        return Refusal(kCantOpenTexts, database.TextsPath(), opened);
    TextId stored_id = id;
    const os::Status stored = database.StoreText(stored_id, text, mode);
    if (!database.CloseFileDatabase() || !stored) return Failure(failure);
    id = stored_id;
    return {};
}

std::span<const TextRef> in_use(std::span<const TextRef> list) {
    // When every entry has a title, find returns the end and the whole list is in use.
    return {list.begin(), std::ranges::find(list, "", &TextRef::title)};
}

bool has_title(std::span<const TextRef> list, std::string_view title) {
    return std::ranges::count(in_use(list), title, &TextRef::title) > 0;
}

bool is_closed(const ProblemRecord& record) {
    return equal_ignoring_case(record.values[kDispositionField].text, kClosedDisposition);
}

}  // namespace dbase
