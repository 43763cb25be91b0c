// The host's fonts that stand for the program's descriptions.
#pragma once

#include <QFont>
#include <QRawFont>
#include <array>

#include "platform/ui/font.h"

namespace ui::qt {

struct Face {
    QFont font;
    TextMetrics metrics;

    // Fixed-pitch text is drawn glyph by glyph: Qt's layout would drift off the grid, and join or drop
    // some characters.
    bool fixed_pitch = false;
    QRawFont raw;
    std::array<quint32, 256> glyphs{};
};

const Face& face_of(const Font& font);

// The text with a visible sign for each byte that has no glyph.
QString printable(std::string_view text);

}  // namespace ui::qt
