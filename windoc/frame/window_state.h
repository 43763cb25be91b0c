// What document windows of every kind tell the main frame about themselves.
#pragma once

#include "windoc/document/refresh_flags.h"

// The kinds of window that have a button bar of their own.
enum class BarLayout { Default, Edit, Message, Project, Query, Report };

// The idle operation brings the bar into line with this.
inline BarLayout wanted_bar_layout = BarLayout::Default;

// The setting "Maximized": new document windows open maximized.
inline bool open_maximized = false;

// A bit of a window's flags: the next run does not reopen it.
constexpr unsigned kWinNotRestored = 1 << 5;

// For a window that has just opened or got the focus.
inline void want_bar_layout(BarLayout layout) {
    wanted_bar_layout = layout;
    menu_refresh_flag = true;
}
