/*
 * Keeps the party and routes screen events to it. onStart builds a figure for each record in
 * advance; BuyHero and ChangeHero look figures up in m_PreHeroDict and put them into m_HeroList,
 * and ResetHero empties that list again. A hero's index in m_HeroList equals its m_iHeroIdx, which
 * ChangeHero relies on. Events that name a hero find it through GetUsingHeroByID and leave a
 * parked figure untouched, while party-wide ones loop over the list.
 */
#include "game/heroes/hero_manager.h"

#include "engine/engine.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/heroes/hero.h"
#include "game/state/game_date_manager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

engine::SceneLocal<engine::Handle<HeroManager>> g_heroManager;

/// The war item multiplies the party's damage and hit points by this.
constexpr float kWarItemFactor = 10;

/// A change of gear or skills, and what the hero whose record it is does about it.
struct LoadoutKey {
    UIKey<UIEvent::HeroDataPtr> key;
    void (Hero::*apply)(const HeroData&);
};

// onCreate registers one listener per row, so a further event of this kind needs just a row here.
constexpr std::array kLoadoutKeys{
    LoadoutKey{UIEvent::UIScene_UpdateHeroSkill, &Hero::UpdateHeroSkill},
    LoadoutKey{UIEvent::UIScene_UpdateGemSkill, &Hero::OnUsingSuitSkills},
    LoadoutKey{UIEvent::UIScene_TakeGem, &Hero::OnTakeOffSuitSkills},
    LoadoutKey{UIEvent::UIArtSkill_UpdateArtSKill, &Hero::UpdateGodArtifactSkills},
    LoadoutKey{UIEvent::UIScene_TakeArt, &Hero::TakeGodArtifactSkills},
    LoadoutKey{UIEvent::UIScene_UpdateHoly, &Hero::UsingHolySkills},
    LoadoutKey{UIEvent::UIScene_TakeHoly, &Hero::TakeOffHolySkills},
    LoadoutKey{UIEvent::UIScene_UpdateLegend, &Hero::UsingLegendSkills},
    LoadoutKey{UIEvent::UIScene_TakeLegend, &Hero::TakeOffLegendSkills},
};

// Bests only rise: one of 500 hit points stays when a change of gear lowers the hero to 400.
void UpdateAchievement(const HeroData& data) {
    AchievementRecord& best = playerCache().m_achievementRecord;
    best.iHP = std::max(best.iHP, data.m_HeroData.m_BaseData.m_fMaxHP);
    best.iHarm = std::max(best.iHarm, data.m_HeroData.m_fHurt);
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
}

} // namespace

REGISTER_COMPONENT(HeroManager);

// Call Exists first where the manager may not have started, because this dereferences the handle
// that onStart fills.
HeroManager& HeroManager::Instance() {
    return **g_heroManager;
}

bool HeroManager::Exists() {
    return static_cast<bool>(*g_heroManager);
}

void HeroManager::onCreate() {
    for (const LoadoutKey& row : kLoadoutKeys) {
        UIEventMessage::AddListenr(row.key, this, [this, apply = row.apply](const UIEvent::HeroDataPtr& record) {
            if (Hero* hero = GetUsingHeroByID(record->id())) {
                (hero->*apply)(*record);
            }
        });
    }
    UIEventMessage::AddListenr(UIEvent::UIScene_UpdateHeroInfo, this, &HeroManager::UpdateHeroInfo);
    UIEventMessage::AddListenr(UIEvent::UIScene_ActiveMainSkill, this, &HeroManager::MainSkillActive);
    UIEventMessage::AddListenr(UIEvent::UIScene_GetSumDmg, this, &HeroManager::GetHeroSumDmg);
    UIEventMessage::AddListenr(UIEvent::UIScene_DmgImmunity, this, &HeroManager::DmgImmunity);
    UIEventMessage::AddListenr(UIEvent::UIScene_OverallDmg, this, &HeroManager::overallDmg);
}

void HeroManager::onStart() {
    *g_heroManager = this;
    // Tags count from 1 and the list from 0, so H_Pos1 becomes slot 0.
    for (int slot = 1; slot <= kPartySize; ++slot) {
        m_objHeroPosList.emplace_back(engine::world().tagged(fmt::format("H_Pos{}", slot)));
    }
    for (const auto& record : playerCache().m_AllHeroList) {
        PreLoadHero(record);
    }
}

