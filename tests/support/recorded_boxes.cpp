/*
 * Takes over the message presenter for the object's lifetime: each box is recorded and answered
 * from the front of the queue, and the presenter that was there before is put back at the end.
 */
#include "tests/support/recorded_boxes.h"

#include <utility>

namespace test {

RecordedBoxes::RecordedBoxes() {
    previous_ = os::set_message_presenter([this](const os::MessageBox& box) {
        shown_.push_back(box);
        if (answers_.empty()) return os::safe_answer(box.buttons);
        const os::Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    });
}

RecordedBoxes::~RecordedBoxes() {
    os::set_message_presenter(std::move(previous_));
}

std::vector<std::string> RecordedBoxes::TakeTexts() {
    std::vector<std::string> texts;
    // The exchange empties the record, so the next call starts with boxes shown after this one.
    for (const os::MessageBox& box : std::exchange(shown_, {})) {
        texts.push_back(box.text);
    }
    return texts;
}

}  // namespace test
