#include "winpp/base/message.h"

#include "winpp/base/text.h"

namespace {

[[gnu::format(printf, 3, 0)]] Answer show_box(const char* caption, BoxStyle style, const char* format,
                                              va_list arguments) {
    if (style.icon == Icon::None)
        style.icon = style.buttons == Buttons::Ok ? Icon::Information : Icon::Question;
    return os::present(
        {caption ? caption : "Error", vformat_text(format, arguments), style.buttons, style.icon});
}

}  // namespace

Answer show_message(const char* caption, BoxStyle style, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const Answer answer = show_box(caption, style, format, arguments);
    va_end(arguments);
    return answer;
}

Answer ask_no_by_default(const char* caption, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = vformat_text(format, arguments);
    va_end(arguments);
    return os::present({.caption = caption,
                        .text = text,
                        .buttons = Buttons::YesNo,
                        .icon = Icon::Question,
                        .safe_default = true});
}

Answer warning_box(const char* caption, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const Answer answer = show_box(caption, Icon::Exclamation, format, arguments);
    va_end(arguments);
    return answer;
}
