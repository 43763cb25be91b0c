#include "winpp/ui/font.h"

#include <cstdint>

#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/dc.h"

namespace {

constexpr int kMaxLeaksListed = 13;

WLFont* newest_font = nullptr;
unsigned last_serial = 0;

unsigned long address_of(const WLFont* font) {
    return reinterpret_cast<uintptr_t>(font);
}

}  // namespace

WLFont::WLFont(const ui::LogFont& description) : font_(description) {
    Enlist();
}

WLFont::WLFont(const WLFont& other) : font_(other.font_) {
    Enlist();
}

WLFont& WLFont::operator=(const WLFont& other) {
    font_ = other.font_;
    return *this;
}

void WLFont::Enlist() {
    serial_ = ++last_serial;
    next_ = newest_font;
    newest_font = this;
}

WLFont::~WLFont() {
    WLFont** link = &newest_font;
    while (*link && *link != this)
        link = &(*link)->next_;
    if (*link)
        *link = next_;
    else
        show_message("WLFont", {}, "destructor: %8lx not in list", address_of(this));
}

ui::TextMetrics WLFont::Metrics() const {
    WLWindowDC dc;
    dc.SelectObject(*this);
    return dc.Metrics();
}

void WLFont::ReportLeaks() {
    int count = 0;
    std::string lines;
    for (const WLFont* font = newest_font; font; font = font->next_) {
        if (++count <= kMaxLeaksListed)
            lines += format_text("%8lx: h = %04x\n", address_of(font), font->serial_);
    }
    if (count > 0) show_message("WLFont", {}, "%d fonts allocated\n%s", count, lines.c_str());
}
