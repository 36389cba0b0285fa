/*
 * Turns attribute text into places, edges and sprites for the widgets. An absent place gives the
 * caller's fallback and an absent path a null sprite, while malformed values are reported against
 * the attribute's name.
 */
#include "engine/ui/widget_attributes.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct NamedPlace {
    std::string_view name;
    glm::vec2 place;
};

constexpr std::array kPlaces{
    NamedPlace{"top-left", {0, 1}},    NamedPlace{"top", {0.5f, 1}},       NamedPlace{"top-right", {1, 1}},
    NamedPlace{"left", {0, 0.5f}},     NamedPlace{"center", {0.5f, 0.5f}}, NamedPlace{"right", {1, 0.5f}},
    NamedPlace{"bottom-left", {0, 0}}, NamedPlace{"bottom", {0.5f, 0}},    NamedPlace{"bottom-right", {1, 0}},
};

} // namespace

std::optional<glm::vec2> placeNamed(std::string_view name) {
    // The name must match exactly, case included.
    const auto* found = std::ranges::find(kPlaces, name, &NamedPlace::name);
    return found != kPlaces.end() ? std::optional(found->place) : std::nullopt;
}

glm::vec2 readPlace(Attributes& attributes, std::string_view name, glm::vec2 fallback) {
    if (!attributes.has(name)) {
        return fallback;
    }
    const std::optional<glm::vec2> place = placeNamed(attributes.text(name));
    if (!place) {
        attributes.fail(name, "is not a place such as center, top or bottom-left");
    }
    return *place;
}

Edges readEdges(Attributes& attributes, std::string_view name) {
    const std::vector<float> numbers = attributes.numbers(name);
    if (numbers.empty()) {
        return {};
    }
    if (numbers.size() == 3 || numbers.size() > 4) {
        attributes.fail(name, "must be one, two or four numbers");
    }
    // Wrapping the index repeats short lists: "8 4" gives left 8, top 4, right 8, bottom 4, and a
    // single 5 goes to all four sides. Three numbers are refused above, because the wrap would
    // reuse the left one as the bottom.
    const auto side = [&](std::size_t index) { return numbers[index % numbers.size()]; };
    return {side(0), side(1), side(2), side(3)};
}

Sprite readSprite(Attributes& attributes, std::string_view name) {
    const std::string path = attributes.text(name);
    return path.empty() ? Sprite() : loadSprite(path);
}

} // namespace engine
