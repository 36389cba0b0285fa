// Late monsters come in other colours, and a coloured boss casts the element of its colour.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace game {

inline const std::string kMonsterFolder = "Tarn/Anim/Monster/Prefabs/";
inline const std::string kBossFolder = "Tarn/Anim/Monster/Prefabs/boss/";

/// Dresses the model in a random one of its skins and returns the colour: empty for its own look.
std::string ChgSkinAndSkill(engine::Node& model, int monsterId);

/// The colours that a monster comes in besides its own look; none for most.
const std::vector<std::string_view>& skinColours(int monsterId);
/// Dresses the model in that colour, or in its own look for an empty one.
void dressInSkin(engine::Node& model, int monsterId, std::string_view colour);

/// Logs every skin whose material is missing.
void CheckSkinsOK();

/// The id of the elemental skill that goes with a colour, or 0.
int skillOfColour(std::string_view colour);

} // namespace game
