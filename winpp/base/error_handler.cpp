/*
 * Shows numbered messages and failed assertions in message boxes. Report and Fatal both format
 * their text through Show; Report hands back the user's answer, while Fatal ends the program
 * whatever the answer was.
 */
#include "winpp/base/error_handler.h"

#include <cstring>

#include "platform/os/environment.h"
#include "winpp/base/text.h"

namespace {

constexpr char kCaption[] = "Error";
constexpr int kAssertionExitCode = -1;

}  // namespace

Answer ErrorHandler::Show(int index, const char* context, va_list arguments) const {
    // The cast turns a negative index into a huge one, so this test catches it too.
    if (static_cast<size_t>(index) >= messages_.size()) {
        return show_message(kCaption, Icon::Stop, "ErrorHandler: '%s' error index %hd too big", name_,
                            static_cast<short>(index));
    }
    const std::string message = vformat_text(messages_[index], arguments);
    // The finished text goes through %s, so percent signs in it aren't taken for formats. Without
    // a formatter the context isn't shown. Fatal passes no context and so gets the plain form
    // below.
    if (formatter_ && context)
        return show_message(kCaption, Icon::Stop, "%s", formatter_(message, context).c_str());
    return show_message(kCaption, Icon::Stop, "%s: %s", name_, message.c_str());
}

Answer ErrorHandler::Report(int index, const char* context, ...) const {
    va_list arguments;
    va_start(arguments, context);
    const Answer answer = Show(index, context, arguments);
    va_end(arguments);
    return answer;
}

void ErrorHandler::Fatal(int index, ...) const {
    va_list arguments;
    va_start(arguments, index);
    Show(index, nullptr, arguments);
    va_end(arguments);
    os::exit_program(kFatalExitCode);
}

void assert_failed(const char* expression, const char* file, unsigned line) {
    const char* last_slash = std::strrchr(file, '/');
    const os::MessageBox box{
        .caption = "ASSERTION FAILED",
        .text =
            format_text("at line %u of '%s': \"%s\"", line, last_slash ? last_slash + 1 : file, expression),
        .buttons = Buttons::OkCancel,
        .icon = Icon::Stop,
        .beep = true,
    };
    if (os::present(box) != Answer::Ok) os::exit_program(kAssertionExitCode);
}
