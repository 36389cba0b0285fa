/*
 * Picks fighters when the component is enabled, by the mode read from its attributes, and pairs
 * them by index with the node's children. Each late update then moves every child to its fighter.
 * The choice is not made again until the next enabling, so a fighter that leaves is not replaced.
 */
#include "game/monsters/effects/effect_targets.h"

#include "engine/engine.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"

#include <algorithm>

namespace game {
namespace {

std::vector<Monster*> livingMonsters() {
    std::vector<Monster*> living;
    for (const auto& monster : engine::world().tagged("MonsterManager").get<MonsterManager>().m_MonsterList) {
        if (monster && monster->isAlive()) {
            living.push_back(monster.get());
        }
    }
    return living;
}

} // namespace

REGISTER_COMPONENT(EffectTargets);

void EffectTargets::configure(engine::Attributes& attributes) {
    using enum Who;
    m_who = attributes.choice<Who>(
        "who",
        {{"monsters", Monsters}, {"heroes", Heroes}, {"target", Target}, {"others", Others}, {"toughest", Toughest}},
        m_who);
}

engine::Component* EffectTargets::findTarget() const {
    // A hero above the effect decides the answer even when it has no target; the monster is looked
    // for only when there is no hero.
    if (const Hero* hero = node().findInParents<Hero>()) {
        return hero->m_TargetMonster.get();
    }
    const Monster* monster = node().findInParents<Monster>();
    return monster ? monster->m_TargetHero.get() : nullptr;
}

std::vector<engine::Handle<engine::Component>> EffectTargets::findFighters() const {
    std::vector<engine::Handle<engine::Component>> fighters;
    const auto add = [&](engine::Component* fighter) {
        if (fighter) {
            fighters.emplace_back(fighter);
        }
    };
    switch (m_who) {
    case Who::Heroes:
        for (const auto& hero : HeroManager::Instance().m_HeroList) {
            add(hero.get());
        }
        break;
    case Who::Target:
        add(findTarget());
        break;
    case Who::Toughest:
        // The maximum of an empty range is undefined, hence the check. Of equally healthy monsters
        // the first in the list wins.
        if (const std::vector<Monster*> wave = livingMonsters(); !wave.empty()) {
            add(std::ranges::max(wave, {},
                                 [](const Monster* monster) { return monster->m_MonsterData.m_BaseData.m_fHP; }));
        }
        break;
    case Who::Monsters:
    case Who::Others:
        for (Monster* monster : livingMonsters()) {
            // Without a target, or when the target is a hero, nothing matches and "others" means
            // every living monster.
            if (m_who == Who::Monsters || monster != findTarget()) {
                add(monster);
            }
        }
        break;
    }
    return fighters;
}

void EffectTargets::onEnable() {
    m_fighters = findFighters();
    const std::vector<engine::Node*>& places = node().children();
    // Five fighters on three children drop the last two. This cut also keeps the index into
    // children() in onLateUpdate within range.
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
            // Cancels the inherited scale: under a node of world scale 2 the child gets 0.5.
            place.setLocalScale(1.0f / node().worldPose().scale);
        }
    }
}

} // namespace game
