/*
 * Tests the store of text lines, each with a value of its own, that lies under a document. A long
 * run of random edits is compared with a plain vector, and smaller tests settle what happens at
 * missing lines, odd file ends and failing files. Lines come in through InsertLine or Load and are
 * read back for comparison, while Modified tells whether the text has changed since it was last
 * loaded or saved. Failures come back as a Result, and after a failed load or save the lines and
 * the old file must be as they were.
 */
#include "windoc/text/editor.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/os/file.h"
#include "tests/support/failing_files.h"
#include "tests/support/sandbox.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;
using Result = Editor::Result;

Lines lines_of(const Editor& editor) {
    Lines lines;
    for (int n = 0; n < editor.LineCount(); ++n)
        lines.push_back(editor.CopyLine(n));
    return lines;
}

TEST(Editor, AgreesWithAVectorOverRandomEdits) {
    constexpr std::size_t kSmallBlocks = 256;
    Editor editor(kSmallBlocks);
    std::vector<std::pair<std::string, Editor::Value>> model;
    std::mt19937 random(1);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };

    for (int step = 0; step < 60'000; ++step) {
        const int size = static_cast<int>(model.size());
        // The range includes size itself, the place for appending. The other edits need an
        // existing line, so that case goes to the insertion below.
        const int n = below(size + 1);
        // Most texts have 0 to 39 characters and about one in fifty up to 899, made of any byte,
        // NUL included.
        const std::string text(below(below(50) == 0 ? 900 : 40), static_cast<char>(random()));
        const auto value = static_cast<Editor::Value>(random());
        const int choice = below(100);
        if (choice < 55 || n == size) {
            ASSERT_EQ(editor.InsertLine(n, text, value), Result::Ok);
            model.emplace(model.begin() + n, text, value);
        } else if (choice < 60) {
            // Inserts a text that is read from the editor itself, which must arrive whole although
            // the insertion changes the store. With n at 0 the source is the line that gets pushed
            // down.
            const int source = std::max(n - 1, 0);
            ASSERT_EQ(editor.InsertLine(n, editor.LineText(source), value), Result::Ok);
            model.emplace(model.begin() + n, std::string(model[source].first), value);
        } else if (choice < 75) {
            ASSERT_EQ(editor.ReplaceLine(n, text), Result::Ok);
            model[n].first = text;
        } else if (choice < 85 && n + 1 < size) {
            // The joined line keeps the value of the first of the two. On the last line there is
            // nothing to join, and the step becomes a deletion.
            ASSERT_EQ(editor.JoinLines(n), Result::Ok);
            model[n].first += model[n + 1].first;
            model.erase(model.begin() + n + 1);
        } else {
            // Usually 0 to 3 lines, now and then up to 999. The count may run past the end, where
            // the editor must delete just what is there.
            const int count = below(below(300) == 0 ? 1000 : 4);
            editor.DeleteLines(n, count);
            model.erase(model.begin() + n, model.begin() + std::min(n + count, size));
        }

        ASSERT_EQ(editor.LineCount(), static_cast<int>(model.size()));
        // Every 500th step compares the whole text. The others start at the edited line and take
        // every 97th from there, which keeps 60,000 steps quick.
        for (int line = step % 500 == 0 ? 0 : n; line < editor.LineCount();
             line += step % 500 == 0 ? 1 : 97) {
            const auto found = editor.GetLine(line);
            ASSERT_EQ(found->text, model[line].first) << "step " << step;
            ASSERT_EQ(found->value, model[line].second) << "step " << step;
            // A NUL follows each text without being counted in its size.
            ASSERT_EQ(found->text.data()[found->text.size()], '\0');
        }
    }
}

TEST(Editor, RefusesLinesThatDontExist) {
    Editor editor;
    EXPECT_FALSE(editor.GetLine(0));
    EXPECT_EQ(editor.ReplaceLine(1, "x"), Result::NoSuchLine);
    EXPECT_EQ(editor.SetLineValue(0, 1), Result::NoSuchLine);
    editor.DeleteLines(0, 1);
    EXPECT_EQ(editor.Modified(), ModifiedState::Clean);

    // Index 0 is one past the last line of an empty text, and replacing there appends. Index 1 was
    // refused above.
    EXPECT_EQ(editor.ReplaceLine(0, "appended"), Result::Ok);
    EXPECT_EQ(editor.JoinLines(0), Result::NoSuchLine);
    EXPECT_EQ(editor.LineText(-1), "");
    EXPECT_EQ(editor.Modified(), ModifiedState::Changed);

    ASSERT_EQ(editor.SetLineValue(0, 7), Result::Ok);
    ASSERT_EQ(editor.Save("a.txt"), Result::Ok);
    // Replacing the text leaves the line's value, here 7, alone.
    EXPECT_EQ(editor.ReplaceLine(0, "replaced"), Result::Ok);
    EXPECT_EQ(editor.Modified(), ModifiedState::Changed);
    EXPECT_EQ(editor.LineValue(0), 7);
}

