// Drawing on a window, a printer's page or an image in memory.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "platform/ui/picture.h"

namespace ui {

struct Pen {
    Color color = kBlack;
    int width = 1;  // 0 draws nothing
    bool operator==(const Pen&) const = default;
};

enum class Align { Left, Center, Right };

// A window's canvas comes with WM_PAINT or WM_DRAWITEM, and a printer's from Printer::Page.
class Canvas {
public:
    // What a canvas draws with. It is a plain value: to restore it, keep a copy.
    struct Tools {
        Font font;
        Pen pen;
        std::optional<Color> brush = kWhite;  // the inside of a Rectangle
        Color text_color = kBlack;
        std::optional<Color> text_background;  // none: what is behind the text shows through
    };
    Tools tools;

    Canvas();                           // measures as the screen does, and draws nowhere
    explicit Canvas(const Rect& area);  // a white image in memory, with the area's coordinates
    ~Canvas();

    TextMetrics Metrics() const;
    int TextWidth(std::string_view text) const;
    Size Extent() const;  // of the window, image or printable area
    int DotsPerInch() const;

    // `at` is the top left corner of the first character.
    void TextOut(Point at, std::string_view text);
    // One character to each cell of a fixed-pitch font, in Unicode; a wide character is followed by
    // kSecondHalf for the cell that it covers too.
    static constexpr char32_t kSecondHalf = 0;
    void TextOut(Point at, std::u32string_view cells);
    // Stops are pixels from `origin`. A single stop repeats; beyond the last they are 8 characters apart.
    void TabbedTextOut(Point at, std::string_view text, std::span<const int> stops, int origin);
    // One line, centred vertically and clipped; the text background covers the whole rectangle.
    void DrawText(const Rect& rect, std::string_view text, Align align = Align::Left);

    void FillRect(const Rect& rect, Color color);
    void Rectangle(const Rect& rect);
    void Line(Point from, Point to);
    void Polyline(std::span<const Point> points);
    void DrawPicture(const Rect& rect, Picture picture, PictureLook look = PictureLook::Normal);
    void DrawCanvas(Point at, const Canvas& in_memory);
    // A column heading in the desktop's style.
    void DrawHeading(const Rect& rect, std::string_view text);

    Color Pixel(Point at) const;  // of an image in memory

    struct Surface;
    explicit Canvas(std::unique_ptr<Surface> surface);

private:
    std::unique_ptr<Surface> surface_;
};

}  // namespace ui
