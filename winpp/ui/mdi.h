// The multiple-document interface: a frame, the client that fills it, and the children inside that.
#pragma once

#include <string>
#include <vector>

#include "winpp/ui/main_win.h"

class WLMDIChild;
class WLMDIFrame;

class WLMDIClient : public WLWin {
public:
    // Creates its window.
    // The scroll bars are the frame's, WS_HSCROLL and WS_VSCROLL.
    WLMDIClient(WLMDIFrame& frame, int window_menu, ui::Style scroll_bars = 0);
};

class WLMDIFrame : public WLMainWin {
public:
    // `window_menu` is the position in the menu bar of the pop-up that lists the children.
    WLMDIFrame(int window_menu, std::string class_name);
    ~WLMDIFrame() override;

    bool Create() override;
    // Closes the children first, while the whole frame is still there for them.
    void Destroy() override;

    // Null before Create.
    WLMDIClient* Client() const;
    WLMDIChild* ActiveChild() const;
    // Oldest first.
    std::vector<WLMDIChild*> Children() const;

    // Unless forced it asks each child, and the first refusal stops it with false.
    bool CloseAll(bool force);
    bool CanClose() override;
    // The Window menu; other commands go to the active child first.
    bool OnCommand(int id, int code) override;

private:
    bool OnWindowCommand(int id);

    int window_menu_;
    ui::Window client_;
};

class WLMDIChild : public WLMainWin {
public:
    // Opens maximized when the active child is.
    WLMDIChild(std::string class_name, WLMDIFrame& frame);

    // Null while the frame is being destroyed.
    WLMDIFrame* Frame() const;
    void Activate() override;
};

// Gives a frame or a child the file commands of a document window.
template <class Base>
class WLDocumentWindow : public Base {
public:
    using Base::Base;

    bool QuerySave(bool = true) override { return this->AskSaveChanges(); }
    void SetFileName(const std::string& path) override { this->Rename(path); }
    bool Open() override {
        this->OpenWithDialog(this->GetFileName());
        return true;
    }
    bool Save(SaveMode mode = SaveMode::Plain) override {
        this->SaveFile(mode);
        return true;
    }
    bool SaveAs() override {
        this->SaveFileAs();
        return true;
    }
};

class WLMDIDocChild : public WLDocumentWindow<WLMDIChild> {
public:
    using WLDocumentWindow::WLDocumentWindow;
};

class WLMDIDocFrame : public WLDocumentWindow<WLMDIFrame> {
public:
    using WLDocumentWindow::WLDocumentWindow;

    // Starts beside the active child's file, and hands the choice to OpenDocument.
    bool Open() override;
    // Enables the standard commands to suit the active child; false for any menu but the frame's own.
    bool OnInitMenu(const ui::Menu& menu) override;
};
