// The root of the save file.
#pragma once

#include "game/records/achievement_record.h"
#include "game/records/ad_type.h"
#include "game/records/halidom_data.h"
#include "game/records/item_data.h"
#include "game/records/progress_records.h"
#include "game/records/rune_data.h"
#include "game/state/save/save_records.h"

namespace game {

struct Savedata {
    PlayerStatue m_playerStatue;
    GameInfo m_gameInfo;
    std::vector<HeroSaveData> m_HeroSaveDataList;
    std::vector<GemBagSaveData> m_GemBagSaveList;
    std::vector<int> m_FightHeroIndexList;
    std::vector<std::shared_ptr<ItemData>> m_ItemDataList;
    std::vector<std::string> m_GuideList;
    std::vector<std::shared_ptr<ItemBuffCache>> m_ItemBuff;
    std::vector<ArtifactCacheData> m_listArtifactCacheData;
    std::vector<TaskCacheData> m_listTaskCacheData;
    std::vector<AchievementCacheData> m_listAchievementCacheData;
    std::vector<HolyStoreCacheData> m_listHolyStoreCacheData;
    std::vector<std::shared_ptr<HalidomData>> m_HalidomdataList;
    std::vector<std::shared_ptr<RuneData>> m_RuneDataList;
    AchievementRecord m_achievementRecord;
    std::vector<std::shared_ptr<TimeHalidomData>> m_TimeHalidomDataList;
    CurDisTime m_curDisADTime;

    /// Takes the state's save records. False if they hold no hero, and so must not be written.
    bool SaveDataInfo(const PlayerCache& state);
    /// The inverse: hands every record to the state.
    void copyInto(PlayerCache& state) const;
};

} // namespace game
