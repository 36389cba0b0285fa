// Owns the player's state. When it is created it loads every table and then the save, or starts a
// new game; from then on the rest of the game changes currencies and stock through it, and it
// announces each change on the UI bus. None of those operations saves.
//
// It lives and dies with the battle scene, so a restart after deleting the save begins from nothing.
#pragma once

#include "game/frame/singleton.h"
#include "game/records/analytics_info.h"
#include "game/records/hint_type.h"
#include "game/records/save_trouble.h"
#include "game/state/player_cache.h"
#include "game/state/save/savedata.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class SaveMends;
struct LentHalidomSkill;

class GameDateManager : public MonoSingleton<GameDateManager> {
public:
    static constexpr const char* m_DataFileName = "GameInfo.txt";

    void onCreate() override;
    void onStart() override;

    // Loading and saving: game_date_manager.cpp

    static std::string GetDataPath();
    static std::string savePath();

    /// Writes the whole state. A failure is logged and dumped, and leaves the last save whole.
    void Save();
    SaveTrouble saveTrouble() const { return m_saveTrouble; }
    /// What the last load did with a save that it could not take as it was; nothing if it could.
    const std::optional<SaveFate>& saveFate() const { return m_saveFate; }
    /// The JSON text that a save would write now.
    std::string saveDocument();
    /// Deletes the save and restarts from the loader.
    void DelectSaveInfo();

    /// Recompute every hero's equipment bonuses, and every hero's gem suits.
    void InitHeroInfo();
    void InitGemInfo();

    // Currencies and stock: game_date_manager_stock.cpp

    /// Spending is adding a negative amount. A balance stays between 0 and the largest float.
    void AddGold(float amount);
    void AddDiamon(float amount);
    void AddYeDiamon(float amount);
    void AddPurDiamon(float amount);
    void AddHalidomdebris(int id, int count);

    /// Sets a timed buff, in percent, on the whole party.
    void GetBuff(ItemEffectType type, float percent);

    void AddHeroGem(int id);
    void AddHeroGem(int id, int level);
    /// Grants a random gem, and returns its id.
    int RandGem();
    void RecycleGem(const std::shared_ptr<GemData>& gem);

    void AddRune(int id, RuneSort sort);
    void AddTimeLimitsRune(int id);
    void DestoryTimeRune(const std::shared_ptr<RuneData>& rune);

    void ActiveHalidom(int id, bool active);
    void AddTimeHalidom(int id);
    void ActiveTimeHalidom(int id, bool active);
    void RemoveTimeHalidom(const std::shared_ptr<TimeHalidomData>& halidom);
    /// Null for an unknown id.
    std::shared_ptr<HalidomData> GetHalidomData(int id) const;

    void UnLockHero(int id);
    /// Gives the owned hero the same share of its HP as the fighting one has.
    void SyncHeroData(const HeroMoreData& live);
    int GetHeroSkillCount(int heroId) const;
    void ResetSp(int heroId);
    /// Gives all heroes one list of artifact skills, to take off if `takeOff` is not 0, else to put on.
    void AddArt(const std::shared_ptr<std::vector<SkillCfgData>>& skills, int takeOff);

    /// The owned item, or a new empty one that is not in the list.
    std::shared_ptr<ItemData> GetItemDataList(int id) const;

    bool HeroCondition(int heroId, int level) const;
    bool StageCondition(int stage) const;
    static bool ArtifactCondition(int artifactId, int level);

    // Equipment: game_date_manager_equipment.cpp

    void AddHerpEquiment(int id, int star);
    void AddEquipment(const std::shared_ptr<EquData>& item);
    /// Of two items with one id the hero keeps the better, and the other pays yellow diamonds.
    /// Returns the item that the hero then has.
    std::shared_ptr<EquData> AddFightHeroEquipment(const std::shared_ptr<EquData>& item);
    void AddEquSkill(const std::shared_ptr<EquData>& item);
    /// Rolls a chest's items and grants them.
    std::vector<EquipData> RandEqu(int count, int quality);
    static int RandEquLv(int quality);
    /// What a rolled item would pay as a duplicate; 0 if nobody has it yet.
    float EquRepeat(const EquipData& rolled) const;
    void UpdateEquStatAchieve();

    // Time away and the prestige: game_date_manager_time.cpp

