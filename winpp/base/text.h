// Small operations on 8-bit text, and printf into a string of any length.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/ascii.h"

using os::compare_ignoring_case;
using os::ends_with_ignoring_case;
using os::equal_ignoring_case;
using os::is_digit;
using os::is_letter;
using os::leading_int;
using os::split;
using os::starts_with_ignoring_case;
using os::to_lower;
using os::to_upper;
using os::trim;

// The pieces with the separator between them.
std::string join_texts(const std::vector<std::string>& pieces, std::string_view separator);

[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat_text(const char* format, va_list arguments);

// With every '&' doubled, so that a menu or a label shows it rather than underline what follows.
std::string without_mnemonics(std::string_view text);
