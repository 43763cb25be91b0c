// A very small program on the window library, for the tests to work with.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/os/file.h"
#include "tests/support/sandbox.h"
#include "tests/support/ui/driver.h"
#include "winpp/ui/app.h"
#include "winpp/ui/mdi.h"

namespace notepad {

// Also the name by which a second instance looks for a running one.
constexpr char kFrameClass[] = "NotepadFrame";
constexpr int kMark = 900;  // a command that types "<mark>"

// A document that takes typed characters at its end.
class Note : public WLMDIDocChild {
public:
    explicit Note(WLMDIFrame& frame) : WLMDIDocChild("Note", frame) {
        // The flags are set before Create so that they are in place when the window is made.
        SetFlags(kWinEditable);
        Create();
    }

    bool NewDocument(std::string& untitled_name, int number) override {
        untitled_name = "Untitled " + std::to_string(number);
        return true;
    }
    bool OpenDocument(const std::string& path, const DocumentPlacement*) override {
        // A file that cannot be read opens as an empty document, and the call still succeeds.
        text = os::read_file(path).value_or({});
        return true;
    }
    SaveResult SaveDocument(const std::string& path, SaveMode) override {
        // Returns before modified_ is cleared, so after a failed write the document still counts
        // as changed and its window can stay open.
        if (!os::replace_file(path, text)) return SaveResult::Failed;
        modified_ = false;
        return SaveResult::Written;
    }
    bool IsModified() const override { return modified_; }
    void SetModified(bool modified) override { modified_ = modified; }

    bool OnKey(WLMessage& message) override {
        // Takes characters alone; other key messages are accepted without any effect on the text.
        if (message.id == ui::WM_CHAR) Append({static_cast<char>(message.key)});
        return true;
    }
    bool OnCommand(int id, int code) override {
        // Accelerators and the key map both arrive here as a command, so a mark lands among the
        // typed characters in the order of the keys.
        if (id == kMark) Append("<mark>");
        return id == kMark || WLMDIDocChild::OnCommand(id, code);
    }

    std::string text;

private:
    void Append(const std::string& more) {
        text += more;
        modified_ = true;
    }

    bool modified_ = false;
};

class Frame : public WLMDIDocFrame {
public:
    Frame() : WLMDIDocFrame(1, kFrameClass) {
        // The menu has to be in the creation parameters before Create makes the window.
        CreateParams().menu = ui::Menu({
            ui::popup("&File", {{cmd::kNew, "&New"},
                                {cmd::kOpen, "&Open"},
                                {cmd::kClose, "&Close"},
                                {cmd::kSave, "&Save"},
                                {cmd::kSaveAs, "Save &As"},
                                {cmd::kExit, "E&xit"}}),
            ui::popup("&Window", {{cmd::kTileHorizontally, "&Rows"},
                                  {cmd::kTileVertically, "&Columns"},
                                  {cmd::kNextWindow, "&Next"},
                                  {cmd::kCloseAll, "Close &All"}}),
        });
        Create();
    }

    bool NewDocument(std::string&, int) override {
        // The counter goes up before use, so the first blank document is Untitled 1, and numbers
        // are not used again after a close. The frame keeps no pointer to the new Note here.
        return (new Note(*this))->OpenOrCreate({}, "Note", ++untitled_);
    }
    bool OpenDocument(const std::string& path, const DocumentPlacement*) override {
        // A document opened from a path passes 0 and leaves the untitled counter alone.
        return (new Note(*this))->OpenOrCreate(path, "Note", 0);
    }
    bool OnCommand(int id, int code) override {
        // The help context comes in the code argument. It is recorded for the tests and the
        // command still goes on to the base class.
        if (id == cmd::kHelpContext) help_contexts.push_back(code);
        return WLMDIDocFrame::OnCommand(id, code);
    }
    bool OnMessage(WLMessage& message) override {
        // Opens the first name in the message, which must hold at least one; two files therefore
        // take two messages.
        if (message.id == ui::WM_OPENFILE) OpenDocument(message.files.front(), nullptr);
        return WLMDIDocFrame::OnMessage(message);
    }
    bool Idle() override {
        ++idle_calls;
        // Returning false declines further idle calls, which a test does through wants_idle.
        return wants_idle;
    }

    int idle_calls = 0;
    bool wants_idle = true;
    std::vector<int> help_contexts;

private:
    int untitled_ = 0;
};

class Test : public testing::Test {
protected:
    void Start(std::vector<std::string> words = {}, WLAppOptions options = {.idle_period = 5}) {
        // words and options are captured by value because the run goes on after Start has
        // returned. The application object lives inside the lambda and so lasts for the whole run.
        user.Start([this, words, options] {
            WLApp application(options);
            ASSERT_TRUE(application.Init(words));
            ASSERT_FALSE(application.ForwardToRunningInstance(kFrameClass));
            // Set before the run begins, so that tests can reach the frame once Start returns.
            application.SetMainWindow(frame = new Frame);
            application.Keys().Add(key_code('B', kKeyCtrl), kMark);
            application.EnableKeyMap(true);
            application.OpenArgsAndRun(true);
        });
    }
    // Needs an open child that is a Note: the pointer is dereferenced unchecked, and the cast
    // throws for another type.
    Note& ActiveNote() const { return dynamic_cast<Note&>(*frame->ActiveChild()); }

    // Null until Start has made the frame. Declared before user, so the driver is destroyed first.
    Frame* frame = nullptr;
    test::Driver user;
};

}  // namespace notepad
