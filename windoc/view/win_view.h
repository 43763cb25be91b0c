// The text view: shows a text document in a grid of fixed-pitch cells, scrolls it, and keeps the caret
// and the selection. It edits nothing.
//
// Cells count from the left edge of the unscrolled window, so display column c is cell
// c + Viewport::kMargin.
#pragma once

#include <string>
#include <string_view>

#include "windoc/document/text_document.h"
#include "windoc/edit/text_cursor.h"
#include "windoc/edit/viewport.h"
#include "windoc/view/view.h"

class WLDC;

// The cells of one line that are to be painted.
struct TextRow {
    int line = 0;
    ui::Point origin;  // of the first cell
    int first_cell = 0;
    int width = 0;
    // The part that shows as selected, counted from the first cell. Equal when there is none.
    int selection_start = 0;
    int selection_end = 0;
};

void set_window_colors(WLDC& dc);
void set_highlight_colors(WLDC& dc);

class WinView : public WLView {
public:
    // As a count for InvalidateText and UpdateAllViews: as far as the window goes.
    static constexpr int kToEnd = -1;

    // It has both scroll bars, unless they are taken out of CreateParams().style.
    WinView(WLWin& frame, WLTextDocument& document, int view_number, std::string class_name = "WinView");

    WLTextDocument& TextDocument() const { return text_; }
    const Viewport& Visible() const { return viewport_; }
    ui::Size CellSize() const { return cell_; }

    int TopLine() const override { return viewport_.top_line; }
    TextPosition GetCaret() const override { return cursor_.caret; }
    int CaretLine() const override { return cursor_.caret.line; }
    TextRange GetSelection() const override { return cursor_.selection; }
    bool HasSelection() const override { return cursor_.HasSelection(); }
    void SetTopLine(int line) override;
    void SetCaret(TextPosition caret) override;
    void SetSelection(EditKind kind, TextRange selection) override;
    void SetUndoGroupEnd(bool end) override { text_.UndoBuffer().SetUndoGroupEnd(end); }

    // Also reports the caret's place and the document's state to the status line.
    virtual void ShowCaret();
    virtual void HideCaret();
    // `code` is a ui::ScrollCode.
    virtual void Scroll(int code, ui::ScrollBar bar, int position);
    void ScrollToLine(int top_line);

    // The cell boundary nearest the point, and the nearest place there that the text has.
    TextPosition PointToPosition(ui::Point point) const;
    TextPosition PointToCaret(ui::Point point) const { return text_.Snapped(PointToPosition(point)); }
    // The pixels of a block of cells, whose columns and rows count from the window's corner.
    ui::Rect CellRect(int first_column, int first_row, int last_column, int last_row) const;

    bool OnSetFocus(WLWin* losing) override;
    bool OnKillFocus(WLWin* gaining) override;
    // The cursor keys scroll.
    bool OnKey(WLMessage& message) override;
    bool OnPaint(WLPaintDC& dc) override;
    bool OnScroll(int code, ui::ScrollBar bar, int position) override;
    bool OnSize(const ui::Rect& client, ui::SizeKind kind) override;
    bool OnMessage(WLMessage& message) override;

    bool OpenDocument(const std::string& path, const DocumentPlacement* = nullptr) override;
    void SetCaretStyle(int style) override;
    void SetFont(const WLFont& font) override;
    // Columns are cells here. A first line of ~n stands for all from line n on. False when none of it shows.
    bool InvalidateText(int first_column, int first_line, int columns, int lines) override;
    void LinesChanged(WLWin* sender, int first_line, int count) override;
    void RequestRepaint() override { Invalidate(false); }

    // Back to the top of a text that has been replaced.
    void ResetView();

protected:
    // Selects the font, and hands each row of the area to PaintRow.
    virtual void PaintLines(WLPaintDC& dc);
    virtual void PaintRow(WLPaintDC& dc, const TextRow& row);
    // Exactly `width` characters: those of the cells from `first_cell` on, with tabs expanded.
    virtual std::u32string FormatLine(std::string_view text, int first_cell, int width) const;

    TextCursor& Cursor() { return cursor_; }
    const TextCursor& Cursor() const { return cursor_; }
    // Scrolls to the viewport's top line and first column. False when the view was there already.
    bool ScrollTo(const Viewport& target);
    // Repaints the lines of the old and the new selection, if it has changed since the last call.
    void ShowSelection();
    void UpdateScrollBars();

private:
    void PlaceCaret();
    void MeasureFont();
    ui::Rect CaretRect() const;
    void InvalidateRange(TextRange range);
    void MarkSelection(TextRow& row) const;

    WLTextDocument& text_;
    TextCursor cursor_;
    TextRange shown_selection_;
    Viewport viewport_;
    ui::Size cell_;
    bool focus_went_outside_ = false;
};
