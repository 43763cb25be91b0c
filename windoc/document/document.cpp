#include "windoc/document/document.h"

#include <utility>

#include "windoc/types/document_type.h"
#include "winpp/ui/win.h"

WLDocument::WLDocument(DocumentType* type) {
    if (type) type->AddDocument(*this);
}

WLDocument::~WLDocument() {
    if (type_) type_->RemoveDocument(*this);
}

std::string WLDocument::InitNew(int number) {
    SetUntitled();
    SetFileName(FormatUntitledName(number));
    return Title();
}

void WLDocument::RegisterView(WLWin& view) {
    NumberViews(true);
    views_.push_back(&view);
}

void WLDocument::UnregisterView(WLWin& view) {
    RemoveView(view);
    if (views_.empty())
        delete this;
    else
        NumberViews(views_.size() > 1);
}

bool WLDocument::NewView() {
    return type_ && type_->NewView(*this);
}

void WLDocument::UpdateAllViews(int first_column, int first_line, int columns, int lines) {
    const bool state_changed = std::exchange(modified_shown_, IsModified()) != IsModified();
    for (WLWin* view : views_) {
        view->InvalidateText(first_column, first_line, columns, lines);
        if (state_changed) view->UpdateCaption();
    }
}

void WLDocument::UpdateCaptions() {
    modified_shown_ = IsModified();
    for (WLWin* view : views_)
        view->UpdateCaption();
}

void WLDocument::NotifyLinesChanged(WLWin* sender, int first_line, int count) {
    for (WLWin* view : views_)
        view->LinesChanged(sender, first_line, count);
}

std::string WLDocument::FormatUntitledName(int number) const {
    return type_ ? type_->UntitledName(number) : std::string();
}

void WLDocument::RemoveView(WLWin& view) {
    std::erase(views_, &view);
}

void WLDocument::NumberViews(bool several) {
    int number = 0;
    for (WLWin* view : views_) {
        view->SetViewNumber(several ? ++number : 0);
        view->UpdateCaption();
    }
}
