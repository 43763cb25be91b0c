// Stands in for the user at every message box while it exists.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/os/message_box.h"

namespace test {

class RecordedBoxes {
public:
    RecordedBoxes();
    RecordedBoxes(const RecordedBoxes&) = delete;
    ~RecordedBoxes();

    // Queues the answer to a coming box. Boxes beyond the queue get the safe answer.
    void WillAnswer(os::Answer answer) { answers_.push_back(answer); }

    const std::vector<os::MessageBox>& shown() const { return shown_; }
    // The texts shown since the last call.
    std::vector<std::string> TakeTexts();

private:
    std::vector<os::MessageBox> shown_;
    std::deque<os::Answer> answers_;
    os::MessagePresenter previous_;
};

}  // namespace test
