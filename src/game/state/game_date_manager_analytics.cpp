/*
 * Turns the player's state into analytics events and keeps the few values that hang on the same
 * moments. The getters flatten heroes, gear, gems and balances into report records, and the event
 * methods add the current stage and hand them to AnalyticsAPI, SocialAPI or both. Several events
 * go out only on certain stages, judged from the stage at the time of the call, so a second call
 * on the same stage reports again. HeroProoCallBack sends nothing: it writes the bonuses of a
 * fighting hero back into the owned one.
 */
#include "game/state/game_date_manager.h"

#include "engine/engine.h"
#include "game/shell/online/analytics_api.h"
#include "game/shell/online/social_api.h"
#include "game/state/time/server_time_info.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

// The gem must have at least two entries in `m_HeroPropList`, because at() throws on a shorter
// list.
AnalyticsGemInfo gemReport(const GemData& gem) {
    return {gem.m_iGemID,
            gem.m_GemMainProp.m_HeroPropID,
            gem.m_HeroPropList.at(0).m_HeroPropID,
            gem.m_HeroPropList.at(1).m_HeroPropID,
            gem.m_iLevel,
            gem.m_iLevel,
            gem.m_iLevel};
}

// Both sides are floats. Near 1.7 billion seconds a float moves in steps of 128, so a stamp taken
// a minute ago gives 0 or 128, not 60.
float serverSecondsSince(float stamp) {
    return static_cast<float>(ServerTimeInfo::Instance().now()) - stamp;
}

} // namespace

AnalyticsResInfo GameDateManager::GetResInfo() const {
    return {m_playerCache.m_iCurDiamond, m_playerCache.m_fCurYeDiamon, m_playerCache.m_fCurPurDiamon,
            m_playerCache.m_fCurGold};
}

// The online stamp can be ahead of the clock, since it stays from an earlier start until the clock
// is known. The negative span is then reported as 0.
int GameDateManager::GetGameTime() const {
    return std::max(0, engine::toInt(serverSecondsSince(m_playerCache.m_OnLineTime)));
}

// Covers the gear of all heroes in the list, in the party or not.
std::vector<AnalyticsEquipInfo> GameDateManager::GetAllEquInfo() const {
    std::vector<AnalyticsEquipInfo> items;
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        for (const auto& item : hero->m_EquList) {
            items.push_back({item->m_iEquID, item->m_iEquStarLV});
        }
    }
    return items;
}

// Gems worn by heroes come first, then those in the bag. The record does not tell which is which.
std::vector<AnalyticsGemInfo> GameDateManager::GetGeminfo() const {
    std::vector<AnalyticsGemInfo> gems;
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        for (const auto& gem : hero->m_GemList) {
            gems.push_back(gemReport(*gem));
        }
    }
    for (const auto& gem : m_playerCache.m_GemBagList) {
        gems.push_back(gemReport(*gem));
    }
    return gems;
}

// The record only rises. A prestige puts the current stage back to 1, so with a record of 120
// nothing changes here until stage 121, and the achievement keeps its 120.
void GameDateManager::AddHistoryLevel() {
    if (m_playerCache.m_HistoryLevel < m_playerCache.m_iCurLevel) {
        m_playerCache.m_HistoryLevel = m_playerCache.m_iCurLevel;
        m_playerCache.m_achievementRecord.iSite = m_playerCache.m_HistoryLevel;
    }
}

void GameDateManager::TotalDiamondCount() {
    constexpr int kReportEvery = 30;
    if (m_playerCache.m_iCurLevel % kReportEvery == 0) {
        AnalyticsAPI::Instance().LogTotalDiamondCount(engine::toInt(m_playerCache.m_iCurDiamond), GetGameTime());
    }
}

void GameDateManager::TenEquInfo() {
    AnalyticsAPI::Instance().LogEquipInfo(m_playerCache.m_iCurLevel, GetGameTime(), GetAllEquInfo());
}

void GameDateManager::TenGemInfo() {
    AnalyticsAPI::Instance().LogGemInfo(m_playerCache.m_iCurLevel, GetGameTime(), GetGeminfo());
}

// The three reports have different rhythms. Stage 300 sends only the two social ones, 350 only the
// analytics one, 400 analytics and the social hero report, and 600 all three.
void GameDateManager::TenHeroInfo() {
    constexpr int kLateGameStage = 300;
    std::vector<int> levels;
    std::string party;
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        if (hero->isInParty()) {
            levels.push_back(hero->level());
            // Gives text such as "3:20,5:18,", with a comma after the last hero too.
            party += fmt::format("{}:{},", hero->id(), hero->level());
        }
    }
    const int stage = m_playerCache.m_iCurLevel;
    // `m_TenLvTime` is only read here; moving it on is left to the caller.
    const int sinceTen = engine::toInt(serverSecondsSince(m_TenLvTime));
    if (stage > kLateGameStage && stage % 50 == 0) {
        AnalyticsAPI::Instance().LogHeroGameInfo(stage, levels, party, GetGameTime(), sinceTen);
    }
    if (stage % 100 == 0) {
        SocialAPI::LogHeroGameInfo(stage, {}, party, GetGameTime(), sinceTen);
    }
    if (stage % kLateGameStage == 0) {
        SocialAPI::LogOverStage(stage);
    }
}

