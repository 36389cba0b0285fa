/*
 * Fills the plain records of the save file from the live objects of the game. Each method
 * overwrites every member of its record, so a record can be refilled without being cleared first.
 * The copying goes one way only; `Savedata::copyInto` brings the player's and the game's records
 * back.
 */
#include "game/state/save/save_records.h"

#include "game/state/player_cache.h"

namespace game {

void PlayerStatue::InitInfo(const PlayerCache& state) {
    // `GameInfo` carries the language as well. On loading, `Savedata::copyInto` writes this copy
    // last, so this one wins.
    m_SystemLanguage = state.m_Language;
    m_RuneUnitCount = state.m_RuneUnitCount;
    m_HalidomCount = state.m_HalidomCount;
    m_fCurGold = state.m_fCurGold;
    m_iCurDiamond = state.m_iCurDiamond;
    m_fCurYeDiamon = state.m_fCurYeDiamon;
    m_fCurPurDiamon = state.m_fCurPurDiamon;
    m_iCurLevel = state.m_iCurLevel;
    m_iIsFighting = state.m_iIsFighting;
    m_iFightTreasure = state.m_iFightTreasure;
}

// The assignment takes the whole `GameInfo` part of the state, so a member added to that struct is
// copied without a change here.
void GameInfo::InitInfo(const PlayerCache& state) {
    *this = static_cast<const GameInfo&>(state);
}

void HeroImportantData::InitData(const HeroData& hero) {
    const HeroMoreData& stats = hero.m_HeroData;
    const HeroBaseData& base = stats.m_BaseData;
    // A share of the maximum, not points: 30 of 120 is stored as 0.25.
    const float health = base.m_fHP / base.m_fMaxHP;
    *this = {
        .m_iHeroID = base.m_iID,
        .m_iFight = stats.m_iHeroFight,
        .m_iUnLock = stats.m_iHeroUnLock,
        .m_iHighLv = base.m_iHighLv,
        .m_iLowLv = base.m_iLowLv,
        .m_iStartLv = stats.m_iStarLv,
        .m_indexCount = stats.m_iIndexCount,
        .m_HpPer = health == 0 ? 1 : health, // The fallen come back with the next start.
        .m_SkillCount = base.m_iSkillCount,
        .m_HpCount = hero.m_HpCount,
        .m_DmgCount = hero.m_DmgCount,
        .m_AsCount = hero.m_AsCount,
        .m_CriCount = hero.m_CriCount,
        .m_DenfCount = hero.m_DenfCount,
        .m_DodgeCount = hero.m_DodgeCount,
        .m_CrivCount = hero.m_CrivCount,
        .m_sliCount = hero.m_sliCount,
        .m_GoldCount = hero.m_GoldCount,
    };
}

// The values go in by position, in the order of the header. All three members are ints, so a
// swapped pair could compile unnoticed.
void EquSavedata::Equinit(const EquData& item) {
    *this = {item.m_iEquID, item.m_iEquStarLV, item.m_iEqHeroID};
}

void GemSavedata::gemdataInit(const GemData& gem) {
    *this = {gem.m_GemMainProp, gem.m_iGemID, gem.m_iLevel, gem.m_iGemType, gem.m_iGemNum, gem.m_HeroPropList};
}

// A bag gem sits in no hero's hole, so the type and the hole number that `gemdataInit` stores are
// left out. The order differs too: here the id and level come before the main property.
void GemBagSaveData::initData(const GemData& gem) {
    *this = {gem.m_iGemID, gem.m_iLevel, gem.m_GemMainProp, gem.m_HeroPropList};
}

void SkillSaveData::SKillInit(const SkillCfgData& skill) {
    *this = {
        .m_SkillID = skill.m_iSkillID,
        .m_iSkillIsUnlock = skill.m_iSkillIsUnlock,
        .m_iSkillIsUpgrade = skill.m_iSkillIsUpgrade,
        .m_iSortOrder = skill.m_iSortOrder,
        .m_iLimitLV = skill.m_iLimitLV,
        .m_bIsActive = skill.m_bIsActive,
        .m_iAddLV = skill.m_iAddLv,
        .m_ilv = skill.m_iLv,
        .m_CurLv = skill.m_CurLv,
    };
}

} // namespace game
