#include "dbase/records/record_attachments.h"

#include "dbase/mail/attachment_files.h"
#include "winpp/base/text.h"

namespace dbase {
namespace {

constexpr std::size_t kLongestName = kTitleWidth - 1;

}  // namespace

Verdict attach_file(const RecordContext& context, std::span<TextRef> attachments, const std::string& path) {
    const os::Result<std::string> contents = os::read_file(path);
    if (!contents)
        return {format_text("Can't read the file '%s': %s.", path.c_str(), contents.status().Text())};
    TextId id = kNoText;
    const Verdict stored = context.Store(id, *contents, "Can't save the attached file for '%s'.");
    if (!stored) return stored;
    const auto is_taken = [&](const std::string& name) { return has_title(attachments, name); };
    attachments[in_use(attachments).size()] = {id,
                                               unique_name(attachment_name_of(path), kLongestName, is_taken)};
    return {};
}

Verdict copy_attachment(const RecordContext& context, const TextRef& attachment, std::string& copy_name) {
    std::string contents;
    const Verdict loaded = context.Load(attachment.id, contents, "Can't read the attached file for '%s'.");
    if (!loaded) return loaded;
    os::Result<std::string> stored = make_mail_directory();
    if (stored)
        stored = store_attachment(mail_directory(), attachment.title, kLongestName, contents,
                                  IdenticalFile::Share);
    if (!stored) {
        return {format_text("Can't copy the attached file '%s': %s.", attachment.title.c_str(),
                            stored.status().Text())};
    }
    copy_name = *stored;
    return {};
}

}  // namespace dbase
