// Dialogs. One that only edits variables needs no class of its own:
//
//     WLModalDialog dialog(kGotoDialog, parent, kHelpGoto, {make_edit(kLine, line, 5).Digits()});
//     if (dialog.Run()) ...
//
// Others derive, call Bind in their constructor, and override OnInitDialog, OnCommand or OnOk.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/ui/dialog_template.h"
#include "winpp/ui/commands.h"
#include "winpp/ui/control_map.h"
#include "winpp/ui/edit_control.h"
#include "winpp/ui/list_control.h"
#include "winpp/ui/owner_draw.h"

// Sends the main window the command to show that help topic.
void request_help(int context);

class WLDialog : public WLWin {
public:
    static constexpr int kResultNotCreated = -1;
    static constexpr int kResultCancel = 0;
    static constexpr int kResultOk = 1;
    static constexpr int kNoHelp = 0;

    // The template must last until the dialog is opened. Without a parent the main window owns it.
    WLDialog(const ui::DialogTemplate& dialog, WLWin* parent, int help_context = kNoHelp,
             WLControlMap map = {});

    // Adds to the control map. In an open dialog it takes effect at once, short of writing the values.
    void Bind(const WLControlMap& entries);

    int Result() const { return result_; }
    // Closes the dialog without reading its controls.
    void End(int result);

    // From all controls to their variables, and back. WriteValues also sets the focus.
    virtual void ReadValues();
    virtual void WriteValues();
    // Whether the values were read.
    bool IsModified() const override { return values_read_; }

    // OK, Cancel (unless CanClose refuses) and Help. An override passes on what it doesn't know.
    bool OnCommand(int id, int code) override;
    bool OnClose() override;
    bool OnMessage(WLMessage& message) override;
    void AddOwnerDraw(WLOwnerDraw& handler) override { owner_draw_.Add(handler); }

    // Items by id, on the control map or not. WLWin adds Item, SetItemText, EnableItem and HideItem, and
    // SetText for the caption; platform/ui/controls.h does the rest with Item(id).
    std::string ItemText(int id) const;
    bool IsChecked(int id) const;
    void SetChecked(int id, bool checked);
    int SelectedRow(int id) const;  // ui::kNoRow for none
    std::string SelectedText(int id) const;
    void SelectRow(int id, int row);
    void FillList(int id, const WLListSource& source, int selection = 0);
    void EnableItems(std::initializer_list<int> ids, bool enable);
    void HideItems(std::initializer_list<int> ids, bool hide = true);
    // Before the dialog shows, this chooses its first focus.
    void FocusItem(int id);
    // The object of an item on the control map: Control<WLMultiEdit>(kBody)->ReadFrom(file).
    template <class T>
    T* Control(int id) const {
        return dynamic_cast<T*>(GetWin(Item(id)));
    }

protected:
    // The items exist and their lists are filled. The variables are written to them afterwards.
    virtual void OnInitDialog() {}
    // The items show their variables, and the dialog is about to appear.
    virtual void OnReady() {}
    // OK was pressed and the variables have the new values. False keeps the dialog open.
    virtual bool OnOk() { return true; }

    // Makes the window, still hidden, and prepares its items.
    bool InitDialog();

private:
    int MapFocus() const;
    void Confirm();
    void BindControls(const WLControlMap& entries);
    void BindControl(const WLControlMapEntry& entry);

    const ui::DialogTemplate& template_;
    WLControlMap map_;
    WLOwnerDrawList owner_draw_;
    int help_context_;
    int focus_id_ = 0;
    int result_ = kResultCancel;
    bool values_read_ = false;
};

// Never deleted with its window, however it was made.
class WLModalDialog : public WLDialog {
public:
    WLModalDialog(const ui::DialogTemplate& dialog, WLWin* parent, int help_context = kNoHelp,
                  WLControlMap map = {});

    // Runs the dialog to its end; false only when it could not be made.
    bool Execute();
    // Runs the dialog; true when it ended with OK.
    bool Run() { return Execute() && Result() == kResultOk; }

    bool Create() override { return Execute(); }
    void Destroy() override;

private:
    bool running_ = false;
};

// Made with `new`, it deletes itself when it is closed.
class WLModelessDialog : public WLDialog {
public:
    WLModelessDialog(const ui::DialogTemplate& dialog, WLWin* parent, int help_context = kNoHelp,
                     WLControlMap map = {});
    ~WLModelessDialog() override;

    bool Create() override;
};
