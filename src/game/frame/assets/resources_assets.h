// Loads templates, pictures and texts by path. Screens use it through the short names in util.h.
// All but the texts are loaded once. A missing template or picture counts as a fault the first time, and gives an
// empty result every time.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/resources/template.h"

#include <span>
#include <string>
#include <string_view>

namespace game::ResourcesAssets {

engine::TemplateRef LoadPrefabs(std::string_view path);
engine::Sprite LoadTexture(std::string_view path);
/// Throws when there is no such text.
std::string LoadTexFile(std::string_view path);

/// The sprite of that name in a sheet.
engine::Sprite LoadAtlasSprite(std::string_view sheetPath, std::string_view name);
/// The same, but only from a sheet that is loaded already, and a miss is no fault.
engine::Sprite FindSpriteFormBuffer(std::string_view sheetPath, std::string_view name);
engine::Sprite SpriteFormAtlas(std::span<const engine::Sprite> sheet, std::string_view name);

} // namespace game::ResourcesAssets
