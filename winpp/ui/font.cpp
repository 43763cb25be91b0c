#include "winpp/ui/font.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "winpp/base/message.h"
#include "winpp/base/text.h"
#include "winpp/ui/dc.h"

namespace {

constexpr int kMaxLeaksListed = 13;

// The list holds no pointer into a font: a processor fault abandons the fonts on the stack without their
// destructors, and those must not leave a link into dead frames. Such a font stays listed as a leak.
struct LiveFont {
    unsigned serial;
    unsigned long address;
};

// Never destroyed, so that a font may die after the static destructors have run.
std::vector<LiveFont>& live_fonts() {
    static auto* const fonts = new std::vector<LiveFont>;
    return *fonts;
}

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
    live_fonts().push_back({serial_, address_of(this)});
}

WLFont::~WLFont() {
    std::vector<LiveFont>& fonts = live_fonts();
    const auto found = std::find_if(fonts.rbegin(), fonts.rend(),
                                    [this](const LiveFont& font) { return font.serial == serial_; });
    if (found != fonts.rend())
        fonts.erase(std::next(found).base());
    else
        show_message("WLFont", {}, "destructor: %8lx not in list", address_of(this));
}

ui::TextMetrics WLFont::Metrics() const {
    WLWindowDC dc;
    dc.SelectObject(*this);
    return dc.Metrics();
}

void WLFont::ReportLeaks() {
    const std::vector<LiveFont>& fonts = live_fonts();
    std::string lines;
    int listed = 0;
    for (auto font = fonts.rbegin(); font != fonts.rend() && listed < kMaxLeaksListed; ++font, ++listed)
        lines += format_text("%8lx: h = %04x\n", font->address, font->serial);
    if (!fonts.empty())
        show_message("WLFont", {}, "%d fonts allocated\n%s", static_cast<int>(fonts.size()), lines.c_str());
}
