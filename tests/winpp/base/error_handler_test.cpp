/*
 * Shows messages and failed assertions through recorded boxes, which keep texts and icons and
 * supply the answer, so that no test waits for a user. Errors are looked up by index in a table of
 * formats, or built around the name of a document.
 */
#include "winpp/base/error_handler.h"

#include <gmock/gmock.h>

#include "tests/support/recorded_boxes.h"
#include "winpp/base/text_document_errors.h"

namespace {

TEST(ErrorHandler, TextsNameTheTableOrTheDocument) {
    constexpr const char* kMessages[] = {"bad %s"};
    const ErrorHandler errors("Table", kMessages);
    // Far longer than a message would be, to show that the text is not cut to a fixed size.
    const std::string long_word(5000, 'w');
    test::RecordedBoxes boxes;
    errors.Report(0, nullptr, long_word.c_str());
    // The table has one message, so index 1 is just past its end and is itself reported.
    errors.Report(1, nullptr);
    // The %s belongs to the file name and must come out unchanged, not be read as a format.
    report_text_document_error(TextDocumentError::Dos, "C:\\100%s.TXT", 5);
    EXPECT_THAT(boxes.TakeTexts(),
                testing::ElementsAre("Table: bad " + long_word, "ErrorHandler: 'Table' error index 1 too big",
                                     "DOS error 5 in file C:\\100%s.TXT"));
}

TEST(ShowMessage, TheIconFollowsTheButtonsUnlessGiven) {
    test::RecordedBoxes boxes;
    show_message("c", {}, "a");
    EXPECT_EQ(show_message("c", Buttons::YesNoCancel, "b"), Answer::Cancel);
    EXPECT_EQ(show_message("c", {Buttons::YesNo, Icon::Exclamation}, "c"), Answer::No);
    EXPECT_EQ(boxes.shown()[0].icon, Icon::Information);
    EXPECT_EQ(boxes.shown()[1].icon, Icon::Question);
    EXPECT_EQ(boxes.shown()[2].icon, Icon::Exclamation);
}

TEST(Assertion, OkGoesOnAndCancelEndsTheProgram) {
    EXPECT_EXIT(assert_failed("win", "winpp/ui/wlwin.cpp", 7), testing::ExitedWithCode(255),
                "ASSERTION FAILED: at line 7 of 'wlwin.cpp': \"win\"");
    test::RecordedBoxes boxes;
    boxes.WillAnswer(Answer::Ok);
    // The answer Ok lets the program go on, and the caller gets the failed condition back.
    EXPECT_FALSE(wl_assert(false, "FALSE"));
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace
