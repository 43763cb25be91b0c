// The least program that can be made of a DocumentMainFrame, with a user to work it.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/sandbox.h"
#include "tests/support/ui/driver.h"
#include "windoc/commands/command_ids.h"
#include "windoc/frame/document_frame.h"
#include "windoc/frame/document_main_frame.h"
#include "windoc/syntax/win_edit_syntax.h"
#include "winpp/ui/app.h"

class SmallFrame : public DocumentMainFrame {
public:
    explicit SmallFrame(const std::string& doc_list);
    ~SmallFrame() override { FileTypes().SaveSettings(); }

    bool OnCommand(int id, int code) override;
    bool OnMenuSelect(int item, int flags, std::string_view text) override;
    bool OnSize(const ui::Rect& client, ui::SizeKind) override;
    bool MayOpen(const std::string&) override { return may_open; }

    bool may_open = true;
    std::string status;
    int help_context = 0;
};

class SmallWorkbench : public testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Exit(); }
    void Start(const std::string& doc_list = "txt;bat;mak;cpp;dvn");
    // Without asking to save.
    void Exit();

    bool Open(const std::string& path, const DocumentPlacement* placement = nullptr);
    void OpenText(const std::string& path, std::string_view text);
    void Command(int id);
    bool IsEnabled(int command);
    // Expects the dialog in front to have that caption and help topic.
    void ExpectDialog(const char* caption, int help_context = 0);

    WinEditSyntax& View() { return dynamic_cast<WinEditSyntax&>(*frame->ActiveDocumentFrame()->View()); }
    FileTypeSettings& SettingsOf(const char* path) {
        return frame->Registry().TypeForPath(path)->AsFileType()->Settings();
    }
    // The active document's lines, joined by LF.
    std::string Text();
    // The same with a '|' at the caret.
    std::string TextWithCaret();

    test::Driver user;
    SmallFrame* frame = nullptr;
};
