/*
 * Drives the game's save through a real file in a test folder: each test builds a state or a JSON
 * document, puts it on disk in encrypted form, starts the game over it, and compares what came
 * back. `document()` stands for the state now in memory, `start()` reloads from disk, and
 * `startFrom()` plants a document first, so the order of change, write, start and look matters in
 * nearly all of them. One fixture covers the file's form, round trips, damaged input and failed
 * writes. A second, built on it, loads prepared inconsistent saves and checks what was repaired,
 * logged and copied aside. The last tests read the settings that the save and the time login
 * depend on.
 */
#include "engine/app/device.h"
#include "engine/base/durable_file.h"
#include "engine/base/log.h"
#include "game/config/gear_tables.h"
#include "game/config/language/language_manager.h"
#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "game/state/save/mended_copies.h"
#include "game/state/save/save_check.h"
#include "game/state/save/save_mends.h"
#include "game/state/state_settings.h"
#include "mendable_saves.h"
#include "playtest/temporary_folder.h"
#include "support/state_rig.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;

// The constructor starts a game, so a test's body begins with a new game that is already on disk:
// the first test reads the file without saving anything itself.
class SaveFile : public testing::Test, public support::StateRig {
protected:
    SaveFile() { start(); }

    // The save comes in by value, so the caller's document stays as it was and calls can be nested
    // to change several places. The path is a JSON pointer, and writing through one creates what
    // is not there yet: index 5 of a shorter list pads it with nulls up to six entries.
    static Json with(Json save, const char* path, const Json& value) {
        save[Json::json_pointer(path)] = value;
        return save;
    }

    // Encrypts under the key that the game itself is set to use, so a text made here gets past
    // decryption and can only be refused for what it says.
    static std::string encrypted(const std::string& text) { return JsonSaver::RijndaelEncrypt(text, saveKeySetting()); }
};

// The records are ordered JSON, which lists keys as they were inserted, so comparing this text
// checks the order of the keys as well as their spelling.
std::string keysOf(const Json& record) {
    std::string keys;
    for (const auto& entry : record.items()) {
        // The space goes before each key but the first, so the expected strings need no space at
        // the end.
        keys += (keys.empty() ? "" : " ") + entry.key();
    }
    return keys;
}

// Reads the file with a separate program, because a mistake shared by the game's own writer and
// reader would cancel out in a round trip.
TEST_F(SaveFile, ANewGameIsWrittenAtOnceInAFormThatOpensslReads) {
    // The key goes to openssl as hex, two digits for each byte: the character '7' becomes 37, and
    // 32 characters become 64 digits. They are widened to numbers first, because fmt would
    // otherwise be handed characters and not values.
    const std::string key = saveKeySetting();
    const std::string command = fmt::format("openssl enc -d -aes-256-ecb -a -A -K {:02x} -in '{}' -out '{}/plain'",
                                            fmt::join(std::vector<unsigned>(key.begin(), key.end()), ""),
                                            GameDateManager::savePath(), data.path());
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The -A option above takes the Base64 as a single line, so the file may hold no line break.
    EXPECT_EQ(data.read("GameInfo.txt").find('\n'), std::string::npos);

    const std::string plain = data.read("plain");
    // Compared as text and not as parsed JSON, because parsing would hide that 1350.0 is written
    // with its fraction and a level as a plain integer, and in which order the fields come.
    EXPECT_THAT(plain,
                testing::StartsWith(
                    R"({"m_playerStatue":{"m_SystemLanguage":"English","m_RuneUnitCount":1,"m_HalidomCount":1,)"
                    R"("m_fCurGold":1350.0,"m_iCurDiamond":0.0,"m_fCurYeDiamon":0.0,"m_fCurPurDiamon":0.0,)"
                    R"("m_iCurLevel":1,"m_iIsFighting":0,"m_iFightTreasure":0},"m_gameInfo":{"m_iMaxLevel":0,)"));
    const Json save = Json::parse(plain);
    EXPECT_EQ(
        keysOf(save),
        "m_playerStatue m_gameInfo m_HeroSaveDataList m_GemBagSaveList m_FightHeroIndexList m_ItemDataList m_GuideList "
        "m_ItemBuff m_listArtifactCacheData m_listTaskCacheData m_listAchievementCacheData m_listHolyStoreCacheData "
        "m_HalidomdataList m_RuneDataList m_achievementRecord m_TimeHalidomDataList m_curDisADTime");
    EXPECT_EQ(save["m_gameInfo"]["m_VersionInfo"], "HeroV1_1");
    EXPECT_EQ(save["m_HeroSaveDataList"].size(), 10U);
    EXPECT_EQ(save["m_ItemDataList"][2]["m_iItemID"], 2004);
    EXPECT_EQ(engine::faults().count(), 0);
}

// Existing saves depend on every spelling, and the keys are made from member names, which are easily renamed.
TEST_F(SaveFile, EveryRecordKeepsItsKeys) {
    // Each path below takes entry 0 of its list, so every list needs at least one entry. The
    // played state is not relied on for running buffs and holy-store offers, which get theirs by
    // hand.
    playToLateGame(1);
    playerCache().m_ItemBuff.push_back(std::make_shared<ItemBuffCache>());
    playerCache().m_listHolyStoreCacheData.emplace_back();
    const std::pair<const char*, const char*> records[] = {
        {"/m_gameInfo", "m_iMaxLevel m_iWave m_GameStart m_OffLineTime m_OnLineTime m_HistoryLevel m_IActiceSkillGuide "
                        "m_MainGuide m_ShopGuide m_PromotionGuide m_PromotionGem m_Language m_VersionInfo m_Replace "
                        "m_property m_Rein m_Rune m_Halidom m_Gem m_iChestCoolDowm m_CurChestTime m_CurRefreshTime "
                        "m_iHolyDebrisCount m_iMusicVolume m_iSoundVolume m_PlayedBehindStamp"},
        {"/m_HeroSaveDataList/0",
         "m_imHeroData m_EquSaveDataList m_GemSaveDataList m_HeroSkillDataList m_HalidomSkillList m_RuneSkillList"},
        {"/m_HeroSaveDataList/0/m_imHeroData",
         "m_iHeroID m_iFight m_iUnLock m_iHighLv m_iLowLv m_iStartLv m_indexCount m_HpPer m_SkillCount m_HpCount "
         "m_DmgCount m_AsCount m_CriCount m_DenfCount m_DodgeCount m_CrivCount m_sliCount m_GoldCount"},
        {"/m_HeroSaveDataList/0/m_EquSaveDataList/0", "m_EquID m_StartLv m_HeroID"},
        {"/m_HeroSaveDataList/0/m_GemSaveDataList/0",
         "m_GemMainProp m_GemID m_iLv m_iGemType m_iGemNum m_HeroPropList"},
        {"/m_HeroSaveDataList/0/m_HeroSkillDataList/0",
         "m_SkillID m_iSkillIsUnlock m_iSkillIsUpgrade m_iSortOrder m_iLimitLV m_bIsActive m_iAddLV m_ilv m_CurLv"},
        {"/m_HeroSaveDataList/0/m_RuneSkillList/0", "m_SkillID m_SkiiLv m_Index"},
        {"/m_GemBagSaveList/0", "m_GemID m_iLv m_GemMainProp m_HeroPropList"},
        {"/m_GemBagSaveList/0/m_GemMainProp", "m_HeroPropID m_HeroGeneraPer"},
        {"/m_ItemDataList/0",
         "m_iItemID m_ItemName m_iItemNum m_IeType m_ConType m_ConsumeValue m_ConTime m_BuffCount m_iReset m_ItemDesc"},
        {"/m_ItemBuff/0", "m_ItemID m_Iet m_BuffCount m_CoolDown"},
        {"/m_listArtifactCacheData/0", "id level deblocking bIsActive"},
        {"/m_listTaskCacheData/0", "id rateOfProgress IsGetAward"},
        {"/m_listAchievementCacheData/0", "id isUnderway isGetAward"},
        {"/m_listHolyStoreCacheData/0", "id bIsHave"},
        {"/m_HalidomdataList/0",
         "m_HalidomID m_CurLevel m_MaxLevel m_biActive m_MaxHaDebrisCount m_CurHadebrisDataCount m_SkillID"},
        {"/m_RuneDataList/0", "m_RuneID m_SkillID m_iLv m_iMaxLv runeSort m_iEquipHeroID m_Index m_CoolDown"},
        {"/m_achievementRecord",
         "ikill iSkill iBoss iEquip iDie iArtifact iCrit iSite iRelife iDiamond iHero iHarm iHP iWin"},
        {"/m_TimeHalidomDataList/0", "m_HalidomID m_SkillID IsActive m_CurTime"},
        {"/m_curDisADTime", "iAtk iDef iDiamond iAnsab iSpar iGold iAtkSpeed"},
    };
    const Json save = document();
    for (const auto& [path, keys] : records) {
        // `at` throws for a path that does not exist, so a list that is empty fails the test and
        // is not passed over.
        EXPECT_EQ(keysOf(save.at(Json::json_pointer(path))), keys) << path;
    }
}

