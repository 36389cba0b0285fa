/*
 * Changes the player's balances, gems, runes and halidoms, and answers questions about heroes,
 * items and unlock conditions. A typical change finds the record by id, edits the player cache and
 * then broadcasts, so that listeners already read the new state. Removing a record or switching a
 * halidom is silent, and the caller has to refresh whatever shows it. New gems and runes start
 * from table records and are completed before they are announced.
 */
#include "game/state/game_date_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/config/gear_tables.h"
#include "game/config/gem_tables.h"
#include "game/config/table_lookup.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {
namespace {

// Both ends are included, so RandGem picks from six ids.
constexpr int kFirstGemId = 1111;
constexpr int kLastGemId = 1116;
constexpr int kHighestGrantedGemLevel = 10;
// Half an hour for a rune, and twenty minutes for a halidom below.
constexpr float kTimedRuneSeconds = 1800;
constexpr float kTimedHalidomSeconds = 1200;

// Values of `m_PromotionGem`.
constexpr int kGuidedGemDue = 1;
// RandGem moves the mark from 1 to 10, so the guided gem is handed out once.
constexpr int kGuidedGemDrawn = 10;

// Spending more than there is empties the balance without any sign of failure, so callers must
// check the price first. The redraws go out even if the balance did not move. Large balances
// swallow small amounts: 16777216 + 1 stays 16777216 in a float.
void addToBalance(float& balance, float amount, std::initializer_list<UIKey<>> redraws) {
    const float sum = balance + amount;
    // A NaN would pass through the limits below and stay in the balance for good, so such an
    // amount is dropped.
    if (!std::isnan(sum)) {
        // With 50 in hand, -80 leaves 0. A sum that overflows to infinity becomes the largest
        // float.
        balance = sum <= 0 ? 0 : std::min(sum, std::numeric_limits<float>::max());
    }
    for (const UIKey<> key : redraws) {
        UIEventMessage::BroadcastEvent(key);
    }
}

/// Null, and a fault, for an id that the table lacks.
std::shared_ptr<GemData> newGem(int id) {
    // The bag gets its own copy, so that a level set on it does not reach the table.
    std::shared_ptr<GemData> gem = Util::Copy(GemDataCache::Instance().GetGemData(id));
    if (!gem) {
        engine::faults().report(fmt::format("there is no gem {}", id));
    }
    return gem;
}

// The gem is in the bag before the broadcast, so a listener that reads the bag finds it.
void grantGem(PlayerCache& state, const std::shared_ptr<GemData>& gem) {
    state.m_GemBagList.push_back(gem);
    UIEventMessage::BroadcastEvent(UIEvent::UIGenmBag_AddGemData, gem);
}

// The id must be in the table, because the record is cloned unchecked.
void grantRune(PlayerCache& state, int id, RuneSort sort, float seconds) {
    const std::shared_ptr<RuneData> rune = CfgRuneData::Instance().GetRundDataOfID(id)->Clone();
    rune->runeSort = sort;
    rune->m_CoolDown = seconds;
    state.m_RuneDataList.push_back(rune);
    UIEventMessage::BroadcastEvent(UIEvent::UIRune_AddRune, rune);
}

/// By value, because the caller may well pass the list's own entry.
template <class Record>
void removeRecord(std::vector<std::shared_ptr<Record>>& records, const Record* record) {
    // Compares addresses, not ids: of two gems with the same id only the one passed in goes. A
    // record that is not in the list changes nothing.
    std::erase_if(records, [record](const auto& entry) { return entry.get() == record; });
}

} // namespace

// The other currencies work the same way and differ only in the balance and in the events sent.
void GameDateManager::AddGold(float amount) {
    addToBalance(m_playerCache.m_fCurGold, amount, {UIEvent::UIHero_UpdateGoldValue});
}

void GameDateManager::AddDiamon(float amount) {
    addToBalance(m_playerCache.m_iCurDiamond, amount,
                 {UIEvent::UIHero_UpdateGoldValue, UIEvent::UIHeroBook_SetValue, UIEvent::UI_UpdateStore});
}

void GameDateManager::AddYeDiamon(float amount) {
    addToBalance(m_playerCache.m_fCurYeDiamon, amount, {UIEvent::UIHero_UpdateGoldValue, UIEvent::UIHeroBook_SetValue});
}

