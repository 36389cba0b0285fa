#include "game/monsters/effects/effect_targets.h"

#include "engine/engine.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(EffectTargets);

void EffectTargets::configure(engine::Attributes& attributes) {
    using enum Who;
    m_who = attributes.choice<Who>(
        "who", {{"monsters", Monsters}, {"heroes", Heroes}, {"target", Target}, {"toughest", Toughest}}, m_who);
}

std::vector<engine::Handle<engine::Component>> EffectTargets::findFighters() const {
    std::vector<engine::Handle<engine::Component>> fighters;
    const auto add = [&](engine::Component* fighter) {
        if (fighter) {
            fighters.emplace_back(fighter);
        }
    };
    if (m_who == Who::Target) {
        if (const Hero* hero = node().findInParents<Hero>()) {
            add(hero->m_TargetMonster.get());
        } else if (const Monster* monster = node().findInParents<Monster>()) {
            add(monster->m_TargetHero.get());
        }
    } else if (m_who == Who::Heroes) {
        for (const auto& hero : HeroManager::Instance().m_HeroList) {
            add(hero.get());
        }
    } else {
        auto wave = engine::world().tagged("MonsterManager").get<MonsterManager>().m_MonsterList;
        std::erase_if(wave, [](const auto& monster) { return !monster || !monster->isAlive(); });
        if (m_who == Who::Toughest && !wave.empty()) {
            wave = {std::ranges::max(wave, {},
                                     [](const auto& monster) { return monster->m_MonsterData.m_BaseData.m_fHP; })};
        }
        for (const auto& monster : wave) {
            add(monster.get());
        }
    }
    return fighters;
}

void EffectTargets::onEnable() {
    m_fighters = findFighters();
    const std::vector<engine::Node*>& places = node().children();
    m_fighters.resize(std::min(m_fighters.size(), places.size()));
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i]->setActive(i < m_fighters.size());
    }
    onLateUpdate();
}

void EffectTargets::onLateUpdate() {
    for (std::size_t i = 0; i < m_fighters.size(); ++i) {
        // The part of a fighter that has left the field plays out where it was.
        if (m_fighters[i]) {
            engine::Node& place = *node().children()[i];
            place.setPosition(m_fighters[i]->node().position());
            place.setLocalScale(1.0f / node().worldPose().scale);
        }
    }
}

} // namespace game