/// Gives every number that loading does not derive or check a value of its own, so that no two can be mixed up.
void scramble(Json& record, std::initializer_list<std::string_view> except, int& next) {
    // Looks only at the record's own entries: texts, flags and nested records stay as they are.
    // `next` is shared by reference, so the numbering runs on from one record to the following
    // one.
    for (const auto& entry : record.items()) {
        if (entry.value().is_number() && std::find(except.begin(), except.end(), entry.key()) == except.end()) {
            // Raised before use: with `next` at 1, the first number becomes 2. A float field gets
            // an integer too, which does no harm later, since JSON values compare by number and 5
            // equals 5.0. The values stay small enough for a float to hold exactly.
            entry.value() = ++next;
        }
    }
}

// Goes round twice: first with a state that was really played, then with a document whose numbers
// are all made distinct, so that two fields swapped between reading and writing show up.
TEST_F(SaveFile, AFullStateSurvivesUnchanged) {
    playToLateGame(20);
    // Copied by value, because the restart below rebuilds the heroes and the rebuilt one is
    // compared with this.
    const HeroData played = *playerCache().findHero(104);
    GameDateManager::Instance().Save();
    Json save = document();
    start();
    EXPECT_EQ(document(), save);

    // The hurt, the cost and the sums are not among the hero's saved keys. Loading has to work
    // them out again from levels, gems and equipment, so an unchanged document alone would not
    // prove them right.
    const HeroData& loaded = *playerCache().findHero(104);
    EXPECT_EQ(loaded.m_HeroData.m_BaseData, played.m_HeroData.m_BaseData);
    EXPECT_EQ(loaded.m_HeroData.m_fHurt, played.m_HeroData.m_fHurt);
    EXPECT_EQ(loaded.m_HeroData.m_fRealUpCost, played.m_HeroData.m_fRealUpCost);
    EXPECT_EQ(loaded.m_GemPropSum, played.m_GemPropSum);
    EXPECT_EQ(loaded.m_EquPropSum, played.m_EquPropSum);
    EXPECT_EQ(loaded.m_GemSuitSkillList.size(), 3U);

    // The names passed as exceptions are ids, marks, times and levels that would not come back as
    // an arbitrary number. The half for `m_HpPer` is put in by hand further down.
    int next = 1;
    // The party's marks follow its list, and a rune must be one that the table knows.
    scramble(save["m_playerStatue"], {"m_iIsFighting"}, next);
    scramble(save["m_gameInfo"], {"m_OnLineTime", "m_CurChestTime", "m_CurRefreshTime"}, next);
    scramble(save["m_achievementRecord"], {"iHero"}, next);
    scramble(save["m_HeroSaveDataList"][3]["m_imHeroData"],
             {"m_iHeroID", "m_iFight", "m_iUnLock", "m_iLowLv", "m_iStartLv", "m_indexCount", "m_HpPer"}, next);
    scramble(save["m_HeroSaveDataList"][3]["m_HeroSkillDataList"][1], {"m_SkillID"}, next);
    scramble(save["m_RuneDataList"][0], {"m_RuneID"}, next);
    save["m_HeroSaveDataList"][3]["m_imHeroData"]["m_HpPer"] = 0.5;
    save["m_GuideList"] = {"Guider", "引导"};
    save["m_ItemBuff"] = {{{"m_ItemID", 2003}, {"m_Iet", 102}, {"m_BuffCount", 2}, {"m_CoolDown", 12.5}}};
    save["m_listHolyStoreCacheData"] = Json::array();
    // The list has to fill every cell of the store, or it would be dropped on loading. The ids
    // alternate between 1023 and 1022, and cells 0, 3, 6 and so on are marked as had, so
    // neighbouring cells differ.
    for (int cell = 0; cell < StoreDataManager::kHolyCellCount; ++cell) {
        save["m_listHolyStoreCacheData"].push_back({{"id", 1023 - cell % 2}, {"bIsHave", cell % 3 == 0}});
    }
    startFrom(save);
    // The diff is a JSON patch, empty when the two agree. On failure it prints just the paths that
    // differ, where comparing the whole documents would print both.
    EXPECT_EQ(Json::diff(save, document()), Json::array());
    EXPECT_EQ(engine::faults().count(), 0);
}

