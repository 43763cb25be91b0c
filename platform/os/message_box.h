// Message boxes, for code that must not know whether the program has windows.
#pragma once

#include <functional>
#include <string>

namespace os {

enum class Buttons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Answer { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

struct MessageBox {
    std::string caption;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    bool beep = false;
    // For a question whose agreeing answer discards work: the answer that agrees to nothing is the default.
    bool safe_default = false;
};

// The answer that agrees to nothing.
Answer safe_answer(Buttons buttons);

// Returns the presenter that it replaces. With an empty one, as at the start, a box is written to
// standard error and gets the safe answer.
using MessagePresenter = std::function<Answer(const MessageBox&)>;
MessagePresenter set_message_presenter(MessagePresenter presenter);

Answer present(const MessageBox& box);

}  // namespace os
