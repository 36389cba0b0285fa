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
    // The iterator covers this folder alone, not its subfolders, and throws
    // std::filesystem::filesystem_error if the folder does not exist. A folder without copies
    // gives an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("GameInfo.txt.mended-")) {
            // Just the file name is kept, so a caller who wants to open the copy must put the
            // folder before it again.
            copies.push_back(entry.path().filename());
        }
    }
    // Directory iteration has no fixed order, so without the sort the same folder could give
    // different lists. The order is that of text: a name ending in 10 comes before one ending in
    // 2.
    std::ranges::sort(copies);
    return copies;
}

// One damaged save: a label, different for each case in the list below, and the patch that does
// the damage. The patch also holds the party, the unlocked heroes and the gold, so it is complete
// by itself.
struct MendableSave {
    std::string what;
    /// A JSON Patch for a new game's save.
    nlohmann::json patch;
};

/// Each is a game past its first guides, whose party is 101 and 102, with every hero unlocked and gold for more.
inline std::vector<MendableSave> mendableSaves() {
    using Json = nlohmann::json;
    // Makes a JSON Pointer into a hero's record. Records are addressed by position, so this holds
    // only while hero 101 comes first and the ids run on without gaps: id 103 gives
    // /m_HeroSaveDataList/2. An empty key names the whole record, which is how one case removes
    // hero 110.
    const auto hero = [](int id, const char* key) { return "/m_HeroSaveDataList/" + std::to_string(id - 101) + key; };
    // Builds a patch in three layers, applied in this order: what support::partyPatch makes of
    // more, then another fight list if party is not 101 and 102, then the added operations. more
    // maps pointers to values and is taken by value because it is filled up here; an empty one
    // starts as a JSON null and turns into an object at the first write.
    const auto save = [&](const std::vector<int>& party, Json more, const std::vector<Json>& added = {}) {
        // Assignment overwrites, so a case cannot choose its own gold through more.
        more["/m_playerStatue/m_fCurGold"] = 1e6;
        for (int id = 103; id <= 110; ++id) {
            // emplace leaves a key that is already there as it is. That lets the case with locked
            // ids keep hero 103 at 0 while 104 to 110 are set to 1; assigning here would unlock
            // 103 again.
            more.emplace(hero(id, "/m_imHeroData/m_iUnLock"), 1);
        }
        // partyPatch returns text, which is parsed back into an array so that operations can
        // follow. It is told 101 and 102 even when the case wants another list, so that the list
        // alone is changed afterwards. An empty party counts as another list too.
        Json patch = Json::parse(support::partyPatch({101, 102}, more));
        if (party != std::vector<int>{101, 102}) {
            patch.push_back({{"op", "replace"}, {"path", "/m_FightHeroIndexList"}, {"value", party}});
        }
        // These run last because they may remove what the earlier layers write to. If the record
        // of hero 110 went first, its unlock mark would have no record to land in and the patch
        // would fail.
        for (const Json& operation : added) {
            patch.push_back(operation);
        }
        return patch;
    };
    // In JSON Patch a path ending in /- appends to an array, so existing records keep their
    // positions and paths such as /m_HalidomdataList/2 stay right. The list must exist already,
    // and adding an id that is there makes a second record instead of replacing the first.
    const auto add = [](const std::string& list, const Json& record) {
        return Json{{"op", "add"}, {"path", list + "/-"}, {"value", record}};
    };
    const auto remove = [](const std::string& path) { return Json{{"op", "remove"}, {"path", path}}; };
    const Json mainProperty = {{"m_HeroPropID", 2}, {"m_HeroGeneraPer", 5}};
    // A rune record whose skill has the same id as the rune. The unknown-rune case writes its
    // records out instead, because there rune 5 carries skill 60002. Two runes with hero 101 and
    // hole 1 compete for one place; the repeated-records case also passes 0 for both, twice, which
    // gives two identical records.
    const auto rune = [](int id, int hero, int hole, int level = 1) {
        return Json{{"m_RuneID", id}, {"m_SkillID", id},        {"m_iLv", level},
                    {"m_iMaxLv", 10}, {"m_iEquipHeroID", hero}, {"m_Index", hole}};
    };
    // Unlike the gems written out in the unknown-gem cases, this one also has a list of two
    // further properties.
    const auto gem = [&](int id, int level) {
        return Json{{"m_GemMainProp", mainProperty},
                    {"m_GemID", id},
                    {"m_iLv", level},
                    {"m_iGemNum", 1},
                    {"m_HeroPropList", {mainProperty, mainProperty}}};
    };
    // A slot holds a skill and a level but not the halidom that lent it, so it can be traced to
    // its source only through the skill id.
    const auto halidomSlot = [](int skill, int level) { return Json{{"m_SkillID", skill}, {"m_SkiiLv", level}}; };
    /// The slots that dressed halidoms put on every hero.
    const auto onEveryHero = [&](const std::vector<Json>& slots) {
        std::vector<Json> added;
        // Each hero gets the same slots in the same order: three slots make 30 operations. All ten
        // records must still be in place when these run.
        for (int id = 101; id <= 110; ++id) {
            for (const Json& slot : slots) {
                added.push_back(add(hero(id, "/m_HalidomSkillList"), slot));
            }
        }
        return added;
    };
    const auto joined = [](std::vector<Json> operations, const std::vector<Json>& more) {
        operations.insert(operations.end(), more.begin(), more.end());
        return operations;
    };
    // Dresses the halidom at position 2, which is 50003. The case that uses this also gives every
    // hero a slot for skill 50003, so the mark and the slots agree.
    const Json dressedTwin = {{"/m_HalidomdataList/2/m_biActive", true},
                              {"/m_HalidomdataList/2/m_CurHadebrisDataCount", 3}};

    // Several cases put a plausible record beside the unknown one, such as equipment 101001 next
    // to 5, so that dropping one record can be told from dropping the list. Repeats often differ
    // in a value, which shows the copy that was kept: item 2002 comes with 4 and with -1, halidom
    // 50003 with 600 and with 300. The level 1.2e1 is 12 written as a floating-point number, and
    // 2'000'000'000 still fits a 32-bit int.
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
        {"keys of a later version", save({101, 102}, {},
                                         {Json{{"op", "add"}, {"path", "/m_fromTheFuture"}, {"value", {1, 2}}},
                                          Json{{"op", "add"}, {"path", "/m_playerStatue/m_iCurRuby"}, {"value", 5}},
                                          Json{{"op", "add"}, {"path", "/m_ItemDataList/0/m_iShine"}, {"value", 1}}})},
        {"halidom beyond its table", save({101, 102}, {{"/m_HalidomdataList/0/m_CurLevel", 999}})},
        {"retuned item", save({101, 102}, {{"/m_ItemDataList/0/m_ConsumeValue", 9999}})},
        {"two languages", save({101, 102}, {{"/m_gameInfo/m_Language", "Chinese"}})},
        {"finished chain that grew", save({101, 102}, {{"/m_listAchievementCacheData/0/isUnderway", 2}})},
        {"progress of unknown rows",
         save({101, 102}, {},
              {add("/m_listArtifactCacheData", {{"id", 7}}), add("/m_listTaskCacheData", {{"id", 7}}),
               add("/m_listAchievementCacheData", {{"id", 7}})})},
        // Halidom 50003 is dressed; the unknown ones lend skills that the tables know.
        {"unknown dressed halidoms",
         save({101, 102}, dressedTwin,
              joined({add("/m_HalidomdataList",
                          {{"m_HalidomID", 59999}, {"m_CurLevel", 2}, {"m_biActive", true}, {"m_SkillID", 50001}}),
                      add("/m_TimeHalidomDataList",
                          {{"m_HalidomID", 59998}, {"m_SkillID", 50002}, {"IsActive", true}, {"m_CurTime", 600}})},
                     onEveryHero({halidomSlot(50001, 2), halidomSlot(50002, 1), halidomSlot(50003, 1)})))},
        {"stray halidom slots", save({101, 102}, {}, onEveryHero({halidomSlot(50001, 1), halidomSlot(50001, 1)}))},
        // Halidom 50001 goes up to level 5.
        {"dressed halidom beyond its table",
         save({101, 102}, {{"/m_HalidomdataList/0/m_CurLevel", 9}, {"/m_HalidomdataList/0/m_biActive", true}},
              onEveryHero({halidomSlot(50001, 9)}))},
        {"holy-store list that does not fill the store",
         save({101, 102}, {},
              {add("/m_listHolyStoreCacheData", {{"id", 1023}, {"bIsHave", true}}),
               add("/m_listHolyStoreCacheData", {{"id", 1023}, {"bIsHave", true}})})},
        {"two runes in one hole",
         save({101, 102}, {{"/m_gameInfo/m_Rune", 1}},
              {add("/m_RuneDataList", rune(60001, 101, 1)), add("/m_RuneDataList", rune(60002, 101, 1)),
               add(hero(101, "/m_RuneSkillList"), {{"m_SkillID", 60002}, {"m_SkiiLv", 1}, {"m_Index", 1}}),
               add(hero(101, "/m_RuneSkillList"), {{"m_SkillID", 60001}, {"m_SkiiLv", 1}, {"m_Index", 1}})})},
        {"two runes in one hole, and the skill of the one that leaves",
         save({101, 102}, {{"/m_gameInfo/m_Rune", 1}},
              {add("/m_RuneDataList", rune(60001, 101, 1, 3)), add("/m_RuneDataList", rune(60002, 101, 1)),
               add(hero(101, "/m_RuneSkillList"), {{"m_SkillID", 60002}, {"m_SkiiLv", 1}, {"m_Index", 1}})})},
        {"repeated records",
         save({101, 102}, {{"/m_gameInfo/m_Rune", 1}},
              joined({add("/m_ItemDataList", {{"m_iItemID", 2002}, {"m_iItemNum", 4}}),
                      add("/m_ItemDataList", {{"m_iItemID", 2002}, {"m_iItemNum", -1}}),
                      add("/m_ItemBuff", {{"m_ItemID", 2003}, {"m_Iet", 101}, {"m_CoolDown", 100}}),
                      add("/m_ItemBuff", {{"m_ItemID", 2003}, {"m_Iet", 101}, {"m_CoolDown", 50}}),
                      add("/m_GuideList", "Guider"),
                      add("/m_GuideList", "Guider"),
                      add("/m_listArtifactCacheData", {{"id", 400001}, {"level", 9}}),
                      add("/m_listTaskCacheData", {{"id", 900001}, {"rateOfProgress", "9"}}),
                      add("/m_listAchievementCacheData", {{"id", 800101}, {"isUnderway", 2}}),
                      add("/m_HalidomdataList",
                          {{"m_HalidomID", 50001}, {"m_CurLevel", 3}, {"m_biActive", true}, {"m_SkillID", 50001}}),
                      add("/m_TimeHalidomDataList",
                          {{"m_HalidomID", 50003}, {"m_SkillID", 50003}, {"IsActive", true}, {"m_CurTime", 600}}),
                      add("/m_TimeHalidomDataList",
                          {{"m_HalidomID", 50003}, {"m_SkillID", 50003}, {"IsActive", true}, {"m_CurTime", 300}}),
                      add(hero(101, "/m_HeroSkillDataList"), {{"m_SkillID", 10101}, {"m_ilv", 5}}),
                      add(hero(101, "/m_EquSaveDataList"), {{"m_EquID", 101001}, {"m_StartLv", 1}, {"m_HeroID", 101}}),
                      add(hero(101, "/m_EquSaveDataList"), {{"m_EquID", 101001}, {"m_StartLv", 3}, {"m_HeroID", 101}}),
                      add("/m_RuneDataList", rune(60001, 101, 1)),
                      add("/m_RuneDataList", rune(60002, 101, 1)),
                      add("/m_RuneDataList", rune(60001, 0, 0)),
                      add("/m_RuneDataList", rune(60001, 0, 0)),
                      add(hero(101, "/m_RuneSkillList"), {{"m_SkillID", 60001}, {"m_SkiiLv", 1}, {"m_Index", 1}}),
                      add(hero(101, "/m_RuneSkillList"), {{"m_SkillID", 60002}, {"m_SkiiLv", 1}, {"m_Index", 1}}),
                      add("/m_HeroSaveDataList", {{"m_imHeroData", {{"m_iHeroID", 101}, {"m_iHighLv", 9}}}}),
                      add(hero(101, "/m_GemSaveDataList"), gem(1111, 3)),
                      add(hero(101, "/m_GemSaveDataList"), gem(1112, 1))},
                     onEveryHero({halidomSlot(50001, 3), halidomSlot(50003, 1), halidomSlot(50003, 1)})))},
    };
}

} // namespace game
