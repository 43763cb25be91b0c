/*
 * Builds Qt menus from the program's menu items and turns what the user does in them into messages
 * to the owning window. A bar keeps one QMenu per title. Each time it opens, aboutToShow tells the
 * program first and then rebuilds the contents from the frame's current menu, so changes between
 * openings need no tracking. A popup menu is built by the same add_items, but lives for one
 * showing.
 */
#include "platform/ui/qt/menus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/ui/mdi.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/focus.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/queue.h"

namespace ui {
namespace qt {
namespace {

// Documents past the ninth get no mnemonic: "&10" would make 1 the key, which the first already
// has.
constexpr int kNumberedDocuments = 9;

void add_items(QMenu& menu, const std::vector<MenuItem>& items, Window owner);

// An item without text is a separator, one without items of its own is a command, and the rest are
// submenus, filled by recursion through add_items. The lambdas copy the id, because the MenuItem
// need not live as long as the action.
void add_item(QMenu& menu, const MenuItem& item, Window owner) {
    if (item.text.empty()) return void(menu.addSeparator());
    QAction* action = nullptr;
    if (item.items.empty()) {
        action = menu.addAction(to_qt_shown(item.text));
        QObject::connect(action, &QAction::triggered, [owner, id = item.id] {
            leave_menu_bar();
            post_command(owner, id);
        });
    } else {
        QMenu* submenu = menu.addMenu(to_qt_shown(item.text));
        add_items(*submenu, item.items, owner);
        action = submenu->menuAction();
    }
    action->setData(item.id);
    action->setEnabled(item.enabled);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    QObject::connect(action, &QAction::hovered, [owner, id = item.id] {
        post_message({.window = owner, .id = WM_MENUSELECT, .command = id});
    });
}

void add_items(QMenu& menu, const std::vector<MenuItem>& items, Window owner) {
    for (const MenuItem& item : items)
        add_item(menu, item, owner);
}

void add_documents(QMenu& menu, Window client) {
    int number = 0;
    for (const Window child : child_windows(client)) {
        if (++number == 1) menu.addSeparator();
        // A doubled ampersand shows as one, where a single one would become a mnemonic. The number
        // is filled in before the title is joined on, so "%1" in a title stays as it is. A third
        // child titled "R&D" gives "&3 R&&D", a tenth "10 R&&D".
        const QString title = to_qt_shown(window_text(child)).trimmed().replace("&", "&&");
        const QString prefix = QString(number <= kNumberedDocuments ? "&%1 " : "%1 ").arg(number);
        QAction* action = menu.addAction(prefix + title);
        action->setCheckable(child == mdi_active(client));
        action->setChecked(true);
        QObject::connect(action, &QAction::triggered, [child] {
            leave_menu_bar();
            mdi_activate(child);
            if (is_iconic(child)) show_window(child, SW_RESTORE);
        });
    }
}

void announce_opening(const Menu& menu, Window owner) {
    call_program({.window = owner, .id = WM_ENTERMENULOOP});
    call_program({.window = owner, .id = WM_INITMENU, .menu = menu});
}

void announce_closing(Window owner) {
    call_program({.window = owner, .id = WM_EXITMENULOOP});
    post_message({.window = owner, .id = WM_MENUSELECT});
}

// Runs each time a menu of the bar opens. The program hears of the opening before the items are
// read for Qt.
void refill_bar_menu(QMenu& shown, Window frame, int position) {
    const Menu menu = window_menu(frame);
    if (!menu) return;
    announce_opening(menu, frame);
    shown.clear();
    // clear() removes the actions but leaves the submenus, which are children of the menu and
    // would pile up with each opening.
    qDeleteAll(shown.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    // The position can lie past the end if the menu has shrunk since this title was made.
    if (position < std::ssize(menu.Items())) add_items(shown, menu.Items()[position].items, frame);
    for (const Window child : child_windows(frame)) {
        const PeerRef client = find_peer(child);
        if (client->Is(WindowKind::MdiClient) && client->spec.window_menu == position)
            add_documents(shown, child);
    }
    draw_menu_bar(frame);
}

void add_bar_menu(QMenuBar& bar, Window frame) {
    // Counted before the new menu goes in, this is the index of its title. Titles are hidden but
    // not removed, so it stays true.
    const int position = static_cast<int>(bar.actions().size());
    QMenu* shown = bar.addMenu(QString());
    QObject::connect(shown, &QMenu::aboutToShow, [=] { refill_bar_menu(*shown, frame, position); });
    QObject::connect(shown, &QMenu::aboutToHide, [=] { announce_closing(frame); });
}

// After F10, or Escape from an open menu, the bar is armed: it has the keyboard, and one title is chosen
// though no menu is open. Some styles draw a chosen title only while its menu is open, so the bar would
// look idle and the keys it takes would seem lost; this draws the armed title as the open one.
class ArmedTitleStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuBarItem || !item || !widget || !widget->hasFocus() ||
            !(item->state & State_Selected))
            return QProxyStyle::drawControl(element, option, painter, widget);
        QStyleOptionMenuItem armed = *item;
        armed.state |= State_Sunken;
        QProxyStyle::drawControl(element, &armed, painter, widget);
    }
};

// One for all bars, which must outlive every bar that uses it: a widget looks at its style as it dies.
QStyle* armed_title_style() {
    // A widget does not own its style. The application owns this one, and the QPointer turns null
    // when it goes, so a later call makes a new one.
    static QPointer<ArmedTitleStyle> style;
    if (!style) {
        style = new ArmedTitleStyle;
        style->setParent(qApp);
    }
    return style;
}

QMenuBar* menu_bar_of(QWidget* top_level) {
    return top_level->findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly);
}

}  // namespace

