// The driver's use of dialog items, message boxes and the common dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/ui/controls.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/peer.h"
#include "tests/support/ui/driver.h"
#include "tests/support/ui/widgets.h"

namespace test {

using namespace ui::qt;

namespace {

// Serves the failure messages. A message box is named by its text, any other window by its title,
// since the text tells the reader which box came up unexpectedly.
std::string describe_front() {
    const auto* box = qobject_cast<QMessageBox*>(front_widget());
    if (box) return "the box \"" + from_qt(box->text()) + "\"";
    return front_widget() ? "\"" + from_qt(front_widget()->windowTitle()) + "\"" : "no window";
}

// Hands back the front window as the wanted kind. On a mismatch it records a failure, which
// doesn't stop the test, and returns null, so callers must check the result before using it.
template <class Dialog>
Dialog* expect_in_front() {
    auto* dialog = qobject_cast<Dialog*>(front_widget());
    if (!dialog)
        ADD_FAILURE() << "expected a " << Dialog::staticMetaObject.className() << ", but in front is "
                      << describe_front();
    return dialog;
}

// Asks for a direct child first, then searches depth first through each child, so items nested in
// groups or pages are found too. Where an id occurs twice, a direct child wins over a nested one.
ui::Window find_item(ui::Window parent, int id) {
    if (const ui::Window item = ui::child_window(parent, id)) return item;
    for (const ui::Window child : ui::child_windows(parent))
        if (const ui::Window item = find_item(child, id)) return item;
    return {};
}

// Gives the widget only if it is of the wanted kind, visible and enabled, as a user would need it.
// An empty item returns null without a message, because Item has already reported it.
template <class Widget>
Widget* usable(ui::Window item) {
    auto* widget = widget_as<Widget>(item);
    if (widget && widget->isVisible() && widget->isEnabled()) return widget;
    if (item)
        ADD_FAILURE() << "item " << ui::window_id(item) << " of " << describe_front()
                      << " is hidden, disabled or of another kind";
    return nullptr;
}

// Null is accepted, since usable returns it after reporting. click() doesn't move the focus as a
// real mouse press does, so the focus is set first; otherwise the field being left would see no
// loss of focus.
void press(QAbstractButton* button) {
    if (!button) return;
    button->setFocus(Qt::MouseFocusReason);
    button->click();
}

// Scrolling has to come first: visualRect depends on the scroll position, and a row out of view
// would give a point outside the viewport. The point is in viewport coordinates, so clicks must go
// to list.viewport(). A row that is negative or past the end gives an invalid index and no point.
std::optional<QPoint> reveal_row(QListView& list, int row) {
    const QModelIndex index = list.model()->index(row, 0);
    if (!index.isValid()) {
        ADD_FAILURE() << "the list has no row " << row;
        return std::nullopt;
    }
    list.scrollTo(index);
    return list.visualRect(index).center();
}

// Finds the name field by the object name it has in Qt's own file dialog. accept() is protected in
// QFileDialog but public in QDialog, hence the cast; being virtual, it still runs the file
// dialog's version, which checks the names.
void accept_names(QFileDialog& dialog, const QString& names) {
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(names);
    static_cast<QDialog&>(dialog).accept();
}

}  // namespace

ui::Window Driver::Front() const {
    const PeerRef peer = peer_of(front_widget());
    return peer ? peer->handle : ui::Window{};
}

std::string Driver::Caption() const {
    return front_widget() ? from_qt(front_widget()->windowTitle()) : "";
}

bool Driver::InDialog() const {
    return qobject_cast<QDialog*>(front_widget()) != nullptr;
}

// The search starts at the front window, so an item of a window behind it isn't found. The empty
// handle returned on failure lets the test run on, and the helpers above cope with it.
ui::Window Driver::Item(int id) const {
    const ui::Window item = find_item(Front(), id);
    if (!item) ADD_FAILURE() << "no item " << id << " in " << describe_front();
    return item;
}

void Driver::Click(int id) {
    press(usable<QAbstractButton>(Item(id)));
    Settle();
}

void Driver::Click(std::string_view button_text) {
    for (auto* button :
         front_widget() ? front_widget()->findChildren<QAbstractButton*>() : QList<QAbstractButton*>()) {
        // The whole text must match once the mnemonic is gone: "Yes" finds "&Yes". Hidden and
        // disabled buttons are passed over, so one of the same text further on can still be taken.
        if (plain_text(button->text()) != button_text || !button->isVisible() || !button->isEnabled())
            continue;
        press(button);
        // Leaves the loop at once, since the press may have closed the dialog and destroyed the
        // remaining buttons.
        return Settle();
    }
    ADD_FAILURE() << "no button \"" << button_text << "\" to press in " << describe_front();
}

// Clicks only if the state differs, so the program handles the change as it would a user's. A
// disabled item already in the wanted state passes without complaint.
void Driver::Check(int id, bool checked) {
    if (IsChecked(id) != checked) Click(id);
}

void Driver::Fill(int id, std::string_view text) {
    const ui::Window item = Item(id);
    if (!usable<QWidget>(item)) return;
    ui::set_focus(item);
    Settle();
    // With the old text selected, the first key typed replaces it. An empty text has no such key,
    // so Del removes the selection instead.
    ui::edit_select_all(item);
    if (text.empty())
        Press("Del");
    else
        Type(text);
}

// A list gets a real mouse click on the row, while a combo box is set directly without opening its
// popup. With three rows a combo takes 0 to 2; 3 ends in the failure below. An unusable item is
// null for both casts and ends there as well.
void Driver::Select(int id, int row) {
    const ui::Window item = Item(id);
    auto* widget = usable<QWidget>(item);
    if (auto* list = qobject_cast<QListView*>(widget)) {
        if (const auto at = reveal_row(*list, row)) send_click(list->viewport(), *at);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && row >= 0 && row < combo->count()) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(row);
        // setCurrentIndex doesn't send activated, which Qt keeps for a choice made by the user, so
        // it is sent by hand.
        Q_EMIT combo->activated(row);
    } else {
        ADD_FAILURE() << "item " << id << " has no row " << row;
    }
    Settle();
}

