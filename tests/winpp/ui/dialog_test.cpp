// Dialogs, their control maps and their controls.
#include "winpp/ui/dialog.h"

#include <filesystem>
#include <map>

#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "platform/ui/clipboard.h"
#include "tests/support/failing_files.h"
#include "tests/support/recorded_boxes.h"
#include "tests/winpp/ui/notepad.h"
#include "winpp/base/file.h"
#include "winpp/ui/directory_browser.h"

namespace {

using namespace ui::layout;
using testing::ElementsAre;

enum Item {
    kName = 100,
    kCount,
    kPattern,
    kFruit,
    kBold,
    kBody,
    kNote,
    kPlace,
    // The buttons of the radio group are numbered from kPlace + 1, so the one at index 1 is kPlace
    // + 2, or 109. kDrawn starts at 120, clear of the last button at 110.
    kMiddle = kPlace + 2,
    kDrawn = 120
};
constexpr int kHelpTopic = 309;
const char* const kFruits[] = {"apple", "pear", "plum"};

const ui::DialogTemplate kForm{
    "DLGFORM",
    "Form",
    {
        form({label("&Name:"), edit(kName, 20), label("&Count:"), edit(kCount, 4), label("&Pattern:"),
              combo(kPattern, 20), label("Note:"), value(kNote, 20)}),
        row({list(kFruit, 12, 4), list(kDrawn, 12, 4).With(ui::LBS_OWNERDRAW | ui::LBS_SORT),
             radio_group(kPlace, "Place", {"&Left", "&Middle", "&Right"})}),
        check(kBold, "&Bold"),
        multi_edit(kBody, 30, 3),
        buttons({ok(), cancel(), help()}),
    }};

struct Values {
    std::string name = "Ann";
    int count = 7;
    std::string pattern = "now";
    int fruit = 2;
    bool bold = false;
    int place = 1;
    std::string note = "note";
    bool operator==(const Values&) const = default;
};

class Form : public WLModalDialog {
public:
    // Binds controls to members of this same object, which works because they are initialized
    // before the constructor body runs. The name takes 5 characters and the count 3. kBody is
    // bound without a variable, and kDrawn is left out for the tests to attach a handler.
    Form() : WLModalDialog(kForm, nullptr, kHelpTopic) {
        Bind({make_edit(kName, values.name, 5).Focus(), make_edit(kCount, values.count, 3),
              make_combo_box(kPattern, values.pattern).List(history),
              make_list_box(kFruit, values.fruit).List(kFruits), make_button(kBold, values.bold),
              make_radio_group(kPlace, values.place, 3), make_static(kNote, values.note),
              make_multi_edit(kBody)});
    }
    bool CanClose() override { return may_cancel; }
    // Called once the controls have been read into values, so it can judge the new count.
    // Returning false keeps the dialog open.
    bool OnOk() override { return values.count != 13; }

    Values values;
    StringArray history{"first", "second"};
    bool may_cancel = true;
};

class Dialogs : public notepad::Test {
protected:
    void Run(WLModalDialog& dialog) {
        // confirmed is set when the dialog closes; while it is still up, the test goes on and
        // confirmed keeps its earlier value.
        user.Do([&] { confirmed = dialog.Run(); });
    }
    void SetUp() override { Start(); }
    void TearDown() override {
        // form is destroyed before the driver in the base class, so a dialog that a test leaves
        // open has to be closed here first.
        if (user.InDialog()) user.Click(kIdCancel);
    }