void GameDateManager::AddPurDiamon(float amount) {
    addToBalance(m_playerCache.m_fCurPurDiamon, amount,
                 {UIEvent::UIHero_UpdateGoldValue, UIEvent::UIHeroBook_SetValue, UIEvent::UIFB_ArtDesc});
}

void GameDateManager::AddHalidomdebris(int id, int count) {
    const std::shared_ptr<HalidomData> halidom = GetHalidomData(id);
    // An unknown id or a full count ends here, without a broadcast.
    if (!halidom || halidom->m_CurHadebrisDataCount >= halidom->m_MaxHaDebrisCount) {
        return;
    }
    // Dressed or not: the halidom's own record operation would pass over a dressed one, and its award would be lost.
    halidom->m_CurHadebrisDataCount = std::min(halidom->m_CurHadebrisDataCount + count, halidom->m_MaxHaDebrisCount);
    UIEventMessage::BroadcastEvent(UIEvent::UIHalidom_Adddebris, id);
}

// Reaches only heroes in the party at this moment; one fielded later does not get the buff from
// this call.
void GameDateManager::GetBuff(ItemEffectType type, float percent) {
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        if (!hero->isInParty()) {
            continue;
        }
        hero->m_buffData.SetBuff(type, percent);
        UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, hero);
    }
}

void GameDateManager::AddHeroGem(int id) {
    if (const std::shared_ptr<GemData> gem = newGem(id)) {
        grantGem(m_playerCache, gem);
    }
}

void GameDateManager::AddHeroGem(int id, int level) {
    if (const std::shared_ptr<GemData> gem = newGem(id)) {
        // A level of 15 becomes 10. There is no lower limit here, and the level is set before the
        // grant so that listeners see the finished gem.
        Util::setGemLevel(Util::GetRandGemData(*gem), std::min(level, kHighestGrantedGemLevel));
        grantGem(m_playerCache, gem);
    }
}

// The guide's gem is always the first id. The id is returned even if the table lacks it and
// nothing was granted.
int GameDateManager::RandGem() {
    const bool guided = m_playerCache.m_PromotionGem == kGuidedGemDue;
    if (guided) {
        // Marked before the grant, so that a listener to the grant already finds the guide's gem
        // as drawn.
        m_playerCache.m_PromotionGem = kGuidedGemDrawn;
    }
    // The upper end is exclusive, hence the + 1.
    const int id = guided ? kFirstGemId : engine::random().integer(kFirstGemId, kLastGemId + 1);
    AddHeroGem(id);
    return id;
}

// Takes the gem out of the bag only. It pays nothing, and gems worn by heroes are not touched.
void GameDateManager::RecycleGem(const std::shared_ptr<GemData>& gem) {
    removeRecord(m_playerCache.m_GemBagList, gem.get());
}

// Adds another rune even if the player has one with this id.
void GameDateManager::AddRune(int id, RuneSort sort) {
    grantRune(m_playerCache, id, sort, 0);
}

// Does nothing if any rune with this id is there, timed or not, so a second grant does not extend
// the time left.
void GameDateManager::AddTimeLimitsRune(int id) {
    if (!findById(m_playerCache.m_RuneDataList, &RuneData::m_RuneID, id)) {
        grantRune(m_playerCache, id, RuneSort::TimeLimit, kTimedRuneSeconds);
    }
}

void GameDateManager::DestoryTimeRune(const std::shared_ptr<RuneData>& rune) {
    removeRecord(m_playerCache.m_RuneDataList, rune.get());
}

void GameDateManager::ActiveHalidom(int id, bool active) {
    for (const auto& halidom : m_playerCache.m_halidomDataList) {
        if (halidom->m_HalidomID == id) {
            halidom->m_biActive = active;
        }
    }
}

// The id must belong to a halidom in the player's list, which supplies the skill. A second grant
// adds a second entry with its own 1200 seconds, and does not lengthen the first.
void GameDateManager::AddTimeHalidom(int id) {
    const std::shared_ptr<HalidomData> halidom = GetHalidomData(id);
    if (!halidom) {
        return;
    }
    const auto timed = std::make_shared<TimeHalidomData>(
        TimeHalidomData{.m_HalidomID = id, .m_SkillID = halidom->m_SkillID, .m_CurTime = kTimedHalidomSeconds});
    m_playerCache.m_TimeHalidomDataList.push_back(timed);
    UIEventMessage::BroadcastEvent(UIEvent::UIHalidom_AddTimeData, timed);
}

