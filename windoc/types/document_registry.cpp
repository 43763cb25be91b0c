#include "windoc/types/document_registry.h"

#include <utility>

#include "platform/os/directory.h"
#include "platform/os/file.h"
#include "windoc/frame/document_frame.h"
#include "windoc/types/dialogs/file_type_dialogs.h"
#include "windoc/types/file_names.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace {

DocumentType* find_type(const DocumentRegistry& registry, std::string_view extension, ExtensionMatch match) {
    for (const auto& type : registry.Types()) {
        if (match_extension(extension, type->Extensions()) == match) return type.get();
    }
    return nullptr;
}

void activate(DocumentFrame& frame) {
    frame.Activate();
    if (ui::is_iconic(frame.Handle())) frame.Show(ui::SW_RESTORE);
}

// Every kind of document can load an empty file, so there is one for as long as that takes.
bool open_missing_file(DocumentType& type, const std::string& path, const DocumentPlacement* placement) {
    const bool made = static_cast<bool>(os::File::Open(path, os::kCreateNew));
    DocumentFrame* frame = type.OpenNew(path, placement);
    if (made) (void)os::remove_file(path);                           // at worst an empty file stays
    if (frame && frame->Document()) frame->Document()->StampFile();  // the file is not there yet
    if (frame) frame->SetModified(true);
    return frame != nullptr;
}

}  // namespace

DocumentRegistry::~DocumentRegistry() {
    for (auto& type : types_)
        DocumentType::DeleteWhenUnused(std::move(type));
}

void DocumentRegistry::Add(std::unique_ptr<DocumentType> type) {
    types_.insert(types_.begin(), std::move(type));
}

std::vector<FileType*> DocumentRegistry::ListTypes() const {
    std::vector<FileType*> file_types;
    for (const auto& type : types_) {
        if (FileType* file_type = type->AsFileType()) file_types.push_back(file_type);
    }
    return file_types;
}

std::vector<WLDocument*> DocumentRegistry::Documents() const {
    std::vector<WLDocument*> documents;
    for (const auto& type : types_)
        documents.insert(documents.end(), type->Documents().begin(), type->Documents().end());
    return documents;
}

DocumentType* DocumentRegistry::TypeForPath(std::string_view path) const {
    const std::string extension = last_extension(path);
    DocumentType* exact = find_type(*this, extension, ExtensionMatch::Exact);
    return exact ? exact : find_type(*this, extension, ExtensionMatch::Wildcard);
}

bool DocumentRegistry::OpenOrActivate(const std::string& path, const DocumentPlacement* placement,
                                      const OpenCheck& check) {
    if (path.empty()) return NewUntitled();
    if (const WLDocument* document = find_open_document(*this, path)) {
        if (DocumentFrame* frame = first_frame_of(*document)) activate(*frame);
        return true;
    }

    const std::string full_path = canonical_path(path);
    DocumentType* type = TypeForPath(full_path);
    const FileCheck state = !type                       ? FileCheck::Failed
                            : type->ReportsReadErrors() ? quiet_check_file(full_path)
                                                        : check_file(full_path, true);
    if (state != FileCheck::Readable)
        return state == FileCheck::Missing && open_missing_file(*type, full_path, placement);

    const bool known =
        match_extension(last_extension(full_path), type->Extensions()) == ExtensionMatch::Exact;
    if (known && check && !placement && !check(full_path)) return false;
    return type->OpenNew(full_path, placement) != nullptr;
}

bool DocumentRegistry::NewUntitled() {
    const std::vector<FileType*> choices = ListTypes();
    DocumentType* type = choices.empty() ? find_type(*this, "", ExtensionMatch::Wildcard)
                                         : choose_file_type(choices.front()->Parent(), choices);
    return type && type->OpenNew("");
}

WLDocument* find_open_document(const DocumentRegistry& registry, std::string_view path,
                               const WLDocument* except) {
    for (WLDocument* document : registry.Documents()) {
        const std::string& title = document->Title();
        if (document == except || title.empty()) continue;
        if (same_path(title, path)) return document;
        if (document->IsUntitled() && equal_ignoring_case(title, file_name_part(path))) return document;
    }
    return nullptr;
}

DocumentFrame* first_frame_of(const WLDocument& document) {
    return document.Views().empty() ? nullptr
                                    : dynamic_cast<DocumentFrame*>(document.Views().front()->Parent());
}

FileCheck quiet_check_file(const std::string& path) {
    const os::Status status = os::File::Open(path).status();
    return status.IsMissing() ? FileCheck::Missing : FileCheck::Readable;
}

FileCheck check_file(const std::string& path, bool quiet) {
    const os::Status status = os::File::Open(path).status();
    if (status) return FileCheck::Readable;
    if (status.IsMissing() && quiet) return FileCheck::Missing;

    const std::string name = to_lower(path);
    const int code = static_cast<int>(status.error());
    std::string text = format_text("DOS error %d [0x%x] in file %s.", code, code, name.c_str());
    if (status.IsMissing() || status == os::Error::InvalidDrive)
        text = format_text("Can't find file %s.", name.c_str());
    if (status == os::Error::SharingViolation)
        text = format_text("Sharing violation in file %s.", name.c_str());
    show_message("Open File", Icon::Exclamation, "%s", text.c_str());
    return FileCheck::Failed;
}
