// What the driver sees and hears.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextBrowser>
#include <map>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/desktop.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/surface.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/widgets.h"

namespace test {

using namespace ui::qt;

namespace {

// The first visible top-level window that contains a text browser supplies the page. Without an
// application there are no windows to look through, and the result is null.
const QTextBrowser* help_page() {
    for (const QWidget* top : qApp ? QApplication::topLevelWidgets() : QWidgetList())
        if (const auto* page = top->findChild<QTextBrowser*>(); page && top->isVisible()) return page;
    return nullptr;
}

// Text on a grid goes to its column; proportional pieces follow one another, a blank apart.
void add_piece(std::string& row, int x, std::string_view text, int cell_width) {
    if (cell_width == 0) {
        row.append(row.empty() ? "" : " ").append(text);
        return;
    }
    // With cells 8 wide, x = 24 gives column 3, so adding "ab" to the row "x" makes "x  ab". The
    // row grows if needed but never shrinks, and a later piece overwrites what stood in its
    // columns. A negative x counts as column 0.
    const std::size_t column = std::max(x, 0) / cell_width;
    row.resize(std::max(row.size(), column + text.size()), ' ');
    row.replace(column, text.size(), text);
}

}  // namespace

std::vector<std::string> Driver::PaintedText(ui::Window window) {
    const PeerRef peer = find_peer(window);
    if (!peer) return {};
    std::map<int, std::string> rows_by_y;
    // The observer is called for text drawn by other widgets too, so pieces are kept only if their
    // widget belongs to this peer. Pieces form one row only if their y is exactly the same.
    set_text_observer([&](const QWidget* widget, ui::Point at, std::string_view text, int cell_width) {
        if (peer_of(widget) == peer) add_piece(rows_by_y[at.y], at.x, text, cell_width);
    });
    // Rendering the widget into a pixmap makes it paint at once, while the observer listens. The
    // observer refers to local variables, so it must be taken away before this method returns.
    peer->client->grab();
    set_text_observer({});

    std::vector<std::string> rows;
    // The map is ordered by y, so the rows come out from top to bottom. Trailing blanks are cut; a
    // row of nothing but blanks becomes empty yet keeps its place in the list.
    for (auto& [y, row] : rows_by_y)
        rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
    return rows;
}

ui::Color Driver::Pixel(ui::Window window, ui::Point at) {
    const PeerRef peer = find_peer(window);
    // Black is also the answer for an unknown window, so a test expecting black can't tell the two
    // apart.
    return peer ? from_qt(peer->client->grab().toImage().pixelColor(to_qt(at))) : ui::kBlack;
}

std::string Driver::HelpTitle() const {
    return help_page() ? from_qt(help_page()->documentTitle()) : "";
}

std::string Driver::HelpText() const {
    return help_page() ? from_qt(help_page()->toPlainText()) : "";
}

Driver::TrackGaps Driver::ThumbGaps(ui::Window window, ui::ScrollBar bar) {
    Settle();
    const auto* pane = widget_as<ScrolledPane>(window);
    const QScrollBar* shown = pane ? pane->Bar(bar) : nullptr;
    if (!shown || !shown->isVisible()) return {};
    // The scroll bar's own method for filling this option is protected, so its state is copied
    // field by field. The bar's own style then works out the places of groove and thumb from it.
    QStyleOptionSlider option;
    option.initFrom(shown);
    option.subControls = QStyle::SC_All;
    option.orientation = shown->orientation();
    option.minimum = shown->minimum();
    option.maximum = shown->maximum();
    option.sliderPosition = shown->sliderPosition();
    option.sliderValue = shown->value();
    option.pageStep = shown->pageStep();
    option.singleStep = shown->singleStep();
    const QStyle& style = *shown->style();
    const QRect track =
        style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, shown);
    const QRect thumb =
        style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, shown);
    // Gives the free track before and after the thumb. The edges are inclusive on both sides: a
    // track from 16 to 115 with a thumb from 16 to 35 gives 0 and 80.
    if (bar == ui::SB_VERT) return {thumb.top() - track.top(), track.bottom() - thumb.bottom()};
    return {thumb.left() - track.left(), track.right() - thumb.right()};
}

ui::Rect Driver::FramePlace(ui::Window top_level) const {
    const PeerRef peer = find_peer(top_level);
    // frameGeometry includes the title bar and borders that the window manager puts around the
    // window.
    return peer ? from_qt(peer->widget->window()->frameGeometry()) : ui::Rect{};
}

ui::Rect Driver::HelpPlace() const {
    return help_page() ? from_qt(help_page()->window()->frameGeometry()) : ui::Rect{};
}

int Driver::Beeps() const {
    return beeps_sounded();
}

void Driver::Screenshot(const std::string& path) {
    Settle();
    QWidget* front = front_widget();
    if (!front) return ADD_FAILURE() << "no window to take a picture of";
    QPixmap picture = front->grab();
    // A popup is a window of its own and so is missing from the front window's picture. It is
    // drawn over it at its relative place: with the front window's contents at (100, 50) and the
    // popup at (110, 80), it goes to (10, 30).
    if (QWidget* popup = QApplication::activePopupWidget())
        QPainter(&picture).drawPixmap(front->mapFromGlobal(popup->pos()), popup->grab());
    if (!picture.save(QString::fromStdString(path), "PNG")) ADD_FAILURE() << "can't write " << path;
}

}  // namespace test
