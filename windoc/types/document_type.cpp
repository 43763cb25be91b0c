#include "windoc/types/document_type.h"

#include <utility>

#include "windoc/frame/document_frame.h"
#include "windoc/types/file_names.h"
#include "windoc/view/view.h"

DocumentType::DocumentType(WLMDIFrame& parent, DocumentFactories factories, std::string extensions,
                           std::string format)
    : parent_(parent),
      factories_(std::move(factories)),
      extensions_(std::move(extensions)),
      format_(std::move(format)) {}

std::string DocumentType::UntitledName(int number) const {
    return format_untitled_name(UntitledFormat(), number);
}

DocumentFrame* DocumentType::OpenNew(const std::string& path, const DocumentPlacement* placement) {
    WLDocument* document = factories_.document(*this);
    return document ? OpenWindow(*document, path, 0, placement) : nullptr;
}

bool DocumentType::NewView(WLDocument& document) {
    return OpenWindow(document, document.FileName(), document.ViewCount() + 1, nullptr) != nullptr;
}

DocumentFrame* DocumentType::OpenWindow(WLDocument& document, const std::string& path, int view_number,
                                        const DocumentPlacement* placement) {
    DocumentFrame* frame = factories_.frame(parent_, document, placement);
    WLWin* view = frame && frame->Create() ? factories_.view(*frame, document, view_number) : nullptr;
    if (!view) {
        delete frame;
        if (document.Views().empty()) delete &document;
        return nullptr;
    }
    document.RegisterView(*view);
    return frame->AttachView(*view, path, placement) ? frame : nullptr;
}

void DocumentType::AddDocument(WLDocument& document) {
    documents_.insert(documents_.begin(), &document);
    document.SetType(this);
}

void DocumentType::RemoveDocument(WLDocument& document) {
    std::erase(documents_, &document);
    document.SetType(nullptr);
    if (documents_.empty()) {
        const std::unique_ptr<DocumentType> unused = std::move(self_);
    }
}

void DocumentType::DeleteWhenUnused(std::unique_ptr<DocumentType> type) {
    DocumentType& self = *type;
    if (!self.documents_.empty()) self.self_ = std::move(type);
}
