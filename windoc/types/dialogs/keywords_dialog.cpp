// Edit Syntax Keywords, which works on a copy of the type's table, and Edit Keyword.
#include "windoc/types/dialogs/file_type_dialogs.h"
#include "winpp/base/text.h"
#include "winpp/ui/dialog.h"

namespace {

using namespace type_id;
using namespace ui::layout;

constexpr int kHelpKeywords = 307;
constexpr int kHelpKeyword = 329;

constexpr int kMaxDefinition = 255;
constexpr std::string_view kKeywordCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_$~@";

enum TypeRow { kKeywordRow, kCommentRow };
constexpr const char* kTypeNames[] = {"Keyword", "Comment"};

const ui::DialogTemplate kKeywordsDialog{
    "DLGFILEKEYWORDS",
    "Edit Syntax Keywords",
    {
        value(kDescription, 36),
        label("&Keywords"),
        row({list(kKeywordList, 28, 14),
             button_column({button(kNewKeyword, "&New"), button(kEditKeyword, "&Edit"),
                            button(kDeleteKeyword, "&Delete")})}),
        check(kIgnoreCase, "&Ignore Case"),
        buttons({ok(), cancel(), help()}),
    }};

const ui::DialogTemplate kKeywordDialog{
    "DLGEDKEYWORD",
    "Edit Keyword",
    {
        form({label("&Keyword:"), edit(kKeyword, 24), label("Type:"), drop_list(kKeywordType, 12), stretch(),
              check(kIsMacro, "Keyword macro"), label("Definition:"), edit(kDefinition, 44)}),
        buttons({ok(), cancel(), help()}),
    }};

class KeywordDialog : public WLModalDialog {
public:
    KeywordDialog(WLWin& parent, std::string& name, Keyword& keyword)
        : WLModalDialog(kKeywordDialog, &parent, kHelpKeyword),
          keyword_(keyword),
          type_row_(keyword.type == SyntaxElement::SingleComment ? kCommentRow : kKeywordRow),
          is_macro_(keyword.macro == kMacroKeyword) {
        Bind({make_edit(kKeyword, name, kMaxTypeText).Only(kKeywordCharacters).Focus(),
              make_combo_box(kKeywordType, type_row_).List(kTypeNames), make_button(kIsMacro, is_macro_),
              make_edit(kDefinition, keyword.definition, kMaxDefinition)});
    }

    bool OnCommand(int id, int code) override {
        if (id == kIsMacro) EnableDefinition();
        return WLModalDialog::OnCommand(id, code);
    }

private:
    void OnReady() override { EnableDefinition(); }
    void EnableDefinition() { EnableItem(kDefinition, IsChecked(kIsMacro)); }

    bool OnOk() override {
        keyword_.type = type_row_ == kCommentRow ? SyntaxElement::SingleComment : SyntaxElement::Keywords;
        keyword_.macro = is_macro_ ? kMacroKeyword : kPlainKeyword;
        return true;
    }

    Keyword& keyword_;
    int type_row_;
    bool is_macro_;
};

class KeywordsDialog : public WLModalDialog {
public:
    KeywordsDialog(WLWin& parent, FileTypeSettings& settings)
        : WLModalDialog(
              kKeywordsDialog, &parent, kHelpKeywords,
              {make_static(kDescription, settings.description),
               make_button(kIgnoreCase, settings.syntax.ignore_case), make_list_box(kKeywordList).Focus()}),
          syntax_(settings.syntax),
          keywords_(syntax_.keywords.value_or(KeywordTable())) {}

    bool OnCommand(int id, int code) override {
        switch (code == ui::LBN_DBLCLK ? kEditKeyword : id) {
        case kNewKeyword: NewKeyword(); break;
        case kEditKeyword: EditKeyword(); break;
        case kDeleteKeyword: DeleteKeyword(); break;
        default: return WLModalDialog::OnCommand(id, code);
        }
        return true;
    }

private:
    void OnReady() override { ShowKeywords(""); }

    // Words are looked up in upper case when case is ignored, so that is how all of them must be kept.
    bool OnOk() override {
        syntax_.keywords.emplace();
        for (const auto& [name, keyword] : keywords_)
            syntax_.keywords->emplace(Spelled(name), keyword);
        return true;
    }

    std::string Spelled(const std::string& name) const {
        return IsChecked(kIgnoreCase) ? to_upper(name) : name;
    }

    // Selects the name, or else the one after where it would be.
    void ShowKeywords(const std::string& selected) {
        StringArray names;
        size_t row = 0;
        for (const auto& [name, keyword] : keywords_) {
            if (!keyword.IsActive()) continue;
            names.Add(name);
            if (name < selected) ++row;
        }
        FillList(kKeywordList, names, std::min(row, names.Count() - 1));
        EnableItems({kEditKeyword, kDeleteKeyword}, !names.empty());
    }

    bool Ask(std::string& name, Keyword& keyword) {
        if (!KeywordDialog(*this, name, keyword).Run()) return false;
        name = Spelled(name);
        return !name.empty();
    }

    void NewKeyword() {
        std::string name;
        Keyword keyword;
        if (!Ask(name, keyword)) return;
        keywords_.emplace(name, keyword);
        ShowKeywords(name);
    }

    void EditKeyword() {
        const auto selected = keywords_.find(SelectedText(kKeywordList));
        if (selected == keywords_.end()) return;
        std::string name = selected->first;
        Keyword keyword = selected->second;
        if (!Ask(name, keyword)) return;
        keywords_.erase(selected);
        keywords_[name] = keyword;
        ShowKeywords(name);
    }

    void DeleteKeyword() {
        const std::string name = SelectedText(kKeywordList);
        keywords_.erase(name);
        ShowKeywords(name);
    }

    SyntaxSettings& syntax_;
    KeywordTable keywords_;
};

}  // namespace

bool edit_keywords(WLWin& parent, FileTypeSettings& settings) {
    return KeywordsDialog(parent, settings).Run();
}