// Brings the titles up to date without rebuilding the bar. Surplus titles are hidden so that each
// menu keeps its position: from five titles to three, the last two are hidden, and a fourth title
// later brings one back.
void fill_menu_bar(QMenuBar& bar, const Peer& frame) {
    // A desktop's global menu would take the keys past the program.
    bar.setNativeMenuBar(false);
    if (!dynamic_cast<ArmedTitleStyle*>(bar.style())) bar.setStyle(armed_title_style());
    const std::vector<MenuItem>& items = frame.spec.menu.Items();
    while (bar.actions().size() < std::ssize(items))
        add_bar_menu(bar, frame.handle);
    const QList<QAction*> actions = bar.actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        actions[i]->setVisible(i < std::ssize(items));
        if (!actions[i]->isVisible()) continue;
        actions[i]->setText(to_qt_shown(items[i].text));
        actions[i]->setEnabled(items[i].enabled);
    }
}

void open_menu(QMenuBar& bar, QAction* action) {
    // Opening emits aboutToShow, which refills the menu, so its actions must be read after this
    // line.
    bar.setActiveAction(action);
    QMenu* menu = action->menu();
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isEnabled()) continue;
        if (!item->menu()) menu->setActiveAction(item);
        break;
    }
}

void open_first_menu(QWidget* top_level) {
    QMenuBar* bar = menu_bar_of(top_level);
    if (bar && !bar->actions().isEmpty()) open_menu(*bar, bar->actions().front());
}

}  // namespace qt

using namespace qt;

Menu window_menu(Window frame) {
    const PeerRef peer = find_peer(frame);
    return peer ? peer->spec.menu : Menu();
}

void draw_menu_bar(Window frame) {
    const PeerRef peer = find_peer(frame);
    if (QMenuBar* bar = peer && peer->spec.menu ? menu_bar_of(peer->widget) : nullptr)
        fill_menu_bar(*bar, *peer);
}

void track_popup_menu(const Menu& menu, Point on_screen, Window owner) {
    if (!menu) return;
    announce_opening(menu, owner);
    // Looked up after the announcement, because the program's handler may have destroyed the
    // window.
    const PeerRef peer = find_peer(owner);
    if (!peer) return;
    auto* shown = new QMenu(peer->widget->window());
    add_items(*shown, menu.Items(), owner);
    QObject::connect(shown, &QMenu::aboutToHide, [=] {
        announce_closing(owner);
        // The menu is still running its own code as it emits this signal, so its deletion waits
        // for the event loop.
        shown->deleteLater();
    });
    shown->popup(to_qt(on_screen));
}

}  // namespace ui
