// Small things that the store's, the rewards' and the missions' screens have in common.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "game/records/coins_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Attributes;
class ScrollView;
class Text;
} // namespace engine

namespace game {

/// The two parts of a data row's text, in the player's language.
const std::string& rowName(int rowId);
const std::string& rowTips(int rowId);
/// A row's text with `value` in place of "{0}".
std::string filledWith(const std::string& text, std::string_view value);

/// Credits one of the four currencies; other kinds bring nothing.
void addCurrency(CoinsType type, float amount);
bool canAffordDiamonds(float price);
/// Red when the price cannot be paid.
void paintPrice(engine::Text& label, bool affordable);

/// Of a node's first two children, shows the first in Chinese and the second in English.
void showLanguageChild(const engine::Node& node);
/// Puts a list back to its top, without the spring that the jump would otherwise set off.
void rewindList(engine::ScrollView& list);

/// A component's `<Sprite path="…"/>` and `<Sprite sheet="…" name="…"/>` elements, in order.
std::vector<engine::Sprite> readSprites(engine::Attributes& attributes);

} // namespace game
