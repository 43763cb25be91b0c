// The run takes place inside an idle call under the modal dialog. The checker reports far more often than
// anyone can read, so the callbacks only take notes, and the windows catch up a few times a second.
#include "shell/checking/lint_run_dialog.h"

#include <cstdint>
#include <string>

#include "platform/os/clock.h"
#include "platform/ui/desktop.h"
#include "shell/checking/checker_run.h"
#include "shell/frame/edit_main_frame.h"
#include "windoc/document/document.h"
#include "winpp/base/operation.h"
#include "winpp/ui/app.h"
#include "winpp/ui/dialog.h"

namespace shell {
namespace {

using namespace ui::layout;

// The ids run on from 762, so kModuleErrors is 769; a name put in between moves those after it.
enum {
    kModuleName = 762,
    kReadingName,
    kTotalLines,
    kTotalWarnings,
    kTotalErrors,
    kModuleLines,
    kModuleWarnings,
    kModuleErrors,
};

constexpr int64_t kPumpPeriod = 60;  // milliseconds

const ui::DialogTemplate kRunDialog{
    "DLGPARSE",
    "Linting Source",
    {
        form({label("File:"), value(kModuleName, 40), label("Reading:"), value(kReadingName, 40)}),
        group("", {grid(3, {stretch(), label("Total"), label("File"),  //
                            label("Lines:"), value(kTotalLines, 10), value(kModuleLines, 10),
                            label("Warnings:"), value(kTotalWarnings, 10), value(kModuleWarnings, 10),
                            label("Errors:"), value(kTotalErrors, 10), value(kModuleErrors, 10)})}),
        buttons({ok("Cancel")}),
    }};

// Construction hooks the dialog into the frame and its message list. The run starts when the frame
// calls the hook, and everything up to the last count then happens within that one call, so the
// dialog has to outlive the run.
class LintRunDialog : public WLModalDialog {
public:
    LintRunDialog(EditMainFrame& frame, WLDocument& document, RunMode mode)
        : WLModalDialog(kRunDialog, &frame), frame_(frame), document_(document), mode_(mode) {
        frame_.Messages().SetCallbacks({
            .Yield = [this] { pump_once(); },
            .ErrorsChanged =
                [this](int in_module, int in_run) {
                    on_error_counts({in_module, in_run});
                },
            .WarningsChanged =
                [this](int in_module, int in_run) {
                    on_warning_counts({in_module, in_run});
                },
        });
        frame_.SetPendingHook([this] { start_lint_run(); });
    }

    ~LintRunDialog() override {
        // Both hold lambdas with a pointer to this dialog, which must not be called once it is
        // gone. The pending hook is emptied here too, in case the dialog closes before the run has
        // started.
        frame_.SetPendingHook({});
        frame_.Messages().SetCallbacks({});
    }

    bool OnCommand(int id, int code) override {
        // During the run this command arrives from a pump inside the checker's own call. Closing
        // the dialog would pull it from under the run, so both ids only ask for a stop. Once
        // running_ is false they go to the base class.
        if (!running_ || (id != kIdOk && id != kIdCancel)) return WLModalDialog::OnCommand(id, code);
        Break();
        return true;
    }

private:
    struct Counter {
        int64_t in_module = 0;
        int64_t in_run = 0;
    };

    void OnReady() override { ShowProgress(); }

    void start_lint_run() {
        // Emptied first, because the messages pumped during the run could otherwise start a second
        // one inside it.
        frame_.SetPendingHook({});
        running_ = true;
        // A run that runs out of memory ends like one that was broken off, with what it found so far.
        run_operation([this] { RunChecker(); });
        ShowFindings();
        // From here on the button closes the dialog instead of stopping the run, hence its new
        // text.
        running_ = false;
        SetItemText(kIdOk, "OK");
        FocusItem(kIdOk);
        ui::message_beep();
    }

