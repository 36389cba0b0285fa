#include "game/battle_ui/hero_portrait.h"

#include "engine/scene/node.h"
#include "game/frame/define.h"
#include "game/frame/util.h"

namespace game {

engine::Sprite heroPortrait(int heroId) {
    return Util::LoadTexture(Define::HeroIconPath + std::to_string(heroId));
}

void showOnlyChild(const engine::Node& parent, int index) {
    for (int i = 0; i < parent.childCount(); ++i) {
        parent.child(i).setActive(i == index);
    }
}

} // namespace game
