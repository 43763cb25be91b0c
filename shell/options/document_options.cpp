/*
 * Lets the user change the tab width and options of one document. The dialog works on copies, so
 * Cancel leaves the document as it was. After OK the copies go back, the document's views are
 * redrawn, and with the default box checked the same values go into editor_settings.
 */
#include "shell/options/document_options.h"

#include "shell/frame/settings.h"
#include "windoc/document/document.h"
#include "windoc/document/editor_settings.h"
#include "winpp/base/message.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

// Entries without a number follow on from the one before: kSaveAsDefault is 714, kWrap 719 and
// kStripTrailing 722. Inserting one shifts those after it.
enum {
    kTabs = 713,
    kSaveAsDefault,
    kMargin = 718,
    kWrap,
    kAutoindent,
    kCompressTabs,
    kStripTrailing,
    kName = 739
};

constexpr int kHelpDocumentOptions = 319;
// This limit and the two for the margin are also written out in the dialog's labels and in OnOk's
// messages, which must change with them.
constexpr int kWidestTab = 16;
constexpr int kNarrowestMargin = 40;
constexpr int kWidestMargin = 1000;
constexpr int kTabDigits = 3;
constexpr int kMarginDigits = 7;
constexpr char kCaption[] = "Document Options";

const ui::DialogTemplate kDocumentOptionsDialog{
    "DOCPREFDIALOG",
    kCaption,
    {
        value(kName, 40),
        form({label("&Tab spacing (1-16):"), edit(kTabs, 6), label("&Right margin (40-1000):"),
              edit(kMargin, 6)}),
        group("Typing", {check(kWrap, "&Wrap lines at margin"), check(kAutoindent, "&Auto indent")}),
        group("Saving", {check(kCompressTabs, "&Compress blanks to tabs on save"),
                         check(kStripTrailing, "&Strip trailing blanks on save")}),
        check(kSaveAsDefault, "Save as &Default"),
        buttons({ok(), cancel(), help()}),
    }};

class DocumentOptionsDialog : public WLModalDialog {
public:
    DocumentOptionsDialog(WLWin& parent, const WLDocument& document)
        : WLModalDialog(kDocumentOptionsDialog, &parent, kHelpDocumentOptions),
          tabs(document.TabWidth()),
          options(document.Options()),
          name_(document.Title()) {
        Bind({make_static(kName, name_), make_edit(kTabs, tabs, kTabDigits).Focus(),
              make_edit(kMargin, options.wrap_margin, kMarginDigits), make_button(kWrap, options.wrap),
              make_button(kAutoindent, options.autoindent), make_button(kCompressTabs, options.compress_tabs),
              make_button(kStripTrailing, options.strip_trailing),
              make_button(kSaveAsDefault, save_as_default)});
    }

    int tabs;
    // A copy of the whole structure, so what the dialog does not show, such as functions_listed,
    // goes back unchanged.
    DocumentOptions options;
    bool save_as_default = false;

private:
    // Stops at the first value out of range: 0 or 17 is refused for the tabs, 39 or 1001 for the
    // margin.
    bool OnOk() override {
        if (tabs < 1 || tabs > kWidestTab) return Refuse(kTabs, "Tabstops must be in the range 1 to 16.");
        if (options.wrap_margin < kNarrowestMargin || options.wrap_margin > kWidestMargin) {
            return Refuse(kMargin, "Margin must be in the range 40 to 1000.");
        }
        return true;
    }

    // Gives the reason, puts the focus on the field concerned and returns false, which OnOk passes
    // on as its own result.
    bool Refuse(int item, const char* why) {
        show_message(kCaption, {}, "%s", why);
        FocusItem(item);
        return false;
    }

    std::string name_;
};

// The tab width comes separately because it is not part of DocumentOptions.
void make_default(int tabs, const DocumentOptions& options) {
    editor_settings.tabs = tabs;
    editor_settings.margin = options.wrap_margin;
    editor_settings.wrap = options.wrap;
    editor_settings.autoindent = options.autoindent;
    editor_settings.compress_tabs = options.compress_tabs;
    editor_settings.strip_trailing = options.strip_trailing;
    workbench_settings.editor_defaults_changed = true;
}

}  // namespace

void edit_document_options(WLWin& parent, WLDocument& document) {
    DocumentOptionsDialog dialog(parent, document);
    if (!dialog.Run()) return;
    document.SetTabWidth(dialog.tabs);
    document.Options() = dialog.options;
    // A document can have several views, and a new tab width moves the text in each of them.
    for (WLWin* view : document.Views()) {
        view->RequestRepaint();
        view->Invalidate();
    }
    if (dialog.save_as_default) make_default(dialog.tabs, dialog.options);
}

}  // namespace shell
