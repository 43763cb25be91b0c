// Font descriptions, and the fonts made from them.
#pragma once

#include <string>

namespace ui {

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct LogFont {
    std::string face;  // empty or "MS Sans Serif": the desktop's. One that the host lacks gets a substitute
    int height = 0;    // pixels: of the characters if negative, of the line if positive; 0: the desktop's
    int weight = FW_NORMAL;
    bool italic = false;
    bool fixed_pitch = false;  // holds over the face
    int char_set = 0;          // these two are only carried, for the settings
    int out_precision = 0;
    bool operator==(const LogFont&) const = default;
};

// A plain value: the layer finds and keeps the host's font when it is first used, and that never fails.
class Font {
public:
    Font() = default;  // the desktop's
    explicit Font(const LogFont& description) : description_(description) {}
    const LogFont& Description() const { return description_; }
    bool operator==(const Font&) const = default;

private:
    LogFont description_;
};

struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int external_leading = 0;
    int average_width = 0;  // in a fixed-pitch font, exactly that of every character drawn
};

}  // namespace ui
