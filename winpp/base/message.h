// The two printf-style message boxes.
#pragma once

#include "platform/os/message_box.h"

using os::Answer;
using os::Buttons;
using os::Icon;

// Written as `Buttons::YesNo`, `Icon::Stop`, `{Buttons::YesNo, Icon::Exclamation}` or `{}`; a question
// whose Yes discards work as `{Buttons::YesNo, Icon::None, kNoByDefault}`.
inline constexpr bool kNoByDefault = true;

struct BoxStyle {
    constexpr BoxStyle(Buttons buttons = Buttons::Ok, Icon icon = Icon::None, bool safe_default = false)
        : buttons(buttons), icon(icon), safe_default(safe_default) {}
    constexpr BoxStyle(Icon icon) : BoxStyle(Buttons::Ok, icon) {}

    Buttons buttons;
    Icon icon;
    bool safe_default;  // No, or Cancel, is the default button
};

// Without an icon, a box with a choice gets the question mark and any other the information sign.
[[gnu::format(printf, 3, 4)]] Answer show_message(const char* caption, BoxStyle style, const char* format,
                                                  ...);

// A null caption stands for "Error".
[[gnu::format(printf, 2, 3)]] Answer warning_box(const char* caption, const char* format, ...);
