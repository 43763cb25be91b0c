// Bracket matching. Only brackets of the one kind count; strings and comments are not told apart.
#pragma once

#include <optional>

#include "windoc/text/text_spot.h"

class Editor;

// The partner of the bracket at the spot or, when there is none, of the bracket just before it.
std::optional<TextSpot> find_matching_bracket(const Editor& text, TextSpot spot);
