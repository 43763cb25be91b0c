/*
 * Edits the print margins, headings, line options and font. The fields are bound to
 * print_settings, where margins are kept as text; once the dialog has closed, page_setup rewrites
 * the four margins with two decimals. The font takes another way, from a second dialog straight
 * into the shared print font.
 */
#include "shell/options/page_setup.h"

#include "windoc/document/editor_settings.h"
#include "windoc/frame/print_job.h"
#include "winpp/base/text.h"
#include "winpp/ui/common_dialogs.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

// Entries without a number count on from the one before, so kNumberLines is 717, kBottom 734 and
// kFont 929.
enum { kHeader = 715, kFooter, kNumberLines, kLeft = 731, kRight, kTop, kBottom, kWrapLines = 928, kFont };

constexpr int kHelpPageSetup = 300;
// Five characters are enough for a margin such as 12.50.
constexpr int kMarginLength = 5;
constexpr int kHeadingLength = 40;

const ui::DialogTemplate kPageSetupDialog{
    "PRINTPREFDIALOG",
    "Page Setup",
    {
        row({
            group("Margins (inches)",
                  {grid(4, {label("&Left:"), edit(kLeft, 6), label("&Right:"), edit(kRight, 6),
                            label("&Top:"), edit(kTop, 6), label("&Bottom:"), edit(kBottom, 6)})}),
            group("Text", {check(kWrapLines, "&Wrap lines"), check(kNumberLines, "&Number lines")}),
        }),
        group("Headings", {form({label("&Header:"), edit(kHeader, 40), label("&Footer:"), edit(kFooter, 40)}),
                           label("%f file name,  %d date,  %p page,  %l last page")}),
        buttons({ok("Set"), button(kFont, "Font..."), cancel(), help("Help")}),
    }};

class PageSetupDialog : public WLModalDialog {
public:
    explicit PageSetupDialog(WLWin& parent) : WLModalDialog(kPageSetupDialog, &parent, kHelpPageSetup) {
        Bind({make_edit(kLeft, print_settings.left_margin, kMarginLength).Decimal().Focus(),
              make_edit(kRight, print_settings.right_margin, kMarginLength).Decimal(),
              make_edit(kTop, print_settings.top_margin, kMarginLength).Decimal(),
              make_edit(kBottom, print_settings.bottom_margin, kMarginLength).Decimal(),
              make_button(kWrapLines, print_settings.wrap_lines),
              make_button(kNumberLines, print_settings.number_lines),
              make_edit(kHeader, print_settings.header, kHeadingLength),
              make_edit(kFooter, print_settings.footer, kHeadingLength)});
    }

    bool OnCommand(int id, int code) override {
        if (id != kFont) return WLModalDialog::OnCommand(id, code);
        // The font dialog works on a copy, so cancelling it leaves the print font alone. A font
        // that is accepted takes effect at once, without waiting for Set.
        ui::LogFont font = shared_font(SharedFont::Print).Description();
        if (WLFontDialog(font, WLFontDialog::Offer::FixedPitch).Execute())
            shared_font(SharedFont::Print) = ui::Font(font);
        return true;
    }
};

}  // namespace

void page_setup(WLWin& parent) {
    PageSetupDialog(parent).Run();
    // Done after Cancel too, since the result of Run is not looked at. A margin of 75 hundredths
    // becomes "0.75"; dividing by 100.0 gives the floating-point value that %.2f needs.
    for (std::string* margin : {&print_settings.left_margin, &print_settings.right_margin,
                                &print_settings.top_margin, &print_settings.bottom_margin}) {
        *margin = format_text("%.2f", margin_hundredths(*margin) / 100.0);
    }
}

}  // namespace shell
