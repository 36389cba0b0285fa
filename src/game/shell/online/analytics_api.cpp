/*
 * Turns things that happen in the game into named analytics events. CheckServices asks the service
 * whether it can run, and its callback stores the service and opens the gate m_bCanUse. Each Log
 * method builds a parameter list and passes it to send, which forwards it only when the gate is
 * open; nothing is queued for later. Many events carry separate values for the service to count
 * and also one summary string that repeats them with the device id, built here or by the helpers
 * in event_texts.
 */
#include "game/shell/online/analytics_api.h"

#include "engine/engine.h"
#include "game/shell/online/event_texts.h"
#include "game/state/game_date_manager.h"
#include "services/services.h"

namespace game {

AnalyticsAPI& AnalyticsAPI::Instance() {
    static engine::SceneLocal<AnalyticsAPI> instance;
    return *instance;
}

void AnalyticsAPI::CheckServices() {
    // The callback has no object of its own, as this method is static, so it reaches the members
    // through Instance. An unavailable service is logged and leaves the gate as it was.
    services::use<services::Analytics>().checkDependencies([](bool available, const std::string& status) {
        if (!available) {
            engine::logError("Analytics are off: their dependencies are unresolved ({})", status);
            return;
        }
        // The pointer is set before the flag, because send follows the pointer whenever the flag
        // is true.
        Instance().m_AnalyticsApp = &services::use<services::Analytics>();
        Instance().m_bCanUse = true;
        engine::logDebug("The analytics check has passed; analytics are starting");
    });
}

// The flag also guards the pointer, which is null until the check passes. Callers build their
// parameters before this test, so a dropped event still costs its formatting.
void AnalyticsAPI::send(const std::string& name, const services::EventParameters& parameters) const {
    if (m_bCanUse) {
        m_AnalyticsApp->logEvent(name, parameters);
    }
}

void AnalyticsAPI::LogHighUp(int iCurHighLv, int iHeroID) {
    // The level goes under the service's own parameter name rather than a key made up here.
    send("LogHighUp", {{"HeroID", iHeroID}, {services::Analytics::kLevelParameter, iCurHighLv}});
}

void AnalyticsAPI::LogBuyGem(int iStageID, int iBoxID, int iTotalInGameTimeSec) {
    // The last entry has no key in view because buyGemSummary returns a whole parameter, key and
    // text together. LogWatchADS uses advertSummary in the same way.
    send("LogBuyGem", {{"iStageID", iStageID},
                       {"iBoxID", iBoxID},
                       {"TotalTime", iTotalInGameTimeSec},
                       buyGemSummary(iStageID, iTotalInGameTimeSec)});
}

void AnalyticsAPI::LogBuyTreasureBox(int iStageID, int iBoxID, int iTotalInGameTimeSec) {
    send("LogBuyTreasureBox", {{"iStageID", iStageID}, {"iBoxID", iBoxID}, {"TotalTime", iTotalInGameTimeSec}});
}

void AnalyticsAPI::LogBeginCheckout(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec) {
    // This event has a single parameter. Stage 12, SKU pack1 and 340 seconds give
    // "Stage:12,SKU:pack1,Time:340,Device:" followed by the device id.
    send("LogBeginCheckout", {{"CheckParam", fmt::format("Stage:{},SKU:{},Time:{},Device:{}", iStageID, strSKU,
                                                         iTotalInGameTimeSec, deviceId())}});
}

void AnalyticsAPI::LogBuySuccess(int iStageID, const std::string& strSKU, int iTotalInGameTimeSec) {
    // The summary from saleSummary holds stage, SKU and device but no time, so the playing time is
    // found only in TotalTime.
    send("LogBuySuccess", {{"iStageID", iStageID},
                           {"strSKU", strSKU},
                           {"TotalTime", iTotalInGameTimeSec},
                           {"BuySuccessParam", saleSummary(iStageID, strSKU)}});
}

void AnalyticsAPI::LogUpgradeGem(int iStageID, int iCurGemLv, const AnalyticsResInfo& CurResInfo) {
    // The balances go out as text here, while LogShadowAgain sends them as numbers under the same
    // keys. Reports that read both events have to allow for the two types.
    send("LogUpgradeGem", joined({{{"iStageID", iStageID}, {"iCurGemLv", iCurGemLv}}, balanceTexts(CurResInfo)}));
}

void AnalyticsAPI::LogRebuildGem(int iStageID, const AnalyticsResInfo& CurResInfo) {
    // A braced list cannot take in another list's entries, so the fixed parameters and the
    // balances are passed as groups and put together by joined. The v1.1- prefix is added here and
    // is not part of what rebuildGemSummary returns.
    send("LogRebuildGem", joined({{{"iStageID", iStageID}},
                                  balanceTexts(CurResInfo),
                                  {{"RebuildGemParam", "v1.1-" + rebuildGemSummary(iStageID, CurResInfo)}}}));
}

void AnalyticsAPI::LogUsingGem(int iStageID, int iHeroID, const AnalyticsGemInfo& UsingGem) {
    send("LogUsingGem", {{"iStageID", iStageID},
                         {"iHeroID", iHeroID},
                         {"iGemID", UsingGem.iGemID},
                         {"iEntry1", UsingGem.iEntry1},
                         {"iEntry1Lv", UsingGem.iEntry1Lv},
                         {"iEntry2", UsingGem.iEntry2},
                         {"iEntry2Lv", UsingGem.iEntry2Lv},
                         {"iEntry3", UsingGem.iEntry3},
                         {"iEntry3Lv", UsingGem.iEntry3Lv}});
}

void AnalyticsAPI::LogUpgradeEquip(int iStageID, int iEquipID, int iEquipLv) {
    send("LogUpgradeEquip", {{"iStageID", iStageID}, {"iEquipID", iEquipID}, {"iEquipLv", iEquipLv}});
}

void AnalyticsAPI::LogShadowAgain(int iStageID, int iShadowCounts, const AnalyticsResInfo& ResInfo,
                                  int iTotalInGameTimeSec) {
    // Stage, time and balances appear twice in this event: once in this text and once as
    // parameters of their own. A new balance must be added to both helpers to show up in both
    // places.
    const std::string summary = fmt::format("v1.1-Stage:{},Time:{},{}, SH_Count:{}, Device:{} ", iStageID,
                                            iTotalInGameTimeSec, balanceSummary(ResInfo), iShadowCounts, deviceId());
    send("LogShadowAgain", joined({{{"iStageID", iStageID}, {"TotalTime", iTotalInGameTimeSec}},
                                   balanceNumbers(ResInfo),
                                   {{"ShadowParam", summary}}}));
}

void AnalyticsAPI::LogUnlockAchievement(int iStageID, int iAchievementID) {
    send("LogUnlockAchievement", {{"iStageID", iStageID}, {"iAchievementID", iAchievementID}});
}

void AnalyticsAPI::LogBuyHero(int iStageID, int iHeroID, int iHeroIdx) {
    send("LogBuyHero", {{"iStageID", iStageID}, {"iHeroID", iHeroID}, {"iHeroIdx", iHeroIdx}});
}

void AnalyticsAPI::LogUsingItem(int iStageID, int iItemID) {
    send("LogUsingItem", {{"iStageID", iStageID}, {"iItemID", iItemID}});
}

void AnalyticsAPI::LogBuyItem(int iStageID, int iItemID) {
    // The two ids are sent as numbers and again inside the text, which adds the device id.
    send("LogBuyItem", {{"iStageID", iStageID},
                        {"iItemID", iItemID},
                        {"BuyItemParam", fmt::format("Stage:{},ItemID:{},Device:{}", iStageID, iItemID, deviceId())}});
}

void AnalyticsAPI::LogWatchADS(int iStageID, int iAdsID, int iCounts) {
    send("LogWatchADS",
         {{"iStageID", iStageID}, {"iAdsID", iAdsID}, {"iCounts", iCounts}, advertSummary(iStageID, iAdsID, iCounts)});
}

void AnalyticsAPI::LogLvUpSkill(int iStageID, int iSkillID, int iCurSkillLv) {
    send("LogLvUpSkill", {{"iStageID", iStageID}, {"iSkillID", iSkillID}, {"iCurSkillLv", iCurSkillLv}});
}

void AnalyticsAPI::LogClickRing(int iCounts) {
    send("LogClickRing", {{"iCounts", iCounts}});
}

void AnalyticsAPI::LogBossAgain(int iStageID, int iCounts) {
    // Stage and count are joined by a dash, not a comma: stage 7 and count 2 give
    // "Stage:7-Count:2".
    send("LogBossAgain", {{"BossAgainParam", fmt::format("Stage:{}-Count:{}", iStageID, iCounts)}});
}

void AnalyticsAPI::LogHeroGameInfo(int iStageID, const std::vector<int>& /*HeroIDsList*/,
                                   const std::string& strHeroLvInfo, int iTotalInGameTimeSec,
                                   int GameTimesSinceLastX10Stage) {
    // The hero text comes last and in brackets, so commas inside it can be told from those between
    // the fields.
    const std::string summary = fmt::format("v1.1-Device:{},Stage:{},Time:{},X10Time:{},Hero:({})", deviceId(),
                                            iStageID, iTotalInGameTimeSec, GameTimesSinceLastX10Stage, strHeroLvInfo);
    send("LogHeroGameInfo", {{"iStageID", iStageID},
                             {"TotalTime", iTotalInGameTimeSec},
                             {"X10UseTime", GameTimesSinceLastX10Stage},
                             {"HeroIDsList", summary}});
}

void AnalyticsAPI::LogEquipInfo(int iStageID, int iTotalInGameTimeSec,
                                const std::vector<AnalyticsEquipInfo>& EquipInfoList) {
    std::string list;
    for (const AnalyticsEquipInfo& item : EquipInfoList) {
        // Each item ends with its own separator, so 5 at level 3 and 8 at level 1 give "5:3, 8:1,
        // ". An empty list sends an empty string.
        list += fmt::format("{}:{}, ", item.iEquipID, item.iEquipLv);
    }
    send("LogEquipInfo", {{"iStageID", iStageID}, {"TotalTime", iTotalInGameTimeSec}, {"EquipInfoList", list}});
}

void AnalyticsAPI::LogGemInfo(int iStageID, int iTotalInGameTimeSec, const std::vector<AnalyticsGemInfo>& GemInfoList) {
    std::string list = deviceId();
    for (const AnalyticsGemInfo& gem : GemInfoList) {
        list += fmt::format("{}->[{}:{}, {}:{}, {}:{}] ", gem.iGemID, gem.iEntry1, gem.iEntry1Lv, gem.iEntry2,
                            gem.iEntry2Lv, gem.iEntry3, gem.iEntry3Lv);
    }
    // Everything travels in one string: the device id, a bracketed group for each gem, then stage
    // and time. Without gems the event is still sent, with device, stage and time alone.
    send("LogGemInfo", {{"GemInfoList", fmt::format("{} Stage:{} Time:{}", list, iStageID, iTotalInGameTimeSec)}});
}

void AnalyticsAPI::LogTotalDiamondCount(int iTotalGetDiamond, int iTotalInGameTimeSec) {
    send("LogTotalDiamondCount", {{"iTotalGetDiamond", iTotalGetDiamond}, {"TotalTime", iTotalInGameTimeSec}});
}

void AnalyticsAPI::LogHeroGroup(int iStageID, const AnalyticsHeroGroup& Group) {
    // The order of the five places is kept, so the same heroes in other places make a different
    // text: "4,1,9,2,7" is not "1,4,9,2,7".
    send("LogHeroGroup", {{"iStageID", iStageID},
                          {"Group", fmt::format("{},{},{},{},{}", Group.iHero1ID, Group.iHero2ID, Group.iHero3ID,
                                                Group.iHero4ID, Group.iHero5ID)}});
}

void AnalyticsAPI::LogBuyArtiMarket(const std::string& strSKU) {
    // The caller gives no stage, so it is read from the player cache at the moment of the call.
    // The event's name is LogBuyArtiMark, shorter than the method's, which matters when searching
    // for it.
    send("LogBuyArtiMark", {{"BuyArtiMark", saleSummary(playerCache().m_iCurLevel, strSKU)}});
}

} // namespace game
