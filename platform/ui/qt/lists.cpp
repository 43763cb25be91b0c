// The rows of list boxes and combo boxes.
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include "platform/os/ascii.h"
#include "platform/os/directory.h"
#include "platform/os/drives.h"
#include "platform/ui/controls.h"
#include "platform/ui/loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/list_box.h"
#include "platform/ui/qt/state.h"
#include "platform/ui/qt/widgets.h"

namespace ui {

using namespace qt;

namespace {

constexpr int kRowsDroppedDown = 16;

class ComboBox : public QComboBox {
public:
    ComboBox(Window window, QWidget* parent) : QComboBox(parent), window_(window) {}

    void showPopup() override {
        // The notice goes out before the list opens.
        notify_parent(window_, CBN_DROPDOWN);
        QComboBox::showPopup();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QComboBox::focusInEvent(event);
        // Focus that returns from a closing pop-up or with the window's activation is not a move
        // by the user into this control, so the program does not hear of it.
        const bool came_back =
            event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason;
        if (!came_back) notify_parent(window_, CBN_SETFOCUS);
    }

private:
    Window window_;
};

// The casts hold because ListBox installs a QStandardItemModel itself and QComboBox has one by
// default. Other windows give null, which the callers treat as having no rows.
QStandardItemModel* rows_of(Window list) {
    if (auto* box = widget_as<ListBox>(list)) return static_cast<QStandardItemModel*>(box->model());
    auto* combo = widget_as<QComboBox>(list);
    return combo ? static_cast<QStandardItemModel*>(combo->model()) : nullptr;
}

QStandardItem* item_at(Window list, int row) {
    const QStandardItemModel* rows = rows_of(list);
    return rows ? rows->item(row) : nullptr;
}

int compare_with_row(const Peer& list, std::string_view text, std::int64_t data, int row) {
    // Rows compare by their text, except that an owner-drawn list given an empty text has the
    // parent compare the two data values. A negative result puts the new row before the existing
    // one.
    if (!list.Has(LBS_OWNERDRAW) || !text.empty())
        return os::compare_ignoring_case(text, list_text(list.handle, row));
    return static_cast<int>(send_message({.window = list.spec.parent,
                                          .id = WM_COMPAREITEM,
                                          .command = list.spec.id,
                                          .data = data,
                                          .other_data = list_data(list.handle, row)}));
}

// Binary search for the first row that sorts after the new one, so equal rows keep the order in
// which they were added. Adding "c" to a, c, c, e looks at row 2, then at row 3, and returns 3.
// The rows must already be sorted.
int sorted_row(const Peer& list, std::string_view text, std::int64_t data) {
    int low = 0;
    for (int high = list_count(list.handle); low < high;) {
        const int middle = low + (high - low) / 2;
        if (compare_with_row(list, text, data, middle) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// Qt selects a row of its own accord when the first one comes or the selected one goes.
void clear_selection_keeping_text(Window list, const std::string& text) {
    // Deselecting empties the edit line of an editable combo box, hence the text is put back
    // afterwards.
    list_select(list, kNoRow);
    if (auto* combo = widget_as<QComboBox>(list); combo && combo->isEditable()) set_window_text(list, text);
}

// Must run while the rows still exist, because each message carries the data read from its row.
// Lists without LBS_OWNERDRAW send nothing.
void announce_deletion(Window list, int first, int count) {
    const PeerRef peer = find_peer(list);
    for (int row = first; peer->Has(LBS_OWNERDRAW) && row < first + count; ++row)
        send_message({.window = peer->spec.parent,
                      .id = WM_DELETEITEM,
                      .command = peer->spec.id,
                      .position = row,
                      .data = list_data(list, row)});
}

template <class Matches>
int find_row(Window list, Matches matches) {
    // The count is read once, so the predicate must not add or remove rows. The first match wins.
    for (int row = 0, count = list_count(list); row < count; ++row)
        if (matches(list_text(list, row))) return row;
    return kNoRow;
}

}  // namespace

void qt::make_combo_box(Peer& peer, QWidget* container) {
    auto* combo = new ComboBox(peer.handle, container);
    peer.widget = combo;
    combo->setMaxVisibleItems(kRowsDroppedDown);
    // Qt emits this signal for a choice by the user, not for setCurrentIndex. The handle is
    // captured by value because the lambda outlives the reference to the peer.
    QObject::connect(combo, &QComboBox::activated, [handle = peer.handle] {
        notify_parent(handle, CBN_SELCHANGE);
        notify_parent(handle, CBN_SELENDOK);
    });
    // A plain drop-down list has no edit line, and the rest of the setup would have nothing to act
    // on.
    if (peer.Has(CBS_DROPDOWNLIST)) return;
    combo->setEditable(true);
    // Otherwise Enter in the edit line would add the typed text as a row.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    // Unlike textChanged, textEdited stays silent when the text is set from code.
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited,
                     [handle = peer.handle] { notify_parent(handle, CBN_EDITCHANGE); });
}

int list_add(Window list, std::string_view text, std::int64_t data) {
    const PeerRef peer = find_peer(list);
    // An unsorted list passes kNoRow, which makes the insertion append.
    return list_insert(list, peer && peer->Has(LBS_SORT) ? sorted_row(*peer, text, data) : kNoRow, text,
                       data);
}

int list_insert(Window list, int row, std::string_view text, std::int64_t data) {
    QStandardItemModel* rows = rows_of(list);
    if (!rows) return kNoRow;
    const Scope by_program(changes_by_program());
    if (row < 0 || row > rows->rowCount()) row = rows->rowCount();
    // Read before the insertion, since Qt selects the first row to arrive and would overwrite what
    // the user has typed.
    const std::string typed = window_text(list);
    auto* item = new QStandardItem(to_qt_shown(text));
    item->setData(qlonglong{data}, kRowDataRole);
    // The shown text is a conversion, so the original bytes are kept beside it for list_text to
    // return unchanged.
    item->setData(QByteArray(text.data(), static_cast<qsizetype>(text.size())), kRowBytesRole);
    // The model takes ownership of the item, which already has its data when the view learns of
    // it.
    rows->insertRow(row, item);
    if (rows->rowCount() == 1) clear_selection_keeping_text(list, typed);
    return row;
}

void list_reset(Window list) {
    QStandardItemModel* rows = rows_of(list);
    if (!rows) return;
    // The deletions are announced before the scope below opens, so the program's handlers do not
    // run under the mark for changes made by the program.
    announce_deletion(list, 0, rows->rowCount());
    const Scope by_program(changes_by_program());
    rows->removeRows(0, rows->rowCount());
    clear_selection_keeping_text(list, "");
}

int list_count(Window list) {
    const QStandardItemModel* rows = rows_of(list);
    return rows ? rows->rowCount() : 0;
}

std::string list_text(Window list, int row) {
    const QStandardItem* item = item_at(list, row);
    return item ? item->data(kRowBytesRole).toByteArray().toStdString() : "";
}

std::int64_t list_data(Window list, int row) {
    const QStandardItem* item = item_at(list, row);
    return item ? item->data(kRowDataRole).toLongLong() : 0;
}

int list_selection(Window list) {
    if (const auto* combo = widget_as<QComboBox>(list)) return combo->currentIndex();
    const auto* box = widget_as<ListBox>(list);
    // With nothing selected, value(0) yields an invalid index, whose row is -1.
    return box ? box->selectionModel()->selectedIndexes().value(0).row() : kNoRow;
}

void list_select(Window list, int row) {
    const Scope by_program(changes_by_program());
    if (auto* combo = widget_as<QComboBox>(list)) combo->setCurrentIndex(row);
    auto* box = widget_as<ListBox>(list);
    if (!box) return;
    const QModelIndex index = box->model()->index(row, 0);
    box->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    // An invalid index names no row to select instead, so the old selection is dropped explicitly.
    // This is how kNoRow deselects.
    if (!index.isValid()) box->clearSelection();
}

int list_find_prefix(Window list, std::string_view prefix) {
    return find_row(list, [&](const std::string& row) { return os::starts_with_ignoring_case(row, prefix); });
}

int list_find(Window list, std::string_view text) {
    return find_row(list, [&](const std::string& row) { return os::equal_ignoring_case(row, text); });
}

void list_set_top(Window list, int row) {
    if (auto* box = widget_as<ListBox>(list))
        box->scrollTo(box->model()->index(row, 0), ListBox::PositionAtTop);
}

void list_drives(Window list) {
    list_reset(list);
    // Drive C is listed as "[-c-]".
    for (const char letter : os::drive_letters())
        list_insert(list, kNoRow, std::string("[-") + os::to_lower(letter) + "-]");
}

void list_directories(Window list) {
    list_reset(list);
    // A path that ends in a backslash is a root, which has no parent to offer.
    if (!os::current_directory().ends_with('\\')) list_insert(list, kNoRow, "[..]");
    // A failed search counts as an empty one, leaving just the entry for the parent, if any.
    for (const os::FileInfo& file : os::find_files("*.*").value_or({}))
        if (file.is_directory && !file.is_hidden) list_insert(list, kNoRow, "[" + file.name + "]");
}

}  // namespace ui
