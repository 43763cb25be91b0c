#include "windoc/types/file_names.h"

#include <algorithm>

#include "winpp/base/joined_list.h"
#include "winpp/base/path.h"
#include "winpp/base/text.h"

namespace {

constexpr int kWidestNumber = 20;

}  // namespace

ExtensionMatch match_extension(std::string_view extension, std::string_view list) {
    for (std::string entry; !(entry = next_token(list, ";")).empty();) {
        if (entry.starts_with('*')) return ExtensionMatch::Wildcard;
        if (equal_ignoring_case(entry, extension)) return ExtensionMatch::Exact;
    }
    return ExtensionMatch::None;
}

std::string last_extension(std::string_view path) {
    const std::string name = file_name_part(path);
    const size_t point = name.rfind('.');
    return point == name.npos ? "" : name.substr(point + 1);
}

std::string format_untitled_name(std::string_view format, int number) {
    std::string name;
    bool numbered = false;
    while (!format.empty()) {
        const size_t letter = format.find_first_not_of("0123456789", 1);
        if (!numbered && format.starts_with('%') && letter != format.npos && format[letter] == 'd') {
            const int width = std::min(leading_int(format.substr(1)), kWidestNumber);
            name += format_text(format[1] == '0' ? "%0*d" : "%*d", width, number);
            numbered = true;
            format.remove_prefix(letter + 1);
        } else {
            name += format.front();
            format.remove_prefix(format.starts_with("%%") ? 2 : 1);
        }
    }
    return name;
}

std::vector<FilterGroup> parse_filter_text(std::string_view text) {
    std::vector<FilterGroup> groups;
    for (const std::string& group : split(text, "@")) {
        std::string_view rest = group;
        std::string name = next_token(rest, ",");
        groups.push_back({std::move(name), split(rest, ";")});
    }
    return groups;
}

std::string make_filter_text(const std::vector<FilterGroup>& groups) {
    std::vector<std::string> parts;
    for (const FilterGroup& group : groups)
        parts.push_back(group.name + "," + join_texts(group.masks, ";"));
    return join_texts(parts, "@");
}

std::string mask_extension(std::string_view mask) {
    return file_extension(mask).value_or("");
}

std::string extension_mask(std::string_view extension) {
    return "*." + std::string(extension);
}

std::vector<std::string> filter_extensions(std::string_view text) {
    std::vector<std::string> extensions;
    for (const FilterGroup& group : parse_filter_text(text)) {
        for (const std::string& mask : group.masks) {
            if (std::string extension = mask_extension(mask); !extension.empty())
                extensions.push_back(std::move(extension));
        }
    }
    return extensions;
}