    void RunChecker() {
        frame_.ClearMessages();
        // next_pump_ is still 0, so this call is not held back and the dialog is brought up to
        // date before the checker begins.
        pump_once();
        run_checker(frame_, document_, mode_,
                    {
                        .Yield = [this] { pump_once(); },
                        .ModuleStarted = [this](const std::string& name) { on_module_started(name); },
                        .ReadingFile = [this](const std::string& name) { on_reading_file(name); },
                        .Progress =
                            [this](int64_t in_module, int64_t in_run) {
                                on_progress({in_module, in_run});
                            },
                    });
    }

    void ShowFindings() {
        // Called directly, past the pump's time limit; a count that changed 10 ms after the last
        // pump might otherwise stay unshown.
        ShowProgress();
        const checker::MessageList& messages = frame_.Messages();
        if (messages.RunErrors() + messages.RunWarnings() > 0) frame_.OpenMessageWindow();
    }

    void on_error_counts(Counter errors) { errors_ = errors; }
    void on_warning_counts(Counter warnings) { warnings_ = warnings; }
    void on_progress(Counter lines) { lines_ = lines; }
    void on_module_started(const std::string& name) { module_ = name; }

    // A run over many short files would otherwise hardly ever yield.
    void on_reading_file(const std::string& name) {
        reading_ = name;
        pump_once();
    }

    void pump_once() {
        // Calls that come before the next due time cost only this comparison.
        if (os::ticks() < next_pump_) return;
        // Adding the entry of a break calls back here.
        next_pump_ = INT64_MAX;
        ShowProgress();
        // Cancel is handled in here, so OnCommand and Break can run in the midst of the checker's
        // work.
        const bool program_ends = app().PumpPending();
        if (program_ends) Break();
        // Counted from the end of the pump, so slow drawing can't use up the checker's share: a
        // pump from 1000 to 1050 makes the next one due at 1110.
        next_pump_ = os::ticks() + kPumpPeriod;
    }

    void ShowProgress() {
        SetItemText(kModuleName, module_);
        SetItemText(kReadingName, reading_);
        ShowCounter(lines_, kModuleLines, kTotalLines);
        ShowCounter(warnings_, kModuleWarnings, kTotalWarnings);
        ShowCounter(errors_, kModuleErrors, kTotalErrors);
        frame_.ShowNewMessages();
    }

    void ShowCounter(const Counter& counter, int module_id, int run_id) {
        SetItemText(module_id, std::to_string(counter.in_module));
        SetItemText(run_id, std::to_string(counter.in_run));
    }

    void Break() {
        checker::MessageList& messages = frame_.Messages();
        // A second Cancel adds no second entry. Stop comes before Add so that the list already
        // counts as stopped when Add calls back.
        if (messages.Stopped()) return;
        messages.Stop();
        messages.Add("User break");
    }

    EditMainFrame& frame_;
    WLDocument& document_;
    const RunMode mode_;
    bool running_ = false;
    int64_t next_pump_ = 0;

    std::string module_;
    std::string reading_;
    Counter lines_;
    Counter warnings_;
    Counter errors_;
};

void run_with_dialog(EditMainFrame& frame, WLDocument& document, RunMode mode) {
    // A document that is neither text nor a project is passed over without a dialog or a message.
    if (document.AsText() || document.Options().is_project) LintRunDialog(frame, document, mode).Run();
}

}  // namespace

void lint_source(EditMainFrame& frame, WLDocument& document) {
    run_with_dialog(frame, document, RunMode::Lint);
}

void preprocess_source(EditMainFrame& frame, WLDocument& document) {
    run_with_dialog(frame, document, RunMode::Preprocess);
}

void generate_prototypes(EditMainFrame& frame, WLDocument& document) {
    run_with_dialog(frame, document, RunMode::Prototypes);
}

void generate_dependencies(EditMainFrame& frame, WLDocument& document) {
    run_with_dialog(frame, document, RunMode::Dependencies);
}

}  // namespace shell
