/*
 * Keeps a project's configuration in memory and moves it between the project file and the
 * document. Load and Reread go through ReadProject, which replaces the held configuration once the
 * file has been read; WriteChanges goes through Save. add_project_file and RemoveFile change the
 * list in memory and set the modified flag, so their caller has to update the views and call
 * WriteChanges afterwards.
 */
#include "shell/project/project_document.h"

#include <algorithm>

#include "platform/os/environment.h"
#include "shell/edit/backup.h"
#include "windoc/types/document_registry.h"
#include "windoc/types/file_names.h"
#include "winpp/base/message.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace shell {

using checker::FileLines;

// The defaults must be loaded first, since the project file is laid over them. Whether the read
// succeeded is left in config.read_status, which the caller has to check before using the rest.
ProjectContents read_project(std::string_view path, FileLines lines) {
    ProjectContents contents;
    contents.config.LoadDefaults(os::program_directory());
    contents.dropped = contents.config.ReadFile(path, checker::kProjectFileLetters, lines);
    return contents;
}

ProjectDocument::ProjectDocument(DocumentType* type) : WLDocument(type) {
    Options().is_project = true;
}

// Also called with false: whichever way the flag goes, an earlier autosave copy no longer counts
// as current.
void ProjectDocument::SetModified(bool modified) {
    modified_ = modified;
    SetAutosaveCurrent(false);
}

bool ProjectDocument::Load(std::string_view path) {
    return ReadProject(to_lower(path), FileLines::AskIfMissing);
}

// With unwritten changes in memory this reports success without touching the disk.
bool ProjectDocument::Reread(FileLines lines) {
    return modified_ || ReadProject(FileName(), lines);
}

bool ProjectDocument::ReadProject(const std::string& path, FileLines lines) {
    // The reader takes a file that it can't open for an empty one, which the next write would make true.
    if (const os::Status readable = os::File::Open(path).status(); !readable) {
        checker::report_read_error(path, readable);
        return false;
    }
    // Taken before the contents are read: a stamp taken afterwards could cover a write from in
    // between that was never read in.
    std::optional<FileStamp> stamp = FileStamp::Of(path);
    // A read-only project could not be written without its missing files, so they are accepted
    // without asking.
    ProjectContents contents = read_project(path, is_read_only(path) ? FileLines::AcceptMissing : lines);
    // What a failed read left out would be lost with the next change; the reader has told the user.
    if (!contents.config.read_status) return false;
    // Up to here nothing in the document has changed, so a failed read leaves the old
    // configuration, name and stamp in place.
    ClearUntitled();
    SetFileName(path);
    config_ = std::move(contents.config);
    StampFile(std::move(stamp));
    SetModified(contents.dropped);
    // The flag is set before writing, so a failed write leaves the document modified and Reread
    // will not bring the dropped files back.
    if (contents.dropped) WriteChanges();
    UpdateAllViews();
    return true;
}

// A copy leaves the name, stamp and modified flag alone, because the project's own file has not
// been written.
bool ProjectDocument::Save(std::string_view path, bool copy) {
    if (!config_.WriteProjectFile(path)) return false;
    if (copy) {
        SetAutosaveCurrent(true);
        return true;
    }
    ClearUntitled();
    SetFileName(path);
    StampFile();
    SetModified(false);
    Autosave().Discard();
    return true;
}

void ProjectDocument::WriteChanges() {
    const std::string path = FileName();
    if (!Save(path, false))
        show_message("Save Error", Icon::Stop, "Error writing %s, file not saved.", path.c_str());
    UpdateCaptions();
}

bool ProjectDocument::IsWritable() const {
    return !is_read_only(FileName());
}

std::string ProjectDocument::Directory() const {
    return directory_part(FileName());
}

// The index must be below Files().size(). For a project in c:\work, the entry src\a.c gives
// c:\work\src\a.c.
std::string ProjectDocument::FullPathOf(size_t index) const {
    return to_lower(canonical_path(make_full_path(Files()[index], Directory())));
}

std::optional<std::string> ProjectDocument::add_project_file(std::string_view path) {
    // Entries are lower-case paths relative to the project, so the duplicate test below compares
    // like with like.
    const std::string name = to_lower(relative_path(canonical_path(path), Directory()));
    if (!last_extension(name).starts_with('c') || std::ranges::count(Files(), name) > 0) return std::nullopt;
    config_.files.push_back(name);
    // Sorting may move the other entries, so an index taken before the call may mean another file
    // afterwards.
    std::ranges::sort(config_.files);
    SetModified(true);
    return name;
}

void ProjectDocument::RemoveFile(size_t index) {
    config_.files.erase(config_.files.begin() + index);
    SetModified(true);
}

}  // namespace shell
