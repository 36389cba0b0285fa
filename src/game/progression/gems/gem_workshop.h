// Strengthening, rerolling and showing a gem, alike for one in the bag and one that a hero wears.
#pragma once

#include "engine/draw/sprite.h"
#include "game/records/gem_data.h"

#include <string>

namespace engine {
class Node;
}

namespace game::progression {

inline constexpr int kGemTypes = 6;
inline constexpr float kRerollPrice = 300;

/// Buys the gem's next level. False when it has none, or when purple diamonds are short.
bool strengthenGem(GemData& gem);
/// Buys new secondary properties. False when diamonds are short.
bool rerollGem(GemData& gem);

engine::Sprite gemIcon(const GemData& gem);
/// "+3".
std::string gemLevelText(const GemData& gem);

// These fill a copy of the template "GemWindow".

void showGem(const engine::Node& window, const GemData& gem);
void SetGemPropValue(const engine::Node& window, const GemData& gem);
/// With `markActive` the bonuses that the wearer has reached stand out.
void SetGemSuitValue(const engine::Node& window, const GemData& gem, bool markActive);
void celebrateStrengthening(const engine::Node& window);

} // namespace game::progression
