#include "windoc/types/file_type.h"

#include <utility>

#include "windoc/syntax/syntax_document.h"
#include "windoc/syntax/win_edit_syntax.h"
#include "windoc/types/syntax_file.h"
#include "winpp/base/message.h"
#include "winpp/base/text.h"

FileType::FileType(WLMDIFrame& parent, FrameFactory frame_factory, std::string_view extension,
                   std::string_view directory)
    : DocumentType(parent, {make_syntax_document, std::move(frame_factory), make_syntax_view}, "", ""),
      key_(extension),
      path_(syntax_file_path(directory, extension)),
      settings_(read_syntax_file(path_, extension, &read_)) {
    if (!read_)
        show_message("Dovik", Icon::Stop, "Can't read %s: %s.", to_lower(path_).c_str(), read_.Text());
}

void FileType::SetEnabled(bool colouring) {
    settings_.syntax.enabled = colouring;
    RefreshViews();
}

void FileType::RefreshViews() {
    changed_ = true;
    for (WLDocument* document : Documents()) {
        if (auto* text = dynamic_cast<SyntaxDocument*>(document)) text->ReloadSettings();
    }
}

os::Status FileType::SaveSettings() {
    // The user heard of the failed read when it happened.
    if (!read_) return {};
    const os::Status status = write_syntax_file(path_, settings_);
    changed_ = !status;
    return status;
}

FileType* file_type_of(const WLDocument& document) {
    return document.Type() ? document.Type()->AsFileType() : nullptr;
}
