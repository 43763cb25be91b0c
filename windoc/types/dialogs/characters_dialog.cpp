// Edit Syntax Characters: the comment style, the preprocessor character and what else a name may hold.
#include "windoc/types/dialogs/file_type_dialogs.h"
#include "winpp/ui/dialog.h"

namespace {

using namespace type_id;
using namespace ui::layout;

constexpr int kHelpCharacters = 332;

// The captions stand in the order of CommentClass, whose number serves as the index of the button
// and of its row in kStyleDefaults.
const ui::DialogTemplate kCharactersDialog{
    "DLGFILECHARACTERS",
    "Edit Syntax Characters",
    {
        value(kDescription, 36),
        row({radio_group(kCommentStyle, "Comment style",
                         {"&None", "&C", "C&++", "&Pascal", "&Basic", "&Assembler", "&Make"}),
             column({form({check(kHasPreprocessor, "P&reprocessor support -"), edit(kPreprocessor, 3),
                           label("More &Identifier characters"), edit(kIdentifierCharacters, 7)}),
                     stretch()})}),
        buttons({ok(), cancel(), help()}),
    }};

// What choosing a comment style fills in; null leaves a field as it is.
struct StyleDefaults {
    // An empty string, unlike null, clears the field, and here it also switches preprocessor
    // support off.
    const char* preprocessor;
    const char* identifier_characters;
};

// Choosing Basic, for example, turns the preprocessor off and puts "$" in the identifier field,
// while Pascal leaves that field alone.
constexpr StyleDefaults kStyleDefaults[kCommentClassCount] = {
    {nullptr, nullptr},  // none
    {"#", ""},           // C
    {"#", ""},           // C++
    {"", nullptr},       // Pascal
    {"", "$"},           // Basic
    {"", "$@"},          // assembler
    {"!", ""},           // make
};

// The controls work on copies of the style and the two texts. The settings themselves change only
// in OnOk, so cancelling leaves them as they were.
class CharactersDialog : public WLModalDialog {
public:
    // The other members are initialized from syntax_, which must stay declared before them. A
    // preprocessor character of zero gives an empty string rather than one that holds a zero byte.
    CharactersDialog(WLWin& parent, FileTypeSettings& settings)
        : WLModalDialog(kCharactersDialog, &parent, kHelpCharacters),
          syntax_(settings.syntax),
          style_(static_cast<int>(syntax_.Comments())),
          preprocessor_(syntax_.Preprocessor() ? 1 : 0, syntax_.Preprocessor()),
          identifier_characters_(syntax_.IdentifierCharacters()) {
        Bind({make_static(kDescription, settings.description),
              make_radio_group(kCommentStyle, style_, kCommentClassCount),
              make_edit(kPreprocessor, preprocessor_, 1),
              make_edit(kIdentifierCharacters, identifier_characters_,
                        SyntaxSettings::kMaxIdentifierCharacters)
                  .Only("@$%&")});
    }

    bool OnCommand(int id, int code) override {
        // The buttons' ids follow the group's own: kCommentStyle + 3 is style 2, C++. Ids of other
        // controls fall outside the range, and the base class gets the command in either case.
        const int style = id - kCommentStyle - 1;
        if (style >= 0 && style < kCommentClassCount) FillIn(kStyleDefaults[style]);
        if (id == kHasPreprocessor) SupportPreprocessor(IsChecked(id));
        return WLModalDialog::OnCommand(id, code);
    }

private:
    void OnReady() override {
        // The check box isn't bound to a member, so its state is derived from the text here.
        SupportPreprocessor(!preprocessor_.empty());
        FocusItem(kCommentStyle + 1 + style_);
    }

    bool OnOk() override {
        // A negative style is stored as class 0. Index 0 of an empty string reads as a zero
        // character, which the constructor takes to mean no preprocessor.
        syntax_.SetCharacters(static_cast<CommentClass>(std::max(style_, 0)), preprocessor_[0],
                              identifier_characters_);
        return true;
    }

    void FillIn(const StyleDefaults& defaults) {
        if (defaults.preprocessor) {
            SupportPreprocessor(*defaults.preprocessor != '\0');
            SetItemText(kPreprocessor, defaults.preprocessor);
        }
        if (defaults.identifier_characters)
            SetItemText(kIdentifierCharacters, defaults.identifier_characters);
    }

    // Keeps the check box, the field and its text in step. Emptying the field when support goes is
    // what makes OnOk store no character; ticking the box alone sets none.
    void SupportPreprocessor(bool support) {
        SetChecked(kHasPreprocessor, support);
        EnableItem(kPreprocessor, support);
        if (!support) SetItemText(kPreprocessor, "");
    }

    SyntaxSettings& syntax_;
    int style_;
    std::string preprocessor_;
    std::string identifier_characters_;
};

}  // namespace

bool edit_characters(WLWin& parent, FileTypeSettings& settings) {
    return CharactersDialog(parent, settings).Run();
}
