#include "game/state/player_cache.h"

#include "game/config/gear_tables.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/single_holy.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/audio_controller.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"
#include "game/state/save/json_saver.h"
#include "game/state/save/save_mends.h"
#include "game/state/save/savedata.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

constexpr float kFightVolumeWithSound = 0.4f;

// The states of an achievement link.
constexpr int kLinkHidden = 0;
constexpr int kLinkCurrent = 1;
constexpr int kLinkEndsChain = 2;

template <class Progress>
const Progress* findProgress(const std::vector<Progress>& saved, int id) {
    const auto found = std::find_if(saved.begin(), saved.end(), [&](const Progress& entry) { return entry.id == id; });
    return found != saved.end() ? &*found : nullptr;
}

HeroSaveData saveHero(const HeroData& hero) {
    HeroSaveData saved;
    saved.m_imHeroData.InitData(hero);
    for (const auto& item : hero.m_EquList) {
        saved.m_EquSaveDataList.emplace_back().Equinit(*item);
    }
    for (const auto& gem : hero.m_GemList) {
        saved.m_GemSaveDataList.emplace_back().gemdataInit(*gem);
    }
    for (const SkillCfgData& skill : hero.m_NewAllSkillList) {
        saved.m_HeroSkillDataList.emplace_back().SKillInit(skill);
    }
    saved.m_HalidomSkillList = hero.m_HalidonSkillList;
    saved.m_RuneSkillList = hero.m_RuneSkillList;
    return saved;
}

/// From a `GemSavedata` or a `GemBagSaveData`.
std::shared_ptr<GemData> restoreGem(const auto& saved, SaveMends& mends) {
    std::shared_ptr<GemData> gem = Util::Copy(GemDataCache::Instance().GetGemData(saved.m_GemID));
    if (!gem) {
        throw std::runtime_error("a saved gem is not in the gem table");
    }
    gem->m_iLevel = saved.m_iLv;
    gem->m_GemMainProp = saved.m_GemMainProp;
    gem->m_HeroPropList = saved.m_HeroPropList;
    if (gem->m_HeroPropList.size() != kSecondaryGemProperties) {
        mends.note("gem properties", fmt::format("A gem {} with {} secondary properties is read with {}", saved.m_GemID,
                                                 gem->m_HeroPropList.size(), kSecondaryGemProperties));
        gem->m_HeroPropList.resize(kSecondaryGemProperties);
    }
    return gem;
}

void restoreWornGem(HeroData& hero, const GemSavedata& saved, SaveMends& mends) {
    const std::shared_ptr<GemData> gem = restoreGem(saved, mends);
    gem->m_iGemNum = saved.m_iGemNum;
    // The hero's totals follow today's table; the gem keeps the secondary values that it was saved with.
    GemData atTableValues = *gem;
    Util::setGemLevel(atTableValues, saved.m_iLv);
    Util::addGemTo(atTableValues, hero.m_GemPropSum);
    if (atTableValues.m_GemMainProp != saved.m_GemMainProp) {
        mends.note("gem table",
                   fmt::format("Gem {} of hero {} has its main property {} at level {} as its table now "
                               "gives it: {}, not {}",
                               saved.m_GemID, hero.id(), saved.m_GemMainProp.m_HeroPropID, saved.m_iLv,
                               atTableValues.m_GemMainProp.m_HeroGeneraPer, saved.m_GemMainProp.m_HeroGeneraPer));
    }
    gem->m_GemMainProp = atTableValues.m_GemMainProp;
    hero.m_GemList.push_back(gem);
}

SkillCfgData restoreSkill(const SkillSaveData& saved) {
    const int tableLevel = saved.m_ilv == 0 ? 1 : saved.m_ilv;
    SkillCfgData skill =
        CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(SkillCarrier::Hero, saved.m_SkillID, tableLevel);
    skill.m_iSkillID = saved.m_SkillID;
    skill.m_iSkillIsUnlock = saved.m_iSkillIsUnlock;
    skill.m_iSkillIsUpgrade = saved.m_iSkillIsUpgrade;
    skill.m_iSortOrder = saved.m_iSortOrder;
    skill.m_iLimitLV = saved.m_iLimitLV;
    skill.m_bIsActive = saved.m_bIsActive;
    skill.m_iAddLv = saved.m_iAddLV;
    skill.m_iLv = saved.m_ilv;
    skill.m_CurLv = saved.m_CurLv;
    return skill;
}

std::shared_ptr<HeroData> restoreHero(const HeroSaveData& saved, SaveMends& mends) {
    auto hero = std::make_shared<HeroData>();
    PlayerCache::InitHeroData(*hero, saved.m_imHeroData);
    for (const EquSavedata& item : saved.m_EquSaveDataList) {
        hero->m_EquList.push_back(Util::GetEquLvData(item.m_EquID, item.m_StartLv));
    }
    for (const GemSavedata& gem : saved.m_GemSaveDataList) {
        restoreWornGem(*hero, gem, mends);
    }
    for (const SkillSaveData& skill : saved.m_HeroSkillDataList) {
        hero->m_NewAllSkillList.push_back(restoreSkill(skill));
    }
    hero->m_HalidonSkillList = saved.m_HalidomSkillList;
    hero->m_RuneSkillList = saved.m_RuneSkillList;
    return hero;
}

