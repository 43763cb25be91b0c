// Device contexts: a canvas to draw on, which gets its font, pen and colours back when the context ends.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/canvas.h"
#include "platform/ui/message.h"
#include "winpp/ui/font.h"

class WLWin;

class WLDC {
public:
    explicit WLDC(ui::Canvas& canvas);
    WLDC(const WLDC&) = delete;
    virtual ~WLDC();

    // For lines, rectangles, pictures and whatever else has no short form here.
    ui::Canvas& Canvas() const { return *canvas_; }

    void SelectObject(const WLFont& font) { canvas_->tools.font = font.Font(); }
    void SelectObject(const ui::Pen& pen) { canvas_->tools.pen = pen; }
    // None leaves the background of a text as it is.
    void SetBkColor(std::optional<ui::Color> color) { canvas_->tools.text_background = color; }
    void SetTextColor(ui::Color color) { canvas_->tools.text_color = color; }
    void RestoreObjects() { canvas_->tools = original_; }

    ui::TextMetrics Metrics() const { return canvas_->Metrics(); }
    int TextWidth(std::string_view text) const { return canvas_->TextWidth(text); }
    void TextOut(ui::Point at, std::string_view text) { canvas_->TextOut(at, text); }
    void TextOut(ui::Point at, std::u32string_view cells) { canvas_->TextOut(at, cells); }

    // Pixels from the origin.
    void SetTabStops(std::vector<int> stops, int origin = 0);
    void TabbedTextOut(ui::Point at, std::string_view text);

    // False without a picture.
    bool DrawBitmap(const ui::Rect& rect, ui::Picture picture);

protected:
    // Keeps the canvas, or whatever owns it, alive.
    explicit WLDC(std::shared_ptr<ui::Canvas> canvas);

private:
    std::shared_ptr<ui::Canvas> keeper_;
    ui::Canvas* canvas_;
    ui::Canvas::Tools original_;
    std::vector<int> tab_stops_;
    int tab_origin_ = 0;
};

// What OnPaint draws with.
class WLPaintDC : public WLDC {
public:
    WLPaintDC(ui::Canvas& canvas, const ui::Rect& area) : WLDC(canvas), area_(area) {}

    // What needs drawing; it is already filled with the window's background.
    const ui::Rect& PaintRect() const { return area_; }

private:
    ui::Rect area_;
};

// Measures text as a window would show it. Drawing happens only in OnPaint.
class WLWindowDC : public WLDC {
public:
    WLWindowDC();
};

// An image of the rectangle's size, addressed in the rectangle's own coordinates.
class WLMemoryDC : public WLDC {
public:
    explicit WLMemoryDC(const ui::Rect& area);

    // Draws the image where its rectangle lies.
    void CopyTo(WLDC& target) const;

private:
    ui::Rect area_;
};

// One row of an owner-drawn list. Its background and colours already suit its state.
class WLDrawItemDC : public WLDC {
public:
    explicit WLDrawItemDC(const ui::Message& draw_item);

    const ui::Rect& ItemRect() const { return rect_; }
    int Row() const { return row_; }
    bool IsSelected() const { return selected_; }

private:
    ui::Rect rect_;
    int row_;
    bool selected_;
};

struct WLRect : ui::Rect {
    // The client area, or the screen without a window.
    static WLRect FromWindow(const WLWin* window);
    static WLRect FromPaintDC(const WLPaintDC& dc) { return {dc.PaintRect()}; }

    // Makes left <= right and top <= bottom.
    void Normalize();
};
