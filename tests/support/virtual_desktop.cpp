/*
 * Runs programs on a private X server with a window manager and drives them from outside with
 * xdotool and xclip. The constructor starts the server, learns its display number, sets the
 * environment that later programs inherit and waits for the window manager. The environment
 * belongs to the whole process, so methods that start a program or tool call Enter first to select
 * this desktop. The Await methods poll until the window is there and throw if it doesn't come.
 */
#include "tests/support/virtual_desktop.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/os/ascii.h"
#include "tests/support/sandbox.h"

namespace test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 900;
constexpr int kCouldNotRun = 127;

std::unique_ptr<ChildProcess> spawn(const std::vector<std::string>& words, bool quiet) {
    const std::string directory = host_path(".");
    return std::make_unique<ChildProcess>([&] {
        std::vector<char*> arguments;
        for (const std::string& word : words)
            arguments.push_back(const_cast<char*>(word.c_str()));
        // execvp needs a null pointer to mark the end of the arguments.
        arguments.push_back(nullptr);
        // The opened descriptor closes on exec, but the copies made by dup2 don't inherit that
        // flag, so the program starts with just its output streams redirected.
        for (const int stream : {STDOUT_FILENO, STDERR_FILENO})
            if (quiet) ::dup2(::open("/dev/null", O_WRONLY | O_CLOEXEC), stream);
        if (::chdir(directory.c_str()) == 0) ::execvp(arguments[0], arguments.data());
        // Reached only if chdir or execvp failed, as a successful execvp doesn't return.
        return kCouldNotRun;
    });
}

void run_tool(const std::vector<std::string>& words) {
    const CommandResult result = run_command(words);
    if (result.status != 0) throw std::runtime_error(words[0] + " failed: " + result.output);
}

// The server picks a free display, and writes its number once it is ready.
std::string read_display_number(int descriptor) {
    std::string number;
    // Reads up to the newline or the end of the pipe. If the server dies early the pipe ends, the
    // number stays empty and the caller gets an exception.
    for (char digit = 0; ::read(descriptor, &digit, 1) == 1 && digit != '\n';)
        number += digit;
    ::close(descriptor);
    if (number.empty()) throw std::runtime_error("Xvfb did not start");
    return number;
}

// Each desktop of the sandbox has a directory of its own.
std::string new_directory() {
    std::string path = sandbox_root() + "/desktop";
    // create_directory returns false for a directory that exists, so the names run desktop,
    // desktop2, desktop3.
    for (int number = 2; !std::filesystem::create_directory(path); ++number)
        path = sandbox_root() + "/desktop" + std::to_string(number);
    return path;
}

}  // namespace

VirtualDesktop::VirtualDesktop() : directory_(new_directory()) {
    // The directory also serves as XDG_RUNTIME_DIR, which is meant to be open to its owner alone.
    std::filesystem::permissions(directory_, std::filesystem::perms::owner_all);
    int ends[2];
    // A plain pipe stays open across exec, so the server inherits the writing end whose number it
    // is given.
    if (::pipe(ends) != 0) throw std::runtime_error("can't make a pipe");
    const std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
    // Two options matter later: -fbdir puts the frame buffer where Screenshot reads it, and
    // -terminate lets the server end when its last client has gone, which the destructor counts
    // on.
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", screen, "-fbdir",
                     directory_, "-nolisten", "tcp", "-terminate"},
                    true);
    ::close(ends[1]);

    // The parent's copy of the writing end must be closed by now; while it is open, a server that
    // died would leave this read waiting for ever.
    display_ = ":" + read_display_number(ends[0]);
    Enter();
    ::setenv("QT_QPA_PLATFORM", "xcb", true);
    ::setenv("XDG_RUNTIME_DIR", directory_.c_str(), true);
    // Nothing may reach the user's own session.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    for (const char* name :
         {"WAYLAND_DISPLAY", "SESSION_MANAGER", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME"})
        ::unsetenv(name);
    // Names the libraries whose leaks the sanitizer should ignore in programs started from here.
    write_host_file(directory_ + "/leaks", "leak:libdbus-1\nleak:libfontconfig\n");
    ::setenv("LSAN_OPTIONS", ("print_suppressions=0:suppressions=" + directory_ + "/leaks").c_str(), true);

    const std::string ready = directory_ + "/ready";
    // openbox runs the startup command once it is up, so the file's appearance shows that windows
    // will be managed from now on.
    window_manager_ = spawn({"openbox", "--sm-disable", "--startup", "touch " + ready}, true);
    if (!eventually([&] { return std::filesystem::exists(ready); }))
        throw std::runtime_error("openbox did not start");
}

