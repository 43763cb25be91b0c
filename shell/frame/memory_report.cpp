// What the workbench does when memory runs out: it writes the autosave copies and asks the user whether to
// go on. That report runs when memory is short by definition, so it needs none that it has not set aside at
// start: a reserve that it gives back before it begins, and the texts of its box, made to their full size.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/os/environment.h"
#include "platform/os/message_box.h"
#include "platform/ui/loop.h"
#include "shell/frame/edit_main_frame.h"
#include "windoc/document/document.h"
#include "windoc/types/document_registry.h"

namespace shell {
namespace {

// Address space more than memory: untouched, it costs nothing until it is given back for the report's box.
constexpr size_t kReserveBytes = 32 << 20;
constexpr size_t kTextRoom = 4096;

constexpr char kCaption[] = "Memory Seriously Low";
constexpr char kQuestion[] =
    "There is very little memory left in the system. All changed open files have been saved in the %s "
    "directory. You should free up some memory by closing other applications, then choose YES, or choose NO "
    "now to close this application";
constexpr char kAllCopies[] = "the changed open files";
constexpr char kSkipped[] = "\n\nThese could not be saved there: %s.";

struct SetAside {
    SetAside() {
        box.caption = kCaption;
        box.buttons = os::Buttons::YesNo;
        box.icon = os::Icon::Question;
        box.text.reserve(kTextRoom);
        skipped.reserve(kTextRoom);
        temp_directory = os::temp_directory();
        Refill();
    }

    // Whatever could not be had stays away until the next report.
    void Refill() {
        if (!reserve) reserve = std::malloc(kReserveBytes);
    }
    void GiveBack() {
        std::free(reserve);
        reserve = nullptr;
    }

    void* reserve = nullptr;
    os::MessageBox box;
    std::string skipped;
    std::string temp_directory;
};

SetAside& set_aside() {
    // Made at start-up by prepare_memory_report, and never freed.
    static SetAside& state = *new SetAside;
    return state;
}

// Fills the text within the room that it was given.
void format_box_text(SetAside& state) {
    std::string& text = state.box.text;
    text.resize(kTextRoom - 1);
    int length = std::snprintf(text.data(), kTextRoom, kQuestion, state.temp_directory.c_str());
    if (!state.skipped.empty() && length >= 0 && static_cast<size_t>(length) < kTextRoom) {
        const int more =
            std::snprintf(text.data() + length, kTextRoom - length, kSkipped, state.skipped.c_str());
        if (more > 0) length += more;
    }
    text.resize(std::clamp<size_t>(length, 0, kTextRoom - 1));
}

// The undo logs are the memory that the user can best do without.
bool free_undo_logs(EditMainFrame& frame) {
    try {
        return std::ranges::count_if(frame.Registry().Documents(), &WLDocument::ClearUndo) > 0;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Should memory run short even so, the undo logs give theirs back, and the step is tried once more with
// what its own unwinding gave back too.
template <class Step>
bool with_memory(EditMainFrame* frame, const Step& step) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            step();
            return true;
        } catch (const std::bad_alloc&) {
            if (frame) free_undo_logs(*frame);
        }
    }
    return false;
}

void write_copies(EditMainFrame* frame) {
    SetAside& state = set_aside();
    if (!frame) return;
    const bool walked = with_memory(frame, [&] {
        state.skipped.clear();
        autosave_copies(*frame, &state.skipped);
    });
    if (!walked) state.skipped.assign(kAllCopies);
}

// True when the user will free some memory and go on; false, with the workbench closing, when not.
bool ask_about_low_memory(EditMainFrame* frame) {
    SetAside& state = set_aside();
    format_box_text(state);
    os::Answer answer = os::Answer::No;
    // A box that can't be shown at all would leave the user without a word: the answer is then to go on,
    // which loses nothing.
    if (!with_memory(frame, [&] { answer = os::present(state.box); })) answer = os::Answer::Yes;
    const bool go_on = answer == os::Answer::Yes;
    if (!go_on) ui::post_quit_message(0);
    return go_on;
}

// Gives the reserve back for the length of the report, and takes it again afterwards if it can.
struct ReserveGivenBack {
    ReserveGivenBack() { set_aside().GiveBack(); }
    ~ReserveGivenBack() { set_aside().Refill(); }
};

}  // namespace

void note_skipped_copy(std::string& skipped, const std::string& name) {
    const size_t room = skipped.capacity() - skipped.size();
    const size_t separator = skipped.empty() ? 0 : 2;
    if (separator + name.size() > room) return;
    if (separator) skipped.append(", ");
    skipped.append(name);
}

void prepare_memory_report() {
    static_cast<void>(set_aside());
}

bool on_low_memory(size_t) {
    static bool handling = false;
    EditMainFrame* frame = main_frame();
    if (!frame || handling) return false;
    // Saving the copies may itself run out of memory, and must not leave the flag behind.
    const struct Handling {
        Handling() { handling = true; }
        ~Handling() { handling = false; }
    } scope;
    const ReserveGivenBack reserve;
    write_copies(frame);
    if (free_undo_logs(*frame)) return true;
    frame->closing_for_want_of_memory_ = !ask_about_low_memory(frame);
    return !frame->closing_for_want_of_memory_;
}

void report_out_of_memory() {
    EditMainFrame* frame = main_frame();
    if (frame && frame->closing_for_want_of_memory_) return;
    const ReserveGivenBack reserve;
    // The copies come first, since the box says that they have been made.
    write_copies(frame);
    static_cast<void>(ask_about_low_memory(frame));
}

}  // namespace shell