// Switches all timed entries with this id, since there may be several.
void GameDateManager::ActiveTimeHalidom(int id, bool active) {
    for (const auto& timed : m_playerCache.m_TimeHalidomDataList) {
        if (timed->m_HalidomID == id) {
            timed->IsActive = active;
        }
    }
}

void GameDateManager::RemoveTimeHalidom(const std::shared_ptr<TimeHalidomData>& halidom) {
    removeRecord(m_playerCache.m_TimeHalidomDataList, halidom.get());
}

std::shared_ptr<HalidomData> GameDateManager::GetHalidomData(int id) const {
    return findById(m_playerCache.m_halidomDataList, &HalidomData::m_HalidomID, id);
}

// The flag is set before the recount, which would otherwise miss this hero. An unknown id unlocks
// nobody, but the recount and the broadcast still run.
void GameDateManager::UnLockHero(int id) {
    if (const auto hero = m_playerCache.findHero(id)) {
        hero->m_HeroData.m_iHeroUnLock = 1;
    }
    countUnlockedHeroes();
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
}

// A share is passed on because the two maxima may differ: 30 of 120 in the fight is 0.25, which
// gives 50 to an owned hero with a maximum of 200.
void GameDateManager::SyncHeroData(const HeroMoreData& live) {
    if (const auto hero = m_playerCache.findHero(live.m_BaseData.m_iID)) {
        const float share = live.m_BaseData.m_fHP / live.m_BaseData.m_fMaxHP;
        HeroBaseData& owned = hero->m_HeroData.m_BaseData;
        // If the live maximum is 0, 0 / 0 is NaN, which fails the test and gives 0. A share above
        // 1 is cut to full health.
        owned.m_fHP = (share > 0 ? std::min(share, 1.0f) : 0) * owned.m_fMaxHP;
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_SetHeroSlider);
}

int GameDateManager::GetHeroSkillCount(int heroId) const {
    const auto hero = m_playerCache.findHero(heroId);
    return hero ? hero->m_HeroData.m_BaseData.m_iSkillCount : 0;
}

void GameDateManager::ResetSp(int heroId) {
    if (const auto hero = m_playerCache.findHero(heroId)) {
        hero->ResetSp();
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_SetSKillCount);
}

// All heroes hold the same vector, so a later change to it shows in each of them. `takeOff`
// chooses only the event; the list is stored either way.
void GameDateManager::AddArt(const std::shared_ptr<std::vector<SkillCfgData>>& skills, int takeOff) {
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        hero->m_ArtSKillList = skills;
        UIEventMessage::BroadcastEvent(takeOff != 0 ? UIEvent::UIScene_TakeArt : UIEvent::UIArtSkill_UpdateArtSKill,
                                       hero);
    }
}

// Changes to the empty item are lost, because no list holds it.
std::shared_ptr<ItemData> GameDateManager::GetItemDataList(int id) const {
    return findByIdOrEmpty(m_playerCache.m_ItemDataList, &ItemData::m_iItemID, id);
}

// False for a hero that the player does not own.
bool GameDateManager::HeroCondition(int heroId, int level) const {
    const auto hero = m_playerCache.findHero(heroId);
    return hero && hero->level() >= level;
}

// Tests the current stage, not the highest one reached: a condition for stage 50 fails again once
// a prestige has gone back to stage 1.
bool GameDateManager::StageCondition(int stage) const {
    return m_playerCache.m_iCurLevel >= stage;
}

// The level comes from the artifact table's own entry, not from the player cache. An unknown id
// fails the condition.
bool GameDateManager::ArtifactCondition(int artifactId, int level) {
    const std::shared_ptr<ArtifactEntry> artifact = CfgArtifact::Instance().find(artifactId);
    if (!artifact) {
        return false;
    }
    engine::logDebug("Artifact {} is at level {}", artifactId, artifact->m_iLv);
    return artifact->m_iLv >= level;
}

} // namespace game
