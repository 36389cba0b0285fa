#include "game/state/save/save_repeats.h"

#include "game/state/save/save_mends.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>

namespace game {
namespace {

/// Keeps the first record of each key, in the list's order, and folds each later one into it. A key held more than
/// once is noted once, with its count, so that a save of a million copies logs one line.
template <class Record, class KeyOf, class Fold>
void keepOneOfEach(std::vector<Record>& records, std::string_view what, std::string_view owner, KeyOf keyOf, Fold fold,
                   SaveMends& mends) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf, const Record&>>;
    struct Kept {
        std::size_t index;
        int copies;
    };
    std::unordered_map<Key, Kept> kept;
    std::vector<Record> ones;
    for (Record& record : records) {
        const auto [found, isNew] = kept.try_emplace(keyOf(record), Kept{ones.size(), 1});
        if (isNew) {
            ones.push_back(std::move(record));
        } else {
            ++found->second.copies;
            fold(ones[found->second.index], record);
        }
    }
    const bool repeated = ones.size() != records.size();
    records = std::move(ones);
    if (!repeated) {
        return;
    }
    for (const Record& record : records) {
        if (const Kept& entry = kept.at(keyOf(record)); entry.copies > 1) {
            mends.note(fmt::format("repeated {}", what), fmt::format("Kept one {} {}{} of the {} that the save held",
                                                                     what, keyOf(record), owner, entry.copies));
        }
    }
}

template <class Record, class KeyOf>
void keepFirstOfEach(std::vector<Record>& records, std::string_view what, KeyOf keyOf, SaveMends& mends,
                     std::string_view owner = "") {
    keepOneOfEach(
        records, what, owner, keyOf, [](const Record&, const Record&) {}, mends);
}

/// Copies of an item are stock that the bag would show row by row, so the player keeps all of it.
void addStock(ItemData& kept, const ItemData& repeat) {
    const std::int64_t sum = std::int64_t{std::max(kept.m_iItemNum, 0)} + std::max(repeat.m_iItemNum, 0);
    kept.m_iItemNum = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

/// The rune that each hole of a hero keeps, by hero and hole.
using KeptRunes = std::map<std::pair<int, int>, std::shared_ptr<const RuneData>>;

/// A hero holds one rune in each hole, and the hole shows the first rune that the list names. The others are pieces of
/// the player's all the same, so they go back among the free runes, which are pieces of their own, however alike.
KeptRunes keepOneRuneInEachHole(std::vector<std::shared_ptr<RuneData>>& runes, SaveMends& mends) {
    KeptRunes kept;
    std::map<std::pair<int, int>, int> worn;
    for (const std::shared_ptr<RuneData>& rune : runes) {
        if (rune->m_iEquipHeroID == 0) {
            continue;
        }
        const std::pair hole{rune->m_iEquipHeroID, rune->m_Index};
        if (++worn[hole] == 1) {
            kept.emplace(hole, rune);
        } else {
            rune->m_iEquipHeroID = 0;
            rune->m_Index = 0;
        }
    }
    for (const auto& [hole, runesInIt] : worn) {
        if (runesInIt > 1) {
            mends.note("repeated rune", fmt::format("Kept the first of the {} runes in hole {} of hero {} there, and "
                                                    "took the others off",
                                                    runesInIt, hole.second, hole.first));
        }
    }
    return kept;
}

/// A hole shows the last gem that the hero's list puts in it, but every gem in the list counts towards the hero's
/// properties and suits. The ones that no hole shows go back to the bag as they are.
void keepOneGemInEachHole(HeroSaveData& hero, std::vector<GemBagSaveData>& bag, SaveMends& mends) {
    std::vector<GemSavedata>& gems = hero.m_GemSaveDataList;
    std::unordered_map<int, std::size_t> shown;
    for (std::size_t gem = 0; gem < gems.size(); ++gem) {
        shown[gems[gem].m_iGemNum] = gem;
    }
    if (shown.size() == gems.size()) {
        return;
    }
    std::map<int, int> takenOff;
    std::vector<GemSavedata> kept;
    for (std::size_t gem = 0; gem < gems.size(); ++gem) {
        if (shown.at(gems[gem].m_iGemNum) == gem) {
            kept.push_back(std::move(gems[gem]));
        } else {
            bag.push_back({.m_GemID = gems[gem].m_GemID,
                           .m_iLv = gems[gem].m_iLv,
                           .m_GemMainProp = gems[gem].m_GemMainProp,
                           .m_HeroPropList = std::move(gems[gem].m_HeroPropList)});
            ++takenOff[gems[gem].m_iGemNum];
        }
    }
    gems = std::move(kept);
    for (const auto& [hole, count] : takenOff) {
        mends.note("repeated gem",
                   fmt::format("Put back in the bag {} of the gems in hole {} of hero {}, and kept the last "
                               "there",
                               count, hole, hero.m_imHeroData.m_iHeroID));
    }
}

void mergeHeroRepeats(HeroSaveData& hero, std::vector<GemBagSaveData>& bag, const KeptRunes& runes, SaveMends& mends) {
    keepOneGemInEachHole(hero, bag, mends);
    const std::string owner = fmt::format(" of hero {}", hero.m_imHeroData.m_iHeroID);
    keepFirstOfEach(
        hero.m_HeroSkillDataList, "skill", [](const SkillSaveData& skill) { return skill.m_SkillID; }, mends, owner);
    keepOneOfEach(
        hero.m_EquSaveDataList, "equipment", owner, [](const EquSavedata& item) { return item.m_EquID; },
        [](EquSavedata& kept, const EquSavedata& repeat) {
            kept.m_StartLv = std::max(kept.m_StartLv, repeat.m_StartLv);
        },
        mends);
    // The legend skill of the rune in each hole: the slot of the rune that the hole keeps, which the others' slots
    // leave with them, or else the first.
    const int heroId = hero.m_imHeroData.m_iHeroID;
    const auto keptRune = [&](const std::shared_ptr<SpeSkillData>& slot) -> const RuneData* {
        const auto rune = runes.find({heroId, slot->m_Index});
        return rune != runes.end() ? rune->second.get() : nullptr;
    };
    const auto ofKeptRune = [&](const std::shared_ptr<SpeSkillData>& slot) {
        const RuneData* rune = keptRune(slot);
        return rune != nullptr && rune->m_SkillID == slot->m_SkillID;
    };
    keepOneOfEach(
        hero.m_RuneSkillList, "rune skill in hole", owner, [](const auto& slot) { return slot->m_Index; },
        [&](auto& kept, const auto& repeat) {
            if (!ofKeptRune(kept) && ofKeptRune(repeat)) {
                kept = repeat;
            }
        },
        mends);
    // A slot that names another rune than the one in its hole would run a skill that the hole does not show.
    for (std::shared_ptr<SpeSkillData>& slot : hero.m_RuneSkillList) {
        const RuneData* rune = keptRune(slot);
        if (rune == nullptr || rune->m_SkillID == slot->m_SkillID) {
            continue;
        }
        mends.note("rune skill", fmt::format("Hole {} of hero {} runs the skill {} of the rune that it holds, not {}",
                                             slot->m_Index, heroId, rune->m_SkillID, slot->m_SkillID));
        slot = std::make_shared<SpeSkillData>(
            SpeSkillData{.m_SkillID = rune->m_SkillID, .m_SkiiLv = rune->m_iLv, .m_Index = slot->m_Index});
    }
}

} // namespace

std::vector<LentHalidomSkill> lentHalidomSkills(const std::vector<std::shared_ptr<HalidomData>>& halidoms,
                                                const std::vector<std::shared_ptr<TimeHalidomData>>& timed) {
    std::vector<LentHalidomSkill> lent;
    for (const auto& halidom : halidoms) {
        if (halidom->m_biActive) {
            lent.push_back({halidom->m_SkillID, halidom->m_CurLevel});
        }
    }
    for (const auto& halidom : timed) {
        if (halidom->IsActive) {
            lent.push_back({halidom->m_SkillID, kLentHalidomLevel});
        }
    }
    return lent;
}

void matchHalidomSlots(std::vector<HeroSaveData>& heroes, const std::vector<LentHalidomSkill>& lent, SaveMends& mends) {
    std::map<std::pair<int, int>, int> lentSlots;
    for (const LentHalidomSkill& skill : lent) {
        ++lentSlots[{skill.skillId, skill.level}];
    }
    std::map<std::pair<int, int>, int> taken;
    std::map<std::pair<int, int>, int> given;
    for (HeroSaveData& hero : heroes) {
        auto left = lentSlots;
        std::erase_if(hero.m_HalidomSkillList, [&](const auto& slot) {
            const std::pair key{slot->m_SkillID, slot->m_SkiiLv};
            const auto found = left.find(key);
            if (found != left.end() && found->second > 0) {
                --found->second;
                return false;
            }
            ++taken[key];
            return true;
        });
        for (const auto& [skill, missing] : left) {
            for (int slot = 0; slot < missing; ++slot) {
                hero.m_HalidomSkillList.push_back(
                    std::make_shared<SpeSkillData>(SpeSkillData{.m_SkillID = skill.first, .m_SkiiLv = skill.second}));
                ++given[skill];
            }
        }
    }
    for (const auto& [skill, slots] : taken) {
        mends.note("halidom skill",
                   fmt::format("Took {} slots of skill {} at level {} off the heroes, since no dressed "
                               "halidom lends it",
                               slots, skill.first, skill.second));
    }
    for (const auto& [skill, slots] : given) {
        mends.note("halidom skill", fmt::format("Gave {} heroes the skill {} at level {} that a dressed halidom lends",
                                                slots, skill.first, skill.second));
    }
}

void mergeRepeats(Savedata& save, SaveMends& mends) {
    keepOneOfEach(
        save.m_ItemDataList, "item", "", [](const auto& item) { return item->m_iItemID; },
        [](const auto& kept, const auto& repeat) { addStock(*kept, *repeat); }, mends);
    keepFirstOfEach(
        save.m_ItemBuff, "running buff of item", [](const auto& buff) { return buff->m_ItemID; }, mends);
    keepFirstOfEach(
        save.m_GuideList, "guide", [](const std::string& name) { return name; }, mends);
    keepFirstOfEach(
        save.m_listArtifactCacheData, "artifact", [](const ArtifactCacheData& saved) { return saved.id; }, mends);
    keepFirstOfEach(
        save.m_listTaskCacheData, "task", [](const TaskCacheData& saved) { return saved.id; }, mends);
    keepFirstOfEach(
        save.m_listAchievementCacheData, "achievement", [](const AchievementCacheData& saved) { return saved.id; },
        mends);

    // What a repeat lent the heroes leaves them once the halidoms are merged with their table.
    keepFirstOfEach(
        save.m_HalidomdataList, "halidom", [](const auto& halidom) { return halidom->m_HalidomID; }, mends);

    const KeptRunes runes = keepOneRuneInEachHole(save.m_RuneDataList, mends);
    // Play finds a hero by its first record, and would show a second one in the lists of heroes as another.
    keepFirstOfEach(
        save.m_HeroSaveDataList, "hero", [](const HeroSaveData& hero) { return hero.m_imHeroData.m_iHeroID; }, mends);
    for (HeroSaveData& hero : save.m_HeroSaveDataList) {
        mergeHeroRepeats(hero, save.m_GemBagSaveList, runes, mends);
    }
}

} // namespace game
