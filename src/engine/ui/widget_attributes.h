// The kinds of attribute that several widgets read.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/resources/attributes.h"

#include <optional>

namespace engine {

/// "top-left" and the like, as fractions of a rectangle from its bottom left.
std::optional<glm::vec2> placeNamed(std::string_view name);
glm::vec2 readPlace(Attributes& attributes, std::string_view name, glm::vec2 fallback);
/// One number, "x y" or "left top right bottom".
Edges readEdges(Attributes& attributes, std::string_view name);
/// Null when the attribute is absent or empty.
Sprite readSprite(Attributes& attributes, std::string_view name);

} // namespace engine
