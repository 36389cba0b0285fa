#include "game/state/save/save_check.h"

#include "game/config/gear_tables.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/config/table_lookup.h"
#include "game/economy/store/store_data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace game {
namespace {

// Far beyond what play can reach, so that retuning a table never turns a good save into a bad one.
constexpr int kHighestHeroLevel = 100'000;
constexpr int kHighestStage = 1'000'000;
constexpr int kHighestMinorLevel = 1'000;
constexpr int kHighestCount = 1'000'000'000;
constexpr int kHighestHeroStar = 6;

void expectLevel(const char* what, int level, int lowest = 0, int highest = kHighestMinorLevel) {
    if (level < lowest || level > highest) {
        throw std::runtime_error(fmt::format("{} {} is absurd", what, level));
    }
}

void expectKnown(bool known, const char* what, int id) {
    if (!known) {
        throw std::runtime_error(fmt::format("there is no {} {}", what, id));
    }
}

void checkSavedGem(int id, int level) {
    expectKnown(findById(GemDataCache::Instance().m_GemDataList, &GemData::m_iGemID, id) != nullptr, "gem", id);
    expectLevel("gem level", level);
}

void checkSavedHero(HeroSaveData& hero) {
    const HeroImportantData& summary = hero.m_imHeroData;
    expectKnown(CfgHeroDataCache::Instance().GetDataByHeroID(summary.m_iHeroID).m_BaseData.m_iID != 0, "hero",
                summary.m_iHeroID);
    expectLevel("hero level", summary.m_iHighLv, 1, kHighestHeroLevel);
    expectLevel("hero sub-step", summary.m_iLowLv, 0, kSubStepsPerLevel);
    expectLevel("hero star", summary.m_iStartLv, 0, kHighestHeroStar);

    for (EquSavedata& item : hero.m_EquSaveDataList) {
        const auto row = findById(EquipmentDataCache::Instance().m_EquDataList, &EquData::m_iEquID, item.m_EquID);
        expectKnown(row != nullptr, "equipment", item.m_EquID);
        expectLevel("equipment star", item.m_StartLv);
        item.m_StartLv = std::min(item.m_StartLv, row->m_iMaxStarLv);
    }
    for (const GemSavedata& gem : hero.m_GemSaveDataList) {
        checkSavedGem(gem.m_GemID, gem.m_iLv);
    }
    for (const SkillSaveData& skill : hero.m_HeroSkillDataList) {
        for (const int level : {skill.m_ilv, skill.m_CurLv, skill.m_iAddLV}) {
            expectLevel("skill level", level);
        }
    }
    for (const auto& slot : hero.m_HalidomSkillList) {
        expectLevel("halidom skill level", slot->m_SkiiLv);
    }
    for (const auto& slot : hero.m_RuneSkillList) {
        expectLevel("rune skill level", slot->m_SkiiLv);
    }
}

void checkSavedHeroes(Savedata& save) {
    if (save.m_HeroSaveDataList.empty()) {
        throw std::runtime_error("it holds no heroes");
    }
    std::set<int> ids;
    int fighting = 0;
    for (HeroSaveData& hero : save.m_HeroSaveDataList) {
        checkSavedHero(hero);
        if (!ids.insert(hero.m_imHeroData.m_iHeroID).second) {
            throw std::runtime_error(fmt::format("hero {} is there twice", hero.m_imHeroData.m_iHeroID));
        }
        fighting += hero.m_imHeroData.m_iFight == 1 ? 1 : 0;
    }
    std::vector<int>& party = save.m_FightHeroIndexList;
    std::erase_if(party, [&](int id) { return !ids.contains(id); });
    if (fighting > kPartySize || std::ssize(party) > kPartySize) {
        throw std::runtime_error("the party is too large");
    }
    // A hero who is named twice would fill two slots.
    std::erase_if(party, [&](int id) { return ids.erase(id) == 0; });
}

/// Play spends from these and counts them up without looking, so none may start below zero or about to overflow.
void clampAmounts(Savedata& save) {
    const auto clampCounts = [](auto&... counts) { ((counts = std::clamp(counts, 0, kHighestCount)), ...); };
    PlayerStatue& player = save.m_playerStatue;
    for (float* balance :
         {&player.m_fCurGold, &player.m_iCurDiamond, &player.m_fCurYeDiamon, &player.m_fCurPurDiamon}) {
        *balance = std::max(*balance, 0.0f);
    }
    clampCounts(player.m_iFightTreasure, save.m_gameInfo.m_iHolyDebrisCount);

    AchievementRecord& deeds = save.m_achievementRecord;
    clampCounts(deeds.ikill, deeds.iSkill, deeds.iBoss, deeds.iDie, deeds.iArtifact, deeds.iCrit, deeds.iRelife,
                deeds.iWin);
    for (const auto& item : save.m_ItemDataList) {
        clampCounts(item->m_iItemNum, item->m_BuffCount);
    }
    for (const auto& buff : save.m_ItemBuff) {
        clampCounts(buff->m_BuffCount);
    }
    for (const auto& halidom : save.m_HalidomdataList) {
        clampCounts(halidom->m_CurHadebrisDataCount);
    }
    for (HeroSaveData& saved : save.m_HeroSaveDataList) {
        HeroImportantData& hero = saved.m_imHeroData;
        for (int* points :
             {&hero.m_SkillCount, &hero.m_HpCount, &hero.m_DmgCount, &hero.m_AsCount, &hero.m_CriCount,
              &hero.m_DenfCount, &hero.m_DodgeCount, &hero.m_CrivCount, &hero.m_sliCount, &hero.m_GoldCount}) {
            *points = std::clamp(*points, 0, kHighestHeroLevel);
        }
    }
}

} // namespace

void checkSave(Savedata& save) {
    checkSavedHeroes(save);
    clampAmounts(save);
    expectLevel("stage", save.m_playerStatue.m_iCurLevel, 0, kHighestStage);
    expectLevel("best stage", save.m_gameInfo.m_HistoryLevel, 0, kHighestStage);
    expectLevel("wave", save.m_gameInfo.m_iWave);
    for (const GemBagSaveData& gem : save.m_GemBagSaveList) {
        checkSavedGem(gem.m_GemID, gem.m_iLv);
    }
    for (const auto& rune : save.m_RuneDataList) {
        expectLevel("rune level", rune->m_iLv);
    }
    for (const auto& halidom : save.m_HalidomdataList) {
        expectLevel("halidom level", halidom->m_CurLevel);
    }
    for (const ArtifactCacheData& artifact : save.m_listArtifactCacheData) {
        expectLevel("artifact level", artifact.level);
    }

    PlayerStatue& player = save.m_playerStatue;
    player.m_RuneUnitCount = std::clamp(player.m_RuneUnitCount, 0, kMostRuneHoles);
    player.m_HalidomCount = std::clamp(player.m_HalidomCount, 0, kMostHalidomSlots);
    std::erase_if(save.m_TimeHalidomDataList, [](const auto& timed) {
        return !findById(CfghalidomData::Instance().m_HalidomDataList, &HalidomData::m_HalidomID, timed->m_HalidomID);
    });
    const std::vector<HolyData>& offers = StoreDataManager::Instance().m_listHolyData;
    std::erase_if(save.m_listHolyStoreCacheData, [&](const HolyStoreCacheData& saved) {
        return std::none_of(offers.begin(), offers.end(), [&](const HolyData& offer) { return offer.id == saved.id; });
    });
}

} // namespace game
