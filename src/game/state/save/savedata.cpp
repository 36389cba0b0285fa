/*
 * Moves the player's progress between the live state and the root record of the save, in both
 * directions. One list of member pairs serves both, and the lambda passed to it sets the
 * direction, so a pair added there is saved and loaded alike. The members of `PlayerStatue` are
 * copied one by one instead: a new one needs a line in its `InitInfo` and another in `copyInto`.
 */
#include "game/state/save/savedata.h"

#include "game/state/player_cache.h"

namespace game {
namespace {

/// Calls `pair` with each member that the save and the state hold alike.
void pairSharedRecords(auto& save, auto& state, auto pair) {
    pair(save.m_HeroSaveDataList, state.m_HeroSaveDataList);
    pair(save.m_GemBagSaveList, state.m_GemBagSaveList);
    pair(save.m_FightHeroIndexList, state.m_FightHeroIndexList);
    pair(save.m_ItemDataList, state.m_ItemDataList);
    pair(save.m_GuideList, state.m_GuideList);
    pair(save.m_ItemBuff, state.m_ItemBuff);
    pair(save.m_listArtifactCacheData, state.m_listArtifactCacheData);
    pair(save.m_listTaskCacheData, state.m_listTaskCacheData);
    pair(save.m_listAchievementCacheData, state.m_listAchievementCacheData);
    pair(save.m_listHolyStoreCacheData, state.m_listHolyStoreCacheData);
    // The one pair whose two names differ, in the case of two letters.
    pair(save.m_HalidomdataList, state.m_halidomDataList);
    pair(save.m_RuneDataList, state.m_RuneDataList);
    pair(save.m_achievementRecord, state.m_achievementRecord);
    pair(save.m_TimeHalidomDataList, state.m_TimeHalidomDataList);
    pair(save.m_curDisADTime, state.m_curDisADTime);
}

} // namespace

bool Savedata::SaveDataInfo(const PlayerCache& state) {
    // Lists of `std::shared_ptr` copy the pointers, not the records, so items, runes and halidoms
    // stay shared with the live state, and a later change to one shows on both sides.
    pairSharedRecords(*this, state, [](auto& saved, const auto& live) { saved = live; });
    m_playerStatue.InitInfo(state);
    m_gameInfo.InitInfo(state);
    return !m_HeroSaveDataList.empty();
}

void Savedata::copyInto(PlayerCache& state) const {
    pairSharedRecords(*this, state, [](const auto& saved, auto& live) { live = saved; });
    // Replaces only the `GameInfo` part of the state. It must come before the next line, which
    // sets `m_Language` again from the player's record.
    static_cast<GameInfo&>(state) = m_gameInfo;
    state.m_Language = m_playerStatue.m_SystemLanguage;
    state.m_RuneUnitCount = m_playerStatue.m_RuneUnitCount;
    state.m_HalidomCount = m_playerStatue.m_HalidomCount;
    state.m_fCurGold = m_playerStatue.m_fCurGold;
    state.m_iCurDiamond = m_playerStatue.m_iCurDiamond;
    state.m_fCurYeDiamon = m_playerStatue.m_fCurYeDiamon;
    state.m_fCurPurDiamon = m_playerStatue.m_fCurPurDiamon;
    state.m_iCurLevel = m_playerStatue.m_iCurLevel;
    state.m_iIsFighting = m_playerStatue.m_iIsFighting;
    state.m_iFightTreasure = m_playerStatue.m_iFightTreasure;
}

} // namespace game
