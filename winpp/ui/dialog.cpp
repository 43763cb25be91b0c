/*
 * Runs dialogs made from a template and a control map, and moves values between the items and
 * their variables. InitDialog makes the window, binds the map, calls OnInitDialog, writes the
 * variables to the controls and calls OnReady, in that order. OK reads the controls back before it
 * asks OnOk, while Cancel and closing ask CanClose and read nothing. A modal dialog then runs a
 * loop until it ends; a modeless one is listed with the application and simply shown.
 */
#include "winpp/ui/dialog.h"

#include <algorithm>

#include "platform/ui/dialog.h"
#include "platform/ui/loop.h"
#include "winpp/base/error_handler.h"
#include "winpp/ui/app.h"
#include "winpp/ui/main_win.h"

namespace {

constexpr int kFirstRow = 0;
constexpr int kSecondRow = 1;

std::vector<WLControl*> controls_of(const WLWin& dialog) {
    std::vector<WLControl*> controls;
    for (WLWin* child : dialog.ChildObjects()) {
        if (auto* control = dynamic_cast<WLControl*>(child)) controls.push_back(control);
    }
    return controls;
}

}  // namespace

void request_help(int context) {
    if (const WLMainWin* window = main_window())
        ui::send_command(window->Handle(), cmd::kHelpContext, context);
}

WLDialog::WLDialog(const ui::DialogTemplate& dialog, WLWin* parent, int help_context, WLControlMap map)
    : WLWin(parent, dialog.name), template_(dialog), map_(std::move(map)), help_context_(help_context) {}

bool WLDialog::InitDialog() {
    ui::Window owner = ParentHandle();
    if (!owner && main_window()) owner = main_window()->Handle();
    // Set before the window is made, so that a failure leaves this result for Execute to see.
    result_ = kResultNotCreated;
    if (!Adopt(ui::create_dialog(template_, owner))) return false;

    // From here on, a close that sets no result of its own counts as Cancel.
    result_ = kResultCancel;
    values_read_ = false;
    const int chosen_focus = focus_id_;
    BindControls(map_);
    // A focus chosen with FocusItem wins over the map's. The outcome stays in focus_id_, so
    // opening the same object again starts from it.
    focus_id_ = chosen_focus != 0 ? chosen_focus : MapFocus();

    // Either hook may close a modeless dialog, and so delete this object.
    const ui::Window window = Handle();
    OnInitDialog();
    // The checks use the local copy of the handle, because calling Handle() would already touch an
    // object that may be gone.
    if (ui::is_window(window)) WriteValues();
    if (ui::is_window(window)) OnReady();
    return ui::is_window(window);
}

int WLDialog::MapFocus() const {
    if (map_.empty()) return 0;
    // The first marked entry wins. With ids 10, 11 and 12 and no mark, the result is 12; 0 stands
    // for no focus at all.
    const auto marked = std::ranges::find(map_, true, &WLControlMapEntry::focus);
    return marked != map_.end() ? marked->id : map_.back().id;
}

void WLDialog::Bind(const WLControlMap& entries) {
    map_.insert(map_.end(), entries.begin(), entries.end());
    // Without a window the entries just wait in the map until InitDialog binds them.
    if (!Handle()) return;
    BindControls(entries);
    for (const WLControlMapEntry& entry : entries) {
        // The last marked entry wins here, and the focus itself moves at the next WriteValues.
        if (entry.focus) focus_id_ = entry.id;
    }
}

void WLDialog::BindControls(const WLControlMap& entries) {
    // An entry without an item costs only itself: a warning appears and the remaining entries are
    // still bound.
    for (const WLControlMapEntry& entry : entries) {
        if (Item(entry.id))
            BindControl(entry);
        else
            warning_box(nullptr, "ID %d is on control map, but not in dialog!", entry.id);
    }
}

void WLDialog::BindControl(const WLControlMapEntry& entry) {
    const ui::Window item = Item(entry.id);
    // An item that already has an object keeps it and only gets the new settings. If that object
    // is not a WLControl, the cast gives null and the entry is given up below.
    WLControl* control = GetWin(item) ? Control<WLControl>(entry.id) : entry.factory(*this, entry.id);
    if (!wl_assert(control != nullptr, "ctl")) return;
    control->SetVariable(entry.variable, entry.length);
    control->SetAllowedCharacters(entry.allowed);
    // A source takes precedence over a table. InitDialog gets here before WriteValues, so the rows
    // exist when a bound row is to be selected.
    if (entry.source)
        fill_list(item, *entry.source, kFirstRow);
    else if (!entry.table.empty())
        fill_list(item, StaticStringList(entry.table), kSecondRow);
}