Hero& HeroManager::makeFigure(int heroId, int level) {
    const auto model = engine::loadTemplate(fmt::format("Tarn/prefabs/{}@Skin", heroId));
    Hero& hero = engine::instantiate(model, node()).get<Hero>();
    hero.m_iHeroID = heroId;
    hero.m_iHeroHighLv = level;
    return hero;
}

void HeroManager::PreLoadHero(const std::shared_ptr<HeroData>& nhd) {
    Hero& hero = makeFigure(nhd->id(), nhd->level());
    hero.CreateSelf(nhd);
    m_PreHeroDict.emplace(nhd->id(), hero);
}

Hero* HeroManager::findParked(const HeroData& record) const {
    const auto found = m_PreHeroDict.find(record.id());
    // Whether a hero is parked is read from its slot number, since the map keeps fielded heroes
    // too.
    return found != m_PreHeroDict.end() && found->second->m_iHeroIdx == Hero::kParkedSlot ? found->second.get()
                                                                                          : nullptr;
}

void HeroManager::field(Hero& hero, int slot, const std::shared_ptr<HeroData>& nhd) {
    // Slot and place are set before ActiveHero, so the hero takes the field already standing in
    // its position.
    hero.m_iHeroIdx = slot;
    hero.m_objHeroPos = m_objHeroPosList.at(slot);
    hero.node().setPosition(hero.m_objHeroPos->position());
    hero.ActiveHero(nhd);
}

void HeroManager::BuyHero(const std::shared_ptr<HeroData>& nhd) {
    // The list's size is the next free slot: with two heroes fielded, the newcomer gets slot 2,
    // the third place.
    const int slot = static_cast<int>(m_HeroList.size());
    if (Hero* hero = nhd ? findParked(*nhd) : nullptr; hero && slot < kPartySize) {
        m_HeroList.emplace_back(hero);
        field(*hero, slot, nhd);
    }
}

void HeroManager::ChangeHero(int id, const std::shared_ptr<HeroData>& nhd) {
    Hero* leaving = GetUsingHeroByID(id);
    Hero* joining = nhd ? findParked(*nhd) : nullptr;
    if (leaving && joining) {
        // The slot is read before HideHero parks the leaving hero. The newcomer takes over the
        // same list entry, so the others keep their slots.
        const int slot = leaving->m_iHeroIdx;
        leaving->HideHero();
        m_HeroList.at(slot) = joining;
        field(*joining, slot, nhd);
    }
}

void HeroManager::ResetHero() {
    for (const auto& hero : m_HeroList) {
        hero->HideHero();
    }
    m_HeroList.clear();
}

Hero* HeroManager::GetUsingHeroByID(int iHeroID) const {
    const auto found = std::ranges::find_if(m_HeroList, [&](const auto& hero) { return hero->m_iHeroID == iHeroID; });
    return found == m_HeroList.end() ? nullptr : found->get();
}

float HeroManager::GetHeroSumDmg(float ratio) const {
    float sum = 0;
    for (const auto& hero : m_HeroList) {
        const HeroMoreData& stats = hero->m_HeroData;
        // A fallen hero still counts, by a rate of its own. Two heroes of 100, one alive with a
        // bonus of 0.5 and one dead with a rate of 0.2, give 150 and 20, and a ratio of 2 makes
        // 340.
        const float share = hero->m_bDead ? stats.m_fLegendHurtToDeadClick : 1 + stats.m_fLegendHurtToLiveClick;
        sum += hero->GetTotalHurt(false) * share;
    }
    return sum * ratio;
}

void HeroManager::UpdateHeroInfo(const std::shared_ptr<HeroData>& nhd) {
    if (Hero* hero = GetUsingHeroByID(nhd->id())) {
        hero->UpDateHeroInfo(*nhd);
    }
    // Also done for a parked hero, whose figures can set a new best too.
    UpdateAchievement(*nhd);
}

void HeroManager::MainSkillActive(int iHeroID) {
    if (Hero* hero = GetUsingHeroByID(iHeroID)) {
        hero->DoReleaseSkill();
    }
}

void HeroManager::DmgImmunity(float seconds) {
    for (const auto& hero : m_HeroList) {
        hero->TempInvincible(seconds);
    }
}

void HeroManager::overallDmg(float seconds) {
    for (const auto& hero : m_HeroList) {
        // The factor ends up as the state's m_fPercent, and the seconds as its m_fStillTime.
        hero->TempAddAllHurtAndHP(kWarItemFactor, seconds);
    }
}

} // namespace game