// Each case must end the same way: a new game in memory, that new game in the save file, the
// refused bytes under a name of their own, and a report beside them.
TEST_F(SaveFile, ADamagedFileIsKeptAndANewGameBegins) {
    // Taken before playing on, while the state is still the new game that the fixture started. The
    // refused files must all lead back to it.
    const Json fresh = document();
    playToLateGame(3);
    const Json good = document();
    const std::string goodFile = encrypted(good.dump());
    // Replaces one value in a save that is otherwise good, so that this value is the only reason
    // to refuse it.
    const auto damaged = [&](const char* path, const Json& value) { return encrypted(with(good, path, value).dump()); };

    // The two cuts end in different steps. 1004 Base64 characters are 753 bytes, which is 47
    // blocks of 16 and one byte over, so decryption has no whole block at the end. 1024 characters
    // are 768 bytes, exactly 48 blocks, so only the padding or the broken JSON can give it away.
    // 1e60 is a valid double, but far above the largest float, about 3.4e38.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not Base64", "*** hello ***"},
        {"cut within a block", goodFile.substr(0, 1004)},
        {"cut between blocks", goodFile.substr(0, 1024)},
        {"another key", JsonSaver::RijndaelEncrypt(good.dump(), std::string(32, '7'))},
        {"malformed JSON", encrypted(good.dump().substr(0, 500))},
        {"not a record", encrypted("[1]")},
        {"no heroes", encrypted(with(good, "/m_HeroSaveDataList", Json::array()).dump())},
        {"no wallet", encrypted([&] {
             // `with` can replace a value but not take a key away, so this edits a copy of its own
             // and leaves `good` whole for the cases after it.
             Json save = good;
             save.erase("m_playerStatue");
             return save.dump();
         }())},
        {"no game record", encrypted([&] {
             Json save = good;
             save.erase("m_gameInfo");
             return save.dump();
         }())},
        {"a wallet that is no record", damaged("/m_playerStatue", Json::array())},
        {"a game record that is no record", damaged("/m_gameInfo", 5)},
        {"an empty wallet", damaged("/m_playerStatue", Json::object())},
        {"a wallet without progress", damaged("/m_playerStatue", {{"m_SystemLanguage", "English"}})},
        {"an empty game record", damaged("/m_gameInfo", Json::object())},
        {"a game record without progress", damaged("/m_gameInfo", {{"m_iMusicVolume", 1}, {"m_Language", "English"}})},
        {"beyond a float", encrypted(R"({"m_playerStatue":{"m_fCurGold":1e60}})")},
        {"text for a number", damaged("/m_playerStatue/m_fCurGold", "lots")},
        {"fraction for an integer", damaged("/m_gameInfo/m_iWave", 1.5)},
        {"null list", damaged("/m_RuneDataList", nullptr)},
        {"null entry", damaged("/m_ItemDataList/1", nullptr)},
        {"unknown hero", damaged("/m_HeroSaveDataList/9/m_imHeroData/m_iHeroID", 999)},
        {"absurd level", damaged("/m_HeroSaveDataList/0/m_imHeroData/m_iHighLv", 2'000'000'000)},
        {"absurd stage", damaged("/m_playerStatue/m_iCurLevel", 2'000'000'000)},
        {"party of six", damaged("/m_FightHeroIndexList/5", 101)},
    };
    int number = 0;
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        data.write("GameInfo.txt", bytes);
        // The report of the case before would satisfy the last check of this one.
        std::filesystem::remove(data.path() + "/1_catchLoad.txt");
        start();
        EXPECT_EQ(Json::diff(fresh, document()), Json::array());
        // The new game is already on disk here, with no save asked for: the damaged file has made
        // way for it.
        EXPECT_EQ(Json::parse(JsonSaver::readDocument(GameDateManager::savePath())), fresh);
        // The number rises with each case, since the files set aside before are still there: the
        // third case is found under damaged-3. The bytes must be those planted, not a re-encoded
        // form.
        EXPECT_EQ(data.read(fmt::format("GameInfo.txt.damaged-{}", ++number)), bytes);
        EXPECT_TRUE(data.has("1_catchLoad.txt"));
    }
}

// Loads a prepared save by its description and keeps what was planted, so that a test can compare
// the state after mending with the document before it. It also holds every such load to two rules:
// the file is not treated as damaged, and no fault is counted.
class MendedSave : public SaveFile {
protected:
    /// Loads the fixture over a new game, and gives what the log said meanwhile.
    std::string load(std::string_view what) {
        // Held in a variable because `fixture` below is an iterator into it and is used after the
        // search.
        const auto fixtures = mendableSaves();
        const auto fixture = std::ranges::find(fixtures, what, &MendableSave::what);
        EXPECT_NE(fixture, fixtures.end()) << what;
        // Without the old file the game begins anew, so each patch is applied to the same base,
        // whichever fixture was loaded before in the same test.
        std::filesystem::remove(GameDateManager::savePath());
        start();
        loaded = document().patch(Json(fixture->patch));
        JsonSaver::writeDocument(GameDateManager::savePath(), loaded.dump());
        // The encrypted bytes are read before the restart, so they are the file as loading will
        // find it. The copy that loading sets aside is compared with them byte for byte.
        bytesLoaded = data.read("GameInfo.txt");
        // Captured from here on only, so what the start of the new game above logs does not mix
        // with the lines about mending.
        testing::internal::CaptureStderr();
        start();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(data.has("GameInfo.txt.damaged-1"));
        EXPECT_EQ(engine::faults().count(), 0);
        return log;
    }

    /// What loading mended is what the next save writes, and that loads again as it is.
    static void expectTheNextSaveLoads() {
        // Takes the state as the next save would write it, and runs it through reading and
        // checking without touching the file.
        const Json next = document();
        Savedata again = JsonSaver::DeserializeObject(next.dump());
        SaveMends mends;
        EXPECT_NO_THROW(checkSave(again, mends));
        EXPECT_TRUE(mends.empty());
        // `checkSave` is given the object itself and could alter it, so besides an empty list of
        // mends the content has to come out equal. Parsed JSON is compared, which leaves number
        // formatting out of it.
        EXPECT_EQ(Json::parse(JsonSaver::SerializeObject(again)), next);
    }

    // The document as it was planted, before any mend.
    Json loaded;
    // The save file's encrypted bytes for that document.
    std::string bytesLoaded;
};

TEST_F(MendedSave, EveryMendKeepsTheSaveAsItWasRead) {
    // Pairs a fixture with a part of the name that its copy must get. The name is made from the
    // kinds of mend, joined by underscores, with hyphens for spaces. A fixture that needs several
    // kinds may stand here more than once, each time for another part.
    const std::pair<const char*, const char*> kinds[] = {
        {"flags beside the list", "party"},
        {"unknown, locked and repeated ids in the list", "party"},
        {"fighting mark out of range", "fighting-mark"},
        {"keys and rows of other tables", "missing-key"},
        {"keys and rows of other tables", "number-out-of-range"},
        {"amounts below zero", "number-out-of-range"},
        {"unknown equipment", "unknown-equipment"},
        {"unknown worn gem", "unknown-gem"},
        {"unknown worn gem", "gem-table"},
        {"unknown bag gem", "unknown-gem"},
        {"unknown item", "unknown-item"},
        {"unknown running buff", "buff-effect"},
        {"unknown rune", "unknown-rune"},
        {"missing keys", "missing-key"},
        {"keys of a later version", "unknown-key"},
        {"halidom beyond its table", "halidom-table"},
        {"retuned item", "item-table"},
        {"two languages", "language"},
        {"finished chain that grew", "achievement-chain"},
        {"progress of unknown rows", "unknown-artifact_unknown-task_unknown-achievement"},
        {"stray halidom slots", "halidom-skill"},
        {"dressed halidom beyond its table", "halidom-table_halidom-skill"},
        {"holy-store list that does not fill the store", "holy-store"},
        {"unknown dressed halidoms", "unknown-halidom"},
        {"repeated records", "repeated-item"},
    };
    // Exactly one copy is expected after each load, so those of the fixture before have to go
    // first.
    const auto removeCopies = [&] {
        for (const std::string& old : mendedCopies(data.path())) {
            std::filesystem::remove(data.path() + "/" + old);
        }
    };
    for (const auto& [what, kind] : kinds) {
        SCOPED_TRACE(what);
        removeCopies();
        const std::string log = load(what);
        const std::vector<std::string> copies = mendedCopies(data.path());
        // An assertion that stops the test, because the lines below read the first copy.
        ASSERT_EQ(copies.size(), 1U);
        // The name holds a date of eight digits, a time of six and then the kinds. The trimming of
        // old copies goes by that form, as a later test shows.
        EXPECT_THAT(copies[0], testing::MatchesRegex(R"(GameInfo\.txt\.mended-[0-9]{8}-[0-9]{6}-[a-z0-9_-]+)"));
        EXPECT_THAT(copies[0], HasSubstr(kind));
        EXPECT_EQ(data.read(copies[0]), bytesLoaded);
        EXPECT_THAT(log, HasSubstr("It is kept as it was read in " + data.path() + "/" + copies[0]));
        // The first save writes the mended state over the file, and the copy stays.
        GameDateManager::Instance().Save();
        EXPECT_NE(data.read("GameInfo.txt"), bytesLoaded);
        EXPECT_EQ(data.read(copies[0]), bytesLoaded);
    }
    // A mended save loaded again and again leaves only the last few copies, and each as it was read then.
    removeCopies();
    std::vector<std::string> read;
    // A different sum of gold makes each file distinct, so it can be told which copies were kept.
    // `loaded` is still the last fixture of the table. With two loads more than the number kept,
    // the first two copies must be gone.
    for (int load = 0; load < kMendedCopiesKept + 2; ++load) {
        startFrom(with(loaded, "/m_playerStatue/m_fCurGold", 1000 + load));
        // Loading mends only the state in memory. The file still holds what was planted until a
        // save, so it can be read here after the start.
        read.push_back(data.read("GameInfo.txt"));
    }
    const std::vector<std::string> copies = mendedCopies(data.path());
    ASSERT_EQ(copies.size(), static_cast<std::size_t>(kMendedCopiesKept));
    std::vector<std::string> kept;
    for (const std::string& copy : copies) {
        kept.push_back(data.read(copy));
    }
    // Only which copies remain matters here, not the order in which they are listed, so both sides
    // are sorted before comparing.
    std::ranges::sort(kept);
    std::vector<std::string> lastRead(read.end() - kMendedCopiesKept, read.end());
    std::ranges::sort(lastRead);
    EXPECT_EQ(kept, lastRead);
}

// Only the game's own copies are trimmed, the oldest by the time in their names: a player's file that shares the
// prefix stays, and neither a name nor a time of change from the future pushes out the real copies.
TEST(MendedCopies, OnlyTheGamesOwnAreTrimmedByTheTimeInTheirNames) {
    namespace fs = std::filesystem;
    // A fixed time, raised by one for each copy, gives the copies a known order without waiting
    // for the clock.
    constexpr std::int64_t kFirstCopy = 1'800'000'000;
    const playtest::TemporaryFolder folder;
    const std::string save = folder.path() + "/GameInfo.txt";
    // A file put into the folder beforehand, and whether it must still be there after the copies
    // are made.
    struct Planted {
        std::string name;
        bool stays;
    };
    std::vector<Planted> planted{{"GameInfo.txt.mended-my-own-backup", true}};
    // Plants as many names from the far future as copies are kept, so counting them as real copies
    // would leave room for none. The names from 2000 are the oldest and must be trimmed. The
    // running digit keeps the date and time at eight and six digits only while `kMendedCopiesKept`
    // is at most 9.
    for (int number = 0; number < kMendedCopiesKept; ++number) {
        planted.push_back({fmt::format("GameInfo.txt.mended-99991231-23595{}-planted", number), true});
        planted.push_back({fmt::format("GameInfo.txt.mended-2000010{}-000000-planted", number + 1), false});
    }
    // Every planted file gets a time of change later than that of the real copies. Trimming by
    // that time would remove the real copies first and spare the old names.
    const auto future = fs::file_time_type::clock::now() + std::chrono::hours(24 * 365);
    for (const Planted& file : planted) {
        std::ofstream(folder.path() + "/" + file.name) << "planted";
        fs::last_write_time(folder.path() + "/" + file.name, future);
    }

    std::vector<std::string> real;
    // Makes two copies more than are kept, each one second after the last, so copies 0 and 1 are
    // the ones that have to go.
    for (int copy = 0; copy < kMendedCopiesKept + 2; ++copy) {
        real.push_back(fs::path(keepMendedCopy(save, fmt::format("copy {}", copy), {"unknown gem"}, kFirstCopy + copy))
                           .filename());
    }
    for (const Planted& file : planted) {
        EXPECT_EQ(fs::exists(folder.path() + "/" + file.name), file.stays) << file.name;
    }
    for (std::size_t copy = 0; copy < real.size(); ++copy) {
        EXPECT_EQ(fs::exists(folder.path() + "/" + real[copy]), copy >= 2) << real[copy];
    }
}

// A copy is written whole beside its name first: here a file-size limit kills a copy of this process half-way.
TEST(MendedCopies, ACopyThatIsKilledHalfWayLeavesNothingUnderItsName) {
    constexpr std::int64_t kWhen = 1'800'000'000;
    // The text is sixteen times this size, so the limit is reached after the first 4096 of 65536
    // bytes, well inside the writing.
    constexpr rlim_t kRoom = 4096;
    const playtest::TemporaryFolder folder;
    const std::string save = folder.path() + "/GameInfo.txt";
    const std::string bytes(16 * kRoom, 'x');
    // A child process makes the copy, because the signal ends the process that gets it. The limit
    // is set in the child as well, so the test's own files are not bound by it.
    const pid_t copier = fork();
    ASSERT_GE(copier, 0);
    if (copier == 0) {
        // A fork inherits how signals are handled, and only the default action for this one ends
        // the process. If it were ignored or handled, the write would merely fail, and the code
        // would get the chance to clean up that this test must deny it.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit cramped{kRoom, kRoom};
        setrlimit(RLIMIT_FSIZE, &cramped);
        keepMendedCopy(save, bytes, {"unknown gem"}, kWhen);
        // Reached only if the limit did not kill the copy, and then the check on the status fails.
        // `_exit` leaves at once, so the child does not run the exit handlers of the test program
        // or flush its buffered output a second time.
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(copier, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the copy was not killed half-way";
    // What is left is the draft under its own ending, and nothing under the final name, so a
    // half-written copy cannot be taken for a whole one.
    EXPECT_THAT(mendedCopies(folder.path()), ElementsAre(testing::EndsWith(".new")));

    // The next copy takes the name, and the draft goes.
    const std::string copy = keepMendedCopy(save, bytes, {"unknown gem"}, kWhen);
    EXPECT_THAT(mendedCopies(folder.path()), ElementsAre(std::filesystem::path(copy).filename().string()));
    EXPECT_EQ(engine::readWholeFile(copy), bytes);
}

TEST_F(SaveFile, ASaveThatTheGameWroteNeedsNoMendAndNoCopy) {
    playToLateGame(20);
    // The effect has to be the one that the table gives item 2003. Any other would be mended to
    // it, and the test wants a save with nothing to mend.
    playerCache().m_ItemBuff.push_back(
        std::make_shared<ItemBuffCache>(ItemBuffCache{.m_ItemID = 2003, .m_Iet = ItemEffectType::MoreGold}));
    GameDateManager::Instance().Save();
    // The second round loads what the game wrote after the first load, so a load that changes the
    // state in a way that needs mending would show there.
    for (int load = 0; load < 2; ++load) {
        testing::internal::CaptureStderr();
        start();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("mend")));
        GameDateManager::Instance().Save();
    }
    EXPECT_THAT(mendedCopies(data.path()), testing::IsEmpty());
}

TEST_F(MendedSave, ThePartysListDecidesWhoIsInTheParty) {
    // `party` is the list expected after loading, in order, and `fighting` the mark expected
    // beside it. `logged` holds parts of lines that must all appear.
    struct Case {
        const char* what;
        std::vector<int> party;
        int fighting;
        std::vector<const char*> logged;
    };
    const Case cases[] = {
        {"flags beside the list", {101, 102}, 1, {"Hero 102 was marked 0", "Hero 105 was marked 7"}},
        {"unknown, locked and repeated ids in the list",
         {101, 102},
         1,
         {"hero 999 from the party", "hero 103 from the party, which it cannot join: it is locked",
          "hero 101 from the party, which it cannot join: it is listed twice", "hero 110 from the party"}},
        {"fighting mark out of range", {101, 102}, 1, {"fighting mark 7 is read as 1"}},
        {"fighting mark out of range, and no party", {}, 0, {"fighting mark -1 is read as 0"}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.what);
        const std::string log = load(expected.what);
        for (const char* line : expected.logged) {
            EXPECT_THAT(log, HasSubstr(line));
        }
        // Read after the load inside this loop, since each load builds the state anew.
        const PlayerCache& state = playerCache();
        EXPECT_EQ(state.m_FightHeroIndexList, expected.party);
        EXPECT_EQ(state.m_iIsFighting, expected.fighting);
        EXPECT_EQ(state.m_AllHeroList.size(), 10U);
        for (const auto& hero : state.m_AllHeroList) {
            // The place in the list decides both whether the hero is in the party and its slot.
            // Slots count from 1: in {101, 102}, hero 102 is at position 1 and holds slot 2.
            const auto slot = std::ranges::find(expected.party, hero->id());
            EXPECT_EQ(hero->isInParty(), slot != expected.party.end()) << hero->id();
            if (hero->isInParty()) {
                EXPECT_EQ(hero->m_HeroData.m_iIndexCount, slot - expected.party.begin() + 1) << hero->id();
            }
            // One that the load took out of the party holds no slot in it.
            const Json& saved = loaded.at("m_HeroSaveDataList");
            // Finds the saved record of this hero, if that record had marked it as fighting.
            // Heroes that were neither marked nor listed are left out of the check below, as
            // nothing is promised about their slot.
            const auto claimed = std::ranges::find_if(saved, [&](const Json& record) {
                return record.at("/m_imHeroData/m_iHeroID"_json_pointer) == hero->id() &&
                       record.at("/m_imHeroData/m_iFight"_json_pointer) != 0;
            });
            if (!hero->isInParty() && claimed != saved.end()) {
                EXPECT_EQ(hero->m_HeroData.m_iIndexCount, 0) << hero->id();
            }
        }
        expectTheNextSaveLoads();
    }
}

TEST_F(MendedSave, ARecordThatNoTableKnowsIsDroppedAndNamed) {
    // Gives the fixture, the list that holds the unknown record, the key of its id there, and the
    // words by which the log names it.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"unknown equipment", "/m_HeroSaveDataList/0/m_EquSaveDataList", "m_EquID", "equipment 5 of hero 101"},
        {"unknown worn gem", "/m_HeroSaveDataList/0/m_GemSaveDataList", "m_GemID", "gem 5 of hero 101"},
        {"unknown bag gem", "/m_GemBagSaveList", "m_GemID", "gem 5 in the bag"},
        {"unknown item", "/m_ItemDataList", "m_iItemID", "item 5"},
        {"unknown running buff", "/m_ItemBuff", "m_ItemID", "running buff of item 5"},
        {"unknown rune", "/m_RuneDataList", "m_RuneID", "rune 5"},
    };
    for (const auto& [what, list, key, logged] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THAT(load(what), HasSubstr(fmt::format("Dropped {}, which no table knows", logged)));
        const auto idsIn = [&](const Json& records) {
            std::vector<int> ids;
            for (const Json& record : records) {
                ids.push_back(record.at(key));
            }
            return ids;
        };
        std::vector<int> kept = idsIn(loaded.at(Json::json_pointer(list)));
        // The check that removes the last id relies on the fixture having put its unknown record,
        // id 5, at the end. What is left must then come back in the same order, so nothing else
        // may be dropped along with it.
        ASSERT_EQ(kept.back(), 5);
        kept.pop_back();
        EXPECT_EQ(idsIn(document().at(Json::json_pointer(list))), kept);
        expectTheNextSaveLoads();
    }
    // Its skill leaves the hero's hole with it.
    EXPECT_THAT(playerCache().findHero(101)->m_RuneSkillList,
                ElementsAre(testing::Pointee(testing::Field(&SpeSkillData::m_SkillID, 60001))));
    // Rows of the halidom and store tables too.
    const std::string log = load("keys and rows of other tables");
    for (const char* logged : {"halidom 59999", "timed halidom 59998", "holy-store offer 7"}) {
        EXPECT_THAT(log, HasSubstr(fmt::format("Dropped {}, which no table knows", logged)));
    }
    // The unknown record was the only one in that list, which is now written empty and not left
    // out.
    EXPECT_EQ(document().at("/m_TimeHalidomDataList"_json_pointer), Json::array());
    // A known item's buff ends as that item's effect does, whatever the save called it.
    load("unknown running buff");
    EXPECT_EQ(document().at("/m_ItemBuff/0/m_Iet"_json_pointer), static_cast<int>(ItemEffectType::MoreGold));
}

TEST_F(MendedSave, ADressedHalidomThatIsDroppedTakesItsSkillOffEveryHero) {
    EXPECT_THAT(load("unknown dressed halidoms"), HasSubstr("skill 50001 at level 2 off the heroes"));
    for (const auto& hero : playerCache().m_AllHeroList) {
        // Halidom skill 50003 stays on every hero while 50001 goes, so the mend removes the slots
        // of the dropped halidom only and does not clear the whole list.
        EXPECT_THAT(hero->m_HalidonSkillList,
                    ElementsAre(testing::Pointee(testing::Field(&SpeSkillData::m_SkillID, 50003))))
            << hero->id();
    }
    expectTheNextSaveLoads();
}

// A hero runs every slot that it holds, and taking a halidom off takes only the slot of its skill at its level.
TEST_F(MendedSave, EachHeroHoldsTheSlotsThatTheDressedHalidomsLendAndNoOthers) {
    // Reduces the slots to pairs of skill and level, because both have to match: the same skill at
    // another level counts as another slot.
    const auto slotsOf = [](const HeroData& hero) {
        std::vector<std::pair<int, int>> slots;
        for (const auto& slot : hero.m_HalidonSkillList) {
            slots.emplace_back(slot->m_SkillID, slot->m_SkiiLv);
        }
        return slots;
    };
    // One expected list serves for every hero, because a dressed halidom lends its skill to all of
    // them and not just to the party. Stray slots belong to no dressed halidom, so nothing is left
    // of them.
    const std::tuple<const char*, const char*, std::vector<std::pair<int, int>>> cases[] = {
        {"stray halidom slots", "Took 20 slots of skill 50001 at level 1 off the heroes", {}},
        {"dressed halidom beyond its table", "Gave 10 heroes the skill 50001 at level 5", {{50001, 5}}},
    };
    for (const auto& [what, logged, slots] : cases) {
        SCOPED_TRACE(what);
        EXPECT_THAT(load(what), HasSubstr(logged));
        for (const auto& hero : playerCache().m_AllHeroList) {
            EXPECT_EQ(slotsOf(*hero), slots) << hero->id();
        }
        expectTheNextSaveLoads();
    }

    // A hero that the save does not hold yet joins with the slots that the others have, so the next load mends nothing.
    Json save =
        with(with(document(), "/m_HalidomdataList/0/m_biActive", false), "/m_HalidomdataList/2/m_biActive", true);
    // Taken from the save and not written out, so the slots given below match the halidom whatever
    // level the document has for it.
    const int level = save["m_HalidomdataList"][2]["m_CurLevel"];
    // Takes out hero 110, the last of the list, which loading adds again as a new hero.
    save["m_HeroSaveDataList"].erase(save["m_HeroSaveDataList"].size() - 1);
    for (Json& hero : save["m_HeroSaveDataList"]) {
        // The other heroes get by hand the slot that the newly dressed halidom lends them, so the
        // only hero without it is the one that joins on loading.
        hero["m_HalidomSkillList"] = {{{"m_SkillID", 50003}, {"m_SkiiLv", level}, {"m_Index", 0}}};
    }
    startFrom(save);
    EXPECT_EQ(slotsOf(*playerCache().findHero(110)), (std::vector<std::pair<int, int>>{{50003, level}}));
    // The file still lacks hero 110 until this save. The start after it then reads the hero with
    // its slot, and must find nothing to mend.
    GameDateManager::Instance().Save();
    testing::internal::CaptureStderr();
    start();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(HasSubstr("mend")));
}