// The server ends by itself with its last client, and only then removes its socket.
VirtualDesktop::~VirtualDesktop() {
    // The window manager is a client of the server and has to go first, or the server would not
    // end.
    window_manager_.reset();
    // Display ":7" has the socket X7.
    const std::string socket = "/tmp/.X11-unix/X" + display_.substr(1);
    (void)eventually([&] { return !std::filesystem::exists(socket); }, 1);
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM", "LSAN_OPTIONS", "XDG_RUNTIME_DIR"})
        ::unsetenv(name);
}

void VirtualDesktop::Enter() const {
    ::setenv("DISPLAY", display_.c_str(), true);
}

std::unique_ptr<ChildProcess> VirtualDesktop::Launch(const std::vector<std::string>& words) {
    Enter();
    return spawn(words, false);
}

// The output is kept as it comes, line end included, since it only serves to be compared with a
// later answer.
std::string VirtualDesktop::ActiveWindow() {
    Enter();
    return run_command({"xdotool", "getactivewindow"}).output;
}

std::string VirtualDesktop::ActiveTitle() {
    Enter();
    const CommandResult result = run_command({"xdotool", "getactivewindow", "getwindowname"});
    // With no active window xdotool fails, and its error text must not pass for a title.
    return result.status == 0 ? std::string(os::trim(result.output)) : "";
}

void VirtualDesktop::AwaitTitle(const std::string& text) {
    // Part of the title is enough here, whereas AwaitWindow wants the whole of it.
    if (!eventually([&] { return ActiveTitle().find(text) != std::string::npos; }))
        throw std::runtime_error("awaited \"" + text + "\", but the active window is \"" + ActiveTitle() +
                                 "\"");
}

void VirtualDesktop::AwaitWindow(const std::string& title, const std::string& other_than) {
    // Comparing windows as well as titles tells a new window from an earlier one with the same
    // title.
    if (!eventually([&] { return ActiveWindow() != other_than && ActiveTitle() == title; }))
        throw std::runtime_error("awaited " + title + ", but found " + ActiveTitle());
}

void VirtualDesktop::Go(const std::string& keys, const std::string& title) {
    // Must be read before the keys are sent, as they may already change the active window.
    const std::string before = ActiveWindow();
    Press(keys);
    AwaitWindow(title, before);
}

void VirtualDesktop::FillIn(const std::string& mnemonic, const std::string& text) {
    // The mnemonic moves to the field and ctrl+a selects what it holds, so the typed text replaces
    // it.
    Press(mnemonic + " ctrl+a");
    Type(text);
}

void VirtualDesktop::Type(const std::string& text) {
    std::string keys = text;
    std::ranges::replace(keys, '\n', '\r');
    Enter();
    // The two dashes end the options, so text that begins with a dash is typed and not taken for
    // one.
    run_tool({"xdotool", "type", "--delay", "1", "--", keys});
}

void VirtualDesktop::Press(const std::string& keys) {
    // Keys are separated by single blanks: "alt+n ctrl+a" becomes two arguments, pressed one after
    // the other.
    std::vector<std::string> words = os::split(keys, " ");
    words.insert(words.begin(), {"xdotool", "key", "--delay", "1"});
    Enter();
    run_tool(words);
}

void VirtualDesktop::ClickAt(int x, int y, int button) {
    Enter();
    // The %1 stands for the window that getactivewindow found, so x and y count from that window's
    // corner, not the screen's.
    run_tool(
        {"xdotool", "getactivewindow", "mousemove", "--window", "%1", std::to_string(x), std::to_string(y)});
    run_tool({"xdotool", "click", std::to_string(button)});
}

std::string VirtualDesktop::Clipboard() {
    Enter();
    const CommandResult result = run_command({"xclip", "-out", "-selection", "clipboard"});
    // xclip fails if the clipboard has no text to give, which counts as empty here.
    return result.status == 0 ? result.output : "";
}

// The server's frame buffer is a file that ends in the pixels, each as blue, green, red and a spare byte.
void VirtualDesktop::Screenshot(const std::string& path) {
    constexpr std::size_t kPixelSize = 4;
    const std::string frame = read_host_file(directory_ + "/Xvfb_screen0");
    std::string picture = "P6 " + std::to_string(kWidth) + " " + std::to_string(kHeight) + " 255\n";
    // The header's length isn't needed, as the start is counted back from the end: 1280 x 900
    // pixels of 4 bytes are the last 4608000 bytes. The picture is a binary PPM, which wants red,
    // green, blue, so each pixel's bytes are taken in reverse and the spare one is dropped.
    for (std::size_t at = frame.size() - kWidth * kHeight * kPixelSize; at < frame.size(); at += kPixelSize)
        picture += {frame[at + 2], frame[at + 1], frame[at]};
    write_host_file(path, picture);
}

}  // namespace test
