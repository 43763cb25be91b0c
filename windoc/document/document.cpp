/*
 * Keeps what all kinds of document share: the list of views, the name, and a stamp of the file on
 * disk. Views join and leave through RegisterView and UnregisterView, and changes of the text or
 * of the modified state are passed on to them from here. The stamp set after a load or save is
 * later compared with the disk, to notice what other programs did.
 */
#include "windoc/document/document.h"

#include <utility>

#include "windoc/types/document_type.h"
#include "winpp/ui/win.h"

std::optional<FileStamp> FileStamp::Of(std::string_view path) {
    const auto info = os::file_info(path);
    // A missing file gives a stamp with exists false, so that a deletion can be told from a path
    // that can't be examined.
    if (!info) return info.status().IsMissing() ? std::optional(FileStamp{}) : std::nullopt;
    return FileStamp{true, info->id, info->size, info->modified, info->modified_nanoseconds};
}

// Runs before the derived part exists, so AddDocument must not call the document's pure virtual
// methods. The same holds for RemoveDocument in the destructor, when that part is already gone.
WLDocument::WLDocument(DocumentType* type) {
    if (type) type->AddDocument(*this);
}

WLDocument::~WLDocument() {
    if (type_) type_->RemoveDocument(*this);
}

void WLDocument::StampFile() {
    StampFile(FileName().empty() ? std::nullopt : FileStamp::Of(FileName()));
}

void WLDocument::StampFile(std::optional<FileStamp> before_reading) {
    stamp_ = std::move(before_reading);
    told_.reset();
}

DiskChange WLDocument::ChangeOnDisk() const {
    if (!stamp_ || !stamp_->exists || IsUntitled()) return DiskChange::None;
    const std::optional<FileStamp> now = FileStamp::Of(FileName());
    if (!now || *now == *stamp_) return DiskChange::None;
    return now->exists ? DiskChange::Changed : DiskChange::Deleted;
}

DiskChange WLDocument::NewChangeOnDisk() {
    const DiskChange change = ChangeOnDisk();
    if (change == DiskChange::None) return change;
    const std::optional<FileStamp> now = FileStamp::Of(FileName());
    // Once told that the size went from 10 to 12, the user hears no more until the file differs
    // again, say at 15. StampFile resets this.
    if (now == told_) return DiskChange::None;
    told_ = now;
    return change;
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
    // After the delete no member may be touched, and the caller must not use the document again.
    if (views_.empty())
        delete this;
    else
        NumberViews(views_.size() > 1);
}

bool WLDocument::NewView() {
    return type_ && type_->NewView(*this);
}

void WLDocument::UpdateAllViews(int first_column, int first_line, int columns, int lines) {
    // The exchange yields the state that the captions show now, so they are redrawn only when it
    // flips.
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