// A later version's keys are lost at the next save, and each record that lacks a key is read as its default.
TEST_F(MendedSave, KeysThatTheSaveLacksOrThatThisVersionDoesNotKnowAreNamed) {
    // The log names the record or list that holds the key, and not only the key, since one name
    // may occur in several places.
    for (const auto& [what, logged] : std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
             {"keys of a later version",
              {"The save has a key m_fromTheFuture that this version does not know",
               "The save's m_playerStatue has a key m_iCurRuby", "The save's m_ItemDataList has a key m_iShine"}},
             {"missing keys",
              {"The save has no m_TimeHalidomDataList, which is read as its default",
               "The save's m_imHeroData has no m_HpPer"}}}) {
        SCOPED_TRACE(what);
        const std::string log = load(what);
        for (const char* line : logged) {
            EXPECT_THAT(log, HasSubstr(line));
        }
        expectTheNextSaveLoads();
    }
}

TEST_F(MendedSave, AHolyStoreListThatDoesNotFillTheStoreIsNotSavedAgain) {
    EXPECT_THAT(load("holy-store list that does not fill the store"),
                HasSubstr("The save's 2 holy-store offers do not fill the store's 12 cells"));
    // An offer list is kept whole or not at all. Two offers for twelve cells leave an empty list,
    // and not one filled up with the remaining ten.
    EXPECT_EQ(document().at("/m_listHolyStoreCacheData"_json_pointer), Json::array());
}

