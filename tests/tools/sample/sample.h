// A small program written straight on the window layer, for its tests and benchmarks: a frame with a menu,
// a tool bar and a status line, documents that take typing, and a dialog with every kind of item.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/ui/dialog_template.h"

namespace sample {

inline constexpr char kFrameClass[] = "SampleFrame";

// Ctrl+N, Ctrl+O and Ctrl+B are bound to kNew, kOptions and kMark.
enum Command { kNew = 512, kOpen, kOptions, kExit, kMark, kCopy, kTile, kCascade };
enum Item {
    kName = 600,
    kAge,
    kHistory,
    kKind,
    kBackup,
    kCaret,
    kBar,
    kBlock,
    kUnderline,
    kUsers,
    kNotes,
    kPath,
    kGauge
};

extern const ui::DialogTemplate kOptionsDialog;

class Program {
public:
    Program();
    ~Program();

    // Shows the frame and runs the loop.
    void Run();
    ui::Window NewDocument(const std::string& title);
    ui::Window ActiveView() const;
    std::string& TextOf(ui::Window view) { return texts_[view]; }

    // Sees each message for any of the windows first; true swallows it.
    std::function<bool(const ui::Message&)> spy;
    int idle_calls = 0;
    ui::Window frame;
    ui::Window client;
    ui::Window status;
    ui::Window tool_bar;

private:
    static long Procedure(const ui::Message& message);
    ui::Window Create(const ui::WindowSpec& spec);
    bool Handle(const ui::Message& message);
    bool HandleInView(const ui::Message& message);
    bool TranslateBoundKey(const ui::Message& message);
    void OnCommand(int command);
    void OnIdleTimer(const ui::Message& message);
    void Arrange(const ui::Rect& area);
    void Append(ui::Window view, const std::string& text);
    void PlaceCaret(ui::Window view);
    void Paint(ui::Window view, ui::Canvas& canvas);
    void AskForOptions();

    std::map<ui::Window, std::string> texts_;
};

}  // namespace sample
