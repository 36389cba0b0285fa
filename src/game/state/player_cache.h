// The one record of everything that the player owns and has reached. Reading or writing a member
// has no side effect; the operations that clamp and announce changes are `GameDateManager`'s.
// The wave, guide and feature flags, language and cool-down remainders come from `GameInfo`.
#pragma once

#include "game/records/achievement_record.h"
#include "game/records/ad_type.h"
#include "game/records/halidom_data.h"
#include "game/records/item_data.h"
#include "game/records/progress_records.h"
#include "game/records/rune_data.h"
#include "game/state/hero_data.h"
#include "game/state/save/save_records.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class SaveMends;

class PlayerCache : public GameInfo {
public:
    /// Null for an unknown id.
    std::shared_ptr<HeroData> findHero(int id) const;

    /// Rebuilds the save records below from the live state.
    void SaveData();
    void SaveOtherData();
    std::vector<HeroSaveData> savedHeroes() const;
    std::vector<GemBagSaveData> savedBag() const;
    /// Throws `std::length_error` if the next save of the state would be a file larger than the game reads back.
    void expectSavable() const;

    /// Rebuilds the live state from the save records. What the tables now say otherwise is noted in `mends`.
    void LoadData(SaveMends& mends);
    void LoadOtherData(SaveMends& mends);
    static void InitHeroData(HeroData& hero, const HeroImportantData& saved);
    void InitHeroProp();
    /// Puts a hero's crit rate, rebirth time and attack rate back to the table's.
    static void InitCanchangProp(HeroMoreData& stats);

    float m_fCurGold = 0;
    float m_iCurDiamond = 0;
    float m_fCurYeDiamon = 0;  ///< Yellow diamonds.
    float m_fCurPurDiamon = 0; ///< Purple diamonds.
    int m_iCurLevel = 0;       ///< The current stage.
    int m_iIsFighting = 0;     ///< 1 once a hero has joined the party in this run.
    int m_iFightTreasure = 0;  ///< Battle chests waiting to be opened.
    int m_RuneUnitCount = 0;   ///< Rune holes unlocked.
    int m_HalidomCount = 0;    ///< Halidoms that may be dressed at once.
    int m_iScenesIndex = 0;    ///< The scenery shown. Not saved.

    std::vector<std::shared_ptr<HeroData>> m_AllHeroList; ///< Locked heroes too.
    std::vector<int> m_FightHeroIndexList;                ///< The party's ids, in slot order.
    std::vector<std::shared_ptr<GemData>> m_GemBagList;
    std::vector<std::shared_ptr<ItemData>> m_ItemDataList;
    std::vector<std::shared_ptr<HalidomData>> m_halidomDataList;
    std::vector<std::shared_ptr<RuneData>> m_RuneDataList;
    std::vector<std::shared_ptr<TimeHalidomData>> m_TimeHalidomDataList;
    std::vector<std::string> m_GuideList; ///< Guides that have been started.
    AchievementRecord m_achievementRecord;

    // As of the last save or load.
    std::vector<HeroSaveData> m_HeroSaveDataList;
    std::vector<GemBagSaveData> m_GemBagSaveList;
    std::vector<std::shared_ptr<ItemBuffCache>> m_ItemBuff;
    std::vector<ArtifactCacheData> m_listArtifactCacheData;
    std::vector<TaskCacheData> m_listTaskCacheData;
    std::vector<AchievementCacheData> m_listAchievementCacheData;
    std::vector<HolyStoreCacheData> m_listHolyStoreCacheData;
    CurDisTime m_curDisADTime;
};

} // namespace game