TEST_F(MendedSave, ARepeatedRecordIsKeptOnceAndAnItemKeepsAllItsStock) {
    const std::string log = load("repeated records");
    for (const char* logged : {"item 2002 of the 3", "running buff of item 2003 of the 2", "guide Guider of the 2",
                               "artifact 400001 of the 2", "task 900001 of the 2", "achievement 800101 of the 2",
                               "halidom 50001 of the 2", "skill 10101 of hero 101 of the 2",
                               "equipment 101001 of hero 101 of the 2", "rune skill in hole 1 of hero 101 of the 2"}) {
        EXPECT_THAT(log, HasSubstr(fmt::format("Kept one {} that the save held", logged)));
    }
    EXPECT_THAT(log, HasSubstr("Kept the first of the 2 runes in hole 1 of hero 101 there, and took the others off"));
    EXPECT_THAT(log, HasSubstr("Kept one hero 101 of the 2 that the save held"));
    EXPECT_THAT(log, HasSubstr("Put back in the bag 1 of the gems in hole 1 of hero 101, and kept the last there"));

    // What stays of each: the first record, with an item's stock added up and the higher star of a piece of equipment.
    const Json saved = document();
    // The first three values after the list choose the records, by a key and its id, and the last
    // two are the field to read and what it must hold. The gem rows belong together: hole 1 keeps
    // the last gem, 1112, and the one before it, 1111, turns up in the bag.
    const std::tuple<const char*, const char*, int, const char*, Json> kept[] = {
        {"/m_ItemDataList", "m_iItemID", 2002, "m_iItemNum", 7},
        {"/m_ItemBuff", "m_ItemID", 2003, "m_CoolDown", 100},
        {"/m_HalidomdataList", "m_HalidomID", 50001, "m_biActive", false},
        {"/m_HeroSaveDataList/0/m_HeroSkillDataList", "m_SkillID", 10101, "m_ilv", 1},
        {"/m_HeroSaveDataList/0/m_EquSaveDataList", "m_EquID", 101001, "m_StartLv", 3},
        {"/m_RuneDataList", "m_iEquipHeroID", 101, "m_RuneID", 60001},
        {"/m_HeroSaveDataList/0/m_RuneSkillList", "m_Index", 1, "m_SkillID", 60001},
        {"/m_HeroSaveDataList/0/m_GemSaveDataList", "m_iGemNum", 1, "m_GemID", 1112},
        {"/m_GemBagSaveList", "m_GemID", 1111, "m_iLv", 3},
    };
    // Gathers the field from every record with that id, so the check below fails for a repeat that
    // was left in as well as for a wrong value.
    for (const auto& [list, key, id, field, value] : kept) {
        SCOPED_TRACE(list);
        std::vector<Json> values;
        for (const Json& record : saved.at(Json::json_pointer(list))) {
            if (record.at(key) == id) {
                values.push_back(record.at(field));
            }
        }
        EXPECT_THAT(values, ElementsAre(value));
    }
    EXPECT_EQ(saved.at("/m_GuideList"_json_pointer), Json::array({"Guider"}));
    // The projection takes each record's hero id, so this counts how often hero 101 is in the
    // list.
    EXPECT_EQ(
        std::ranges::count(saved.at("/m_HeroSaveDataList"_json_pointer), 101,
                           [](const Json& hero) { return hero.at("/m_imHeroData/m_iHeroID"_json_pointer).get<int>(); }),
        1);
    EXPECT_EQ(playerCache().findHero(101)->m_HeroData.m_BaseData.m_iHighLv, 1);
    // Free runes are pieces of their own, however alike, and a second rune in a hole is taken off, not lost.
    std::vector<int> free;
    for (const Json& rune : saved.at("/m_RuneDataList"_json_pointer)) {
        // A rune that no hero wears has 0 as its hero.
        if (rune.at("m_iEquipHeroID") == 0) {
            free.push_back(rune.at("m_RuneID"));
        }
    }
    // The two free runes with id 60001 must not be merged as repeats. With the one that was taken
    // out of the hole, that makes three, in whatever order.
    EXPECT_THAT(free, testing::UnorderedElementsAre(60001, 60001, 60002));
    // A halidom may have several timed records, each a grant of its own: both stay, and each lends its slot.
    std::vector<float> timed;
    for (const Json& record : saved.at("/m_TimeHalidomDataList"_json_pointer)) {
        timed.push_back(record.at("m_CurTime"));
    }
    EXPECT_THAT(timed, ElementsAre(600, 300));
    EXPECT_EQ(playerCache().m_TimeHalidomDataList.size(), 2U);
    // The dropped halidom took its skill: the level-3 slot of the repeat.
    const auto lentSlot = testing::Pointee(testing::Field(&SpeSkillData::m_SkillID, 50003));
    for (const auto& hero : playerCache().m_AllHeroList) {
        EXPECT_THAT(hero->m_HalidonSkillList, ElementsAre(lentSlot, lentSlot)) << hero->id();
    }
    expectTheNextSaveLoads();
}

