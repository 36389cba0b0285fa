// Reads the marks of rich text.
#pragma once

#include "engine/text/text_layout.h"

namespace engine {

/// The characters of a marked-up text, each with the look that the marks around it give, not yet placed.
std::vector<TextGlyph> readMarkedText(std::string_view markup, const TextFormat& format);

} // namespace engine