void WLDialog::ReadValues() {
    // Stays set even if OnOk then refuses, so IsModified is true from the first read until
    // InitDialog runs again.
    values_read_ = true;
    for (WLControl* control : controls_of(*this))
        control->ReadValue();
}

void WLDialog::WriteValues() {
    for (WLControl* control : controls_of(*this))
        control->WriteValue();
    // The focus comes last, so that a WLEdit, which selects its whole text on receiving it,
    // selects the text just written.
    if (focus_id_ != 0) ui::set_focus(Item(focus_id_));
}

void WLDialog::End(int result) {
    // Stored first, because a modal dialog's Destroy passes it on, and a modeless dialog may be
    // deleted by Destroy.
    result_ = result;
    Destroy();
}

bool WLDialog::OnCommand(int id, int) {
    switch (id) {
    case kIdOk: Confirm(); return true;
    case kIdCancel:
        if (CanClose()) End(kResultCancel);
        return true;
    case kIdHelp:
        // Without a help topic the command is reported as not handled.
        if (help_context_ != kNoHelp) request_help(help_context_);
        return help_context_ != kNoHelp;
    default: return false;
    }
}

void WLDialog::Confirm() {
    ReadValues();
    // A refusal by OnOk leaves the new values in the variables. End may delete the dialog, so
    // nothing may follow it here.
    if (OnOk()) End(kResultOk);
}

bool WLDialog::OnClose() {
    // This is a virtual call, so a derived class that handles Cancel in OnCommand handles closing
    // as well.
    OnCommand(kIdCancel, 0);
    return true;
}

bool WLDialog::OnMessage(WLMessage& message) {
    return owner_draw_.Dispatch(message);
}

std::string WLDialog::ItemText(int id) const {
    return ui::window_text(Item(id));
}

bool WLDialog::IsChecked(int id) const {
    return ui::is_checked(Item(id));
}

void WLDialog::SetChecked(int id, bool checked) {
    ui::set_checked(Item(id), checked);
}

int WLDialog::SelectedRow(int id) const {
    return ui::list_selection(Item(id));
}

std::string WLDialog::SelectedText(int id) const {
    const int row = SelectedRow(id);
    return row == ui::kNoRow ? std::string() : ui::list_text(Item(id), row);
}

void WLDialog::SelectRow(int id, int row) {
    ui::list_select(Item(id), row);
}

void WLDialog::FillList(int id, const WLListSource& source, int selection) {
    fill_list(Item(id), source, selection);
}

void WLDialog::EnableItems(std::initializer_list<int> ids, bool enable) {
    for (const int id : ids)
        EnableItem(id, enable);
}

void WLDialog::HideItems(std::initializer_list<int> ids, bool hide) {
    for (const int id : ids)
        HideItem(id, hide);
}

void WLDialog::FocusItem(int id) {
    focus_id_ = id;
    if (Handle()) ui::set_focus(Item(id));
}

WLModalDialog::WLModalDialog(const ui::DialogTemplate& dialog, WLWin* parent, int help_context,
                             WLControlMap map)
    : WLDialog(dialog, parent, help_context, std::move(map)) {
    OutliveWindow();
}

bool WLModalDialog::Execute() {
    // Still true after an earlier run, so it has to be cleared before the window is made again.
    running_ = false;
    if (InitDialog()) {
        running_ = true;
        ui::run_modal(Handle());
    }
    // A dialog that a hook closed during InitDialog was still made, so its result decides here,
    // not what InitDialog returned.
    return Result() != kResultNotCreated;
}

void WLModalDialog::Destroy() {
    // Until the modal loop is about to start there is nothing for end_dialog to end, so a close
    // from a hook destroys the window directly.
    if (running_)
        ui::end_dialog(Handle(), Result());
    else
        WLDialog::Destroy();
}

WLModelessDialog::WLModelessDialog(const ui::DialogTemplate& dialog, WLWin* parent, int help_context,
                                   WLControlMap map)
    : WLDialog(dialog, parent, help_context, std::move(map)) {
    // Listed from construction to destruction, so the application's list can hold a dialog that
    // has no window yet.
    if (WLApp* application = WLApp::Current()) application->AddModeless(*this);
}

WLModelessDialog::~WLModelessDialog() {
    if (WLApp* application = WLApp::Current()) application->RemoveModeless(*this);
}

bool WLModelessDialog::Create() {
    if (Handle()) return true;
    // After a failure this object may already be deleted by a hook that closed it, so no member
    // may be used on the way out.
    if (!InitDialog()) return false;
    Show();
    return true;
}
