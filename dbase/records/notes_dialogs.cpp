// The Notes List, and the dialog that shows one note.
#include "dbase/records/record_changes.h"
#include "dbase/records/record_ids.h"
#include "dbase/records/record_lists.h"
#include "dbase/team/team_dialog.h"
#include "winpp/base/message.h"

namespace dbase {
namespace {

using namespace ui::layout;

constexpr char kCaption[] = "Notes List";
constexpr char kCantRead[] = "Can't read note text for '%s'.";
constexpr char kCantSave[] = "Can't save note text for '%s'.";

// clang-format off
const ui::DialogTemplate kNoteListDialog{"DLGNOTELIST", kCaption, {
    row({list(kIdNoteList, 44, 9), button_column({button(kIdNewNote, "&New"), button(kIdEditNote, "&Edit")})}),
    buttons({ok("Close"), help()}),
}};

const ui::DialogTemplate kNoteDialog{"DLGNOTES", "Record Notes", {
    form({label("S&ubject:"), edit(kIdNoteSubject, 32)}),
    label("&Text:"),
    multi_edit(kIdNoteText, 70, 14),
    buttons({default_button(kIdSaveNote, "&Save"), cancel(), help()}),
}};
// clang-format on

// Saves for itself, so that a failure leaves what was typed on the screen.
class NoteDialog : public WLModalDialog {
public:
    // The note is one of `notes`: for a new one, the first that is free.
    NoteDialog(WLWin* parent, const RecordContext& context, std::span<const TextRef> notes, TextRef& note,
               bool may_change)
        : WLModalDialog(kNoteDialog, parent, kHelpNote),
          context_(context),
          notes_(notes),
          note_(note),
          may_change_(may_change),
          subject_(note.title) {
        Bind({make_edit(kIdNoteSubject, subject_, kTitleWidth - 1).Focus(),
              make_multi_edit(kIdNoteText, text_)});
    }

    void Open() {
        if (!accepted(context_.Load(note_.id, stored_text_, kCantRead), kCaption)) return;
        text_ = stored_text_;
        Run();
    }

private:
    bool IsNew() const { return note_.title.empty(); }

    void OnReady() override {
        shown_text_ = ItemText(kIdNoteText);
        ui::edit_set_read_only(Item(kIdNoteSubject), !IsNew());
        ui::edit_set_read_only(Item(kIdNoteText), !may_change_);
        EnableItem(kIdSaveNote, may_change_);
        if (!IsNew()) FocusItem(kIdNoteText);
    }

    bool OnCommand(int id, int code) override {
        return WLModalDialog::OnCommand(id == kIdSaveNote ? kIdOk : id, code);
    }

    bool OnOk() override {
        if (!may_change_ || (subject_ == note_.title && text_ == shown_text_)) return true;
        return IsNew() ? Add() : Replace();
    }

    bool Add() {
        if (subject_.empty()) return accepted({"The note description may not be empty."}, "Notes");
        if (has_title(notes_, subject_))
            return accepted({"There is a note with this subject already."}, "Notes");
        TextId id = kNoText;
        if (!accepted(context_.Store(id, text_, kCantSave), kCaption)) return false;
        note_ = {id, subject_};
        return true;
    }

    bool Replace() {
        std::string latest;
        if (!accepted(context_.Load(note_.id, latest, kCantRead), kCaption)) return false;
        if (latest != stored_text_ &&
            show_message("Notes", {Buttons::YesNo, Icon::None, kNoByDefault},
                         "Someone else has changed this note meanwhile. Replace their text by yours?") !=
                Answer::Yes) {
            return false;
        }
        return accepted(context_.Store(note_.id, text_, kCantSave), kCaption);
    }

    const RecordContext& context_;
    std::span<const TextRef> notes_;
    TextRef& note_;
    bool may_change_;
    std::string subject_;
    std::string text_;
    std::string stored_text_;
    std::string shown_text_;  // the same with the line ends of the edit control
};

class NoteListDialog : public WLModalDialog {
public:
    NoteListDialog(WLWin* parent, const RecordContext& context, std::span<TextRef> notes, bool may_change)
        : WLModalDialog(kNoteListDialog, parent, kHelpNoteList),
          context_(context),
          notes_(notes),
          may_change_(may_change) {}

private:
    void OnInitDialog() override {
        if (!may_change_) SetItemText(kIdEditNote, "&View");
        EnableItem(kIdNewNote, may_change_);
        ShowNotes();
        FocusItem(may_change_ ? kIdNewNote : kIdNoteList);
    }

    bool OnCommand(int id, int code) override {
        if (id == kIdNewNote) {
            NewNote();
        } else if (id == kIdEditNote || (id == kIdNoteList && code == ui::LBN_DBLCLK)) {
            EditNote();
        } else {
            return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

    void NewNote() {
        const std::size_t count = in_use(notes_).size();
        if (count == notes_.size()) {
            warning_box(kCaption, "%s", kTooManyNotes);
            return;
        }
        notes_[count] = {};
        NoteDialog(this, context_, notes_, notes_[count], may_change_).Open();
        ShowNotes();
    }

    void EditNote() {
        if (SelectedRow(kIdNoteList) == ui::kNoRow) return;
        last_edited_ = SelectedRow(kIdNoteList);
        NoteDialog(this, context_, notes_, notes_[last_edited_], may_change_).Open();
    }

    void ShowNotes() {
        FillList(kIdNoteList, titles_of(notes_), last_edited_);
        EnableItem(kIdEditNote, !in_use(notes_).empty());
    }

    const RecordContext& context_;
    std::span<TextRef> notes_;
    bool may_change_;
    int last_edited_ = 0;
};

}  // namespace

void run_notes_list(WLWin* parent, const RecordContext& context, std::span<TextRef> notes, bool may_change) {
    NoteListDialog(parent, context, notes, may_change).Run();
}

}  // namespace dbase
