// Handlers that draw the rows of owner-drawn lists (ui::LBS_OWNERDRAW) for the window that holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "winpp/ui/dc.h"
#include "winpp/ui/win.h"

class WLOwnerDrawList;

// Usually a member of its dialog. A list filled from a list source has each row's index as its data.
class WLOwnerDraw {
public:
    WLOwnerDraw(WLWin& window, int control_id);
    WLOwnerDraw(const WLOwnerDraw&) = delete;
    virtual ~WLOwnerDraw();

    int GetControlId() const { return control_id_; }

    virtual void DrawItem(WLDrawItemDC& dc, int64_t data) = 0;
    // A height of 0 is the usual one.
    virtual ui::Size MeasureItem(int64_t /*data*/) { return {}; }
    // Orders the rows of a sorted list that have no text.
    virtual int CompareItem(int64_t /*a*/, int64_t /*b*/) { return 0; }
    virtual void DeleteItem(int64_t /*data*/) {}

private:
    friend class WLOwnerDrawList;

    int control_id_;
    WLOwnerDrawList* list_ = nullptr;
};

// A window's handlers. Either side may die first.
class WLOwnerDrawList {
public:
    WLOwnerDrawList() = default;
    WLOwnerDrawList(const WLOwnerDrawList&) = delete;
    ~WLOwnerDrawList();

    void Add(WLOwnerDraw& handler);
    void Remove(WLOwnerDraw& handler);
    WLOwnerDraw* Find(int control_id) const;
    // True when it was an owner-draw message and a handler took it.
    bool Dispatch(WLMessage& message) const;

private:
    std::vector<WLOwnerDraw*> handlers_;  // newest first
};
