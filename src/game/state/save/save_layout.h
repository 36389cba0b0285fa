// The keys of every record in the save file, in the order in which they are written.
// Existing saves depend on these spellings: add keys, but never rename one.
#pragma once

#include "game/state/save/savedata.h"

#include <tuple>
#include <type_traits>

namespace game {

// One entry of a record's layout: the key's text and where its value sits in the record. The JSON
// writer and reader both walk these entries, so a field without one is neither saved nor read.
template <class Record, class Member>
struct SaveKey {
    // Written between quotes without escaping, and MissingKeys keeps it as a view, so it has to be
    // plain text that outlives the read; the literals that the macros make are both.
    const char* name;
    // The field's type picks how its value is read and written, so changing an int to a
    // std::string makes the numbers in existing saves fail to load.
    Member Record::*member;
    /// Saves of the versions before it lack it, and read it as its default: that needs no mend.
    bool addedLater = false;
};

// Lets the macros write SaveKey with no template arguments: the member pointer gives both, so
// &GameInfo::m_iWave yields GameInfo and the field's type. Two arguments leave addedLater false.
template <class Record, class Member>
SaveKey(const char*, Member Record::*) -> SaveKey<Record, Member>;
template <class Record, class Member>
SaveKey(const char*, Member Record::*, bool) -> SaveKey<Record, Member>;

// The field's own name becomes the key, so renaming a field renames it in the file: older saves
// would then have the value dropped as an unknown key and the field read as its default. Record is
// the alias that SAVE_LAYOUT declares, so in GameInfo's layout KEY(m_iWave) is the text "m_iWave"
// with &GameInfo::m_iWave.
#define KEY(member)                                                                                                    \
    SaveKey {                                                                                                          \
#member, &Record::member                                                                                       \
    }
// For a key that existing saves lack. With KEY, such a save would get a "missing key" note; with
// this the default is taken silently. New saves hold the key like the rest.
#define LATER_KEY(member)                                                                                              \
    SaveKey {                                                                                                          \
#member, &Record::member, true                                                                                 \
    }
// The argument carries just a type, so the layout is had at compile time without a Type object.
// SaveRecord tests for this overload, so a type without a layout is not treated as a record. A
// tuple holds the keys because their types differ from field to field.
#define SAVE_LAYOUT(Type, ...)                                                                                         \
    constexpr auto saveLayout(std::type_identity<Type>) {                                                              \
        using Record = Type;                                                                                           \
        return std::tuple{__VA_ARGS__};                                                                                \
    }

// The root of the file, from which the reader and writer go down into the other layouts. The order
// sets how a save is written; reading finds keys by name, so it does not matter there. A save
// cannot lack m_playerStatue or m_gameInfo: DeserializeObject throws without them.
SAVE_LAYOUT(Savedata, KEY(m_playerStatue), KEY(m_gameInfo), KEY(m_HeroSaveDataList), KEY(m_GemBagSaveList),
            KEY(m_FightHeroIndexList), KEY(m_ItemDataList), KEY(m_GuideList), KEY(m_ItemBuff),
            KEY(m_listArtifactCacheData), KEY(m_listTaskCacheData), KEY(m_listAchievementCacheData),
            KEY(m_listHolyStoreCacheData), KEY(m_HalidomdataList), KEY(m_RuneDataList), KEY(m_achievementRecord),
            KEY(m_TimeHalidomDataList), KEY(m_curDisADTime))

SAVE_LAYOUT(PlayerStatue, KEY(m_SystemLanguage), KEY(m_RuneUnitCount), KEY(m_HalidomCount), KEY(m_fCurGold),
            KEY(m_iCurDiamond), KEY(m_fCurYeDiamon), KEY(m_fCurPurDiamon), KEY(m_iCurLevel), KEY(m_iIsFighting),
            KEY(m_iFightTreasure))

SAVE_LAYOUT(GameInfo, KEY(m_iMaxLevel), KEY(m_iWave), KEY(m_GameStart), KEY(m_OffLineTime), KEY(m_OnLineTime),
            KEY(m_HistoryLevel), KEY(m_IActiceSkillGuide), KEY(m_MainGuide), KEY(m_ShopGuide), KEY(m_PromotionGuide),
            KEY(m_PromotionGem), KEY(m_Language), KEY(m_VersionInfo), KEY(m_Replace), KEY(m_property), KEY(m_Rein),
            KEY(m_Rune), KEY(m_Halidom), KEY(m_Gem), KEY(m_iChestCoolDowm), KEY(m_CurChestTime), KEY(m_CurRefreshTime),
            KEY(m_iHolyDebrisCount), KEY(m_iMusicVolume), KEY(m_iSoundVolume), LATER_KEY(m_PlayedBehindStamp))

SAVE_LAYOUT(HeroSaveData, KEY(m_imHeroData), KEY(m_EquSaveDataList), KEY(m_GemSaveDataList), KEY(m_HeroSkillDataList),
            KEY(m_HalidomSkillList), KEY(m_RuneSkillList))

SAVE_LAYOUT(HeroImportantData, KEY(m_iHeroID), KEY(m_iFight), KEY(m_iUnLock), KEY(m_iHighLv), KEY(m_iLowLv),
            KEY(m_iStartLv), KEY(m_indexCount), KEY(m_HpPer), KEY(m_SkillCount), KEY(m_HpCount), KEY(m_DmgCount),
            KEY(m_AsCount), KEY(m_CriCount), KEY(m_DenfCount), KEY(m_DodgeCount), KEY(m_CrivCount), KEY(m_sliCount),
            KEY(m_GoldCount))

SAVE_LAYOUT(EquSavedata, KEY(m_EquID), KEY(m_StartLv), KEY(m_HeroID))

SAVE_LAYOUT(GemSavedata, KEY(m_GemMainProp), KEY(m_GemID), KEY(m_iLv), KEY(m_iGemType), KEY(m_iGemNum),
            KEY(m_HeroPropList))

SAVE_LAYOUT(GemBagSaveData, KEY(m_GemID), KEY(m_iLv), KEY(m_GemMainProp), KEY(m_HeroPropList))

SAVE_LAYOUT(HeroGeneraProp, KEY(m_HeroPropID), KEY(m_HeroGeneraPer))

SAVE_LAYOUT(SkillSaveData, KEY(m_SkillID), KEY(m_iSkillIsUnlock), KEY(m_iSkillIsUpgrade), KEY(m_iSortOrder),
            KEY(m_iLimitLV), KEY(m_bIsActive), KEY(m_iAddLV), KEY(m_ilv), KEY(m_CurLv))

SAVE_LAYOUT(SpeSkillData, KEY(m_SkillID), KEY(m_SkiiLv), KEY(m_Index))

SAVE_LAYOUT(ItemData, KEY(m_iItemID), KEY(m_ItemName), KEY(m_iItemNum), KEY(m_IeType), KEY(m_ConType),
            KEY(m_ConsumeValue), KEY(m_ConTime), KEY(m_BuffCount), KEY(m_iReset), KEY(m_ItemDesc))

SAVE_LAYOUT(ItemBuffCache, KEY(m_ItemID), KEY(m_Iet), KEY(m_BuffCount), KEY(m_CoolDown))

SAVE_LAYOUT(ArtifactCacheData, KEY(id), KEY(level), KEY(deblocking), KEY(bIsActive))

SAVE_LAYOUT(TaskCacheData, KEY(id), KEY(rateOfProgress), KEY(IsGetAward))

SAVE_LAYOUT(AchievementCacheData, KEY(id), KEY(isUnderway), KEY(isGetAward))

SAVE_LAYOUT(HolyStoreCacheData, KEY(id), KEY(bIsHave))

SAVE_LAYOUT(HalidomData, KEY(m_HalidomID), KEY(m_CurLevel), KEY(m_MaxLevel), KEY(m_biActive), KEY(m_MaxHaDebrisCount),
            KEY(m_CurHadebrisDataCount), KEY(m_SkillID))

SAVE_LAYOUT(RuneData, KEY(m_RuneID), KEY(m_SkillID), KEY(m_iLv), KEY(m_iMaxLv), KEY(runeSort), KEY(m_iEquipHeroID),
            KEY(m_Index), KEY(m_CoolDown))

SAVE_LAYOUT(TimeHalidomData, KEY(m_HalidomID), KEY(m_SkillID), KEY(IsActive), KEY(m_CurTime))

SAVE_LAYOUT(AchievementRecord, KEY(ikill), KEY(iSkill), KEY(iBoss), KEY(iEquip), KEY(iDie), KEY(iArtifact), KEY(iCrit),
            KEY(iSite), KEY(iRelife), KEY(iDiamond), KEY(iHero), KEY(iHarm), KEY(iHP), KEY(iWin))

SAVE_LAYOUT(CurDisTime, KEY(iAtk), KEY(iDef), KEY(iDiamond), KEY(iAnsab), KEY(iSpar), KEY(iGold), KEY(iAtkSpeed))

#undef SAVE_LAYOUT
#undef KEY

} // namespace game