void Driver::Select(int id, std::string_view start_of_row) {
    int row = ui::list_find(Item(id), start_of_row);
    // The prefix search is only a fallback, used when list_find has no row to offer. If both come
    // back empty, the failure prints the rows there are.
    if (row == ui::kNoRow) row = ui::list_find_prefix(Item(id), start_of_row);
    if (row == ui::kNoRow)
        return ADD_FAILURE() << "no \"" << start_of_row << "\" among " << testing::PrintToString(Rows(id));
    Select(id, row);
}

void Driver::DoubleClick(int id, int row) {
    auto* list = usable<QListView>(Item(id));
    // The point is missing if the item isn't a usable list or lacks the row. Both cases have been
    // reported by then, so nothing more is said here.
    if (const auto at = list ? reveal_row(*list, row) : std::nullopt)
        send_double_click(list->viewport(), *at);
    Settle();
}

std::string Driver::Text(int id) const {
    return ui::window_text(Item(id));
}

std::vector<std::string> Driver::Rows(int id) const {
    // Looked up once, outside the loop, so a missing item is reported a single time.
    const ui::Window list = Item(id);
    std::vector<std::string> rows;
    for (int row = 0; row < ui::list_count(list); ++row)
        rows.push_back(ui::list_text(list, row));
    return rows;
}

bool Driver::IsEnabled(int id) const {
    return ui::is_window_enabled(Item(id));
}

bool Driver::IsChecked(int id) const {
    return ui::is_checked(Item(id));
}

bool Driver::InBox() const {
    return qobject_cast<QMessageBox*>(front_widget()) != nullptr;
}

std::string Driver::BoxText() const {
    // The static cast relies on InBox having just tested the kind of the front window.
    return InBox() ? from_qt(static_cast<QMessageBox*>(front_widget())->text()) : "";
}

std::string Driver::Answer(std::string_view button_text) {
    // Read before the click, which may close the box and bring another window to the front.
    // Without a box the result is empty and the failure is recorded in the next line.
    const std::string text = BoxText();
    if (expect_in_front<QMessageBox>()) Click(button_text);
    return text;
}

std::string Driver::SuggestedFile() const {
    const auto* dialog = expect_in_front<QFileDialog>();
    if (!dialog) return "";
    const QString name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    // filePath joins a relative name to the dialog's directory and leaves an absolute one alone;
    // cleanPath then resolves the dots. From /a/b and ../c.txt comes /a/c.txt, which is turned
    // into a DOS path. A path with no DOS form gives an empty string.
    return to_dos_path(QDir::cleanPath(dialog->directory().filePath(name))).value_or("");
}

void Driver::ChooseFile(std::string_view path) {
    if (auto* dialog = expect_in_front<QFileDialog>()) accept_names(*dialog, to_host_path(path));
    Settle();
}

void Driver::ChooseFiles(const std::vector<std::string>& paths) {
    QString names;
    // Each path is put in quotes and followed by a blank, the form in which Qt's file dialog takes
    // several names in its one field.
    for (const std::string& path : paths)
        names += '"' + to_host_path(path) + "\" ";
    if (auto* dialog = expect_in_front<QFileDialog>()) accept_names(*dialog, names);
    Settle();
}

void Driver::ChooseFont(std::string_view face, int points) {
    auto* dialog = expect_in_front<QFontDialog>();
    if (!dialog) return;
    // accept() makes the current font the selected one, so the font must be set before it.
    dialog->setCurrentFont(QFont(to_qt(face), points));
    dialog->accept();
    Settle();
}

void Driver::PrintTo(std::string_view pdf_path, int first_page, int last_page) {
    auto* dialog = expect_in_front<QPrintDialog>();
    if (!dialog) return;
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(to_host_path(pdf_path));
    // With first_page zero or less the printer's page range stays as the dialog had it, and
    // last_page is ignored.
    if (first_page > 0) dialog->printer()->setFromTo(first_page, last_page);
    // The qualified name makes this a plain call of the base class. QPrintDialog's own accept and
    // done don't run between the settings made above and the closing of the dialog.
    dialog->QDialog::done(QDialog::Accepted);
    Settle();
}

}  // namespace test
