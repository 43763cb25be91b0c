// Shows the program's menus as Qt's. Each action carries its command as its data.
#pragma once

class QAction;
class QMenuBar;
class QWidget;

namespace ui::qt {

struct Peer;

void fill_menu_bar(QMenuBar& bar, const Peer& frame);

// Opens a menu of the bar as the keyboard does, with its first item highlighted.
void open_menu(QMenuBar& bar, QAction* action);
void open_first_menu(QWidget* top_level);

}  // namespace ui::qt
