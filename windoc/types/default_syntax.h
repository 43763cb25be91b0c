// The syntax files that a first start writes.
#pragma once

#include <string>
#include <string_view>

// The file's text, or nothing if the program knows no language of that extension.
std::string default_syntax_text(std::string_view extension);
