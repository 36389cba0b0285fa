// The parts of the save file that exist only for it. Members are named and ordered as its keys.
#pragma once

#include "game/records/gem_data.h"
#include "game/records/spe_skill_data.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class HeroData;
class PlayerCache;
struct EquData;
struct SkillCfgData;

struct PlayerStatue {
    std::string m_SystemLanguage;
    int m_RuneUnitCount = 0;
    int m_HalidomCount = 0;
    float m_fCurGold = 0;
    float m_iCurDiamond = 0;
    float m_fCurYeDiamon = 0;
    float m_fCurPurDiamon = 0;
    int m_iCurLevel = 0;
    int m_iIsFighting = 0;
    int m_iFightTreasure = 0;

    void InitInfo(const PlayerCache& state);
};

/// Progress, flags and settings. `PlayerCache` has all of these as its own members.
struct GameInfo {
    int m_iMaxLevel = 0; ///< Only carried through the file.
    int m_iWave = 0;
    int m_GameStart = 0;     ///< 1 once the first guide has ended.
    float m_OffLineTime = 0; ///< Server time of the last save; 0 if it was never known.
    float m_OnLineTime = 0;  ///< Server time of this start.
    int m_HistoryLevel = 0;  ///< Best stage ever.

    int m_IActiceSkillGuide = 0;
    int m_MainGuide = 0;
    int m_ShopGuide = 0; ///< 1 once the guide has run, 2 after its guided draw.
    int m_PromotionGuide = 0;
    int m_PromotionGem = 0; ///< 1 when the guide starts, 10 after its guided draw.

    std::string m_Language;
    std::string m_VersionInfo;

    // Features that have been unlocked.
    int m_Replace = 0;
    int m_property = 0;
    int m_Rein = 0;
    int m_Rune = 0;
    int m_Halidom = 0;
    int m_Gem = 0;

    int m_iChestCoolDowm = 0;   ///< 1 while the free chest cools down.
    float m_CurChestTime = 0;   ///< Seconds left on it at the last save.
    float m_CurRefreshTime = 0; ///< Seconds left until the holy store's refresh at the last save.
    int m_iHolyDebrisCount = 0; ///< Which debris advert comes next, 0 to 9.
    float m_iMusicVolume = 0;   ///< As of the last save; the audio controller has the live values.
    float m_iSoundVolume = 0;
    /// Seconds played, over runs, while the clock was behind the stamp `m_OffLineTime`.
    float m_PlayedBehindStamp = 0;

    void InitInfo(const PlayerCache& state);
};

struct HeroImportantData {
    int m_iHeroID = 0;
    int m_iFight = 0;
    int m_iUnLock = 0;
    int m_iHighLv = 0;
    int m_iLowLv = 0;
    int m_iStartLv = 0;   ///< The star level.
    int m_indexCount = 0; ///< Party slot.
    float m_HpPer = 0;
    int m_SkillCount = 0;
    int m_HpCount = 0;
    int m_DmgCount = 0;
    int m_AsCount = 0;
    int m_CriCount = 0;
    int m_DenfCount = 0;
    int m_DodgeCount = 0;
    int m_CrivCount = 0;
    int m_sliCount = 0;
    int m_GoldCount = 0;

    void InitData(const HeroData& hero);
};

struct EquSavedata {
    int m_EquID = 0;
    int m_StartLv = 0;
    int m_HeroID = 0;

    void Equinit(const EquData& item);
};

/// A gem in a hero's hole.
struct GemSavedata {
    HeroGeneraProp m_GemMainProp;
    int m_GemID = 0;
    int m_iLv = 0;
    int m_iGemType = 0;
    int m_iGemNum = 0;
    std::vector<HeroGeneraProp> m_HeroPropList;

    void gemdataInit(const GemData& gem);
};

struct GemBagSaveData {
    int m_GemID = 0;
    int m_iLv = 0;
    HeroGeneraProp m_GemMainProp;
    std::vector<HeroGeneraProp> m_HeroPropList;

    void initData(const GemData& gem);
};

struct SkillSaveData {
    int m_SkillID = 0;
    int m_iSkillIsUnlock = 0;
    int m_iSkillIsUpgrade = 0;
    int m_iSortOrder = 0;
    int m_iLimitLV = 0;
    bool m_bIsActive = false;
    int m_iAddLV = 0;
    int m_ilv = 0; ///< 0 while locked.
    int m_CurLv = 0;

    void SKillInit(const SkillCfgData& skill);
};

struct HeroSaveData {
    HeroImportantData m_imHeroData;
    std::vector<EquSavedata> m_EquSaveDataList;
    std::vector<GemSavedata> m_GemSaveDataList;
    std::vector<SkillSaveData> m_HeroSkillDataList;
    std::vector<std::shared_ptr<SpeSkillData>> m_HalidomSkillList;
    std::vector<std::shared_ptr<SpeSkillData>> m_RuneSkillList;
};

} // namespace game
