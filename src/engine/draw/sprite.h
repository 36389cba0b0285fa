// Pictures are SVG files. A sprite is a whole file, or one of its outermost `<g id="…">` groups, which keeps the
// file's view box so that the parts of a fighter line up. Nothing is rasterised until a sprite is drawn.
//
// Three attributes of our own may stand on `<svg>` or on such a group: `data-border="left top right bottom"` makes the
// picture nine-sliced, and `data-box="x y width height"` gives a group a view box of its own.
// `data-widest="256"` marks a soft picture that gains nothing from more pixels across than that.
// A group with `display="none"` is left out of the whole picture, but still shows as a sprite of its own.
#pragma once

#include "engine/draw/box.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct SpriteData;

/// A cheap, nullable reference to a picture. The accessors throw on a null sprite, except `name`.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteData* data) : m_data(data) {}

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// The group's id, or the file's name without folder and extension; empty for a null sprite.
    const std::string& name() const;
    /// In SVG units, y down.
    const Box& viewBox() const;
    glm::vec2 size() const { return viewBox().size(); }
    const Edges& border() const;
    /// In pixels; infinite for a picture that should be sharp at any size.
    float widest() const;
    bool isSliced() const { return border().total() != glm::vec2(0.0f); }

    /// The same picture with colours exchanged, each pair being "#rrggbb" as the file writes it and its replacement.
    Sprite recoloured(const std::vector<std::pair<std::string, std::string>>& swaps) const;

    /// A small number that no other sprite has.
    int id() const;
    /// An SVG document that shows this sprite alone, at this size.
    std::string document(glm::ivec2 pixels) const;

private:
    const SpriteData& data() const;

    const SpriteData* m_data = nullptr;
};

/// Loads "folder/name" (without ".svg") or "folder/name#group". A missing picture is a fault and gives a null sprite.
Sprite loadSprite(std::string_view path);
/// The same, but a missing picture is no fault.
Sprite findSprite(std::string_view path);
/// The groups of a file in their order, or the pictures of a folder by name (numbers by value). None is a fault.
std::vector<Sprite> loadSpriteSheet(std::string_view path);

} // namespace engine