TEST(Editor, LoadsLinesWholeAndSavesThemWithCrLf) {
    const std::string long_line(100'000, 'x');
    // CRs before an LF go with the line end, however many there are. The case with a NUL has the s
    // suffix because a plain literal would end there.
    const std::pair<std::string, Lines> cases[] = {
        {"", {}},
        {"a\r\nb\n\nlast", {"a", "b", "", "last"}},
        {"a\r\r\nb\r\n\x1A", {"a", "b"}},
        // A ^Z ends the text only when nothing but line ends and more ^Z bytes follow it.
        {"x\r\n\x1A\r\n\x1A\x1A\r\n\r\n", {"x"}},
        {"x\x1A\r\ny\x1A", {"x\x1A", "y"}},
        {"in\x1Aside\r\n\x1A\r\nstart\r\n", {"in\x1Aside", "\x1A", "start"}},
        {"x\r\n\x1A\r\n\r\n\x1A\x1A\r\ny\r\n", {"x", "\x1A", "", "\x1A\x1A", "y"}},
        {"nul\0after\n\xC3\xA9\n"s, {"nul\0after"s, "\xC3\xA9"}},
        {"a\n" + long_line + "\nb\n", {"a", long_line, "b"}},
    };
    for (const auto& [contents, lines] : cases) {
        test::write_file("in.txt", contents);
        Editor editor;
        ASSERT_EQ(editor.Load("in.txt"), Result::Ok);
        EXPECT_EQ(lines_of(editor), lines);
        EXPECT_EQ(editor.Modified(), ModifiedState::Clean);

        // Each line is written with CR LF, the last one too: "a\r\nb\n\nlast" comes back as
        // "a\r\nb\r\n\r\nlast\r\n". A dropped ^Z is not written back.
        std::string saved;
        for (const std::string& line : lines)
            saved += line + "\r\n";
        ASSERT_EQ(editor.Save("out.txt"), Result::Ok);
        EXPECT_EQ(test::read_file("out.txt"), saved);
    }
}

TEST(Editor, GivesEachLineTheValueScannedFromTheOneBefore) {
    test::write_file("in.txt", "ab\ncde\nf\n");
    Editor editor;
    const auto count = [](std::string_view text, Editor::Value value) -> Editor::Value {
        return value + text.size();
    };
    ASSERT_EQ(editor.Load("in.txt", count), Result::Ok);
    EXPECT_EQ((std::vector<int>{editor.LineValue(0), editor.LineValue(1), editor.LineValue(2)}),
              (std::vector{0, 2, 5}));
}

TEST(Editor, OnlyAMissingFileLoadsAsEmpty) {
    test::write_file("in.txt", "new\n");
    Editor editor;
    ASSERT_EQ(editor.InsertLine(0, "old"), Result::Ok);
    {
        const test::FailingRead failing;
        EXPECT_EQ(editor.Load("in.txt"), Result::CannotRead);
    }
    {
        // The holder keeps the file to itself until the end of the block, so the load has to
        // happen within it.
        const auto holder = os::File::Open("in.txt", {.share = os::Share::Exclusive});
        EXPECT_EQ(editor.Load("in.txt"), Result::CannotRead);
    }
    // Neither failed load may have cleared the lines that were there before.
    EXPECT_EQ(lines_of(editor), Lines{"old"});

    EXPECT_EQ(editor.Load("missing.txt"), Result::Ok);
    EXPECT_EQ(editor.LineCount(), 0);
}

TEST(Editor, NoFailedWriteDamagesTheOldFile) {
    test::write_file("a.txt", "old\r\n");
    Editor editor;
    std::string wanted;
    // About 300 KB, enough for a save to take several writes, each of which can fail in turn.
    for (int n = 0; n < 300; ++n) {
        ASSERT_EQ(editor.InsertLine(n, std::string(1000, 'x')), Result::Ok);
        wanted += std::string(1000, 'x') + "\r\n";
    }
    Result result{};
    const int failures = test::fail_each_write(
        [&] { result = editor.Save("a.txt"); },
        [&](bool failed) {
            EXPECT_EQ(result, failed ? Result::CannotWrite : Result::Ok);
            EXPECT_EQ(editor.Modified(), failed ? ModifiedState::Changed : ModifiedState::Clean);
            // Compared inside EXPECT_TRUE so that a failure doesn't print the whole text.
            EXPECT_TRUE(test::read_file("a.txt") == (failed ? "old\r\n" : wanted));
            // A failed save must not leave a second file behind either.
            EXPECT_EQ(test::list_directory("."), Lines{"a.txt"});
        });
    // Makes sure that writes did fail, since the checks above would also pass on a lone successful
    // save.
    EXPECT_GT(failures, 4);
}

}  // namespace
