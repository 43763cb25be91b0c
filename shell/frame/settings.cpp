/*
 * Moves settings between the INI file and the global variables that hold them. Tables pair each
 * key with a pointer to its variable, and read_all and write_all walk the same tables, so that
 * reading and writing agree on the names. The variable's value before reading is the default,
 * which is why read_settings resets the variables first. Fonts go through a temporary description,
 * and the caret style has a range check of its own.
 */
#include "shell/frame/settings.h"

#include <string>
#include <variant>
#include <vector>

#include "windoc/document/editor_settings.h"
#include "windoc/frame/print_job.h"
#include "windoc/frame/window_state.h"
#include "winpp/ui/settings.h"

namespace shell {
namespace {

// A key, and the variable that holds its default before reading and its value afterwards.
struct Setting {
    std::string key;
    std::variant<bool*, int*, std::string*> variable;
};
using Settings = std::vector<Setting>;

void read(const std::string& key, bool& value) {
    value = WLSettings::GetInt(key, value) != 0;
}
void read(const std::string& key, int& value) {
    value = WLSettings::GetInt(key, value);
}
void read(const std::string& key, std::string& value) {
    value = WLSettings::GetString(key, value);
}
// Also serves bool, which promotes to int: true is stored as 1, and any value but 0 reads back as
// true.
void write(const std::string& key, int value) {
    WLSettings::WriteInt(key, value);
}
void write(const std::string& key, const std::string& value) {
    WLSettings::WriteString(key, value);
}

void read_all(const Settings& settings) {
    for (const Setting& setting : settings) {
        std::visit([&](auto* variable) { read(setting.key, *variable); }, setting.variable);
    }
}

void write_all(const Settings& settings) {
    for (const Setting& setting : settings) {
        std::visit([&](const auto* variable) { write(setting.key, *variable); }, setting.variable);
    }
}

// Kept apart from general_settings because write_settings stores these only when
// editor_defaults_changed is set.
Settings editor_defaults() {
    return {
        {"Tabs", &editor_settings.tabs},
        {"Margin", &editor_settings.margin},
        {"Wrap", &editor_settings.wrap},
        {"Autoindent", &editor_settings.autoindent},
        {"Compresstabs", &editor_settings.compress_tabs},
        {"Striptail", &editor_settings.strip_trailing},
    };
}

Settings general_settings() {
    return {
        {"Autonew", &workbench_settings.autonew},
        {"Backup", &workbench_settings.backup},
        {"Undosave", &editor_settings.undo_past_save},
        {"RestoreSession", &workbench_settings.restore_session},
        {"Autosave", &workbench_settings.autosave_minutes},
        {"Barenable", &workbench_settings.bar_enabled},
        {"Maximized", &open_maximized},
        {"NumberLines", &print_settings.number_lines},
        {"WrapLines", &print_settings.wrap_lines},
        {"Header", &print_settings.header},
        {"Footer", &print_settings.footer},
        {"Leftmargin", &print_settings.left_margin},
        {"Rightmargin", &print_settings.right_margin},
        {"Topmargin", &print_settings.top_margin},
        {"Botmargin", &print_settings.bottom_margin},
    };
}

constexpr int kDefaultFontHeight = -12;
constexpr int kTooSmallQueryFontHeight = -10;
constexpr int kDefaultCharSet = 1;
constexpr int kOemCharSet = 255;
constexpr int kStringPrecision = 1;

// The keys of a font are its prefix and "Font", "PointSize", "CharSet" ...
constexpr struct StoredFont {
    SharedFont which;
    const char* prefix;
    const char* face;
    int char_set;
} kStoredFonts[] = {
    {SharedFont::Editor, "", "Terminal", kOemCharSet},
    {SharedFont::Print, "Print", "Courier New", kDefaultCharSet},
    {SharedFont::Query, "Query", "Arial", kDefaultCharSet},
};

// With the prefix "Print" the keys are PrintFont, PrintPointSize and so on; the editor's have no
// prefix. The pointers lead into font, which must outlive the result.
Settings font_settings(const std::string& prefix, ui::LogFont& font) {
    return {
        {prefix + "Font", &font.face},        {prefix + "PointSize", &font.height},
        {prefix + "CharSet", &font.char_set}, {prefix + "Weight", &font.weight},
        {prefix + "Italic", &font.italic},    {prefix + "OutPrecision", &font.out_precision},
    };
}

// Pitch isn't stored but follows from the use: fixed for all but the query font. The interface
// font has no keys and is set from constants alone.
void read_fonts() {
    for (const StoredFont& stored : kStoredFonts) {
        ui::LogFont font{.face = stored.face,
                         .height = kDefaultFontHeight,
                         .fixed_pitch = stored.which != SharedFont::Query,
                         .char_set = stored.char_set,
                         .out_precision = kStringPrecision};
        read_all(font_settings(stored.prefix, font));
        shared_font(stored.which) = ui::Font(font);
    }
    shared_font(SharedFont::Interface) =
        ui::Font({.face = "MS Sans Serif", .height = kDefaultFontHeight, .weight = ui::FW_BOLD});
}

void write_fonts() {
    for (const StoredFont& stored : kStoredFonts) {
        ui::LogFont font = shared_font(stored.which).Description();
        // A query font of height -10 is stored as -12, so the next reading gets the larger one;
        // the font in use isn't touched, since font is a copy.
        if (stored.which == SharedFont::Query && font.height == kTooSmallQueryFontHeight) {
            font.height = kDefaultFontHeight;
        }
        write_all(font_settings(stored.prefix, font));
    }
}

}  // namespace

// The resets must come before read_all, which takes the current values as defaults; without them a
// second call would keep old values for keys that the file lacks.
void read_settings() {
    workbench_settings = {};
    editor_settings = {};
    print_settings = {};
    open_maximized = false;

    read_all(editor_defaults());
    read_all(general_settings());
    read_fonts();
    const int caret = WLSettings::GetInt("Cursor", 0);
    // The range is tested before the cast, so a number beyond Underline, or below 1, leaves the
    // style at its default.
    if (caret > 0 && caret <= static_cast<int>(CaretStyle::Underline)) {
        editor_settings.caret_style = static_cast<CaretStyle>(caret);
    }
}

void write_settings() {
    if (workbench_settings.editor_defaults_changed) write_all(editor_defaults());
    write_all(general_settings());
    write_fonts();
    write("Cursor", static_cast<int>(editor_settings.caret_style));
}

}  // namespace shell