void GameDateManager::HighUp(int level, int heroId) {
    AnalyticsAPI::Instance().LogHighUp(level, heroId);
}

void GameDateManager::UpgradeGem() {
    // The event has always carried the stage in its gem-level parameter too.
    AnalyticsAPI::Instance().LogUpgradeGem(m_playerCache.m_iCurLevel, m_playerCache.m_iCurLevel, GetResInfo());
}

void GameDateManager::RebuildGem() {
    AnalyticsAPI::Instance().LogRebuildGem(m_playerCache.m_iCurLevel, GetResInfo());
    SocialAPI::LogRebuildGem(m_playerCache.m_iCurLevel, GetResInfo());
}

void GameDateManager::UseGem(int heroId, const GemData& gem) {
    AnalyticsAPI::Instance().LogUsingGem(m_playerCache.m_iCurLevel, heroId, gemReport(gem));
}

// Call this once the item has its new star, because the achievement is worked out again from the
// heroes' gear.
void GameDateManager::UpgradeEquip(int id, int star) {
    UpdateEquStatAchieve();
    AnalyticsAPI::Instance().LogUpgradeEquip(m_playerCache.m_iCurLevel, id, star);
}

void GameDateManager::ShadowAgain(int stageLeft, int prestigeCount) {
    AnalyticsAPI::Instance().LogShadowAgain(stageLeft, prestigeCount, GetResInfo(), GetGameTime());
    SocialAPI::LogShadowAgain(stageLeft, prestigeCount, GetResInfo(), GetGameTime());
}

// The party is reported as it stands now, so the new hero counts only if already placed.
void GameDateManager::BuyHero(int id, int slot) {
    AnalyticsAPI::Instance().LogBuyHero(m_playerCache.m_iCurLevel, id, slot);
    HeroGroup();
}

void GameDateManager::HeroGroup() {
    constexpr int kSmallestReportedParty = 4;
    std::array<int, 5> slots{};
    int partySize = 0;
    for (const auto& hero : m_playerCache.m_AllHeroList) {
        if (!hero->isInParty()) {
            continue;
        }
        ++partySize;
        // Slots count from 1. A hero with slot 0 wraps round to a huge index and fails the test,
        // so it adds to the party's size but its id is left out.
        if (const auto slot = static_cast<std::size_t>(hero->m_HeroData.m_iIndexCount - 1); slot < slots.size()) {
            slots[slot] = hero->id();
        }
    }
    // A party of four still fills five fields; the empty slot reports 0.
    if (partySize >= kSmallestReportedParty) {
        AnalyticsAPI::Instance().LogHeroGroup(m_playerCache.m_iCurLevel,
                                              {slots[0], slots[1], slots[2], slots[3], slots[4]});
    }
}

void GameDateManager::UseItem(int itemId) {
    AnalyticsAPI::Instance().LogBuyItem(m_playerCache.m_iCurLevel, itemId);
}

void GameDateManager::LvUpSkill(int skillId, int level) {
    AnalyticsAPI::Instance().LogLvUpSkill(m_playerCache.m_iCurLevel, skillId, level);
}

// Counts up before reporting, so the first click sends 1. The count lives in the manager, not in
// the player cache.
void GameDateManager::ClickRing() {
    AnalyticsAPI::Instance().LogClickRing(++m_ClickRing);
}

void GameDateManager::BossAgain() {
    AnalyticsAPI::Instance().LogBossAgain(m_playerCache.m_iCurLevel, ++m_BossAgain);
}

// Stores what the fight adds on top of the hero's own stats. Each value is set afresh and not
// summed, so a report every frame does not pile up. A hero that the player does not own is passed
// over.
void GameDateManager::HeroProoCallBack(const HeroMoreData& live) {
    const auto hero = m_playerCache.findHero(live.m_BaseData.m_iID);
    if (!hero) {
        return;
    }
    const HeroMoreData& owned = hero->m_HeroData;
    // A faster hero has fewer seconds between attacks.
    hero->m_fAddAtkSpeed = std::abs(live.m_fAttackRate - owned.m_fAttackRate);
    hero->m_fAddDodgeRate = live.m_fDodgeRate - owned.m_fDodgeRate;
    hero->m_fAddCritRate = live.m_fCritRate - owned.m_fCritRate;
    hero->m_fAddCritHurtRate = live.m_fCritHurtRate - owned.m_fCritHurtRate;
    hero->m_fAddSuckBlood = live.m_fSuckBlood - owned.m_fSuckBlood;
    hero->m_fAddMoreGoldRate = live.m_fMoreGoldRate - owned.m_fMoreGoldRate;
    hero->m_fAddShield = live.m_fShield - owned.m_fShield;
    hero->m_fAddReduceHurt = live.m_fReduceHurt - owned.m_fReduceHurt;
}

} // namespace game
