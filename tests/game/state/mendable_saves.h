// Saves that are damaged in ways that loading mends, for the tests of what it mends and of what the next save holds.
#pragma once

#include "support/party_patch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace game {

/// The names of the copies of mended saves in the folder, in the order of their names.
inline std::vector<std::string> mendedCopies(const std::string& folder) {
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("GameInfo.txt.mended-")) {
            copies.push_back(entry.path().filename());
        }
    }
    std::ranges::sort(copies);
    return copies;
}

struct MendableSave {
    std::string what;
    /// A JSON Patch for a new game's save.
    nlohmann::json patch;
};

/// Each is a game past its first guides, whose party is 101 and 102, with every hero unlocked and gold for more.
inline std::vector<MendableSave> mendableSaves() {
    using Json = nlohmann::json;
    const auto hero = [](int id, const char* key) { return "/m_HeroSaveDataList/" + std::to_string(id - 101) + key; };
    const auto save = [&](const std::vector<int>& party, Json more, const std::vector<Json>& added = {}) {
        more["/m_playerStatue/m_fCurGold"] = 1e6;
        for (int id = 103; id <= 110; ++id) {
            more.emplace(hero(id, "/m_imHeroData/m_iUnLock"), 1);
        }
        Json patch = Json::parse(support::partyPatch({101, 102}, more));
        if (party != std::vector<int>{101, 102}) {
            patch.push_back({{"op", "replace"}, {"path", "/m_FightHeroIndexList"}, {"value", party}});
        }
        for (const Json& operation : added) {
            patch.push_back(operation);
        }
        return patch;
    };
    const auto add = [](const std::string& list, const Json& record) {
        return Json{{"op", "add"}, {"path", list + "/-"}, {"value", record}};
    };
    const auto remove = [](const std::string& path) { return Json{{"op", "remove"}, {"path", path}}; };
    const Json mainProperty = {{"m_HeroPropID", 2}, {"m_HeroGeneraPer", 5}};

    return {
        {"flags beside the list", save({101, 102}, {{hero(101, "/m_imHeroData/m_indexCount"), 4},
                                                    {hero(102, "/m_imHeroData/m_iFight"), 0},
                                                    {hero(103, "/m_imHeroData/m_iFight"), 1},
                                                    {hero(104, "/m_imHeroData/m_iFight"), 1},
                                                    {hero(105, "/m_imHeroData/m_iFight"), 7},
                                                    {hero(105, "/m_imHeroData/m_indexCount"), 3}})},
        {"unknown, locked and repeated ids in the list",
         save({999, 101, 103, 101, 110, 102},
              {{hero(103, "/m_imHeroData/m_iUnLock"), 0}, {hero(103, "/m_imHeroData/m_iFight"), 1}},
              {remove(hero(110, ""))})},
        {"fighting mark out of range", save({101, 102}, {{"/m_playerStatue/m_iIsFighting", 7}})},
        {"fighting mark out of range, and no party", save({}, {{"/m_playerStatue/m_iIsFighting", -1}})},
        {"keys and rows of other tables",
         save({101, 102},
              {{"/m_playerStatue/m_RuneUnitCount", 0},
               {"/m_playerStatue/m_HalidomCount", 2'000'000'000},
               {"/m_playerStatue/m_iCurLevel", 1.2e1}},
              {remove("/m_curDisADTime"), Json{{"op", "add"}, {"path", "/m_fromTheFuture"}, {"value", {1, 2}}},
               add("/m_HalidomdataList", {{"m_HalidomID", 59999}}),
               add("/m_TimeHalidomDataList", {{"m_HalidomID", 59998}, {"m_CurTime", 60}}),
               add("/m_listArtifactCacheData", {{"id", 7}}), add("/m_listHolyStoreCacheData", {{"id", 7}}),
               add(hero(101, "/m_EquSaveDataList"), {{"m_EquID", 101001}, {"m_StartLv", 99}, {"m_HeroID", 101}})})},
        {"amounts below zero", save({101, 102}, {{"/m_playerStatue/m_iFightTreasure", -2},
                                                 {"/m_ItemDataList/0/m_iItemNum", -2},
                                                 {hero(101, "/m_imHeroData/m_SkillCount"), -2}})},
        {"unknown equipment",
         save({101, 102}, {},
              {add(hero(101, "/m_EquSaveDataList"), {{"m_EquID", 101001}, {"m_StartLv", 1}, {"m_HeroID", 101}}),
               add(hero(101, "/m_EquSaveDataList"), {{"m_EquID", 5}, {"m_StartLv", 1}, {"m_HeroID", 101}})})},
        {"unknown worn gem",
         save({101, 102}, {},
              {add(hero(101, "/m_GemSaveDataList"),
                   {{"m_GemMainProp", mainProperty}, {"m_GemID", 1111}, {"m_iLv", 1}, {"m_iGemNum", 1}}),
               add(hero(101, "/m_GemSaveDataList"),
                   {{"m_GemMainProp", mainProperty}, {"m_GemID", 5}, {"m_iLv", 1}, {"m_iGemNum", 2}})})},
        {"unknown bag gem",
         save({101, 102}, {},
              {add("/m_GemBagSaveList", {{"m_GemID", 1112}, {"m_iLv", 2}, {"m_GemMainProp", mainProperty}}),
               add("/m_GemBagSaveList", {{"m_GemID", 5}, {"m_iLv", 2}, {"m_GemMainProp", mainProperty}})})},
        {"unknown item", save({101, 102}, {}, {add("/m_ItemDataList", {{"m_iItemID", 5}, {"m_iItemNum", 3}})})},
        {"unknown running buff", save({101, 102}, {},
                                      {add("/m_ItemBuff", {{"m_ItemID", 2003}, {"m_Iet", 101}, {"m_CoolDown", 100}}),
                                       add("/m_ItemBuff", {{"m_ItemID", 5}, {"m_Iet", 102}, {"m_CoolDown", 100}})})},
        {"unknown rune",
         save({101, 102}, {{"/m_gameInfo/m_Rune", 1}},
              {add("/m_RuneDataList", {{"m_RuneID", 60001},
                                       {"m_SkillID", 60001},
                                       {"m_iLv", 1},
                                       {"m_iMaxLv", 10},
                                       {"m_iEquipHeroID", 101},
                                       {"m_Index", 1}}),
               add("/m_RuneDataList", {{"m_RuneID", 5},
                                       {"m_SkillID", 60002},
                                       {"m_iLv", 1},
                                       {"m_iMaxLv", 10},
                                       {"m_iEquipHeroID", 101},
                                       {"m_Index", 2}}),
               add(hero(101, "/m_RuneSkillList"), {{"m_SkillID", 60001}, {"m_SkiiLv", 1}, {"m_Index", 1}}),
               add(hero(101, "/m_RuneSkillList"), {{"m_SkillID", 60002}, {"m_SkiiLv", 1}, {"m_Index", 2}})})},
        {"missing keys",
         save({101, 102}, {}, {remove("/m_TimeHalidomDataList"), remove(hero(103, "/m_imHeroData/m_HpPer"))})},
        {"halidom beyond its table", save({101, 102}, {{"/m_HalidomdataList/0/m_CurLevel", 999}})},
        {"retuned item", save({101, 102}, {{"/m_ItemDataList/0/m_ConsumeValue", 9999}})},
        {"two languages", save({101, 102}, {{"/m_gameInfo/m_Language", "Chinese"}})},
        {"finished chain that grew", save({101, 102}, {{"/m_listAchievementCacheData/0/isUnderway", 2}})},
        {"progress of unknown rows",
         save({101, 102}, {},
              {add("/m_listArtifactCacheData", {{"id", 7}}), add("/m_listTaskCacheData", {{"id", 7}}),
               add("/m_listAchievementCacheData", {{"id", 7}})})},
    };
}

} // namespace game
