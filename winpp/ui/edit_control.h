// Edit controls of one line and of many.
#pragma once

#include <string>

#include "winpp/ui/control.h"

class FileBuff;

// Bound to a string, or to an int that it shows in decimal.
class WLEdit : public WLControl {
public:
    WLEdit(WLWin* parent, int id, ui::Style style = 0) : WLEdit(ui::WindowKind::Edit, parent, id, style) {}

    void ReadValue() override;
    void WriteValue() override;

    // Selects the whole text.
    bool OnSetFocus(WLWin* losing) override;
    bool CanUndo() const override;
    bool IsModified() const override;
    void SetModified(bool modified) override;
    bool Cut() override;
    bool Copy() override;
    // Leaves the pasted text selected.
    bool Paste(bool empty_clipboard = false) override;
    bool Undo() override;
    void Clear() override;
    void EmptyUndoBuffer() override;

protected:
    WLEdit(ui::WindowKind kind, WLWin* parent, int id, ui::Style style);
};

class WLMultiEdit : public WLEdit {
public:
    static constexpr size_t kMaxFileSize = 43008;

    WLMultiEdit(WLWin* parent, int id, ui::Style style = 0)
        : WLEdit(ui::WindowKind::MultiEdit, parent, id, style) {}

    bool OnSetFocus(WLWin*) override { return false; }

    // Both tell the user what went wrong, except that the file to open doesn't exist.
    bool OpenDocument(const std::string& path, const DocumentPlacement* = nullptr) override;
    [[nodiscard]] SaveResult SaveDocument(const std::string& path, SaveMode = SaveMode::Plain) override;
    // The full path, in lower case, of the file that was opened last.
    const std::string& Path() const { return path_; }

    // Shows what follows the lines already read, up to that many bytes (0: kMaxFileSize).
    bool ReadFrom(FileBuff& file, size_t count = 0);

private:
    std::string path_;
};
