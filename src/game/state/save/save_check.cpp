/*
 * Holds a loaded save against the config tables and changes it in place. checkSave runs the steps
 * in a fixed order: repeats are merged first, then heroes and the party, amounts, bag, items,
 * buffs, runes, halidoms, artifacts and store offers are checked. Problems that cost one thing are
 * dropped or clamped and noted in the shared SaveMends, while the expect helpers throw
 * std::runtime_error. Since mending happens along the way, a save that throws is left half mended
 * and must not be used. The tables have to be filled beforehand, because an id counts as unknown
 * whenever its table lacks it.
 */
#include "game/state/save/save_check.h"

#include "game/state/save/save_mends.h"
#include "game/state/save/save_repeats.h"

#include "engine/base/log.h"
#include "game/config/gear_tables.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/config/table_lookup.h"
#include "game/economy/store/store_data_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <type_traits>

namespace game {
namespace {

// Far beyond what play can reach, so that retuning a table never turns a good save into a bad one.
constexpr int kHighestHeroLevel = 100'000;
constexpr int kHighestStage = 1'000'000;
// Default ceiling of expectLevel, shared by gems, equipment stars, skills, runes, halidoms,
// artifacts and the wave; lowering it can make existing saves fail to load.
constexpr int kHighestMinorLevel = 1'000;
// Leaves room to count on: an int ends at 2,147,483,647, so a count clamped here can still grow by
// 1,147,483,647 before it overflows.
constexpr int kHighestCount = 1'000'000'000;
constexpr int kHighestHeroStar = 6;

// Both bounds are inclusive and nothing is mended. With the defaults, 0 and 1,000 pass, while -1
// or 1,001 throws, as in "gem level 1001 is absurd".
void expectLevel(const char* what, int level, int lowest = 0, int highest = kHighestMinorLevel) {
    if (level < lowest || level > highest) {
        throw std::runtime_error(fmt::format("{} {} is absurd", what, level));
    }
}

void expectKnown(bool known, const char* what, int id) {
    if (!known) {
        throw std::runtime_error(fmt::format("there is no {} {}", what, id));
    }
}

/// Brings a number within its bounds. `name` says what it is: a text, or a function that is called only if the number
/// was out of them.
template <class Number>
void clampNoted(Number& value, Number lowest, Number highest, const auto& name, SaveMends& mends) {
    const Number clamped = std::clamp(value, lowest, highest);
    if (clamped == value) {
        return;
    }
    std::string named;
    // Chosen at compile time: a lambda is called here, past the early return, so a number within
    // its bounds costs no formatting; a plain text is just copied.
    if constexpr (std::is_invocable_v<decltype(name)>) {
        named = name();
    } else {
        named = name;
    }
    // Noted before the assignment below, while the old number is still there to report: a
    // m_iHolyDebrisCount of -5 gives "The save's m_iHolyDebrisCount -5 is read as 0".
    mends.note("number out of range", fmt::format("The save's {} {} is read as {}", named, value, clamped));
    value = clamped;
}

bool isKnownGem(int id) {
    return findById(GemDataCache::Instance().m_GemDataList, &GemData::m_iGemID, id) != nullptr;
}

/// A row that a later version of the tables took away costs the player that one thing, not the whole save.
template <class Record>
void dropUnknown(std::vector<Record>& records, const char* what, std::string_view owner, auto idOf, auto isKnown,
                 SaveMends& mends) {
    std::erase_if(records, [&](const Record& record) {
        const int id = idOf(record);
        if (isKnown(id)) {
            return false;
        }
        // The first text is the kind of mend, the second the detail. The owner follows the id
        // directly, so it must be empty or start with a space: id 12 with " of hero 3" reads
        // "Dropped gem 12 of hero 3, which no table knows, from the save".
        mends.note(fmt::format("unknown {}", what),
                   fmt::format("Dropped {} {}{}, which no table knows, from the save", what, id, owner));
        return true;
    });
}

void checkSavedGems(auto& gems, std::string_view owner, SaveMends& mends) {
    dropUnknown(
        gems, "gem", owner, [](const auto& gem) { return gem.m_GemID; }, isKnownGem, mends);
    // Checked after the drop, so an absurd level on a gem that is going anyway does not refuse the
    // save.
    for (const auto& gem : gems) {
        expectLevel("gem level", gem.m_iLv);
    }
}

void checkSavedHero(HeroSaveData& hero, SaveMends& mends) {
    const HeroImportantData& summary = hero.m_imHeroData;
    // A row whose id is 0 stands for no such hero. Unlike unknown equipment or gems, an unknown
    // hero is not dropped but refuses the save.
    expectKnown(CfgHeroDataCache::Instance().GetDataByHeroID(summary.m_iHeroID).m_BaseData.m_iID != 0, "hero",
                summary.m_iHeroID);
    expectLevel("hero level", summary.m_iHighLv, 1, kHighestHeroLevel);
    expectLevel("hero sub-step", summary.m_iLowLv, 0, kSubStepsPerLevel);
    expectLevel("hero star", summary.m_iStartLv, 0, kHighestHeroStar);

    const std::string owner = fmt::format(" of hero {}", summary.m_iHeroID);
    const auto& equipment = EquipmentDataCache::Instance().m_EquDataList;
    // Has to come before the loop below, which dereferences the table row of every item left
    // without testing for null.
    dropUnknown(
        hero.m_EquSaveDataList, "equipment", owner, [](const EquSavedata& item) { return item.m_EquID; },
        [&](int id) { return findById(equipment, &EquData::m_iEquID, id) != nullptr; }, mends);
    for (EquSavedata& item : hero.m_EquSaveDataList) {
        expectLevel("equipment star", item.m_StartLv);
        const int highest = findById(equipment, &EquData::m_iEquID, item.m_EquID)->m_iMaxStarLv;
        // The lower bound is the star itself or the limit, whichever is less, so the bounds stay
        // in order and only the upper one can bite. With a limit of 5, star 7 gets bounds 5 to 5
        // and becomes 5; star 3 gets 3 to 5 and stays.
        clampNoted(
            item.m_StartLv, std::min(item.m_StartLv, highest), highest,
            [&] { return fmt::format("star of equipment {}{}", item.m_EquID, owner); }, mends);
    }
    checkSavedGems(hero.m_GemSaveDataList, owner, mends);
    for (const SkillSaveData& skill : hero.m_HeroSkillDataList) {
        for (const int level : {skill.m_ilv, skill.m_CurLv, skill.m_iAddLV}) {
            expectLevel("skill level", level);
        }
    }
    for (const auto& slot : hero.m_HalidomSkillList) {
        expectLevel("halidom skill level", slot->m_SkiiLv);
    }
    for (const auto& slot : hero.m_RuneSkillList) {
        expectLevel("rune skill level", slot->m_SkiiLv);
    }
}

/// The party's list is what play goes by, so each hero's own mark and slot follow it. Otherwise a hero marked but
/// not listed would stay marked while play filled its slot with another, until the party was too large to load.
void reconcileParty(std::vector<int>& party, const std::map<int, HeroImportantData*>& heroes, SaveMends& mends) {
    std::set<int> listed;
    std::erase_if(party, [&](int id) {
        const auto hero = heroes.find(id);
        // The order of the tests matters: hero is dereferenced only once it is found, and an id
        // enters listed only if it is saved and unlocked. With 9 unsaved, {3, 9, 3} keeps the
        // first 3, drops 9 and then drops the second 3 as listed twice.
        const char* reason = hero == heroes.end()           ? "not among the saved heroes"
                             : hero->second->m_iUnLock != 1 ? "locked"
                             : !listed.insert(id).second    ? "listed twice"
                                                            : nullptr;
        if (reason) {
            mends.note("party",
                       fmt::format("Dropped hero {} from the party, which it cannot join: it is {}", id, reason));
        }
        return reason != nullptr;
    });
    // Counted after the drops, so repeats or locked heroes cannot make the party too large. Too
    // many good heroes are not trimmed but refuse the save.
    if (std::ssize(party) > kPartySize) {
        throw std::runtime_error("the party is too large");
    }
    for (const auto& [id, hero] : heroes) {
        const auto slot = std::ranges::find(party, id);
        const int fighting = slot != party.end() ? 1 : 0;
        // A hero that play benched keeps its last slot, which is harmless; one taken out here holds none.
        const int index = fighting == 1         ? static_cast<int>(slot - party.begin()) + 1
                          : hero->m_iFight != 0 ? 0
                                                : hero->m_indexCount;
        if (hero->m_iFight != fighting || hero->m_indexCount != index) {
            mends.note("party", fmt::format("Hero {} was marked {} in the party in slot {}, and is {} in slot {} now, "
                                            "as the party's list says",
                                            id, hero->m_iFight, hero->m_indexCount, fighting, index));
            hero->m_iFight = fighting;
            hero->m_indexCount = index;
        }
    }
}

void checkSavedHeroes(Savedata& save, SaveMends& mends) {
    if (save.m_HeroSaveDataList.empty()) {
        throw std::runtime_error("it holds no heroes");
    }
    // Points into m_HeroSaveDataList, so that list must not grow or shrink while the map is in
    // use.
    std::map<int, HeroImportantData*> heroes;
    for (HeroSaveData& hero : save.m_HeroSaveDataList) {
        checkSavedHero(hero, mends);
        // emplace keeps the first hero of an id; a second one would miss the party's marking, so
        // repeats have to be merged beforehand.
        heroes.emplace(hero.m_imHeroData.m_iHeroID, &hero.m_imHeroData);
    }
    reconcileParty(save.m_FightHeroIndexList, heroes, mends);

    int& fighting = save.m_playerStatue.m_iIsFighting;
    if (fighting != 0 && fighting != 1) {
        // Read from the party after it was reconciled: a mark of 5 becomes 1 with heroes left in
        // the party and 0 with none. A mark of 0 or 1 is kept whatever the party holds.
        const int read = save.m_FightHeroIndexList.empty() ? 0 : 1;
        mends.note("fighting mark", fmt::format("The run's fighting mark {} is read as {}", fighting, read));
        fighting = read;
    }
}

/// A worn rune takes its skill out of its hero's hole with it.
void dropUnknownRunes(Savedata& save, SaveMends& mends) {
    const auto& table = CfgRuneData::Instance().m_RundList;
    std::erase_if(save.m_RuneDataList, [&](const std::shared_ptr<RuneData>& rune) {
        if (findById(table, &RuneData::m_RuneID, rune->m_RuneID)) {
            return false;
        }
        mends.note("unknown rune", fmt::format("Dropped rune {}, which no table knows, from the save", rune->m_RuneID));
        for (HeroSaveData& hero : save.m_HeroSaveDataList) {
            if (hero.m_imHeroData.m_iHeroID == rune->m_iEquipHeroID) {
                // Both the hole and the skill must match, so another rune's skill in the same hero
                // stays: a rune with index 2 and skill 40 leaves a slot with index 1 and skill 40
                // alone.
                std::erase_if(hero.m_RuneSkillList, [&](const auto& slot) {
                    return slot->m_Index == rune->m_Index && slot->m_SkillID == rune->m_SkillID;
                });
            }
        }
        return true;
    });
}

/// What a dressed one lent the heroes leaves them once the halidoms are merged with their table.
void dropUnknownHalidoms(Savedata& save, SaveMends& mends) {
    const auto isHalidom = [](int id) {
        return findById(CfghalidomData::Instance().m_HalidomDataList, &HalidomData::m_HalidomID, id) != nullptr;
    };
    dropUnknown(
        save.m_HalidomdataList, "halidom", "", [](const auto& halidom) { return halidom->m_HalidomID; }, isHalidom,
        mends);
    dropUnknown(
        save.m_TimeHalidomDataList, "timed halidom", "", [](const auto& timed) { return timed->m_HalidomID; },
        isHalidom, mends);
}

/// A restored buff runs as its item's effect and ends as the effect of the item that the save names: an item that no
/// table knows would show a buff that does nothing and, at its end, end another one.
void checkSavedBuffs(std::vector<std::shared_ptr<ItemBuffCache>>& buffs, SaveMends& mends) {
    const auto& items = CfgItem::Instance().m_ItemDataList;
    // Leaves only buffs whose item has a row, which the loop below relies on when it dereferences
    // the lookup.
    dropUnknown(
        buffs, "running buff of item", "", [](const auto& buff) { return buff->m_ItemID; },
        [&](int id) { return findById(items, &ItemData::m_iItemID, id) != nullptr; }, mends);
    for (const auto& buff : buffs) {
        const ItemEffectType effect = findById(items, &ItemData::m_iItemID, buff->m_ItemID)->m_IeType;
        if (buff->m_Iet != effect) {
            mends.note("buff effect",
                       fmt::format("The running buff of item {} is read with its item's effect {}, not {}",
                                   buff->m_ItemID, static_cast<int>(effect), static_cast<int>(buff->m_Iet)));
            buff->m_Iet = effect;
        }
    }
}

/// Play spends from these and counts them up without looking, so none may start below zero or about to overflow.
void clampAmounts(Savedata& save, SaveMends& mends) {
    const auto clampCount = [&](int& count, const auto& name) { clampNoted(count, 0, kHighestCount, name, mends); };
    PlayerStatue& player = save.m_playerStatue;
    // The pairs share one type, so all four balances are floats, m_iCurDiamond too. The upper
    // bound is the largest finite float: a negative balance becomes 0 and infinity becomes that
    // maximum, while large finite ones stay.
    for (const auto& [name, balance] : {std::pair{"m_fCurGold", &player.m_fCurGold},
                                        {"m_iCurDiamond", &player.m_iCurDiamond},
                                        {"m_fCurYeDiamon", &player.m_fCurYeDiamon},
                                        {"m_fCurPurDiamon", &player.m_fCurPurDiamon}}) {
        clampNoted(*balance, 0.0f, std::numeric_limits<float>::max(), name, mends);
    }
    clampCount(player.m_iFightTreasure, "m_iFightTreasure");
    clampCount(save.m_gameInfo.m_iHolyDebrisCount, "m_iHolyDebrisCount");

    AchievementRecord& deeds = save.m_achievementRecord;
    // Counters are named one by one, so a new one in AchievementRecord is clamped only once it is
    // added here.
    for (const auto& [name, count] : {std::pair{"ikill", &deeds.ikill},
                                      {"iSkill", &deeds.iSkill},
                                      {"iBoss", &deeds.iBoss},
                                      {"iDie", &deeds.iDie},
                                      {"iArtifact", &deeds.iArtifact},
                                      {"iCrit", &deeds.iCrit},
                                      {"iRelife", &deeds.iRelife},
                                      {"iWin", &deeds.iWin}}) {
        clampCount(*count, name);
    }
    for (const auto& item : save.m_ItemDataList) {
        clampCount(item->m_iItemNum, [&] { return fmt::format("count of item {}", item->m_iItemID); });
        clampCount(item->m_BuffCount, [&] { return fmt::format("buff count of item {}", item->m_iItemID); });
    }
    for (const auto& buff : save.m_ItemBuff) {
        clampCount(buff->m_BuffCount,
                   [&] { return fmt::format("count of the running buff of item {}", buff->m_ItemID); });
    }
    for (const auto& halidom : save.m_HalidomdataList) {
        clampCount(halidom->m_CurHadebrisDataCount,
                   [&] { return fmt::format("debris of halidom {}", halidom->m_HalidomID); });
    }
    // Pairs each name with a member pointer, so one loop serves all ten fields. The array's size
    // has to match the list: a spare entry would hold a null member pointer.
    constexpr std::array<std::pair<const char*, int HeroImportantData::*>, 10> kHeroPoints{
        {{"m_SkillCount", &HeroImportantData::m_SkillCount},
         {"m_HpCount", &HeroImportantData::m_HpCount},
         {"m_DmgCount", &HeroImportantData::m_DmgCount},
         {"m_AsCount", &HeroImportantData::m_AsCount},
         {"m_CriCount", &HeroImportantData::m_CriCount},
         {"m_DenfCount", &HeroImportantData::m_DenfCount},
         {"m_DodgeCount", &HeroImportantData::m_DodgeCount},
         {"m_CrivCount", &HeroImportantData::m_CrivCount},
         {"m_sliCount", &HeroImportantData::m_sliCount},
         {"m_GoldCount", &HeroImportantData::m_GoldCount}}};
    for (HeroSaveData& saved : save.m_HeroSaveDataList) {
        HeroImportantData& hero = saved.m_imHeroData;
        for (const auto& [name, points] : kHeroPoints) {
            clampNoted(
                hero.*points, 0, kHighestHeroLevel,
                [&, name = name] { return fmt::format("{} of hero {}", name, hero.m_iHeroID); }, mends);
        }
    }
}

} // namespace

void checkSave(Savedata& save, SaveMends& mends) {
    // Must come first: the steps below take it that an id occurs once in a list, as the hero map
    // does.
    mergeRepeats(save, mends);
    checkSavedHeroes(save, mends);
    clampAmounts(save, mends);
    expectLevel("stage", save.m_playerStatue.m_iCurLevel, 0, kHighestStage);
    expectLevel("best stage", save.m_gameInfo.m_HistoryLevel, 0, kHighestStage);
    expectLevel("wave", save.m_gameInfo.m_iWave);
    checkSavedGems(save.m_GemBagSaveList, " in the bag", mends);
    dropUnknown(
        save.m_ItemDataList, "item", "", [](const auto& item) { return item->m_iItemID; },
        [](int id) { return findById(CfgItem::Instance().m_ItemDataList, &ItemData::m_iItemID, id) != nullptr; },
        mends);
    checkSavedBuffs(save.m_ItemBuff, mends);
    dropUnknownRunes(save, mends);
    for (const auto& rune : save.m_RuneDataList) {
        expectLevel("rune level", rune->m_iLv);
    }
    dropUnknownHalidoms(save, mends);
    for (const auto& halidom : save.m_HalidomdataList) {
        expectLevel("halidom level", halidom->m_CurLevel);
    }
    // Artifacts have only their level checked here; their ids are not looked up.
    for (const ArtifactCacheData& artifact : save.m_listArtifactCacheData) {
        expectLevel("artifact level", artifact.level);
    }

    PlayerStatue& player = save.m_playerStatue;
    // Every game has its first rune hole open; a save without one comes from an older version.
    clampNoted(player.m_RuneUnitCount, 1, kMostRuneHoles, "m_RuneUnitCount", mends);
    // Unlike the rune holes, zero slots are allowed, so a negative count is read as 0 and one
    // above kMostHalidomSlots is lowered to it.
    clampNoted(player.m_HalidomCount, 0, kMostHalidomSlots, "m_HalidomCount", mends);
    const std::vector<HolyData>& offers = StoreDataManager::Instance().m_listHolyData;
    // Comes before the count below, so one unknown offer in a full list leaves it a cell short and
    // the whole list is then cleared.
    dropUnknown(
        save.m_listHolyStoreCacheData, "holy-store offer", "", [](const HolyStoreCacheData& saved) { return saved.id; },
        [&](int id) { return std::ranges::any_of(offers, [&](const HolyData& offer) { return offer.id == id; }); },
        mends);
    // The store draws new offers for a list that does not fill its cells, so such a list only costs every save.
    std::vector<HolyStoreCacheData>& cells = save.m_listHolyStoreCacheData;
    if (!cells.empty() && std::ssize(cells) != StoreDataManager::kHolyCellCount) {
        mends.note("holy store", fmt::format("The save's {} holy-store offers do not fill the store's {} cells, which "
                                             "draw new ones",
                                             cells.size(), StoreDataManager::kHolyCellCount));
        cells.clear();
    }
}

} // namespace game
