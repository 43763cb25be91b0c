/*
 * Turns a tree of dialog items into Qt layouts and the windows placed in them. lay_out_dialog
 * starts a Builder on the dialog; it walks the items recursively, creating a window for each
 * control or group and a nested layout for each row, column or grid. The grows_ functions look
 * through the same tree beforehand to decide which parts take up spare room, and whether the user
 * can resize the dialog at all.
 */
#include "platform/ui/qt/dialog_layout.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <algorithm>

#include "platform/ui/controls.h"
#include "platform/ui/qt/caption_room.h"
#include "platform/ui/qt/list_box.h"
#include "platform/ui/qt/widgets.h"

namespace ui::qt {
namespace {

using Shape = DialogItem::Shape;
using Items = std::vector<DialogItem>;

constexpr int kMargin = 12;
constexpr int kSpacing = 6;
constexpr int kSideSpacing = 10;
// A field for a number or a short code keeps its width, which tells the user what is expected.
constexpr int kWidestFixedField = 11;
constexpr int kFieldPadding = 12;
constexpr int kArrowWidth = 24;
constexpr int kLinePadding = 3;

bool is_control(const DialogItem& item, WindowKind kind) {
    return item.shape == Shape::Control && item.kind == kind;
}

bool is_field(const DialogItem& item) {
    return is_control(item, WindowKind::Edit) || is_control(item, WindowKind::ComboBox);
}

// Only an item with a number of lines grows by itself; a container grows when something at any
// depth inside it does.
bool grows_down(const DialogItem& item) {
    return item.lines > 0 || std::ranges::any_of(item.items, grows_down);
}

bool grows_across(const DialogItem& item) {
    if (item.shape != Shape::Control) return std::ranges::any_of(item.items, grows_across);
    // A field of width 8 keeps its size, while one of width 30 grows. A push button doesn't grow
    // on account of its width, however wide.
    return item.lines > 0 || (item.width > kWidestFixedField && item.kind != WindowKind::PushButton);
}

bool has_shape(const Items& items, Shape shape) {
    return std::ranges::any_of(items, [&](const DialogItem& item) { return item.shape == shape; });
}

void apply_size(const DialogItem& item, QWidget& widget) {
    const QFontMetrics metrics = widget.fontMetrics();
    const bool has_arrow = item.lines > 0 || is_control(item, WindowKind::ComboBox);
    // With a "0" 8 pixels wide, an edit of width 10 gets 10 * 8 + 12 = 92 pixels, and a combo box
    // gets 24 more for its arrow, 116. Items of several lines get that extra too.
    const int padding = item.kind == WindowKind::Static ? 0 : kFieldPadding + (has_arrow ? kArrowWidth : 0);
    const int width = item.width * metrics.horizontalAdvance('0') + padding;
    // A caption or the entries of a drop-down list may need more than the template's width, so
    // such an item is neither fixed in width nor cut off from its size hint.
    const bool fits_contents = !item.text.empty() || (item.style & CBS_DROPDOWNLIST);

    QSizePolicy policy = widget.sizePolicy();
    if (item.width > 0) widget.setMinimumWidth(width);
    // Ignored makes the layout disregard Qt's own size hint: the minimum set above holds, and
    // beyond it the item takes whatever room there is.
    if (item.shape == Shape::Control && grows_across(item) && !fits_contents)
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
    if (item.lines > 0) {
        // With a font 16 pixels high, 3 lines need 3 * (16 + 3) + 2 * 3 = 63 pixels.
        widget.setMinimumHeight(item.lines * (metrics.height() + kLinePadding) + 2 * kLinePadding);
        policy.setVerticalPolicy(QSizePolicy::Ignored);
    }
    // The cast is unchecked, so this style may be given to combo boxes only.
    if (item.style & CBS_DROPDOWNLIST)
        static_cast<QComboBox&>(widget).setSizeAdjustPolicy(QComboBox::AdjustToContents);
    widget.setSizePolicy(policy);
    if (is_field(item) && !grows_across(item) && !fits_contents) widget.setFixedWidth(width);
}

// Lays out the items that go into one widget: the dialog, or a group box.
class Builder {
public:
    Builder(Window dialog, QWidget& container) : dialog_(dialog), container_(container) {}

    QBoxLayout* Column(const Items& items) {
        auto* column = new QVBoxLayout;
        column->setSpacing(kSpacing);
        for (const DialogItem& item : items) {
            // Sets the buttons further apart from what stands above them, so a row that comes
            // first gets no extra space.
            if (item.shape == Shape::ButtonRow && column->count() > 0) column->addSpacing(kSpacing);
            Add(*column, item, grows_down(item));
        }
        // When nothing in the column takes the spare height, it gathers at the bottom instead of
        // spreading between the items.
        if (!std::ranges::any_of(items, grows_down) && !has_shape(items, Shape::Stretch))
            column->addStretch();
        return column;
    }

private:
    QWidget* Control(const DialogItem& item) {
        const WindowSpec spec{
            .kind = item.kind, .text = item.text, .parent = dialog_, .id = item.id, .style = item.style};
        // The program's parent is the dialog even for an item in a group box, so child_window
        // finds it by its id. Only Qt's parent is the container.
        const Window window = create_window_in(spec, &container_);
        QWidget* widget = find_peer(window)->widget;
        if (item.shape == Shape::Group) FillGroup(item, *widget);
        apply_size(item, *widget);
        if (auto* list = widget_as<ListBox>(window)) list->SetTabStops(item.tab_stops);
        return widget;
    }

