// Points, sizes and rectangles, in pixels. A rectangle excludes its right and bottom edges.
#pragma once

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // At({10, 20}, {30, 5}) is {10, 20, 40, 25}, whose last pixel is (39, 24).
    static constexpr Rect At(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr Size Extent() const { return {Width(), Height()}; }
    // Inverted edges count as empty too, although Width() or Height() is then negative.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // With right and bottom excluded, rectangles that share an edge never both contain a point,
    // and an empty one contains none.
    constexpr bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace ui