    Form form;
    std::optional<bool> confirmed;
};

TEST_F(Dialogs, ShowTheirVariablesAndOkReadsThemBack) {
    Run(form);
    EXPECT_EQ(user.Text(kCount), "7");
    EXPECT_EQ(user.Text(kPattern), "now");
    EXPECT_EQ(user.Text(kNote), "note");
    EXPECT_THAT(user.Rows(kPattern), ElementsAre("first", "second"));
    EXPECT_EQ(form.SelectedText(kFruit), "plum");
    EXPECT_TRUE(user.IsChecked(kMiddle));

    // The typed text replaces what each field showed. Barbara stops at five letters as Barba, the
    // tab moves on to the count, and there x and the dot are refused, which leaves 12.
    user.Type("Barbara\t1x.2");
    EXPECT_EQ(user.Beeps(), 2);
    user.Select(kPattern, 1);
    user.Select(kFruit, 0);
    user.Check(kBold);
    user.Click("Right");
    user.Click(kIdOk);
    EXPECT_EQ(confirmed, true);
    // The note is not listed and so keeps its default, since a static control changes nothing on
    // OK.
    EXPECT_EQ(form.values, (Values{"Barba", 12, "second", 0, true, 2}));
}

TEST_F(Dialogs, CancelChangesNothingAndBothButtonsCanBeRefused) {
    form.may_cancel = false;
    Run(form);
    user.Type("Bob");
    user.Press("Esc");
    // Closing the window asks CanClose just as Esc does, so both must leave the dialog open.
    user.Close(form.Handle());
    ASSERT_TRUE(user.InDialog());
    form.may_cancel = true;
    user.Press("Esc");
    EXPECT_EQ(confirmed, false);
    EXPECT_EQ(form.values, Values{});

    // The same object can run again after it was closed. This time the count of 13 is read and
    // OnOk refuses it, and TearDown cancels the dialog.
    Run(form);
    user.Fill(kCount, "13");
    user.Click(kIdOk);
    EXPECT_TRUE(user.InDialog());
}

TEST_F(Dialogs, ABrowsedDriveOpensWhereItWasLeftOrElseAtItsRoot) {
    Run(form);
    DirectoryBrowser browser(form, kPattern, kFruit);
    browser.Show();
    const auto choose = [&](const char* drive) {
        user.Select(kPattern, drive);
        // The test passes the notification on by hand, because Form does not route its commands to
        // the browser.
        browser.OnCommand(kPattern, ui::CBN_SELCHANGE);
        return os::current_directory();
    };
    EXPECT_EQ(choose("[-z-]").front(), 'Z');
    EXPECT_EQ(choose("[-c-]"), "C:\\WORK");
    choose("[-z-]");
    // The directory is removed while Z: is the current drive, so C: still remembers a place that
    // no longer exists and has to fall back to its root.
    ASSERT_TRUE(std::filesystem::remove(test::host_path("C:\\WORK")));
    EXPECT_EQ(choose("[-c-]"), "C:\\");
}

TEST_F(Dialogs, ARadioValueOutOfRangeChecksNoButton) {
    // Valid values are 0 to 2. With 7 no button is checked, and OK reads that state back as -1.
    form.values.place = 7;
    Run(form);
    user.Click(kIdOk);
    EXPECT_EQ(form.values.place, -1);
}

TEST_F(Dialogs, HelpGoesToTheMainWindowWithTheContext) {
    Run(form);
    user.Click(kIdHelp);
    user.Press("F1");
    // One entry is from the Help button and one from F1. Form was given no parent window, yet both
    // requests reach the main frame.
    EXPECT_THAT(frame->help_contexts, ElementsAre(kHelpTopic, kHelpTopic));
}

TEST_F(Dialogs, AMissingItemIsReportedAndTheRestBound) {
    WLModalDialog dialog(
        kForm, frame, 0,
        {make_edit(999), make_list_box(kFruit).List(kFruits), make_combo_box(kPattern).List(form.history)});
    Run(dialog);
    EXPECT_EQ(user.Answer("OK"), "ID 999 is on control map, but not in dialog!");
    EXPECT_EQ(dialog.SelectedRow(kFruit), 1);
    EXPECT_EQ(user.Text(kPattern), "first");
    EXPECT_EQ(ui::get_focus(), user.Item(kPattern));
    // This dialog is a local object, so it must be closed before the test returns; TearDown would
    // come too late.
    user.Click(kIdCancel);
}

TEST_F(Dialogs, AModelessOneTakesItsKeysAndDiesWithItsWindow) {
    std::string name;
    // Counted before the dialog is made. The test keeps no pointer to it, so an equal count at the
    // end shows that the dialog deleted itself with its window.
    const size_t blocks = heap_block_count();
    user.Do([&] { (new WLModelessDialog(kForm, frame, 0, {make_edit(kName, name)}))->Create(); });
    // Enter acts as OK and closes the dialog, which puts "ab" in the variable. The c after it goes
    // to the note, and Ctrl+B marks neither text.
    user.Press("a Ctrl+B b Enter c");
    EXPECT_EQ(name, "ab");
    EXPECT_EQ(ActiveNote().text, "c");
    EXPECT_EQ(heap_block_count(), blocks);
}

TEST_F(Dialogs, OwnerDrawnRowsGoToTheHandlerOfTheirList) {
    struct Descending : WLOwnerDraw {
        using WLOwnerDraw::WLOwnerDraw;
        void DrawItem(WLDrawItemDC& dc, int64_t data) override {
            drawn[dc.Row()] = data;
            height = dc.ItemRect().Height();
        }
        ui::Size MeasureItem(int64_t) override { return {200, 24}; }
        // Reverses the order: the filled rows carry data 0, 1 and 2, so row 0 shows 2 and row 2
        // shows 0.
        int CompareItem(int64_t a, int64_t b) override { return static_cast<int>(b - a); }
        std::map<int, int64_t> drawn;
        int height = 0;
    };
    Descending handler(form, kDrawn);
    // Belongs to a list without LBS_OWNERDRAW, so anything drawn through it would have been sent
    // to the wrong handler.
    Descending other(form, kFruit);
    Run(form);
    form.FillList(kDrawn, StringArray{"", "", ""});
    // Rows are drawn when the list is painted, which can be later than FillList, so the test waits
    // for all three.
    user.WaitUntil([&] { return handler.drawn.size() == 3; });
    EXPECT_EQ(handler.drawn, (std::map<int, int64_t>{{0, 2}, {1, 1}, {2, 0}}));
    EXPECT_EQ(handler.height, 24);
    EXPECT_TRUE(other.drawn.empty());
}

TEST_F(Dialogs, PastedTextIsLeftSelected) {
    Run(form);
    ASSERT_TRUE(ui::set_clipboard_text("XY"));
    // An empty selection after the A of Ann. The two pasted letters then cover positions 1 to 3,
    // and the paste also takes the text off the clipboard.
    ui::edit_select(user.Item(kName), {1, 1});
    form.Control<WLEdit>(kName)->Paste(true);
    EXPECT_EQ(user.Text(kName), "AXYnn");
    EXPECT_EQ(ui::edit_selection(user.Item(kName)), (ui::TextRange{1, 3}));
    EXPECT_FALSE(ui::clipboard_has_text());
}

TEST_F(Dialogs, AMultiLineEditLoadsAndSavesFiles) {
    Run(form);
    WLMultiEdit& body = *form.Control<WLMultiEdit>(kBody);
    test::RecordedBoxes boxes;
    // A file of exactly kMaxFileSize still opens and one byte more is refused with a box. The
    // missing none.txt fails without one.
    test::write_file("fits.txt", std::string(WLMultiEdit::kMaxFileSize, ' '));
    test::write_file("big.txt", std::string(WLMultiEdit::kMaxFileSize + 1, ' '));
    EXPECT_TRUE(body.OpenDocument("FITS.TXT"));
    EXPECT_EQ(body.Path(), "c:\\work\\fits.txt");
    EXPECT_FALSE(body.OpenDocument("big.txt"));
    EXPECT_FALSE(body.OpenDocument("none.txt"));
    EXPECT_THAT(boxes.TakeTexts(), ElementsAre("File 'big.txt' is too big to edit."));

    const std::string text = "caf\xC3\xA9\r\n" + std::string(9000, 'x');
    test::write_file("mail.txt", "From: Ann\r\n" + text);
    FileBuff mail;
    mail.SetBufferSize(4096);
    std::string header;
    // ReadFrom goes on where GetLine stopped, so the header line stays out of the body. The text
    // is longer than two buffers of 4096 bytes, so reading has to refill the buffer.
    ASSERT_TRUE(mail.Open("mail.txt") && mail.GetLine(header) && body.ReadFrom(mail));

    SaveResult result{};
    // The save is repeated with failing writes. A failed one must show one box and must not leave
    // the full text in the file; the one that succeeds shows none. result lives outside because
    // both callbacks use it.
    test::fail_each_write([&] { result = body.SaveDocument("big.txt"); },
                          [&](bool failed) {
                              EXPECT_EQ(result, failed ? SaveResult::Failed : SaveResult::Written);
                              EXPECT_EQ(boxes.TakeTexts().size(), failed ? 1u : 0u);
                              EXPECT_EQ(test::read_file("big.txt") == text, !failed);
                          });
}

}  // namespace
