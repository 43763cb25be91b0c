// The heading bar of a query window, whose column borders can be dragged.
#pragma once

#include <optional>

#include "winpp/ui/win.h"

namespace dbase {

class QueryDocument;

class QueryTitle : public WLWin {
public:
    // Creates its window.
    QueryTitle(WLWin& frame, QueryDocument& document);

    int Height() const;

    bool OnSetFocus(WLWin* losing) override;
    bool OnMouse(WLMessage& message) override;
    bool OnPaint(WLPaintDC& dc) override;
    bool OnSize(const ui::Rect& client, ui::SizeKind kind) override;

private:
    // The column whose right border is under the pointer.
    std::optional<int> BorderAt(int x) const;
    int LeftEdge(int column) const;

    QueryDocument& document_;
    std::optional<int> dragged_;
};

}  // namespace dbase
