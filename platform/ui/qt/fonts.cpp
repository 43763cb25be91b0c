/*
 * Turns the program's font descriptions into host fonts, with their metrics and, for fixed pitch,
 * a glyph for each byte value. face_of is the way in: it looks among the faces already made and
 * otherwise has make_face choose the font, measure it and fill the glyph table. The faces stay in
 * shared state, so an equal description gets the same face again.
 */
#include "platform/ui/qt/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <list>

#include "platform/os/ascii.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/state.h"

namespace ui::qt {
namespace {

constexpr char kFixedFamily[] = "Liberation Mono";
constexpr QChar kSubstitute(0xB7);  // a middle dot
constexpr int kLargestHeight = 2000;

constexpr std::pair<std::string_view, const char*> kSubstituteFamilies[] = {
    {"Terminal", kFixedFamily},    {"Fixedsys", kFixedFamily},   {"Courier", kFixedFamily},
    {"Courier New", kFixedFamily}, {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
};

struct Faces {
    // A list, because face_of hands out references to its elements, and these must stay valid as
    // more faces are added.
    std::list<std::pair<LogFont, Face>> known;
};

// An installed face wins, unless fixed pitch is wanted and it has none. A missing face gives way
// to the fixed family, then to its substitute, then to the application's font: "Arial" becomes
// "Liberation Sans".
QString family_for(const LogFont& description) {
    const QString face = to_qt(description.face);
    if (!face.isEmpty() && QFontDatabase::families().contains(face, Qt::CaseInsensitive))
        return !description.fixed_pitch || QFontDatabase::isFixedPitch(face) ? face : kFixedFamily;
    if (description.fixed_pitch) return kFixedFamily;
    for (const auto& [missing, substitute] : kSubstituteFamilies)
        if (os::equal_ignoring_case(description.face, missing)) return substitute;
    return QApplication::font().family();
}

QFont font_for(const LogFont& description) {
    QFont font(family_for(description));
    if (font.family() == kFixedFamily) font.setStyleHint(QFont::Monospace);
    font.setWeight(
        QFont::Weight(description.weight > 0 ? std::clamp(description.weight, 100, 900) : FW_NORMAL));
    font.setItalic(description.italic);
    // Clamping before abs keeps the lowest int from overflowing, and the square below within
    // 4,000,000.
    const int height = std::abs(std::clamp(description.height, -kLargestHeight, kLargestHeight));
    font.setPixelSize(height > 0 ? height : QFontInfo(QApplication::font()).pixelSize());
    // A positive height is that of the whole line, not of the characters, so the size is scaled by
    // what the first try measures: 16 wanted and 20 measured give 16 * 16 / 20 = 12.
    if (description.height > 0)
        font.setPixelSize(std::max(1, height * height / std::max(QFontMetrics(font).height(), 1)));
    if (QFontInfo(font).fixedPitch()) font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void find_glyphs(Face& face) {
    std::string bytes;
    for (std::size_t byte = 0; byte < face.glyphs.size(); ++byte)
        bytes += static_cast<char>(byte);
    const QList<quint32> glyphs = face.raw.glyphIndexesForString(printable(bytes));
    for (std::size_t byte = 0; byte < face.glyphs.size(); ++byte)
        face.glyphs[byte] = glyphs.value(static_cast<qsizetype>(byte));
}

Face make_face(const LogFont& description) {
    Face face{.font = font_for(description)};
    const QFontMetrics metrics(face.font);
    // The font that Qt really found decides here, not the pitch the description asked for.
    if (QFontInfo(face.font).fixedPitch()) face.raw = QRawFont::fromFont(face.font);
    face.fixed_pitch = face.raw.isValid();
    if (face.fixed_pitch) find_glyphs(face);
    const int width = face.fixed_pitch ? metrics.horizontalAdvance('0') : metrics.averageCharWidth();
    face.metrics = {std::max(metrics.height(), 1), metrics.ascent(), std::max(metrics.leading(), 0),
                    std::max(width, 1)};
    return face;
}

}  // namespace

const Face& face_of(const Font& font) {
    auto& known = state<Faces>().known;
    for (const auto& [description, face] : known)
        if (description == font.Description()) return face;
    return known.emplace_back(font.Description(), make_face(font.Description())).second;
}

QString printable(std::string_view text) {
    QString shown = to_qt(text);
    for (QChar& character : shown)
        if (!character.isPrint()) character = kSubstitute;
    return shown;
}

}  // namespace ui::qt
