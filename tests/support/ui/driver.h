// Works a program's real windows, off screen, the way a user would.
//
// The program runs on a stack of its own. Each action hands it the input and returns once it is waiting
// for more, be that in its main loop or in a modal dialog, so a test reads straight down:
//
//     test::Driver user;
//     user.Start([] { app_main(); });
//     user.Choose("Search|Find...");
//     user.Fill(kPattern, "main");
//     user.Click(ui::IDOK);
//     EXPECT_EQ(user.Answer("OK"), "Pattern not found.");
//
// Between actions the test may call the program's code directly, but anything that could open a modal
// dialog goes through Do. Texts of menus and buttons are given without their '&' and key. An action that
// a user couldn't take (no such item, disabled, hidden) fails the test.
#pragma once

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/window.h"

namespace test {

class Driver {
public:
    Driver();
    // Posts WM_QUIT to whatever still runs, which cancels open dialogs, then stops the layer.
    ~Driver();

    // Runs a program that has a message loop of its own. Without one, a plain loop dispatches messages.
    void Start(std::function<void()> program);
    bool IsRunning() const;
    // Runs code where the program is waiting, until that code ends or waits in turn:
    //     user.Do([&] { result = dialog.Execute(); });
    void Do(std::function<void()> action);
    // Lets the program handle all that is pending.
    void Settle();
    // Lets the program and its timers run until the condition holds; fails the test after a minute.
    bool WaitUntil(const std::function<bool()>& condition);

    // Keyboard. All keys are queued before the first is handled, as from a fast typist.
    void Type(std::string_view text);   // '\n' is Enter and '\t' Tab
    void Press(std::string_view keys);  // "Ctrl+S", "Shift+Down Shift+End Del", "Alt+F x"
    // To the help viewer, as when the user has clicked into it.
    void TypeInHelp(std::string_view text);
    void PressInHelp(std::string_view keys);

    // Menus. A path leads from the menu bar, or from the pop-up menu when one is open.
    void Choose(std::string_view path);  // "File|Save As..."
    void Choose(int command);            // the menu item with that id
    bool IsEnabled(std::string_view path);
    std::vector<std::string> MenuItems(std::string_view path = {});  // "-" for a separator
    void ClickTool(int command);
    bool IsToolEnabled(int command);
    int ToolLeft(int command);  // in the bar, in pixels
    ui::Window ToolBar();

    // The window in front: the topmost dialog or box, else the frame. Items are found inside it.
    ui::Window Front() const;  // null for a box or a common dialog
    std::string Caption() const;
    bool InDialog() const;
    ui::Window Item(int id) const;
    void Click(int id);
    void Click(std::string_view button_text);
    void Check(int id, bool checked = true);   // clicks, if that is needed
    void Fill(int id, std::string_view text);  // types over the text of an edit or a combo box
    void Select(int id, int row);              // in a list or a combo box
    void Select(int id, std::string_view start_of_row);
    void DoubleClick(int id, int row);
    std::string Text(int id) const;
    std::vector<std::string> Rows(int id) const;
    bool IsEnabled(int id) const;
    bool IsChecked(int id) const;

    // Message boxes. Answer presses the button, and returns the text that the box showed.
    bool InBox() const;
    std::string BoxText() const;
    std::string Answer(std::string_view button_text);

    // Common dialogs. Paths are DOS paths; Press("Esc") cancels any of them.
    std::string SuggestedFile() const;  // directory and name
    void ChooseFile(std::string_view path);
    void ChooseFiles(const std::vector<std::string>& paths);
    void ChooseFont(std::string_view face, int points);
    void PrintTo(std::string_view pdf_path, int first_page = 0, int last_page = 0);

    // Mouse, at points of a window's client area.
    void ClickAt(ui::Window window, ui::Point at, ui::Modifiers modifiers = {});
    void DoubleClickAt(ui::Window window, ui::Point at);
    void RightClickAt(ui::Window window, ui::Point at);
    void MouseDown(ui::Window window, ui::Point at);
    void MouseMove(ui::Window window, ui::Point to);
    void MouseUp(ui::Window window, ui::Point at);
    void Drag(ui::Window window, ui::Point from, ui::Point to);
    void Wheel(ui::Window window, int notches_down);
    void Drop(ui::Window window, const std::vector<std::string>& paths);
    void Close(ui::Window window);  // its close box

    // What a window draws when it is painted whole: one string for each row, without trailing blanks.
    std::vector<std::string> PaintedText(ui::Window window);
    ui::Color Pixel(ui::Window window, ui::Point at);
    // The pixels of a scroll bar's track that its thumb leaves free before and after it.
    struct TrackGaps {
        int before = -1;
        int after = -1;
    };
    TrackGaps ThumbGaps(ui::Window window, ui::ScrollBar bar);
    std::string HelpTitle() const;  // of the topic in the help viewer; empty when it is closed
    std::string HelpText() const;
    // On the screen, title bar and border included.
    ui::Rect FramePlace(ui::Window top_level) const;
    ui::Rect HelpPlace() const;
    int Beeps() const;
    // Saves a PNG of the window in front, with any open menu. The path is the host's.
    void Screenshot(const std::string& path);
    // The same as NAME.png, when DOVIK_SCREENSHOTS names a directory.
    void KeepScreenshot(const std::string& name) {
        if (const char* directory = std::getenv("DOVIK_SCREENSHOTS"))
            Screenshot(directory + ("/" + name) + ".png");
    }

private:
    class Program;
    std::unique_ptr<Program> program_;
};

}  // namespace test
