/*
 * Loads a hero's pictures by appending the decimal hero id to a folder path, one for portraits and
 * one for figures.
 */
#include "game/battle_ui/hero_portrait.h"

#include "engine/scene/node.h"
#include "game/frame/define.h"
#include "game/frame/util.h"

namespace game {

engine::Sprite heroPortrait(int heroId) {
    return Util::LoadTexture(Define::HeroIconPath + std::to_string(heroId));
}

engine::Sprite heroFigure(int heroId) {
    return engine::loadSprite("Tarn/Anim/Hero/" + std::to_string(heroId));
}

} // namespace game
