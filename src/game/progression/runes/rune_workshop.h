// Upgrading and showing a rune, alike for a free one and one that a hero wears.
#pragma once

#include "engine/draw/sprite.h"
#include "game/records/rune_data.h"

namespace engine {
class Node;
}

namespace game::progression {

/// The yellow diamonds for the rune's next level.
float runePrice(const RuneData& rune);
/// Whether the legend table's row of the rune's level names a higher level. A level without a row names none.
bool tableOffersNextLevel(const RuneData& rune);
/// Buys that level, and says whether it could. Unlike other purchases it needs a balance above the price.
bool upgradeRune(RuneData& rune, float price);

engine::Sprite runeIcon(const RuneData& rune);
/// Fills a copy of the template "RuneDetail".
void showRune(const engine::Node& detail, const RuneData& rune);

} // namespace game::progression