void restoreAchievements(const std::vector<AchievementCacheData>& saved, SaveMends& mends) {
    if (saved.empty()) {
        return;
    }
    const auto& links = AchievementManager::Instance().m_listAchievementData;
    for (std::size_t i = 0; i < links.size(); ++i) {
        AchievementData& link = *links[i];
        const AchievementCacheData* progress = findProgress(saved, link.id);
        if (!progress) {
            continue;
        }
        link.isUnderway = progress->isUnderway;
        link.isGetAward = progress->isGetAward;
        // The chain has grown since the player finished it.
        if (link.isUnderway == kLinkEndsChain && i + 1 < links.size() && links[i + 1]->type == link.type) {
            mends.note("achievement chain",
                       fmt::format("Achievement {} ended its chain, which has grown: the next link is open", link.id));
            link.isUnderway = kLinkHidden;
            links[i + 1]->isUnderway = kLinkCurrent;
        }
    }
}

/// Saved progress of rows that the table no longer has stays unused, and the next save leaves it out.
std::set<int> idsOf(const auto& rows, auto idOf) {
    std::set<int> ids;
    for (const auto& row : rows) {
        ids.insert(idOf(*row));
    }
    return ids;
}

template <class Progress>
void noteUnknown(const std::vector<Progress>& saved, const std::set<int>& known, const char* what, SaveMends& mends) {
    for (const Progress& progress : saved) {
        if (!known.contains(progress.id)) {
            mends.note(
                fmt::format("unknown {}", what),
                fmt::format("Dropped the progress of {} {}, which no table knows, from the save", what, progress.id));
        }
    }
}

} // namespace

std::shared_ptr<HeroData> PlayerCache::findHero(int id) const {
    const auto found =
        std::find_if(m_AllHeroList.begin(), m_AllHeroList.end(), [&](const auto& hero) { return hero->id() == id; });
    return found != m_AllHeroList.end() ? *found : nullptr;
}

std::vector<HeroSaveData> PlayerCache::savedHeroes() const {
    std::vector<HeroSaveData> saved;
    saved.reserve(m_AllHeroList.size());
    for (const auto& hero : m_AllHeroList) {
        saved.push_back(saveHero(*hero));
    }
    return saved;
}

std::vector<GemBagSaveData> PlayerCache::savedBag() const {
    std::vector<GemBagSaveData> saved(m_GemBagList.size());
    for (std::size_t gem = 0; gem < saved.size(); ++gem) {
        saved[gem].initData(*m_GemBagList[gem]);
    }
    return saved;
}

void PlayerCache::SaveData() {
    m_HeroSaveDataList = savedHeroes();
    m_GemBagSaveList = savedBag();
    SaveOtherData();
}

void PlayerCache::expectSavable() const {
    Savedata save;
    save.SaveDataInfo(*this);
    save.m_HeroSaveDataList = savedHeroes();
    save.m_GemBagSaveList = savedBag();
    JsonSaver::expectWritable(JsonSaver::documentSize(save));
}

void PlayerCache::SaveOtherData() {
    m_listArtifactCacheData.clear();
    for (const auto& artifact : CfgArtifact::Instance().m_ArtifactEntryList) {
        m_listArtifactCacheData.push_back(
            {artifact->m_iID, artifact->m_iLv, artifact->m_deblocking, artifact->m_bIsActive});
    }

    m_listTaskCacheData.clear();
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        m_listTaskCacheData.push_back({task->id, task->rateOfProgress, task->IsGetAward});
    }

    m_listAchievementCacheData.clear();
    for (const auto& link : AchievementManager::Instance().m_listAchievementData) {
        m_listAchievementCacheData.push_back({link->id, link->isUnderway, link->isGetAward});
    }

    // Until the store has been opened, the offers are still the ones that were loaded.
    const auto& cells = StoreDataManager::Instance().m_listSingleHoly;
    if (!cells.empty()) {
        m_listHolyStoreCacheData.clear();
        for (const auto& cell : cells) {
            m_listHolyStoreCacheData.push_back({cell->m_holyUnit.holyData.id, cell->m_holyUnit.bIsHave});
        }
    }

    m_iMusicVolume = *AudioController::m_iMusicVolume;
    m_iSoundVolume = *AudioController::m_iSoundVolume;
}

