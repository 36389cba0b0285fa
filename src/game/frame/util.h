// Loading resources by path, and small operations on the scene tree.
// A template or picture that is missing counts as a fault and gives an empty result.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/resources/template.h"
#include "game/frame/text/big_number.h"

#include <string>
#include <string_view>

namespace game::Util {

engine::TemplateRef LoadPrefabs(std::string_view path);
engine::Sprite LoadTexture(std::string_view path);
/// The sprite of that name in a sheet.
engine::Sprite LoadAllTexture(std::string_view sheetPath, std::string_view name);
engine::Sprite LoadAllTexture(std::string_view sheetPath, int id);
/// Throws when there is no such text.
std::string LoadText(std::string_view path);

/// The node at `path` below `root`, or null.
engine::Node* FindChild(const engine::Node& root, std::string_view path);
/// Parents the child and resets its local pose.
void AddChildToParent(engine::Node& parent, engine::Node& child);
void SafeDestroy(engine::Node* node);

} // namespace game::Util

namespace game::UtilUI {

/// The node at `path` below `root` or, failing that, below any of its descendants, depth first. Null when none.
engine::Node* findChild(const engine::Node& root, std::string_view path);

inline void addChildToParent(engine::Node& parent, engine::Node& child) {
    Util::AddChildToParent(parent, child);
}

/// Shows the canvas's "LoadSceneHelper" curtain, when the scene has one.
void OpenLoadSceneHelper();

} // namespace game::UtilUI
