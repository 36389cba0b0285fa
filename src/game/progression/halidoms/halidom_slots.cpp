/*
 * Edits the list of halidom skills on each hero in the player's cache and then broadcasts once for
 * each hero in the party. The lists of all heroes are finished before the first broadcast, so a
 * listener finds the whole team already changed.
 */
#include "game/progression/halidoms/halidom_slots.h"

#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game::progression {
namespace {

/// Says whether the hero had such a slot.
bool takeSlot(HeroData& hero, int skillId, int level) {
    auto& slots = hero.m_HalidonSkillList;
    const auto found = std::find_if(slots.begin(), slots.end(), [&](const auto& slot) {
        return slot->m_SkillID == skillId && slot->m_SkiiLv == level;
    });
    if (found == slots.end()) {
        return false;
    }
    // Only one slot goes, even if two are equal, as when a permanent halidom has the same level as
    // its twin on loan. The other halidom's slot stays.
    slots.erase(found);
    return true;
}

void giveSlot(HeroData& hero, int skillId, int level) {
    hero.m_HalidonSkillList.push_back(std::make_shared<SpeSkillData>(SpeSkillData{skillId, level}));
}

void tellParty(UIKey<std::shared_ptr<HeroData>> key) {
    for (const auto& hero : playerCache().m_AllHeroList) {
        if (hero->isInParty()) {
            UIEventMessage::BroadcastEvent(key, hero);
        }
    }
}

} // namespace

void addHalidomSlot(int skillId, int level) {
    for (const auto& hero : playerCache().m_AllHeroList) {
        giveSlot(*hero, skillId, level);
    }
    tellParty(UIEvent::UIScene_UpdateHoly);
}

void removeHalidomSlot(int skillId, int level) {
    for (const auto& hero : playerCache().m_AllHeroList) {
        takeSlot(*hero, skillId, level);
    }
    tellParty(UIEvent::UIScene_TakeHoly);
}

void raiseHalidomSlot(int skillId, int level) {
    for (const auto& hero : playerCache().m_AllHeroList) {
        // Here level is the one before the upgrade: a slot of level 3 is taken and one of level 4
        // given. A hero without the old slot gets no new one.
        if (takeSlot(*hero, skillId, level)) {
            giveSlot(*hero, skillId, level + 1);
        }
    }
    tellParty(UIEvent::UIScene_UpdateHoly);
}

} // namespace game::progression
