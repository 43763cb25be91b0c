// usage: sample_program [--first-paint | files...]
// With --first-paint it ends as soon as a document has been painted.
#include <cstdlib>

#include "platform/ui/desktop.h"
#include "platform/ui/instance.h"
#include "tests/tools/sample/sample.h"

namespace {

void run(bool until_first_paint) {
    sample::Program program;
    program.NewDocument("Document 1");
    program.spy = [&](const ui::Message& message) {
        // _Exit ends the process from inside the message handling: neither Program's destructor
        // nor ui::stop() runs.
        if (until_first_paint && message.id == ui::WM_PAINT && message.window == program.ActiveView())
            std::_Exit(EXIT_SUCCESS);
        return false;
    };
    program.Run();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Where another instance holds the class, this one hands it the arguments and ends; the exit
    // code tells whether that worked.
    if (!ui::claim_instance(sample::kFrameClass))
        return ui::send_to_instance(sample::kFrameClass, arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (!ui::start("sample")) return EXIT_FAILURE;
    run(arguments == std::vector<std::string>{"--first-paint"});
    // run() has destroyed its Program by now, so the frame does not outlive the window layer.
    ui::stop();
}
