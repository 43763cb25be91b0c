// The small notations in which a document type describes its files: extension lists, templates for
// untitled names, and filter texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

constexpr size_t kExtensionLength = 3;

enum class ExtensionMatch { None, Exact, Wildcard };

// How the first entry of a list such as "c;h;*" that takes the extension does so. Ignores case.
ExtensionMatch match_extension(std::string_view extension, std::string_view list);

// What follows the last '.' of the file name; empty if there is none.
std::string last_extension(std::string_view path);

// Puts the number in place of the template's first "%d", which may have a width as in "%02d". Users write
// templates, so anything else but "%%" stands for itself.
std::string format_untitled_name(std::string_view format, int number);

// A filter text is "name,mask;mask@name,mask": the groups that the Open dialog offers.
struct FilterGroup {
    std::string name;
    std::vector<std::string> masks;
    bool operator==(const FilterGroup&) const = default;
};

std::vector<FilterGroup> parse_filter_text(std::string_view text);
std::string make_filter_text(const std::vector<FilterGroup>& groups);

// From "*.CPP" to "CPP", and back.
std::string mask_extension(std::string_view mask);
std::string extension_mask(std::string_view extension);

// The extensions of all the masks in a filter text, "*" included.
std::vector<std::string> filter_extensions(std::string_view text);
