// The list of a query or in-tray window. The caret is a whole line, and nothing can be typed.
#pragma once

#include "platform/ui/menu.h"
#include "windoc/edit/text_finder.h"
#include "windoc/view/win_view.h"

namespace dbase {

class QueryDocument;

class QueryWin : public WinView {
public:
    QueryWin(WLWin& frame, QueryDocument& document, int view_number);

    // The commands that don't move the caret go to the frame.
    bool OnCommand(int id, int code) override;
    bool OnKey(WLMessage& message) override;
    bool OnMenuSelect(int item, int flags, std::string_view text) override;
    bool OnMouse(WLMessage& message) override;
    bool OnTimer(int id) override;

    // Looks in the lines after the caret's, or before it.
    FindResult Find(const FindRequest& request) override;
    void MoveCaret(int line, int column, EditKind kind, bool column_is_offset = false) override;
    void SetSelection(EditKind, TextRange) override {}
    void ShowCaret() override;
    void HideCaret() override {}
    // The lines or the columns have changed.
    void RequestRepaint() override;

protected:
    void PaintLines(WLPaintDC& dc) override;
    virtual void OnRightButton(ui::Point point);
    void OpenPopupMenu(ui::Point point, std::vector<ui::MenuItem> items);

private:
    void GoToLine(int line);
    void RunMove(int action);
    int LineAt(ui::Point point) const { return PointToPosition(point).line; }
    void FollowPointer();
    void EndDrag();

    QueryDocument& document_;
    TextFinder finder_;
    std::optional<ui::Point> pointer_;  // while the left button is down
};

class IntrayWin : public QueryWin {
public:
    using QueryWin::QueryWin;

    bool OnKey(WLMessage& message) override;

protected:
    void OnRightButton(ui::Point point) override;
};

}  // namespace dbase