void PlayerCache::LoadData(SaveMends& mends) {
    for (const HeroSaveData& saved : m_HeroSaveDataList) {
        m_AllHeroList.push_back(restoreHero(saved, mends));
    }
    GameDateManager::Instance().InitHeroInfo();
    GameDateManager::Instance().InitGemInfo();
    InitHeroProp();
    for (const GemBagSaveData& saved : m_GemBagSaveList) {
        m_GemBagList.push_back(restoreGem(saved, mends));
    }
    for (const auto& item : m_ItemDataList) {
        const std::shared_ptr<ItemData> row = CfgItem::Instance().GetItemData(item->m_iItemID);
        if (item->m_ConTime != row->m_ConTime || item->m_ConsumeValue != row->m_ConsumeValue) {
            mends.note("item table", fmt::format("Item {} is read with its table's duration {} and value {}, not {} "
                                                 "and {}",
                                                 item->m_iItemID, row->m_ConTime, row->m_ConsumeValue, item->m_ConTime,
                                                 item->m_ConsumeValue));
        }
        item->m_ConTime = row->m_ConTime;
        item->m_ConsumeValue = row->m_ConsumeValue;
    }

    // A save that loaded but could never be written again would lose every later step of play. The saves of the
    // heroes and the bag are measured as written, with what loading filled in, and what lives outside this object as
    // it was read.
    expectSavable();
    // What lives outside this object comes last, so that a failure above leaves no trace of the save.
    LoadOtherData(mends);
    *AudioController::m_iMusicVolume = m_iMusicVolume;
    *AudioController::m_iSoundVolume = m_iSoundVolume;
    *AudioController::m_iFightVolume = m_iSoundVolume > 0 ? kFightVolumeWithSound : 0;
}

void PlayerCache::LoadOtherData(SaveMends& mends) {
    for (const auto& artifact : CfgArtifact::Instance().m_ArtifactEntryList) {
        if (const ArtifactCacheData* progress = findProgress(m_listArtifactCacheData, artifact->m_iID)) {
            artifact->m_iLv = progress->level;
            artifact->m_deblocking = progress->deblocking;
            artifact->m_bIsActive = progress->bIsActive;
        }
    }
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        if (const TaskCacheData* progress = findProgress(m_listTaskCacheData, task->id)) {
            task->rateOfProgress = progress->rateOfProgress;
            task->IsGetAward = progress->IsGetAward;
        }
    }
    restoreAchievements(m_listAchievementCacheData, mends);
    const auto byId = [](const auto& row) { return row.id; };
    noteUnknown(m_listArtifactCacheData,
                idsOf(CfgArtifact::Instance().m_ArtifactEntryList, [](const auto& row) { return row.m_iID; }),
                "artifact", mends);
    noteUnknown(m_listTaskCacheData, idsOf(TaskManager::Instance().m_listTaskData, byId), "task", mends);
    noteUnknown(m_listAchievementCacheData, idsOf(AchievementManager::Instance().m_listAchievementData, byId),
                "achievement", mends);
}

void PlayerCache::InitHeroData(HeroData& hero, const HeroImportantData& saved) {
    const HeroMoreData row = CfgHeroDataCache::Instance().GetDataByHeroID(saved.m_iHeroID);
    hero.m_StarLvMul = row.starMultiplier(saved.m_iStartLv);
    hero.SaveInitValue(row);

    HeroMoreData& stats = hero.m_HeroData;
    stats.m_iHeroFight = saved.m_iFight;
    stats.m_iHeroUnLock = saved.m_iUnLock;
    stats.m_iIndexCount = saved.m_indexCount;
    stats.m_iStarLv = saved.m_iStartLv;
    stats.m_BaseData.m_iHighLv = saved.m_iHighLv;
    stats.m_BaseData.m_iLowLv = saved.m_iLowLv;
    stats.m_BaseData.m_iSkillCount = saved.m_SkillCount;
    stats.m_fRealUpCost = row.m_fLvUpCost;

    hero.m_HpPer = saved.m_HpPer;
    hero.m_HpCount = saved.m_HpCount;
    hero.m_DmgCount = saved.m_DmgCount;
    hero.m_AsCount = saved.m_AsCount;
    hero.m_CriCount = saved.m_CriCount;
    hero.m_DenfCount = saved.m_DenfCount;
    hero.m_DodgeCount = saved.m_DodgeCount;
    hero.m_CrivCount = saved.m_CrivCount;
    hero.m_sliCount = saved.m_sliCount;
    hero.m_GoldCount = saved.m_GoldCount;
}

void PlayerCache::InitHeroProp() {
    for (const auto& hero : m_AllHeroList) {
        HeroBaseData& base = hero->m_HeroData.m_BaseData;
        if (base.m_iHighLv <= 1 && base.m_iLowLv == 0) {
            continue;
        }
        hero->replaySteps(base.m_iHighLv, base.m_iLowLv);
        base.m_fHP = base.m_fMaxHP * (hero->m_HpPer > 0 ? std::min(hero->m_HpPer, 1.0f) : 1);
    }
}

void PlayerCache::InitCanchangProp(HeroMoreData& stats) {
    const HeroMoreData row = CfgHeroDataCache::Instance().GetDataByHeroID(stats.m_BaseData.m_iID);
    stats.m_fCritRate = row.m_fCritRate;
    stats.m_fRebornCD = row.m_fRebornCD;
    stats.m_fAttackRate = row.m_fAttackRate;
}

} // namespace game
