// What the game reports to the analytics service. Event and parameter names are the service's
// wire vocabulary. Until the start-up check has answered, events are dropped.
#pragma once

#include "game/records/analytics_info.h"
#include "services/analytics.h"

#include <string>
#include <vector>

namespace game {

// Callers reach it through Instance and use one Log method for each event. Most arguments are
// plain ints, so two that are swapped still compile and send wrong figures; check the order at
// each call.
class AnalyticsAPI {
public:
    static AnalyticsAPI& Instance();
    // The answer comes through a callback, and only a passed check lets later events out. It needs
    // to be called once the services can be used.
    static void CheckServices();

    // The level comes before the hero here, whereas the methods that take a stage put the stage
    // first.
    void LogHighUp(int iCurHighLv, int iHeroID);
    void LogBuyGem(int iStageID, int iBoxID, int iTotalInGameTimeSec);
    void LogBuyTreasureBox(int iStageID, int iBoxID, int iTotalInGameTimeSec);
    void LogBeginCheckout(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec);
    void LogBuySuccess(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec);
    void LogUpgradeGem(int iStageID, int iCurGemLv, const AnalyticsResInfo& CurResInfo);
    void LogRebuildGem(int iStageID, const AnalyticsResInfo& CurResInfo);
    void LogUsingGem(int iStageID, int iHeroID, const AnalyticsGemInfo& UsingGem);
    void LogUpgradeEquip(int iStageID, int iEquipID, int iEquipLv);
    void LogShadowAgain(int iStageID, int iShadowCounts, const AnalyticsResInfo& ResInfo, int iTotalInGameTimeSec);
    void LogUnlockAchievement(int iStageID, int iAchievementID);
    void LogBuyHero(int iStageID, int iHeroID, int iHeroIdx);
    void LogUsingItem(int iStageID, int iItemID);
    void LogBuyItem(int iStageID, int iItemID);
    void LogWatchADS(int iStageID, int iAdsID, int iCounts);
    void LogLvUpSkill(int iStageID, int iSkillID, int iCurSkillLv);
    void LogClickRing(int iCounts);
    void LogBossAgain(int iStageID, int iCounts);
    // The hero levels arrive as text already formatted by the caller and are sent unchanged. The
    // last argument goes out as X10UseTime.
    void LogHeroGameInfo(int iStageID, const std::vector<int>& HeroIDsList, const std::string& strHeroLvInfo,
                         int iTotalInGameTimeSec, int GameTimesSinceLastX10Stage);
    void LogEquipInfo(int iStageID, int iTotalInGameTimeSec, const std::vector<AnalyticsEquipInfo>& EquipInfoList);
    void LogGemInfo(int iStageID, int iTotalInGameTimeSec, const std::vector<AnalyticsGemInfo>& GemInfoList);
    void LogTotalDiamondCount(int iTotalGetDiamond, int iTotalInGameTimeSec);
    void LogHeroGroup(int iStageID, const AnalyticsHeroGroup& Group);
    void LogBuyArtiMarket(const std::string& strSKU);

    // CheckServices sets it together with m_AnalyticsApp. Setting it alone would make send follow
    // a null pointer.
    bool m_bCanUse = false;

private:
    void send(const std::string& name, const services::EventParameters& parameters) const;

    /// The service, once its check has passed.
    services::Analytics* m_AnalyticsApp = nullptr;
};

} // namespace game