TEST_F(MendedSave, AHoleWornByTwoRunesRunsTheSkillOfTheRuneThatStays) {
    const std::string log = load("two runes in one hole");
    EXPECT_THAT(log, HasSubstr("Kept the first of the 2 runes in hole 1 of hero 101 there"));
    EXPECT_THAT(log, HasSubstr("Kept one rune skill in hole 1 of hero 101 of the 2 that the save held"));
    // The rune that stays is the first in the list of runes, so its skill must be the one kept in
    // the hole, whichever of the two slots came first.
    EXPECT_THAT(playerCache().findHero(101)->m_RuneSkillList,
                ElementsAre(testing::Pointee(testing::Field(&SpeSkillData::m_SkillID, 60001))));
    // The rune taken off is free, and no hero runs its skill, so that wearing it again gives it to one hero only.
    for (const auto& rune : playerCache().m_RuneDataList) {
        // Rune 60001 is still worn by hero 101, and any other must be free.
        EXPECT_EQ(rune->m_iEquipHeroID, rune->m_RuneID == 60001 ? 101 : 0) << rune->m_RuneID;
    }
    for (const auto& hero : playerCache().m_AllHeroList) {
        EXPECT_THAT(hero->m_RuneSkillList,
                    testing::Each(testing::Pointee(testing::Field(&SpeSkillData::m_SkillID, testing::Ne(60002)))))
            << hero->id();
    }
    expectTheNextSaveLoads();

    // A hole whose only slot is that of the rune that leaves runs the rune that stays, at its level.
    EXPECT_THAT(load("two runes in one hole, and the skill of the one that leaves"),
                HasSubstr("Hole 1 of hero 101 runs the skill 60001 of the rune that it holds, not 60002"));
    EXPECT_THAT(playerCache().findHero(101)->m_RuneSkillList,
                ElementsAre(testing::Pointee(testing::AllOf(testing::Field(&SpeSkillData::m_SkillID, 60001),
                                                            testing::Field(&SpeSkillData::m_SkiiLv, 3),
                                                            testing::Field(&SpeSkillData::m_Index, 1)))));
    expectTheNextSaveLoads();
}

TEST_F(SaveFile, ASaveIsMeasuredAsTheFileThatItIsWrittenAs) {
    // The lengths lie around the edges of a 16-byte block. Padding adds at least one byte, and
    // Base64 turns every 3 bytes, or what is left of them, into 4 characters. So 47 characters
    // become 48 bytes and a file of 64, while 48 become 64 bytes and a file of 88. Even an empty
    // text gives one block and 24 characters.
    for (const std::size_t length : {0, 1, 15, 16, 17, 47, 48, 49, 1000}) {
        SCOPED_TRACE(length);
        JsonSaver::writeDocument(GameDateManager::savePath(), std::string(length, ' '));
        EXPECT_EQ(std::filesystem::file_size(GameDateManager::savePath()), JsonSaver::fileSizeOf(length));
    }
    // The two measures work as a pair: `documentSize` gives the length of the text that a save
    // would make, and `fileSizeOf` turns such a length into the size on disk.
    playToLateGame(20);
    const Savedata save = JsonSaver::DeserializeObject(GameDateManager::Instance().saveDocument());
    EXPECT_EQ(JsonSaver::documentSize(save), JsonSaver::SerializeObject(save).size());
}

/// Lowers the limit of the save file for as long as it lives.
class LargestFile {
public:
    // The limit belongs to `JsonSaver` as a whole and not to this object, so it holds for every
    // read and write until the destructor runs.
    explicit LargestFile(std::uintmax_t bytes) { JsonSaver::setLargestFile(bytes); }
    // Goes back to the engine's own limit and not to one set before, so an inner object of this
    // kind would end the effect of an outer one.
    ~LargestFile() { JsonSaver::setLargestFile(engine::kLargestFile); }
    // A copy would put the limit back when it is destroyed, while the first object is still meant
    // to hold it down.
    LargestFile(const LargestFile&) = delete;
    LargestFile& operator=(const LargestFile&) = delete;
};

TEST_F(SaveFile, ASaveThatLoadsCanBeSavedAgain) {
    // Pieces written with only a key or two, which the game writes back with every key: the file grows several times.
    const std::tuple<const char*, Json, std::function<std::size_t()>> piles[] = {
        {"m_GemBagSaveList", {{"m_GemID", 1111}, {"m_iLv", 1}}, [] { return playerCache().m_GemBagList.size(); }},
        {"m_RuneDataList", {{"m_RuneID", 60001}}, [] { return playerCache().m_RuneDataList.size(); }},
    };
    constexpr std::size_t kPieces = 2000;
    for (const auto& [list, piece, held] : piles) {
        SCOPED_TRACE(list);
        std::filesystem::remove(GameDateManager::savePath());
        start();
        Json save = document();
        for (std::size_t count = 0; count < kPieces; ++count) {
            // All pieces are alike on purpose. Bag gems and free runes are not merged as repeats,
            // so the count after loading has to be the full 2000.
            save[list].push_back(piece);
        }
        startFrom(save);
        ASSERT_EQ(held(), kPieces);
        // Measured before the save, while the file is still the short form that was planted.
        const std::uintmax_t read = std::filesystem::file_size(GameDateManager::savePath());
        GameDateManager::Instance().Save();
        ASSERT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::None);
        const std::uintmax_t written = std::filesystem::file_size(GameDateManager::savePath());
        EXPECT_GT(written, 2 * read);

        // Against a limit just below the file that it is written as, the save does not load, whatever it is read
        // from; at that limit, it loads and is saved again.
        for (const std::uintmax_t limit : {written - 1, written}) {
            SCOPED_TRACE(limit);
            // Set before the load and lifted at the end of each round, so the start of the next
            // list is not held to it.
            const LargestFile largest(limit);
            // A refused file gets this name, so one left from the round before would blur the
            // check on whether this round refused its file.
            std::filesystem::remove(GameDateManager::savePath() + ".damaged-1");
            startFrom(save);
            const bool loads = limit == written;
            EXPECT_EQ(held(), loads ? kPieces : 0);
            EXPECT_EQ(data.has("GameInfo.txt.damaged-1"), !loads);
            // Saving has to work in both rounds: either the pieces fill the file exactly to the
            // limit, or the new game that took their place is written. Only in the first case does
            // the file have the size measured above.
            GameDateManager::Instance().Save();
            EXPECT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::None);
            EXPECT_EQ(std::filesystem::file_size(GameDateManager::savePath()) == written, loads);
        }
    }
}

TEST_F(SaveFile, ALinkThatLeadsToNoFileIsSetAsideAndStillLeadsWhereItLed) {
    const std::string path = GameDateManager::savePath();
    // Both targets are relative, so they are resolved from the folder of the link. Renaming the
    // link within that folder, with its text unchanged, keeps it leading to the same place.
    for (const std::string target : {"unmounted/GameInfo.txt", GameDateManager::m_DataFileName}) {
        SCOPED_TRACE(target);
        // Removes the link itself and not what it leads to. A check with `exists` would follow the
        // link and report nothing there, so none is made.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".damaged-1");
        std::filesystem::create_symlink(target, path);
        start();
        EXPECT_EQ(playerCache().m_AllHeroList.size(), 10U);
        // Reads the text of the link, which works although its target cannot be opened.
        EXPECT_EQ(std::filesystem::read_symlink(path + ".damaged-1"), target);
        EXPECT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::None);
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << "the new game is saved in its place";
    }
}

TEST_F(SaveFile, WhatIsNoSaveFileIsSetAsideAndANewGameBegins) {
    const Json fresh = document();
    const std::string path = GameDateManager::savePath();
    // Each of these would trap a plain read in its own way: opening a pipe for reading waits until
    // somebody writes to it, /dev/zero has no end, and a folder cannot be read as a file. The kind
    // has to be checked before the content is read, or the test would hang and not just fail.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0); }},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a folder", [&] { std::filesystem::create_directory(path); }},
        {"too large a file",
         [&] {
             data.write("GameInfo.txt", "");
             // Stretches an empty file to one byte above the limit without writing the content, so
             // the test stays quick despite the size.
             std::filesystem::resize_file(path, engine::kLargestFile + 1);
         }},
    };
    int number = 0;
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        std::filesystem::remove(path);
        plant();
        // `symlink_status` does not follow links, so the link to the device is recorded as a link.
        // What is set aside must be of that same type, and not a copy of what it leads to.
        const std::filesystem::file_type planted = std::filesystem::symlink_status(path).type();
        start();
        EXPECT_EQ(Json::diff(fresh, document()), Json::array());
        EXPECT_EQ(Json::parse(JsonSaver::readDocument(path)), fresh);
        EXPECT_EQ(std::filesystem::symlink_status(fmt::format("{}.damaged-{}", path, ++number)).type(), planted);
        EXPECT_TRUE(data.has("1_catchLoad.txt"));
    }
}

