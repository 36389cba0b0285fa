// The loaders pass over what they do not know and answer a miss with zeros. These tests refuse, in
// the shipped tables, everything that would be swallowed that way.
#include "engine/base/log.h"
#include "engine/resources/resources.h"
#include "game/config/gear_tables.h"
#include "game/config/gem_properties.h"
#include "game/config/gem_tables.h"
#include "game/config/hero_tables.h"
#include "game/config/language/cfg_language_text.h"
#include "game/config/linq_to_xml_and_encrypt.h"
#include "game/config/table_lookup.h"
#include "game/config/table_reader.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/store/store_data_manager.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <set>

namespace game {
namespace {

class ShippedTables : public testing::Test, public support::StateRig {
protected:
    void SetUp() override {
        start();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on tables that
        // already logged a fault while starting.
        ASSERT_EQ(engine::faults().first(), "");
    }

    // Looks in the English texts alone; BothLanguagesHaveTheSameKeys extends the result to the
    // Chinese ones.
    static void expectExplained(const std::string& key) {
        const auto& explains = CfgLanguageText::Instance().GetLanguageTextDict("EnglishExplain");
        EXPECT_TRUE(explains.contains(key)) << "no name for " << key;
    }

    // Each level from 1 to the top must have a row that names the same top level; a missing row
    // answers 0 and fails. With levels at 0 the loop checks nothing and just the name is looked
    // up, so a caller unsure of its count must check it first.
    static void expectSkill(SkillCarrier carrier, int id, int levels) {
        for (int level = 1; level <= levels; ++level) {
            EXPECT_EQ(CfgSkillDataCache::Instance().GetSkillDataBySkillIDandLV(carrier, id, level).m_iMaxLv, levels)
                << "skill " << id << " level " << level;
        }
        expectExplained(std::to_string(id));
    }

