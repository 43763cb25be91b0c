// A document: the data of one open file, and the list of the views that show it.
//
// A document is made with `new` and belongs to its views: the last one to leave deletes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/directory.h"
#include "windoc/document/autosave_copy.h"
#include "windoc/document/document_options.h"
#include "windoc/text/tab_stops.h"

// What is at a path: enough to tell when another program has written, replaced or removed the file.
struct FileStamp {
    bool exists = false;
    os::FileId id;
    uint64_t size = 0;
    int64_t modified = 0;
    int64_t modified_nanoseconds = 0;

    // None when the path can't be looked at.
    static std::optional<FileStamp> Of(std::string_view path);
    bool operator==(const FileStamp&) const = default;
};

enum class DiskChange { None, Changed, Deleted };

class DocumentType;
class WLTextDocument;
class WLWin;

class WLDocument {
public:
    // Joins the open documents of the type, if there is one.
    explicit WLDocument(DocumentType* type);
    virtual ~WLDocument();
    WLDocument(const WLDocument&) = delete;
    WLDocument& operator=(const WLDocument&) = delete;

    virtual int LineCount() const = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual WLTextDocument* AsText() { return nullptr; }

    // Makes it the untitled document with that number, and returns the name to show for it.
    virtual std::string InitNew(int number);
    // A failed Load has told the user why; after a failed Save the caller does. Either leaves the
    // document as it was. Saving a copy keeps the document's name, and leaves it modified.
    [[nodiscard]] virtual bool Load(std::string_view path) = 0;
    [[nodiscard]] virtual bool Save(std::string_view path, bool copy) = 0;
    // Whether that freed anything.
    virtual bool ClearUndo() { return false; }

    bool IsUntitled() const { return untitled_; }
    void ClearUntitled() { untitled_ = false; }
    void SetUntitled() { untitled_ = true; }
    // Empty for an untitled document.
    std::string FileName() const { return untitled_ ? std::string() : name_; }
    // The file name, or the name that an untitled document goes by.
    const std::string& Title() const { return name_; }
    void SetFileName(std::string_view name) { name_ = name; }

    // Remembers the file as it is now, having just been saved; or, for a file just read, as it was before
    // the reading began, so that another program's writing meanwhile counts as a change.
    void StampFile();
    void StampFile(std::optional<FileStamp> before_reading);
    // What another program has done to the file since then. None for a document without a file.
    DiskChange ChangeOnDisk() const;
    // The same, but only once for each state of the file: what the user has been told of comes back None.
    DiskChange NewChangeOnDisk();

    // The copy saved last still holds the text as it stands.
    bool IsAutosaveCurrent() const { return autosave_current_; }
    // Goes when the document does.
    AutosaveCopy& Autosave() { return autosave_; }

    DocumentOptions& Options() { return options_; }
    const DocumentOptions& Options() const { return options_; }
    TabStops Tabs() const { return tabs_; }
    int TabWidth() const { return tabs_.Width(); }
    void SetTabWidth(int width) { tabs_ = TabStops(width); }

    DocumentType* Type() const { return type_; }
    // Only for DocumentType, when it adds or removes the document.
    void SetType(DocumentType* type) { type_ = type; }

    const std::vector<WLWin*>& Views() const { return views_; }
    int ViewCount() const { return static_cast<int>(views_.size()); }
    void RegisterView(WLWin& view);
    // Deletes the document when that was its last view.
    void UnregisterView(WLWin& view);
    // Opens one more window on the document.
    bool NewView();

    // Repaints that part of every view (see WinView::InvalidateText), and brings the captions up to
    // date when the modified state has changed. Without arguments it does only the latter.
    void UpdateAllViews(int first_column = 0, int first_line = 0, int columns = 0, int lines = 0);
    void UpdateCaptions();
    // Lines were inserted (count > 0) or deleted (count < 0) at the first line.
    void NotifyLinesChanged(WLWin* sender, int first_line, int count);

protected:
    std::string FormatUntitledName(int number) const;
    void SetAutosaveCurrent(bool current) { autosave_current_ = current; }

private:
    void RemoveView(WLWin& view);
    void NumberViews(bool several);

    DocumentType* type_ = nullptr;
    std::vector<WLWin*> views_;
    std::string name_;
    bool untitled_ = true;
    bool modified_shown_ = false;
    bool autosave_current_ = false;
    std::optional<FileStamp> stamp_;  // as loaded or saved
    std::optional<FileStamp> told_;   // what the user was last told of
    AutosaveCopy autosave_;
    DocumentOptions options_;
    TabStops tabs_{TabStops::kDefaultWidth};
};
