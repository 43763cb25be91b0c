/*
 * Draws text, lines, rectangles and pictures with the QPainter that a Canvas asks its surface for
 * at each call; without a painter the drawing methods do nothing. The surface wraps a widget's
 * painter, set up by surface_of, or holds an image of the canvas's own, which Pixel and DrawCanvas
 * read. Font, colours and pen come from the public tools at the moment of the call. DrawHeading
 * goes through DrawText, and DrawText and TabbedTextOut through TextOut, which tells the text
 * observer before it draws.
 */
#include <QApplication>
#include <QGlyphRun>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QWidget>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/fonts.h"
#include "platform/ui/qt/icons.h"
#include "platform/ui/qt/surface.h"

namespace ui {

using namespace qt;

namespace {

constexpr int kDefaultTabWidth = 8;

TextObserver text_observer;

// Each byte takes one cell of the average width, whatever advance the font gives its glyph, so
// that columns line up and TextWidth agrees. Spaces move x on but add no glyph: at a width of 8,
// "a b" puts glyphs at 0 and 16.
void draw_on_grid(QPainter& painter, const Face& face, QPoint baseline, std::string_view text) {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    int x = 0;
    // Unsigned, since a plain char of 0x80 or more may be negative and would index before the
    // glyph table.
    for (const unsigned char byte : text) {
        if (byte != ' ') {
            glyphs.append(face.glyphs[byte]);
            positions.append(QPointF(x, 0));
        }
        x += face.metrics.average_width;
    }
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    if (!glyphs.isEmpty()) painter.drawGlyphRun(baseline, run);
}

// What the text observer sees of cells: Latin-1 bytes while they can be, else UTF-8.
std::string text_of_cells(std::u32string_view cells) {
    QString text;
    for (const char32_t c : cells)
        if (c != Canvas::kSecondHalf) text += QString::fromUcs4(&c, 1);
    return from_qt(text);
}

// The stops must ascend, as the first one beyond x wins. Past them a single positive stop repeats
// as an interval, while several stops, or none, fall back on the default width. With the one stop
// 40, x = 50 gives (50 / 40 + 1) * 40 = 80.
int next_tab_stop(int x, std::span<const int> stops, int default_width) {
    for (const int stop : stops)
        if (stop > x) return stop;
    const int width = stops.size() == 1 && stops.front() > 0 ? stops.front() : default_width;
    return (x / width + 1) * width;
}

// Qt takes a pen of width 0 for a hairline, so that width has to become NoPen to draw nothing.
QPen qt_pen(const Pen& pen) {
    return pen.width > 0 ? QPen(to_qt(pen.color), pen.width, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen);
}

}  // namespace

// The surface points at the painter and the widget, so both must outlive it. The widget is passed
// on to the text observer.
std::unique_ptr<Canvas::Surface> qt::surface_of(QPainter& painter, const QWidget& widget) {
    auto surface = std::make_unique<Canvas::Surface>();
    surface->painter = [&painter] { return &painter; };
    surface->extent = from_qt(widget.size());
    surface->widget = &widget;
    return surface;
}

void qt::set_text_observer(TextObserver observer) {
    text_observer = std::move(observer);
}

Canvas::Canvas(std::unique_ptr<Surface> surface) : surface_(std::move(surface)) {}

Canvas::Canvas() : Canvas(std::make_unique<Surface>()) {}

// The image covers just the area, and the painter is shifted so that callers keep their own
// coordinates: with area.left at 100, x = 100 lands in pixel column 0. An empty area gets no
// image.
Canvas::Canvas(const Rect& area) : Canvas() {
    surface_->origin = {area.left, area.top};
    if (area.IsEmpty()) return;
    surface_->extent = area.Extent();
    surface_->image = QImage(to_qt(area).size(), QImage::Format_RGB32);
    surface_->image.fill(Qt::white);
    surface_->image_painter.begin(&surface_->image);
    surface_->image_painter.translate(-area.left, -area.top);
    surface_->painter = [this] { return &surface_->image_painter; };
}

Canvas::~Canvas() = default;

TextMetrics Canvas::Metrics() const {
    return face_of(tools.font).metrics;
}

int Canvas::TextWidth(std::string_view text) const {
    const Face& face = face_of(tools.font);
    if (face.fixed_pitch) return static_cast<int>(text.size()) * face.metrics.average_width;
    return QFontMetrics(face.font).horizontalAdvance(printable(text));
}

Size Canvas::Extent() const {
    return surface_->extent;
}

int Canvas::DotsPerInch() const {
    return surface_->dots_per_inch;
}

void Canvas::TextOut(Point at, std::string_view text) {
    QPainter* painter = surface_->painter();
    if (!painter || text.empty()) return;
    const Face& face = face_of(tools.font);
    if (text_observer)
        text_observer(surface_->widget, at, text, face.fixed_pitch ? face.metrics.average_width : 0);
    if (tools.text_background)
        FillRect(Rect::At(at, {TextWidth(text), face.metrics.height}), *tools.text_background);

    // Callers give the top of the line, but Qt wants the baseline: y = 10 with an ascent of 12
    // draws at 22.
    const QPoint baseline(at.x, at.y + face.metrics.ascent);
    painter->setPen(to_qt(tools.text_color));
    if (face.fixed_pitch) return draw_on_grid(*painter, face, baseline, text);
    painter->setFont(face.font);
    painter->drawText(baseline, printable(text));
}

// Latin-1 comes from the face's own glyphs. Other characters are drawn one by one, so that Qt can find
// them in another font when this one lacks them.
void Canvas::TextOut(Point at, std::u32string_view cells) {
    QPainter* painter = surface_->painter();
    if (!painter || cells.empty()) return;
    const Face& face = face_of(tools.font);
    if (text_observer)
        text_observer(surface_->widget, at, text_of_cells(cells),
                      face.fixed_pitch ? face.metrics.average_width : 0);
    const int width = face.metrics.average_width;
    if (tools.text_background)
        FillRect(Rect::At(at, {static_cast<int>(cells.size()) * width, face.metrics.height}),
                 *tools.text_background);

    const QPoint baseline(at.x, at.y + face.metrics.ascent);
    painter->setPen(to_qt(tools.text_color));
    painter->setFont(face.font);
    // Keeps a space for each cell that is drawn above or is a kSecondHalf, so that the other bytes
    // keep their index and with it their column.
    std::string latin1(cells.size(), ' ');
    for (std::size_t n = 0; n < cells.size(); ++n) {
        const char32_t c = cells[n];
        if (c < 0x100 && c != kSecondHalf) {
            latin1[n] = static_cast<char>(c);
        } else if (c != kSecondHalf) {
            painter->drawText(baseline + QPoint(static_cast<int>(n) * width, 0), QString::fromUcs4(&c, 1));
        }
    }
    if (face.fixed_pitch) return draw_on_grid(*painter, face, baseline, latin1);
    for (std::size_t n = 0; n < latin1.size(); ++n)
        if (latin1[n] != ' ')
            painter->drawText(baseline + QPoint(static_cast<int>(n) * width, 0),
                              printable(latin1.substr(n, 1)));
}

// Stops are measured from origin, not from at.x. With origin 10, cells 8 wide and no stops,
// "ab\tc" drawn at x = 10 ends its first piece at 26, which is 16 from the origin; the next stop
// is 64, so c starts at 74. An empty piece draws nothing, but its tab still counts.
void Canvas::TabbedTextOut(Point at, std::string_view text, std::span<const int> stops, int origin) {
    for (;;) {
        const std::string_view piece = text.substr(0, text.find('\t'));
        TextOut(at, piece);
        if (piece.size() == text.size()) return;
        text.remove_prefix(piece.size() + 1);
        at.x = origin + next_tab_stop(at.x + TextWidth(piece) - origin, stops,
                                      kDefaultTabWidth * Metrics().average_width);
    }
}

void Canvas::DrawText(const Rect& rect, std::string_view text, Align align) {
    QPainter* painter = surface_->painter();
    if (!painter || rect.IsEmpty()) return;
    if (tools.text_background) FillRect(rect, *tools.text_background);
    // Never negative, so a text that is too wide starts at the left edge and loses its end to the
    // clip. With 40 to spare, centring moves it by 20 and right alignment by 40.
    const int spare = align == Align::Left ? 0 : std::max(rect.Width() - TextWidth(text), 0);
    painter->save();
    // Narrows a clip that is already set rather than replacing it; restore brings the old one
    // back.
    painter->setClipRect(to_qt(rect), Qt::IntersectClip);
    TextOut({rect.left + (align == Align::Center ? spare / 2 : spare),
             rect.top + (rect.Height() - Metrics().height) / 2},
            text);
    painter->restore();
}

void Canvas::FillRect(const Rect& rect, Color color) {
    if (QPainter* painter = surface_->painter(); painter && !rect.IsEmpty())
        painter->fillRect(to_qt(rect), to_qt(color));
}

void Canvas::Rectangle(const Rect& rect) {
    QPainter* painter = surface_->painter();
    if (!painter) return;
    const QRect area = to_qt(rect).normalized();
    if (tools.brush) painter->fillRect(area, to_qt(*tools.brush));
    painter->setPen(qt_pen(tools.pen));
    painter->setBrush(Qt::NoBrush);
    // With a one-pixel pen, drawRect reaches one pixel past the width and height it is given, so a
    // 10 by 10 area is passed as 9 by 9 to cover pixels 0 to 9.
    painter->drawRect(area.adjusted(0, 0, -1, -1));
}

void Canvas::Line(Point from, Point to) {
    const Point ends[] = {from, to};
    Polyline(ends);
}

void Canvas::Polyline(std::span<const Point> points) {
    QPainter* painter = surface_->painter();
    if (!painter) return;
    QPolygon line;
    for (const Point point : points)
        line.append(to_qt(point));
    painter->setPen(qt_pen(tools.pen));
    // The painter outlives this call, so the hint is taken back after the drawing.
    painter->setRenderHint(QPainter::Antialiasing, tools.pen.width > 1);
    painter->drawPolyline(line);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void Canvas::DrawPicture(const Rect& rect, Picture picture, PictureLook look) {
    constexpr QColor kPressedShade(0, 0, 0, 48);
    QPainter* painter = surface_->painter();
    if (!painter) return;
    if (look == PictureLook::Pressed) painter->fillRect(to_qt(rect), kPressedShade);
    icon_of(picture).paint(painter, to_qt(rect), Qt::AlignCenter,
                           look == PictureLook::Disabled ? QIcon::Disabled : QIcon::Normal);
}

// Copies the image from its first pixel, so the top left corner lands on the given point whatever
// origin in_memory has.
void Canvas::DrawCanvas(Point at, const Canvas& in_memory) {
    if (QPainter* painter = surface_->painter()) painter->drawImage(to_qt(at), in_memory.surface_->image);
}

void Canvas::DrawHeading(const Rect& rect, std::string_view text) {
    constexpr int kTextMargin = 4;
    QPainter* painter = surface_->painter();
    if (!painter) return;
    QStyleOptionHeader option;
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
    option.position = QStyleOptionHeader::Middle;
    option.rect = to_qt(rect);
    QApplication::style()->drawControl(QStyle::CE_HeaderSection, &option, painter);

    const Tools saved = tools;
    tools.text_color = system_color(COLOR_BTNTEXT);
    // With a background set, DrawText would paint over the section just drawn.
    tools.text_background.reset();
    DrawText({rect.left + kTextMargin, rect.top, rect.right - 1, rect.bottom}, text);
    tools = saved;
}

// Takes the coordinates used for drawing: with the origin at (100, 50), (103, 50) reads image
// pixel (3, 0). Outside the image, or on a canvas without one, the answer is black.
Color Canvas::Pixel(Point at) const {
    const QPoint point = to_qt(at) - to_qt(surface_->origin);
    return surface_->image.valid(point) ? from_qt(surface_->image.pixelColor(point)) : kBlack;
}

}  // namespace ui
