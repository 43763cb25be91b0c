/*
 * Hands a box to the one presenter that the program shares or, while none is set, prints it and
 * answers with safe_answer.
 */
#include "platform/os/message_box.h"

#include <cstdio>
#include <utility>

namespace os {
namespace {

// A static inside the function is made at its first use, so a presenter can be set even while
// other static objects are being initialised.
MessagePresenter& presenter() {
    // Never destroyed: the leak report shows its box from a static destructor.
    static MessagePresenter& instance = *new MessagePresenter;
    return instance;
}

}  // namespace

Answer safe_answer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
    }
}

MessagePresenter set_message_presenter(MessagePresenter replacement) {
    return std::exchange(presenter(), std::move(replacement));
}

Answer present(const MessageBox& box) {
    if (presenter()) return presenter()(box);
    std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
    return safe_answer(box.buttons);
}

}  // namespace os