TEST_F(SaveFile, NothingIsWrittenThatTheGameWouldNotReadBack) {
    const std::string before = data.read("GameInfo.txt");
    // One byte above the limit is enough to be refused. The old file must be unchanged and no
    // draft may be left, so the size is no reason to touch the folder.
    EXPECT_THROW(JsonSaver::CreateFile(GameDateManager::savePath(), std::string(engine::kLargestFile + 1, 'A')),
                 std::length_error);
    EXPECT_EQ(data.read("GameInfo.txt"), before);
    EXPECT_FALSE(data.has("GameInfo.txt.new"));
}

// The byte 0xFF cannot occur in UTF-8, so the reader stops there and quotes what came before. The
// literal is split after \x9B because a hex escape takes in every hex digit that follows, and the
// "31" would become part of it.
TEST_F(SaveFile, ADamagedFilesBytesReachTheLogAndTheDumpEscaped) {
    // The JSON reader quotes what it read before the byte that it could not take.
    data.write("GameInfo.txt", encrypted("{\"m_playerStatue\":{\"m_SystemLanguage\":\"\xC2\x9B"
                                         "31m\x7F\xFF\"}}"));
    testing::internal::CaptureStderr();
    start();
    const std::string logged = testing::internal::GetCapturedStderr();
    // The same escaped text has to appear in both outputs, so neither may take the reader's
    // message unescaped.
    for (const std::string& shown : {logged, data.read("1_catchLoad.txt")}) {
        EXPECT_THAT(shown, HasSubstr("\\xC2\\x9B31m\\x7F\\xFF"));
        // Besides finding the escaped form, checks that none of the raw bytes got through, as a
        // control byte could act on the terminal that shows the log.
        for (const char raw : {'\x7F', '\x9B', '\xFF'}) {
            EXPECT_EQ(shown.find(raw), std::string::npos) << shown;
        }
    }
}

TEST_F(SaveFile, ADamagedFileThatCannotBeMovedIsNeverSavedOver) {
    // Permissions do not stop root, but a lack of unused names does.
    data.write("GameInfo.txt", "damaged");
    // Uses up every name that a damaged file could be given, from 1 up to and including the last.
    // Hard links do that without further copies of the content.
    for (int number = 1; number <= engine::kMostFilesSetAside; ++number) {
        std::filesystem::create_hard_link(GameDateManager::savePath(),
                                          fmt::format("{}.damaged-{}", GameDateManager::savePath(), number));
    }
    start();
    // The player still gets a game to play. It just must not be written, because the only place
    // for it is still taken by the damaged file.
    EXPECT_EQ(playerCache().m_AllHeroList.size(), 10U);
    GameDateManager::Instance().Save();
    EXPECT_EQ(data.read("GameInfo.txt"), "damaged");
}

TEST_F(SaveFile, AWriteThatStopsHalfWayLeavesTheOldSave) {
    const std::string before = data.read("GameInfo.txt");
    // Changes the state, so the save that is attempted differs from the old file and an overwrite
    // would show.
    GameDateManager::Instance().AddGold(5);

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit is lowered, to half the size of the present file. The hard one stays as
    // it was, since an ordinary process may raise its soft limit again only up to that.
    const rlimit cramped{before.size() / 2, normal.rlim_max};
    // The game itself turns the signal that the system sends then into a failed write.
    setrlimit(RLIMIT_FSIZE, &cramped);
    GameDateManager::Instance().Save();
    // Restored before any check, because the limit holds for the whole process and would also cut
    // short what the test program writes.
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_EQ(data.read("GameInfo.txt"), before);
    EXPECT_THAT(data.read("1_catchSave.txt"), HasSubstr("cannot write"));
    EXPECT_FALSE(data.has("GameInfo.txt.new"));
    // The trouble is kept for the game to ask about, and tells this cause from others.
    EXPECT_EQ(GameDateManager::Instance().saveTrouble(), SaveTrouble::FileTooLarge);
}

TEST_F(SaveFile, AStateWithoutHeroesIsNotWritten) {
    const std::string before = data.read("GameInfo.txt");
    // A state without heroes is one that loading would refuse, so writing it would replace a good
    // save with a useless one. The old file stays, and a report is left beside it.
    playerCache().m_AllHeroList.clear();
    GameDateManager::Instance().Save();
    EXPECT_EQ(data.read("GameInfo.txt"), before);
    EXPECT_TRUE(data.has("1_ForwardHeroError.txt"));
}

TEST_F(SaveFile, NumbersThatJsonLacksAreWrittenFinite) {
    // JSON has no infinity and no NaN, and the library writes null for both, which a number field
    // could not be read from. Infinity must therefore become the largest float and NaN zero before
    // they are written.
    playerCache().m_fCurGold = INFINITY;
    playerCache().m_achievementRecord.iHarm = NAN;
    GameDateManager::Instance().Save();
    start();
    EXPECT_EQ(playerCache().m_fCurGold, std::numeric_limits<float>::max());
    EXPECT_EQ(playerCache().m_achievementRecord.iHarm, 0);
}

TEST_F(SaveFile, ASaveOfOtherTablesKeepsWhatStillMatches) {
    // Puts many differences into one document, because they have to be settled together: none of
    // them may make the whole file count as damaged.
    Json save = document();
    save.erase("m_curDisADTime");
    save["m_fromTheFuture"] = {1, 2};
    // Below the least and far above the most: the first is read as 1, the second as
    // `kMostHalidomSlots`.
    save["m_playerStatue"]["m_RuneUnitCount"] = 0;
    save["m_playerStatue"]["m_HalidomCount"] = 2'000'000'000;
    // Written with an exponent, but a whole number, so it is read as level 12. Only a number with
    // a real fraction, such as 1.5, is refused for an integer.
    save["m_playerStatue"]["m_iCurLevel"] = 1.2e1;
    save["m_HeroSaveDataList"].erase(9);
    // An unknown hero and one listed twice: what stays is 101, once.
    save["m_FightHeroIndexList"] = {999, 101, 101};
    save["m_HeroSaveDataList"][0]["m_EquSaveDataList"] = {{{"m_EquID", 101001}, {"m_StartLv", 99}, {"m_HeroID", 101}}};
    // The first halidom is not in the table and is dropped. The second keeps its level 3 and its 2
    // pieces, but its highest level comes from the table and not from the 4 given here. It is
    // found at index 3 afterwards, because loading fills the list up to all ten rows.
    save["m_HalidomdataList"] = {
        {{"m_HalidomID", 59999}},
        {{"m_HalidomID", 50004}, {"m_CurLevel", 3}, {"m_MaxLevel", 4}, {"m_CurHadebrisDataCount", 2}}};
    save["m_listArtifactCacheData"] = {{{"id", 7}}, {{"id", 400002}, {"level", 5}}};
    save["m_listHolyStoreCacheData"] = {{{"id", 7}}};
    // What an item is worth belongs to the table, so the value in the save must give way to it,
    // while the item itself stays.
    save["m_ItemDataList"][0]["m_ConsumeValue"] = 9999;
    // The player had finished a chain that now has a second link.
    save["m_listAchievementCacheData"] = {with(save["m_listAchievementCacheData"][0], "/isUnderway", 2)};
    // Surrounds the Base64 with a UTF-8 byte order mark and a line ending, as a text editor may
    // add them. Both must be skipped before decoding.
    data.write("GameInfo.txt", "\xEF\xBB\xBF" + encrypted(save.dump()) + "\r\n");
    start();

    const PlayerCache& state = playerCache();
    ASSERT_EQ(engine::faults().count(), 0);
    EXPECT_EQ(state.m_iCurLevel, 12);
    EXPECT_EQ(state.m_RuneUnitCount, 1);
    EXPECT_EQ(state.m_HalidomCount, kMostHalidomSlots);
    EXPECT_NE(state.findHero(110), nullptr);
    EXPECT_THAT(state.m_FightHeroIndexList, ElementsAre(101));
    const EquData& item = *state.findHero(101)->m_EquList.at(0);
    // The 99 stars from the save are lowered to the most that this piece can have.
    EXPECT_EQ(item.m_iEquStarLV, item.m_iMaxStarLv);
    ASSERT_EQ(state.m_halidomDataList.size(), 10U);
    EXPECT_EQ(state.m_halidomDataList[3]->m_CurLevel, 3);
    EXPECT_EQ(state.m_halidomDataList[3]->m_CurHadebrisDataCount, 2);
    EXPECT_EQ(state.m_halidomDataList[3]->m_MaxLevel, CfghalidomData::Instance().m_HalidomDataList[3]->m_MaxLevel);
    EXPECT_EQ(CfgArtifact::Instance().find(400002)->m_iLv, 5);
    EXPECT_TRUE(state.m_listHolyStoreCacheData.empty());
    EXPECT_EQ(state.m_ItemDataList[0]->m_ConsumeValue, CfgItem::Instance().GetItemData(2002)->m_ConsumeValue);
    // The first link was saved as finished, which is 2. Since the chain goes on, it is put to rest
    // with 0 and the second link is under way with 1.
    EXPECT_EQ(AchievementManager::Instance().m_listAchievementData[0]->isUnderway, 0);
    EXPECT_EQ(AchievementManager::Instance().m_listAchievementData[1]->isUnderway, 1);
}