    static bool isGem(int id) {
        return findById(GemDataCache::Instance().m_GemDataList, &GemData::m_iGemID, id) != nullptr;
    }
    // The rune and item lookups are read without a null check: a miss shows as a row whose id is
    // 0. The gem lookup above answers null instead.
    static bool isRune(int id) { return CfgRuneData::Instance().GetRundDataOfID(id)->m_RuneID != 0; }
    static bool isItem(int id) { return CfgItem::Instance().GetItemData(id)->m_iItemID != 0; }
};

TEST_F(ShippedTables, NoColumnWordOrTextIsPassedOver) {
    EXPECT_THAT(ignoredTableEntries(), testing::IsEmpty());
}

TEST_F(ShippedTables, BothLanguagesHaveTheSameKeys) {
    // Checks one direction only, so each pair of dictionaries is passed twice with its sides
    // swapped. Equal sizes would not be enough, as each side could lack a different key.
    const auto expectCovered = [](const auto& texts, const auto& others, const char* lacking) {
        for (const auto& entry : texts) {
            EXPECT_TRUE(others.contains(entry.first)) << lacking << " lacks " << entry.first;
        }
    };
    const CfgLanguageText& files = CfgLanguageText::Instance();
    expectCovered(files.GetLanguageDict("English"), files.GetLanguageDict("Chinese"), "Chinese");
    expectCovered(files.GetLanguageDict("Chinese"), files.GetLanguageDict("English"), "English");
    expectCovered(files.GetLanguageTextDict("EnglishExplain"), files.GetLanguageTextDict("ChineseExplain"),
                  "ChineseExplain");
    expectCovered(files.GetLanguageTextDict("ChineseExplain"), files.GetLanguageTextDict("EnglishExplain"),
                  "EnglishExplain");
}

TEST_F(ShippedTables, EveryKeyOfATemplateHasAText) {
    const auto& texts = CfgLanguageText::Instance().GetLanguageDict("English");
    for (const std::string& path : engine::resources().list("", ".xml", true)) {
        pugi::xml_document xml;
        ASSERT_TRUE(xml.load_string(engine::resources().text(path).c_str())) << path;
        // Takes the key of every UIText, but of a Node only when it also has a style.
        for (const pugi::xpath_node& use : xml.select_nodes("//UIText/@key | //Node[@style]/@key")) {
            const std::string_view key = use.attribute().value();
            // Empty keys and keys containing '$' are let through; all others must be found exactly
            // as the template spells them.
            EXPECT_TRUE(key.empty() || key.find('$') != std::string_view::npos || texts.contains(key))
                << path << " uses " << key;
        }
    }
}

TEST_F(ShippedTables, EveryHerosStarsHaveAPriceAndAGain) {
    // Without this count an empty hero list would pass every loop below.
    ASSERT_EQ(playerCache().m_AllHeroList.size(), 10U);
    for (const auto& hero : playerCache().m_AllHeroList) {
        SCOPED_TRACE(hero->id());
        expectExplained(std::to_string(hero->id()));
        const HeroMoreData& stats = hero->m_HeroData;
        EXPECT_GT(stats.m_fBeTargetRate, 0);
        EXPECT_LE(stats.m_iMaxStarLv, 6);
        EXPECT_EQ(stats.starMultiplier(stats.m_iStarLv), 1) << "a reload would change a new hero";
        // Covers each step up from the hero's first star: from star 1 to 6 that is five prices,
        // for stars 1 to 5, and five multipliers that must each exceed the one before.
        for (int star = stats.m_iStarLv; star < stats.m_iMaxStarLv; ++star) {
            EXPECT_GT(CfgStarUpData::Instance().GetLvCost(star), 0);
            EXPECT_GT(stats.starMultiplier(star + 1), stats.starMultiplier(star));
        }
    }
}

TEST_F(ShippedTables, EveryHeroHasFiveSkillsThatOpenThePropertyPage) {
    for (const auto& hero : playerCache().m_AllHeroList) {
        std::vector<int> places;
        int levels = 0;
        for (const SkillCfgData& skill : hero->m_NewAllSkillList) {
            places.push_back(skill.m_iSortOrder);
            levels += skill.m_iMaxLv;
            expectSkill(SkillCarrier::Hero, skill.m_iSkillID, skill.m_iMaxLv);
        }
        // The order of the skills is free, but each place must be taken exactly once, so a
        // duplicate fails as surely as a gap.
        EXPECT_THAT(places, testing::UnorderedElementsAre(10, 20, 21, 30, 31)) << hero->id();
        // The top levels of all five skills are added up; five skills of 12 levels would just
        // reach 60.
        EXPECT_GE(levels, 60) << hero->id();
    }
}

TEST_F(ShippedTables, EveryHeroHasSixItemsWithARowForEveryStar) {
    std::map<int, std::set<int>> itemsOfHero;
    for (const auto& item : EquipmentDataCache::Instance().m_EquDataList) {
        SCOPED_TRACE(item->m_iEquID);
        const auto hero = playerCache().findHero(item->m_iEqHeroID);
        ASSERT_NE(hero, nullptr);
        // A set, so a repeated row for the same item does not help a hero reach six.
        itemsOfHero[hero->id()].insert(item->m_iEquID);
        expectExplained(std::to_string(item->m_iEquID));
        EXPECT_GE(item->m_iMaxStarLv, hero->m_HeroData.m_iMaxStarLv) << "the hero's top star needs items as high";
        EXPECT_EQ(item->m_fEquUpValue, 100);
        EXPECT_EQ(EquiUpDataCache::Instance().GetEquiLvUpData(hero->id(), 1)->m_iCostOf, 100)
            << "a chest shows duplicates at that price";
        for (int star = 1; star <= item->m_iMaxStarLv; ++star) {
            // The star is read back from the answer, which shows that the row found is the one
            // asked for and not a substitute.
            EXPECT_EQ(Util::GetEquLvData(item->m_iEquID, star)->m_iEquStarLV, star);
            EXPECT_GT(Util::GetEquLvData(item->m_iEquID, star)->m_fEquUpValue, 0);
        }
        // Zero means that the item adds no skill. Any other id must be a skill of the hero who
        // wears the item, not merely one that exists.
        if (item->m_iAddSkillID != 0) {
            EXPECT_THAT(hero->m_NewAllSkillList,
                        testing::Contains(testing::Field(&SkillCfgData::m_iSkillID, item->m_iAddSkillID)));
        }
    }
    for (const auto& hero : playerCache().m_AllHeroList) {
        // The index operator gives a hero without items an empty set, so the failure reports a
        // size of 0 for that hero.
        EXPECT_EQ(itemsOfHero[hero->id()].size(), 6U) << hero->id();
    }
}

TEST_F(ShippedTables, EveryGemHasItsLevelsAndThreeSuits) {
    for (int id = 1111; id <= 1116; ++id) {
        SCOPED_TRACE(id);
        const auto gem = GemDataCache::Instance().GetGemData(id);
        ASSERT_NE(gem, nullptr);
        // The last digit of the id is the type: 1111 is type 1 and 1116 is type 6.
        EXPECT_EQ(gem->m_iGemType, id - 1110);
        ASSERT_NE(findGemProperty(gem->m_GemMainProp.m_HeroPropID), nullptr);
        // Works on a copy, because setGemLevel changes its argument and the table entry is used by
        // the other tests' lookups as well.
        GemData atItsLevel = *gem;
        Util::setGemLevel(atItsLevel, gem->m_iLevel);
        EXPECT_EQ(atItsLevel.m_GemMainProp, gem->m_GemMainProp) << "a reload would change a new gem";
        EXPECT_EQ(gem->m_iMaxLevel, 10);

        std::vector<int> pieces;
        for (const GemSuitpProp& suit : gem->m_GemSuitPropList) {
            pieces.push_back(suit.m_iGemNum);
            expectSkill(SkillCarrier::Suit, suit.m_iSkillID, 1);
            expectExplained(suit.m_SuitDesc);
        }
        // The order counts here: the suits must be listed by rising number of pieces.
        EXPECT_THAT(pieces, testing::ElementsAre(2, 4, 6));
    }
    // Runs to the same 10 that the gems above must have as their top level. The price at level 10
    // is demanded too, although no level follows it.
    for (int level = 1; level <= 10; ++level) {
        EXPECT_GT(GemUpDataCache::Instance().GetLvCost(level), 0);
        for (const GemProperty& known : kGemProperties) {
            // Only the id is given; GetLvValue fills in the amount through the reference, and a
            // property it does not know for that level would stay at 0.
            HeroGeneraProp property{static_cast<int>(known.id)};
            GemUpDataCache::Instance().GetLvValue(level, property);
            EXPECT_GT(property.m_HeroGeneraPer, 0) << known.label << " at level " << level;
        }
    }
    for (const GemSuit& suit : CfgSuitCache::Instance().m_SuitDataList) {
        expectSkill(SkillCarrier::Suit, suit.m_iSkillID, 1);
    }
}

TEST_F(ShippedTables, RunesHalidomsArtifactsAndItemsResolve) {
    EXPECT_EQ(CfgRuneData::Instance().m_RundList.size(), 20U);
    for (const auto& rune : CfgRuneData::Instance().m_RundList) {
        // The skill id doubles as the rune's own id, so one number finds both the rune and its
        // explanation.
        EXPECT_EQ(rune->m_SkillID, rune->m_RuneID);
        expectSkill(SkillCarrier::Legend, rune->m_SkillID, rune->m_iMaxLv);
    }
    EXPECT_EQ(playerCache().m_halidomDataList.size(), 10U);
    for (const auto& halidom : playerCache().m_halidomDataList) {
        EXPECT_EQ(halidom->m_SkillID, halidom->m_HalidomID);
        EXPECT_GT(halidom->m_MaxHaDebrisCount, 0);
        expectSkill(SkillCarrier::Holy, halidom->m_SkillID, halidom->m_MaxLevel);
    }
    EXPECT_EQ(CfgArtifact::Instance().m_ArtifactEntryList.size(), 7U);
    for (const auto& artifact : CfgArtifact::Instance().m_ArtifactEntryList) {
        // The number of levels is taken from the skill row at the artifact's present level. A miss
        // gives 0, which must be refused separately, since expectSkill would then test no level at
        // all.
        const int levels = CfgSkillDataCache::Instance()
                               .GetSkillDataBySkillIDandLV(SkillCarrier::Artifact, artifact->m_iID, artifact->m_iLv)
                               .m_iMaxLv;
        EXPECT_GT(levels, 0) << artifact->m_iID;
        expectSkill(SkillCarrier::Artifact, artifact->m_iID, levels);
    }

    // A buff is undone by its effect type when its time runs out, so it needs both.
    using enum ItemEffectType;
    const std::map<int, ItemEffectType> timed{{2001, Time},       {2003, MoreGold},    {2005, RingAtk},
                                              {2007, DoubleTime}, {2008, DmgImmunity}, {2009, Overalldamage}};
    for (int id = 2001; id <= 2009; ++id) {
        const auto item = CfgItem::Instance().GetItemData(id);
        EXPECT_EQ(item->m_iItemID, id);
        // Holds in both directions: the listed items must last for a time, and the others must
        // not.
        EXPECT_EQ(item->m_ConTime > 0, timed.contains(id)) << id;
        // The first half also guards at(), which would throw for an item that is not listed.
        EXPECT_TRUE(!timed.contains(id) || item->m_IeType == timed.at(id)) << id;
        expectExplained(std::to_string(id));
    }
}

TEST_F(ShippedTables, DataRowsHaveIdsOfTheirOwnAndGrantWhatExists) {
    const StoreDataManager& store = StoreDataManager::Instance();
    const LinqToXMLAndEncrypt& texts = LinqToXMLAndEncrypt::Instance();
    // All six kinds of rows put their texts into one dictionary keyed by id, so two rows with the
    // same id leave it one entry smaller than the sum of the lists.
    EXPECT_EQ(texts.m_dicEnglish.size(), AchievementManager::Instance().m_listAchievementData.size() +
                                             TaskManager::Instance().m_listTaskData.size() +
                                             store.m_listStorePopupData.size() + store.m_listAdvertisingData.size() +
                                             store.m_listHolyData.size() + store.m_listDragonPopupData.size())
        << "two rows share an id";
    for (const auto& [id, parts] : texts.m_dicEnglish) {
        EXPECT_GE(parts.size(), 2U) << id;
        // at() throws if the Chinese side lacks the id, so a missing entry fails like a differing
        // number of parts.
        EXPECT_EQ(texts.m_dicChina.at(id).size(), parts.size()) << id;
    }

    for (const HolyData& offer : store.m_listHolyData) {
        // Every lookup runs for every offer, even with an id meant for another type, but just the
        // entry of the offer's own type is read. Spar and Ansab name nothing to look up. A type
        // left out of this map makes at() throw, so a new one has to be added here.
        const std::map<HolyType, bool> exists{
            {HolyType::Legend, isRune(offer.itemID)},
            {HolyType::Debris, GameDateManager::Instance().GetHalidomData(offer.itemID) != nullptr},
            {HolyType::Gem, isGem(offer.itemID)},
            {HolyType::Item, isItem(offer.itemID)},
            {HolyType::Spar, true},
            {HolyType::Ansab, true}};
        EXPECT_TRUE(exists.at(offer.type)) << "offer " << offer.id;
    }

    std::map<int, int> unlockStages;
    for (const auto& task : TaskManager::Instance().m_listTaskData) {
        // atoi gives 0 for a text that does not start with a number, which only a function task
        // may have.
        const int id = std::atoi(task->itemID.c_str());
        const std::map<TaskType, bool> exists{{TaskType::hero, playerCache().findHero(id) != nullptr},
                                              {TaskType::function, id == 0 || isItem(id)},
                                              {TaskType::artifact, CfgArtifact::Instance().find(id) != nullptr},
                                              {TaskType::legendEquip, isRune(id)},
                                              {TaskType::gem, isGem(id)}};
        // Unlike the offers above, a task of a type that is not listed passes unchecked.
        EXPECT_TRUE(!exists.contains(task->type) || exists.at(task->type)) << "task " << task->id;
        if (task->type == TaskType::hero) {
            unlockStages[id] = task->site;
        }
    }
    for (const auto& hero : playerCache().m_AllHeroList) {
        // A hero is either unlocked from the start or granted by a task, never both and never
        // neither. This must come before the next check, whose index operator adds the hero to the
        // map.
        EXPECT_NE(hero->isUnlocked(), unlockStages.contains(hero->id())) << hero->id();
        // A hero without a task reads as stage 0 here, so an unlocked hero must have 0 as its
        // lock.
        EXPECT_EQ(hero->m_HeroData.m_UnLockLv, unlockStages[hero->id()])
            << "the lock of hero " << hero->id() << " names another stage than its task";
    }
}

} // namespace
} // namespace game
