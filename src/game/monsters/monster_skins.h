// Late monsters come in other colours, and a coloured boss casts the element of its colour.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace game {

inline const std::string kMonsterFolder = "Tarn/Anim/Monster/Prefabs/";
inline const std::string kBossFolder = "Tarn/Anim/Monster/Prefabs/boss/";

/// Dresses the model in a random one of its skins and returns the colour: empty for its own look.
std::string ChgSkinAndSkill(engine::Node& model, int monsterId);

/// Logs every skin whose material is missing.
void CheckSkinsOK();

/// The id of the elemental skill that goes with a colour, or 0.
int skillOfColour(std::string_view colour);

} // namespace game