    /// Resumes the cool-downs at once, and offers the gold for the absence as soon as the time is known.
    void OffLineAward();
    void GameInitOnRestart();
    /// Sets the new run going, once the prestige's effect has played.
    void PEffect();

    // Analytics: game_date_manager_analytics.cpp

    AnalyticsResInfo GetResInfo() const;
    int GetGameTime() const;
    std::vector<AnalyticsEquipInfo> GetAllEquInfo() const;
    std::vector<AnalyticsGemInfo> GetGeminfo() const;
    void AddHistoryLevel();
    void TotalDiamondCount();
    void TenEquInfo();
    void TenGemInfo();
    void TenHeroInfo();
    void HighUp(int level, int heroId);
    void UpgradeGem();
    void RebuildGem();
    void UseGem(int heroId, const GemData& gem);
    void UpgradeEquip(int id, int star);
    void ShadowAgain(int stageLeft, int prestigeCount);
    void BuyHero(int id, int slot);
    void HeroGroup();
    void UseItem(int itemId);
    void LvUpSkill(int skillId, int level);
    void ClickRing();
    void BossAgain();
    /// A fielded hero's report of its live stats, every frame.
    void HeroProoCallBack(const HeroMoreData& live);

    PlayerCache m_playerCache;
    float tmpValue = 0;              ///< The gold on the offline panel.
    bool IsGuideAction = false;      ///< A tutorial guide is running.
    std::vector<HintType> hintTypes; ///< Hints that the migration of an old save has queued.
    int m_ClickRing = 0;
    int m_BossAgain = 0;
    float m_TenLvTime = 0; ///< Server time of the last ten-stage report.

private:
    /// The run as the save left it, until the clock can tell how long ago that was.
    struct UnpaidAbsence {
        float savedAt = 0;
        double startedAt = 0; ///< In the engine's real time.
        int stage = 0;
        bool wasFighting = false;
    };

    /// The stamp that the save was loaded with, which no later save goes behind.
    struct LoadedStamp {
        float savedAt = 0;
        double loadedAt = 0;    ///< In the engine's real time.
        float playedBehind = 0; ///< Seconds that earlier runs played while the clock was behind the stamp.
    };

    void LoadIniFile();
    void Load();
    void SetGameInfo(const Savedata& save, SaveMends& mends);
    /// Keeps the bytes of a save that had to be mended beside it. Until it can, nothing is saved over them: each save
    /// tries again first. False while it cannot.
    bool keepAsRead();
    void SyncOldSavedToNewVersion();
    /// The skill slots that the dressed halidoms give every hero.
    std::vector<LentHalidomSkill> lentHalidomSkills() const;
    /// Reports why the save failed to load, and keeps its bytes safe from later saves.
    void abandonSave(const std::exception& error);
    /// How a save that could not be loaded, and may be read, is damaged.
    static SaveFate::What damageOf(const std::exception& error);
    void startNewGame();
    /// Also tells the device, which tells the player when the program ends.
    void setSaveTrouble(SaveTrouble trouble, std::string why);
    /// Adds every hero of the table that the state lacks.
    void AllHeroInit();
    void TransitionSave();
    void countUnlockedHeroes();
    void stampOnline();
    /// Keeps the stamp of the save just loaded, if it has one.
    void keepLoadedStamp();
    void stampSave();
    /// The stamp gives way to the clock, which is behind it, at this moment of real time.
    void stampGivesWay(float clockSays, double realTime);
    /// Brings `m_savedata` up to date. False if it holds no hero.
    bool collectSave();

    void onClockKnown();
    void payAbsence();
    engine::Routine beginNextRun();

    /// A save as it was read, with the kinds of mend that it needed, until a copy of it is kept.
    struct UnkeptOriginal {
        std::string bytes;
        std::vector<std::string> kinds;
    };

    Savedata m_savedata;
    bool m_maySave = false;
    std::optional<UnkeptOriginal> m_unkeptOriginal;
    SaveTrouble m_saveTrouble = SaveTrouble::None;
    std::optional<SaveFate> m_saveFate;
    std::optional<UnpaidAbsence> m_unpaidAbsence;
    std::optional<LoadedStamp> m_loadedStamp;
    std::optional<double> m_outOfSightSince;
};

/// Short for `GameDateManager::Instance().m_playerCache`.
PlayerCache& playerCache();

} // namespace game
