// A private X display with a window manager, on which a journey works real programs from outside.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace test {

// Every program that it launches appears on it, and its calls act on it, beside any other desktop of the
// test. Calls throw when a tool fails or a wait runs out.
class VirtualDesktop {
public:
    VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    // Starts a host program in the sandbox's current directory. It is killed with the result.
    [[nodiscard]] std::unique_ptr<ChildProcess> Launch(const std::vector<std::string>& words);

    // The id and the title of the window that has the keyboard.
    std::string ActiveWindow();
    std::string ActiveTitle();
    // Waits until that title contains the text.
    void AwaitTitle(const std::string& text);
    // Waits until a window other than `other_than` has the keyboard, with exactly that title.
    void AwaitWindow(const std::string& title, const std::string& other_than = {});
    // Presses the keys, and waits until another window with that title has the keyboard.
    void Go(const std::string& keys, const std::string& title);
    // Replaces the text of the field that the mnemonic leads to.
    void FillIn(const std::string& mnemonic, const std::string& text);

    void Type(const std::string& text);          // '\n' is Enter
    void Press(const std::string& keys);         // in xdotool's words: "alt+f x", "ctrl+Home"
    void ClickAt(int x, int y, int button = 1);  // in the active window

    std::string Clipboard();
    // Writes the whole screen to a host path, as a PPM file.
    void Screenshot(const std::string& path);

private:
    // Points the tools that run next at this desktop.
    void Enter() const;

    std::string directory_;
    std::string display_;
    std::unique_ptr<ChildProcess> server_;
    std::unique_ptr<ChildProcess> window_manager_;
};

}  // namespace test