    void FillGroup(const DialogItem& group, QWidget& box) {
        // The items of the group get a Builder of their own, with the box as container and the
        // dialog unchanged.
        box.setLayout(Builder(dialog_, box).Column(group.items));
        // A group without a title only holds items together, so it loses the margins that would
        // set them off from their neighbours.
        if (!group.text.empty()) return;
        box.setContentsMargins(0, 0, 0, 0);
        box.layout()->setContentsMargins(0, 0, 0, 0);
    }

    // Null for an item that is a widget.
    QLayout* Nested(const DialogItem& item) {
        switch (item.shape) {
        case Shape::Row: return Row(item.items);
        case Shape::Column:
        case Shape::ButtonColumn: return Column(item.items);
        case Shape::Grid: return Grid(item);
        case Shape::ButtonRow: return ButtonRow(item.items);
        default: return nullptr;
        }
    }

    // takes_room serves as Qt's stretch factor: true becomes 1 and false 0. Items with 1 share the
    // spare room equally.
    void Add(QBoxLayout& box, const DialogItem& item, bool takes_room) {
        if (item.shape == Shape::Stretch)
            box.addStretch(1);
        else if (QLayout* nested = Nested(item))
            box.addLayout(nested, takes_room);
        else
            box.addWidget(Control(item), takes_room);
    }

    QLayout* Row(const Items& items) {
        auto* row = new QHBoxLayout;
        row->setSpacing(kSideSpacing);
        // Spare width goes to the items that grow, or to an explicit stretch. In a row of a label
        // and an edit of width 30, the edit gets it all. Without such a taker, groups and columns
        // share it, and failing those a stretch at the end keeps the items to the left.
        const bool has_taker = std::ranges::any_of(items, grows_across) || has_shape(items, Shape::Stretch);
        const auto shares_room = [](const DialogItem& item) {
            return item.shape == Shape::Group || item.shape == Shape::Column;
        };
        for (const DialogItem& item : items)
            Add(*row, item, has_taker ? grows_across(item) : shares_room(item));
        if (!has_taker && std::ranges::none_of(items, shares_room)) row->addStretch();
        return row;
    }

    QLayout* ButtonRow(const Items& items) {
        auto* row = new QHBoxLayout;
        row->setSpacing(kSpacing);
        // Pushes the buttons to the right, unless the template places a stretch of its own.
        if (!has_shape(items, Shape::Stretch)) row->addStretch(1);
        for (const DialogItem& item : items)
            Add(*row, item, false);
        return row;
    }

    QLayout* Grid(const DialogItem& table) {
        auto* grid = new QGridLayout;
        grid->setHorizontalSpacing(kSideSpacing);
        grid->setVerticalSpacing(kSpacing);
        // A template that gives no column count gets one column, which also keeps the divisions
        // below from dividing by zero. With 2 columns, the item at index 3 lands in row 1, column
        // 1.
        const int columns = std::max(table.columns, 1);
        int cell = 0;
        for (const DialogItem& item : table.items) {
            AddCell(*grid, item, cell / columns, cell % columns);
            ++cell;
        }
        // When no cell grows across, the spare width goes to an empty column past the last one, so
        // that the cells stay together at the left. With a group in the grid, the last real column
        // takes it instead.
        if (!grows_across(table))
            grid->setColumnStretch(has_shape(table.items, Shape::Group) ? columns - 1 : columns, 1);
        // A label stands level with the first line of the list that it names.
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, span = 0;
            grid->getItemPosition(i, &row, &column, &rows, &span);
            const QWidget* widget = grid->itemAt(i)->widget();
            // This needs a pass of its own, as a later cell of the same row may be the one that
            // gives the row its stretch. The widget is null where the cell holds a nested layout.
            if (grid->rowStretch(row) > 0 && widget && widget->inherits("QLabel"))
                grid->itemAt(i)->setAlignment(Qt::AlignTop);
        }
        return grid;
    }

    void AddCell(QGridLayout& grid, const DialogItem& item, int row, int column) {
        // The caller still counts the cell, so a stretch in a grid leaves a gap of one cell.
        if (item.shape == Shape::Stretch) return;
        if (QLayout* nested = Nested(item))
            grid.addLayout(nested, row, column);
        else
            grid.addWidget(Control(item), row, column);
        // One growing cell makes its whole row or column grow, and the stretch isn't taken back
        // for cells that don't.
        if (grows_down(item)) grid.setRowStretch(row, 1);
        if (grows_across(item)) grid.setColumnStretch(column, 1);
    }

    Window dialog_;
    QWidget& container_;
};

}  // namespace

void lay_out_dialog(Window dialog, QWidget& widget, const Items& items) {
    QBoxLayout* layout = Builder(dialog, widget).Column(items);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    // Without an item that grows down, the dialog is fixed at its layout's size and can't be
    // resized. Otherwise the layout only sets a lower bound.
    layout->setSizeConstraint(std::ranges::any_of(items, grows_down) ? QLayout::SetMinimumSize
                                                                     : QLayout::SetFixedSize);
    widget.setLayout(layout);
    keep_room_for_caption(widget, *layout);
}

}  // namespace ui::qt
