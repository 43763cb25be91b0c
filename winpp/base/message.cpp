#include "winpp/base/message.h"

#include "winpp/base/text.h"

namespace {

[[gnu::format(printf, 3, 0)]] Answer show_box(const char* caption, BoxStyle style, const char* format,
                                              va_list arguments) {
    if (style.icon == Icon::None)
        style.icon = style.buttons == Buttons::Ok ? Icon::Information : Icon::Question;
    return os::present({.caption = caption ? caption : "Error",
                        .text = vformat_text(format, arguments),
                        .buttons = style.buttons,
                        .icon = style.icon,
                        .safe_default = style.safe_default});
}

}  // namespace

Answer show_message(const char* caption, BoxStyle style, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const Answer answer = show_box(caption, style, format, arguments);
    va_end(arguments);
    return answer;
}

Answer warning_box(const char* caption, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const Answer answer = show_box(caption, Icon::Exclamation, format, arguments);
    va_end(arguments);
    return answer;
}