TEST_F(SaveFile, NoAmountIsLoadedNegativeOrAboutToOverflow) {
    const char* const amounts[] = {"/m_playerStatue/m_fCurGold",
                                   "/m_playerStatue/m_fCurPurDiamon",
                                   "/m_playerStatue/m_iFightTreasure",
                                   "/m_ItemDataList/0/m_iItemNum",
                                   "/m_HalidomdataList/0/m_CurHadebrisDataCount",
                                   "/m_HeroSaveDataList/0/m_imHeroData/m_SkillCount"};
    // The count of kills is at the largest int, so a single further one would overflow. It must
    // come back below half of that, which leaves room to go on counting.
    Json save = with(document(), "/m_achievementRecord/ikill", std::numeric_limits<int>::max());
    for (const char* amount : amounts) {
        save = with(save, amount, -2);
    }
    startFrom(save);

    ASSERT_EQ(engine::faults().count(), 0);
    for (const char* amount : amounts) {
        // Each amount was planted as -2 and must be read as zero, without the save being refused
        // for it.
        EXPECT_EQ(document().at(Json::json_pointer(amount)), 0) << amount;
    }
    EXPECT_LT(playerCache().m_achievementRecord.ikill, std::numeric_limits<int>::max() / 2);
}

TEST_F(SaveFile, ALevelOneHeroKeepsItsPaidSteps) {
    HeroData& hero = *playerCache().findHero(101);
    // The assignment inside the call also stores the 4 in the hero, so the number of steps that
    // the save will carry matches the steps replayed here.
    hero.replaySteps(1, hero.m_HeroData.m_BaseData.m_iLowLv = 4);
    // Copied before the restart. The hurt and the cost are not saved, so loading has to replay the
    // four steps even though the hero is only at level 1.
    const HeroMoreData before = hero.m_HeroData;
    startFrom(document());
    EXPECT_EQ(playerCache().findHero(101)->m_HeroData.m_fHurt, before.m_fHurt);
    EXPECT_EQ(playerCache().findHero(101)->m_HeroData.m_fRealUpCost, before.m_fRealUpCost);
}

TEST_F(SaveFile, OnlyAnOlderVersionIsMigrated) {
    Json save = with(with(document(), "/m_gameInfo/m_HistoryLevel", 12), "/m_GuideList", {"Guider", "ShopGuide"});
    startFrom(save);
    // The results are looked at after one step of the game, as the migration need not be finished
    // when `start()` returns.
    step();
    EXPECT_THAT(playerCache().m_GuideList, ElementsAre("Guider", "ShopGuide"));

    // A save with null for its version counts as an older one. The guides that it already has stay
    // in front, and the four others are added after them.
    startFrom(with(save, "/m_gameInfo/m_VersionInfo", nullptr));
    step();
    EXPECT_THAT(playerCache().m_GuideList,
                ElementsAre("Guider", "ShopGuide", "MainGuide", "OpenGemGuide", "PromationGuide", "GemGuide"));
    EXPECT_TRUE(GameDateManager::Instance().hintTypes.empty());

    // Hints need progress that the save above did not have, so this part starts from a late state
    // under an older version's name. Afterwards the state bears the present version.
    playToLateGame(0);
    startFrom(with(document(), "/m_gameInfo/m_VersionInfo", "HeroV1_0"));
    step();
    EXPECT_THAT(GameDateManager::Instance().hintTypes,
                ElementsAre(HintType::Replace, HintType::property, HintType::Rune, HintType::Halidom));
    EXPECT_EQ(playerCache().m_VersionInfo, "HeroV1_1");
}

TEST_F(SaveFile, NothingBringsADeletedSaveBack) {
    // The state is still in memory after the deletion, so a later save, such as one on leaving the
    // game, could write the file again. It must not.
    GameDateManager::Instance().DelectSaveInfo();
    GameDateManager::Instance().Save();
    EXPECT_FALSE(data.has("GameInfo.txt"));
}

TEST_F(SaveFile, ANewGameSpeaksOneLanguageAndKeepsIt) {
    // Both the short code and the spelled-out name count as Chinese, with or without a region.
    // "zu_ZA" shares only its first letter with "zh" and must fall to English, as must the plain
    // "C" locale.
    const std::pair<const char*, bool> locales[] = {
        {"zh_TW.UTF-8", true}, {"zh", true}, {"ChineseSimplified", true}, {"zu_ZA", false}, {"C", false}};
    for (const auto& [name, chinese] : locales) {
        SCOPED_TRACE(name);
        std::filesystem::remove(GameDateManager::savePath());
        // The first start makes a new game in the language of the device. The second finds that
        // save on a device set to German, and must keep the language of the save.
        for (const char* deviceLocale : {name, "de_DE"}) {
            locale = deviceLocale;
            start();
            const LinqToXMLAndEncrypt& rows = LinqToXMLAndEncrypt::Instance();
            EXPECT_EQ(rows.GetLanguageDic(), chinese ? &rows.m_dicChina : &rows.m_dicEnglish);
            // The first byte of a UTF-8 text is below 0x80 for an English name and above that for
            // a Chinese one. The cast is needed because a plain char may be signed, and would then
            // compare as negative.
            EXPECT_EQ(static_cast<unsigned char>(LanguageManager::Instance().GetDesc(101).m_Name.at(0)) >= 0x80,
                      chinese);
        }
    }
}

TEST_F(SaveFile, AClientNumberBeyondItsFieldIsRefusedAndNotCut) {
    Json settings = Json::parse(engine::device().settings);
    // Cut to 32 bits, -1 would turn into 4294967295 and 2^32 into 0, both of which look like valid
    // numbers. 2^63 does not even fit a signed 64-bit integer. 1.5e9 lies within the range but is
    // a float, and the last one is text, so these two are refused for their type.
    for (const Json& number :
         {Json(-1), Json(std::uint64_t{1} << 32), Json(std::uint64_t{1} << 63), Json(1.5e9), Json("1180063556")}) {
        SCOPED_TRACE(number.dump());
        settings["time_login"]["client_number"] = number;
        engine::device().settings = settings.dump();
        // The function is passed uncalled, because the matcher has to call it to catch what it
        // throws.
        EXPECT_THAT(timeLoginSetting, testing::ThrowsMessage<std::runtime_error>(HasSubstr("0 to 4294967295")));
    }
    // Both ends of the range belong to it. The settings are read again at each call, so no restart
    // is needed after changing them.
    for (const std::uint32_t number : {0U, 4'294'967'295U}) {
        settings["time_login"]["client_number"] = number;
        engine::device().settings = settings.dump();
        EXPECT_EQ(timeLoginSetting().clientNumber, number);
    }
}

TEST_F(SaveFile, ABadSettingIsNamedButNotShown) {
    engine::device().settings =
        R"({"save_key": "12345", "time_servers": [{"host": "a", "port": 70000}], "time_login": {}})";
    // The message must name the setting, so that it can be found, but not repeat its value,
    // because messages end up in logs and this one is a key.
    EXPECT_THAT(saveKeySetting, testing::ThrowsMessage<std::runtime_error>(
                                    testing::AllOf(HasSubstr("save_key"), testing::Not(HasSubstr("12345")))));
    EXPECT_THROW(timeServersSetting(), std::runtime_error);
    EXPECT_THROW(timeLoginSetting(), std::runtime_error);

    const auto servers = [](int count, const Json& port) {
        // The parentheses pick the vector's constructor for so many copies of one entry. Braces
        // would make a list of two elements, the count and the entry.
        return Json(Json::array_t(count, Json{{"host", "127.0.0.1"}, {"port", port}}));
    };
    // Each value breaks one rule: a list is expected, the port must be a whole number other than
    // zero, the host a text, and 16 servers are twice as many as allowed. All of them get the same
    // message, which states what is wanted.
    const std::pair<const char*, Json> refused[] = {
        {"an object", Json{{"host", "127.0.0.1"}, {"port", 20000}}},
        {"a fraction of a port", servers(1, 1.5)},
        {"a port that is not a number", servers(1, true)},
        {"port zero", servers(1, 0)},
        {"more than a handful", servers(16, 20000)},
        {"a host that is not a text", Json::array({Json{{"host", 1}}})},
    };
    for (const auto& [what, value] : refused) {
        SCOPED_TRACE(what);
        engine::device().settings = Json{{"time_servers", value}}.dump();
        EXPECT_THAT(timeServersSetting,
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("time_servers must be a list of up to 8")));
    }
    // Exactly eight servers are still allowed, and a port written as 20000.0 is taken because it
    // has no fraction. The client number above is stricter and refuses any float.
    engine::device().settings = Json{{"time_servers", servers(8, 20000.0)}}.dump();
    EXPECT_EQ(timeServersSetting().size(), 8U);
    EXPECT_EQ(timeServersSetting()[7].port, 20000);
}

} // namespace
} // namespace game
