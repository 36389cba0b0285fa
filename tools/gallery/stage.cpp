/*
 * Sets up a battle from a patched save and freezes it: it buys and fronts a hero, waits for a
 * wave, lets it march in, then disables the monsters. Callers then swap the leader with lead or
 * the background with nextScenery, and run frames through the driver.
 */
#include "gallery/stage.h"

#include "engine/engine.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/state/game_date_manager.h"

namespace gallery {
namespace {

/// Past the first guides, at a stage with full waves.
constexpr const char* kStagePatch = R"([
    {"op": "replace", "path": "/m_gameInfo/m_GameStart", "value": 1},
    {"op": "replace", "path": "/m_gameInfo/m_IActiceSkillGuide", "value": 1},
    {"op": "replace", "path": "/m_gameInfo/m_MainGuide", "value": 1},
    {"op": "replace", "path": "/m_gameInfo/m_Replace", "value": 1},
    {"op": "replace", "path": "/m_gameInfo/m_property", "value": 1},
    {"op": "replace", "path": "/m_gameInfo/m_ShopGuide", "value": 2},
    {"op": "replace", "path": "/m_playerStatue/m_iCurLevel", "value": 33},
    {"op": "replace", "path": "/m_playerStatue/m_iIsFighting", "value": 1}
])";

constexpr double kMarchSeconds = 4;
/// Nobody stands before this one of the wave, or between it and the leader.
constexpr std::size_t kFoeInFullView = 2;

} // namespace

Stage::Stage() : m_driver({.statePatch = kStagePatch}) {
    m_driver.frame();
    game::HeroManager::Instance().BuyHero(game::playerCache().findHero(kFirstHero));
    lead(kFirstHero);
    engine::time().setScale(1);
    m_driver.waitFor([this] { return !wave().empty(); });
    // Nobody falls while the monsters march in.
    for (const auto& monster : wave()) {
        monster->m_MonsterData.m_fHurt = 0;
    }
    m_driver.wait(kMarchSeconds);
    // Only now, since a monster disabled before the march would not reach its stand.
    for (const auto& monster : wave()) {
        monster->setEnabled(false);
    }
    m_driver.wait(1);
}

// Needs a party with at least one hero, which the constructor provides. The swap is skipped if the
// wanted hero already leads.
game::Hero& Stage::lead(int heroId) {
    auto& party = game::HeroManager::Instance();
    if (const int present = party.m_HeroList.front()->m_iHeroID; present != heroId) {
        party.ChangeHero(present, game::playerCache().findHero(heroId));
    }
    // Read again after the swap, so that the hero stopped here is the one now in front.
    game::Hero& hero = *party.m_HeroList.front();
    hero.setEnabled(false);
    hero.stopAllRoutines();
    // A wave of three or more gives its third monster as the target, a smaller one none.
    hero.m_TargetMonster = wave().size() > kFoeInFullView ? wave()[kFoeInFullView] : nullptr;
    return hero;
}

// Looks the manager up on each call and returns its own list, not a copy, so the contents can
// change as frames run.
const std::vector<engine::Handle<game::Monster>>& Stage::wave() const {
    return engine::world().tagged("MonsterManager").get<game::MonsterManager>().m_MonsterList;
}

void Stage::nextScenery() {
    const engine::Node& sceneries = *engine::world().findNamed("level");
    // Wraps round: with four children, 3 is followed by 0. There must be at least one child.
    m_scenery = (m_scenery + 1) % sceneries.childCount();
    for (int i = 0; i < sceneries.childCount(); ++i) {
        sceneries.child(i).setActive(i == m_scenery);
    }
}

} // namespace gallery
