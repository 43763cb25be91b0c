// The whole workbench, off screen, with the user at its keyboard.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "shell/app/app_main.h"
#include "shell/frame/edit_main_frame.h"
#include "tests/support/sandbox.h"
#include "tests/support/ui/driver.h"
#include "windoc/document/text_document.h"
#include "windoc/frame/document_frame.h"
#include "winpp/base/heap.h"
#include "winpp/ui/app.h"

namespace test {

class Workbench : public Driver {
public:
    // Starts it with that command line. Settings written before are read; help is where it is looked for.
    explicit Workbench(std::vector<std::string> words = {}) {
        copy_from_host(DOVIK_SOURCE_DIR "/image/help", "C:\\DOVIK\\help");
        Start([words = std::move(words)] {
            const size_t blocks = heap_block_count();
            WLApp application;
            ASSERT_TRUE(application.Init(words));
            shell::app_main(application);
            EXPECT_EQ(heap_block_count(), blocks) << "heap blocks were leaked";
        });
    }

    shell::EditMainFrame& Frame() const { return *shell::main_frame(); }
    DocumentFrame& Window() const { return *Frame().ActiveDocumentFrame(); }
    std::string Status() const { return Frame().StatusPane()->Text(); }

    // The text of the active window, each line ended by '\n'.
    std::string DocumentText() const {
        const WLTextDocument& document = *Window().Document()->AsText();
        std::string text;
        for (int line = 0; line < document.LineCount(); ++line) {
            text += document.CopyLine(line) + '\n';
        }
        return text;
    }

    // Leaves by the menu, with nothing left to save.
    void Exit() {
        Choose("File|Exit");
        EXPECT_FALSE(IsRunning());
    }
};

}  // namespace test
