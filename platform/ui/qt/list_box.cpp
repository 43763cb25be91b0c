/*
 * Shows a list box whose rows are painted by one of two delegates, picked at creation from
 * LBS_OWNERDRAW. One splits the row's text at tabs and sets the cells in columns; the other asks
 * the parent window to measure and draw through messages. The widget measures its column starts
 * when painting first needs them and keeps them until a row is inserted, the stops are set or the
 * font changes. Selection changes, double clicks and right clicks are passed on to the program.
 */
#include "platform/ui/qt/list_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/queue.h"
#include "platform/ui/qt/surface.h"
#include "platform/ui/qt/widgets.h"

namespace ui::qt {
namespace {

constexpr int kTextMargin = 4;
constexpr int kRowPadding = 3;
constexpr int kStopsPerCharacter = 4;
constexpr int kDefaultTabWidth = 8;

class TabbedRows : public QStyledItemDelegate {
public:
    explicit TabbedRows(ListBox* list) : QStyledItemDelegate(list), list_(*list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The width is nominal: the view stretches rows across its viewport, and text that does
        // not fit is elided.
        return {1, option.fontMetrics.height() + kRowPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The view's option carries no text, so the style paints just the background and selection
        // here; the cells follow below.
        list_.style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, &list_);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(option.font);

        const QRect row = option.rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
        const std::vector<int>& starts = list_.ColumnStarts();
        const int tab_width = kDefaultTabWidth * std::max(option.fontMetrics.averageCharWidth(), 1);
        int x = 0;
        std::size_t column = 0;
        for (const QString& cell : index.data().toString().split('\t')) {
            const QRect room = row.adjusted(x, 0, 0, 0);
            painter->drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                              option.fontMetrics.elidedText(cell, Qt::ElideRight, room.width()));
            const int end = x + option.fontMetrics.horizontalAdvance(cell);
            // Without measured starts, the next cell goes to the first default stop past the end
            // of this one. With an average width of 6 the stops are 48 apart: a cell ending at 50
            // is followed at 96, and so is one ending at exactly 48.
            x = column < starts.size() ? starts[column++] : (end / tab_width + 1) * tab_width;
        }
    }

private:
    ListBox& list_;
};

class OwnerDrawnRows : public QStyledItemDelegate {
public:
    // Copies the parent and id, so the delegate holds no reference to the peer.
    OwnerDrawnRows(ListBox* list, const Peer& peer)
        : QStyledItemDelegate(list), list_(*list), owner_(peer.spec.parent), id_(peer.spec.id) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // An answer of zero or less falls back to the height of a text row. As the list has
        // uniform item sizes, the view takes one row's height for the others too.
        const int height = static_cast<int>(call_program(About(WM_MEASUREITEM, index)));
        return {1, height > 0 ? height : option.fontMetrics.height() + kRowPadding};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        Message message = About(WM_DRAWITEM, index);
        message.flag = option.state.testFlag(QStyle::State_Selected);
        message.rect = from_qt(option.rect);
        painter->save();
        // Intersecting keeps the program's drawing inside its own row and within the area being
        // repainted; the save and restore around it undo whatever it changes on the painter.
        painter->setClipRect(option.rect, Qt::IntersectClip);
        Canvas canvas(surface_of(*painter, *list_.viewport()));
        // The row is filled and the text colour set before the program is called, so it starts
        // from the right look for a selected or plain row.
        canvas.FillRect(message.rect, system_color(message.flag ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        canvas.tools.text_color = system_color(message.flag ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
        // Points at a local, so it is valid just for the duration of the call.
        message.canvas = &canvas;
        call_program(message);
        painter->restore();
    }

private:
    Message About(MessageId id, const QModelIndex& index) const {
        return {.window = owner_,
                .id = id,
                .command = id_,
                .position = index.row(),
                .data = index.data(kRowDataRole).toLongLong()};
    }

    ListBox& list_;
    Window owner_;
    int id_;
};

}  // namespace

ListBox::ListBox(Window window, QWidget* parent) : QListView(parent), window_(window) {
    setModel(new QStandardItemModel(0, 1, this));
    setEditTriggers(NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With this policy right clicks arrive as ordinary mouse events, which the handlers below
    // queue for the program.
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { column_starts_.reset(); });
    connect(this, &QListView::doubleClicked, this, [this] { notify_parent(window_, LBN_DBLCLK); });
}

void ListBox::SetTabStops(std::vector<int> stops) {
    tab_stops_ = std::move(stops);
    column_starts_.reset();
    viewport()->update();
}

const std::vector<int>& ListBox::ColumnStarts() {
    if (!column_starts_) column_starts_ = MeasureColumns();
    return *column_starts_;
}

// Stops only cover the first columns, and were not chosen for this font: every column is measured.
std::vector<int> ListBox::MeasureColumns() const {
    // An empty result sends the painter to its default tab spacing.
    if (tab_stops_.empty()) return {};
    const QFontMetrics metrics = fontMetrics();
    std::vector<int> widths;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const QStringList cells = model()->index(row, 0).data().toString().split('\t');
        // Splitting gives at least one cell, so the subtraction cannot go below zero. The last
        // cell of a row is not measured, since no column begins after it.
        widths.resize(std::max<std::size_t>(widths.size(), cells.size() - 1));
        for (qsizetype i = 0; i + 1 < cells.size(); ++i)
            widths[i] = std::max(widths[i], metrics.horizontalAdvance(cells[i]));
    }
    std::vector<int> starts;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const int wanted =
            i < tab_stops_.size() ? tab_stops_[i] * metrics.averageCharWidth() / kStopsPerCharacter : 0;
        // A column starts at its stop or past the widest cell before it plus two characters,
        // whichever is further. With an average width of 6, a single stop of 40 and widths 70 and
        // 20, the first start is max(60, 82) = 82; the second has no stop and gets 82 + 20 + 12 =
        // 114.
        const int needed = (i > 0 ? starts.back() : 0) + widths[i] + 2 * metrics.averageCharWidth();
        starts.push_back(std::max(wanted, needed));
    }
    return starts;
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QListView::selectionChanged(selected, deselected);
    notify_parent(window_, LBN_SELCHANGE);
}

void ListBox::mousePressEvent(QMouseEvent* event) {
    // A click below the last row would clear the selection.
    if (indexAt(event->position().toPoint()).isValid()) QListView::mousePressEvent(event);
    // Reported even below the last row, and after the base class has had the press, so a selection
    // it changes is already in place.
    if (event->button() == Qt::RightButton) queue_mouse(window_, WM_RBUTTONDOWN, *event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) queue_mouse(window_, WM_RBUTTONUP, *event);
}

void ListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) column_starts_.reset();
    QListView::changeEvent(event);
}

void make_list_box(Peer& peer, QWidget* container) {
    auto* list = new ListBox(peer.handle, container);
    peer.widget = list;
    if (peer.Has(LBS_OWNERDRAW))
        list->setItemDelegate(new OwnerDrawnRows(list, peer));
    else
        list->setItemDelegate(new TabbedRows(list));
}

}  // namespace ui::qt
