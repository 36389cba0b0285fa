/*
 * Gives direct access to a hero's live and backup records, and places new figures through the hero
 * manager. The inspector keeps a reference, so the hero must outlive it, and writing through
 * `GetHeroSkills` changes the hero at once.
 */
#include "game/unreleased/developer/hero_tools.h"

#include "engine/engine.h"
#include "game/heroes/hero.h"
#include "game/heroes/hero_manager.h"
#include "game/state/game_date_manager.h"

namespace game {

HeroMoreData& HeroInspector::block(int Type) const {
    return Type == 0 ? m_hero.m_HeroData : m_hero.m_Backup_HeroData;
}

HeroInspector::Skills& HeroInspector::GetHeroSkills(int Type) const {
    return Type == 0 ? m_hero.m_HeroSkills : m_hero.m_Backup_HeroSkills;
}

// Mixes live bonuses with the backup's damage. The rates are added up before they multiply: star
// factor 2, damage 100 and rates of 0.1, 0.2 and 0.3 give 2 * 100 * 1.6 = 320.
float HeroInspector::GetBaseHurt() const {
    const HeroMoreData& live = m_hero.m_HeroData;
    return live.m_fCurStarMulti * m_hero.m_Backup_HeroData.m_fHurt *
           (1 + live.m_fItemAddHurtRate + live.m_UIAddGem.m_fHurt + live.m_UIAddEquip.m_fHurt);
}

float HeroInspector::HeroUpDateValue(int iKey) const {
    float sum = 0;
    for (const auto& [source, entry] : m_hero.m_DictPropertyAdded.entries(iKey)) {
        sum += entry.fTotalAddPercent;
    }
    return sum;
}

namespace PartyTools {

HeroMoreData GetInGameHeroDataByID(int iID) {
    const Hero* hero = HeroManager::Instance().GetUsingHeroByID(iID);
    return hero ? hero->m_HeroData : HeroMoreData{};
}

Hero& CreateHeroByIDandLv(int iHeroID, int iLv) {
    HeroManager& party = HeroManager::Instance();
    // Party size doubles as the next slot's index: two heroes lead to index 2. It is looked up
    // first, so a missing position throws before a figure is made.
    const engine::Handle<engine::Node> anchor = party.m_objHeroPosList.at(party.m_HeroList.size());
    Hero& hero = party.makeFigure(iHeroID, iLv);
    hero.m_objHeroPos = anchor;
    hero.node().setPosition(anchor->position());
    return hero;
}

Hero* BuyHero(int iHeroID, int iLv) {
    return std::ssize(HeroManager::Instance().m_HeroList) < kPartySize ? &CreateHeroByIDandLv(iHeroID, iLv) : nullptr;
}

} // namespace PartyTools
} // namespace game
