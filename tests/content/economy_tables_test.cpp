// What the store, the rewards and the missions take for granted about their tables.
#include "engine/resources/template.h"
#include "engine/scene/node.h"
#include "game/economy/billing/item_sku.h"
#include "game/economy/missions/achievement_manager.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/rewards/ui_dragon_popup_panel.h"
#include "game/economy/store/store_data_manager.h"
#include "game/state/game_date_manager.h"
#include "support/state_rig.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

namespace game {
namespace {

class EconomyTables : public testing::Test, public support::StateRig {
protected:
    void SetUp() override { start(); }

    static const StoreDataManager& store() { return StoreDataManager::Instance(); }

    /// The `itemID` of each task of that type, by stage.
    static std::vector<std::string> rewardsOf(TaskType type) {
        // Keeps the order of the task list, so an index into the result is a position among the
        // tasks of this type, not among all tasks.
        std::vector<std::string> rewards;
        for (const auto& task : TaskManager::Instance().m_listTaskData) {
            if (task->type == type) {
                rewards.push_back(task->itemID);
            }
        }
        return rewards;
    }
};

TEST_F(EconomyTables, TasksUnlockEverythingAtASteadyPace) {
    const auto& tasks = TaskManager::Instance().m_listTaskData;
    EXPECT_EQ(tasks.at(0)->site, 2);
    int lastStage = 0;
    for (const auto& task : tasks) {
        // The gap allowed depends on the previous task's stage. After a task at stage 145 the next
        // may come at 155 at the latest; after one at 150, at 250. As lastStage starts at 0, the
        // first task is held to the limit of 10 too.
        EXPECT_LE(task->site - lastStage, lastStage < 150 ? 10 : 100) << "nothing new before task " << task->id;
        // Compares pointers, so just the first row may be current when a game starts.
        EXPECT_EQ(task->rateOfProgress, task == tasks[0] ? kTaskCurrent : kTaskCovered) << task->id;
        EXPECT_FALSE(isClaimed(*task)) << task->id;
        // An implication: a task of type item must map to a currency, and the other types pass
        // unchecked.
        EXPECT_TRUE(task->type != TaskType::item || currencyOf(*task) != CoinsType::Null) << task->id;
        lastStage = task->site;
    }
    // Index 4 is the fifth hero task, which brings what the message counts as the sixth hero. With
    // fewer such tasks, at() throws and the test fails.
    EXPECT_EQ(rewardsOf(TaskType::hero).at(4), "103") << "the sixth hero brings the hint about swapping";
    EXPECT_THAT(rewardsOf(TaskType::artifact),
                testing::UnorderedElementsAre("400001", "400002", "400003", "400004", "400005", "400006", "400007"));
    // The projection reaches type through the list's pointers, and the search stops at the first
    // artifact task in list order.
    const auto firstArtifact = std::ranges::find(tasks, TaskType::artifact, &TaskData::type);
    EXPECT_EQ((*firstArtifact)->site, 75) << "an older save from this stage on is taken to have had the artifact guide";
    EXPECT_THAT(rewardsOf(TaskType::function),
                testing::UnorderedElementsAre("2001", "2005", "2006", "2007", "2008", "2009"));
    EXPECT_EQ(rewardsOf(TaskType::legend).size(), 2U);
    EXPECT_EQ(rewardsOf(TaskType::holy).size(), 5U);
}

TEST_F(EconomyTables, EveryDeedHasOneAscendingChain) {
    std::set<AchievementType> chains;
    const AchievementData* previous = nullptr;
    for (const auto& link : AchievementManager::Instance().m_listAchievementData) {
        SCOPED_TRACE(link->id);
        // A row is first when its type differs from the row above. The null check comes before the
        // comparison, since the very first row has no predecessor; the later uses of previous are
        // guarded by this flag in the same way.
        const bool first = !previous || previous->type != link->type;
        // insert() reports whether the type is new, which must agree with first. For types A, A,
        // B, A the last row starts a run, yet A is already in the set, so false meets true and the
        // test fails.
        EXPECT_EQ(chains.insert(link->type).second, first) << "the chain's rows are not adjacent";
        EXPECT_EQ(link->isUnderway, first ? 1 : 0);
        // Levels count up from 0 without gaps within a chain, and the condition below has to rise
        // strictly, so no two links of a chain are reached at the same value.
        EXPECT_EQ(link->starlevel, first ? 0 : previous->starlevel + 1);
        EXPECT_GT(link->conditonValue, first ? 0 : previous->conditonValue);
        EXPECT_GT(link->award, 0);
        EXPECT_FALSE(link->isGetAward);
        // Checked against the record of a game just started: no link may be ready for its award
        // before anything has been done.
        EXPECT_FALSE(isReady(*link, playerCache().m_achievementRecord));
        previous = link.get();
    }
    EXPECT_EQ(chains.size(), 14U);
}

TEST_F(EconomyTables, TheHolyStoreCanAlwaysFillItsCells) {
    // The fewest rows of each type that the store needs, 19 in all. A type missing from the table
    // counts as 0 rows and fails the lower bound.
    const std::map<HolyType, int> needed{{HolyType::Legend, 3}, {HolyType::Debris, 3}, {HolyType::Gem, 2},
                                         {HolyType::Spar, 1},   {HolyType::Ansab, 1},  {HolyType::Item, 9}};
    for (const auto& [type, least] : needed) {
        const auto rows = std::ranges::count(store().m_listHolyData, type, &HolyData::type);
        EXPECT_GE(rows, least);
        EXPECT_LE(rows, 30) << "the later rows are never drawn";
    }

    const engine::Node& debrisIcon = engine::instantiate(engine::loadTemplate("Mirel/Prefabs/Coins/Debris"));
    std::set<int> halidomsWithDebris;
    std::set<int> substitutes;
    for (const HolyData& row : store().m_listHolyData) {
        SCOPED_TRACE(row.id);
        EXPECT_GT(row.price, 0);
        EXPECT_NE(row.id, 1044) << "this row is never offered";
        if (row.type == HolyType::Debris) {
            // A set, because several rows may offer debris of the same halidom. Its size is
            // compared below with the number of halidoms, so each distinct itemID counts once.
            halidomsWithDebris.insert(row.itemID);
            // The icon template holds a node named after the row's id, so a new debris row needs a
            // new node there as well.
            EXPECT_NE(debrisIcon.find(std::to_string(row.id)), nullptr);
        } else if (row.id >= 1040 && row.id <= 1042) {
            substitutes.insert(row.itemID);
        }
    }
    EXPECT_EQ(halidomsWithDebris.size(), playerCache().m_halidomDataList.size());
    EXPECT_EQ(store().GetHolyData().itemID, 50003);
    // The set iterates in ascending order, so the order of the three rows in the table does not
    // matter here.
    EXPECT_THAT(substitutes, testing::ElementsAre(2002, 2003, 2004));
}

TEST_F(EconomyTables, TheRowsThatTheCodeKnowsAreInTheirPlaces) {
    // Stops the test here if the count is wrong. The loop below then expects the ids 700001 to
    // 700008 in table order.
    ASSERT_EQ(store().m_listAdvertisingData.size(), 8U);
    int advertId = 700001;
    for (const AdvertisingData& advert : store().m_listAdvertisingData) {
        EXPECT_EQ(advert.id, advertId++);
    }

    const auto& popups = store().m_listDragonPopupData;
    EXPECT_EQ(popups.at(UIDragonPopupPanel::kGiftRow).type, DragonPopupType::Coin);
    EXPECT_EQ(popups.at(UIDragonPopupPanel::kOnlineAwardRow).type, DragonPopupType::OnlineRewards);
    EXPECT_EQ(popups.at(UIDragonPopupPanel::kHolyDebrisRow).type, DragonPopupType::HolyDebris);

    for (const auto box : {StorePopupType::free, StorePopupType::silver, StorePopupType::gold, StorePopupType::gem}) {
        // The enum's value serves as the row's index, so reordering either the enum or the table
        // breaks the lookup.
        EXPECT_EQ(store().m_listStorePopupData.at(static_cast<std::size_t>(box))->type, box);
        // Tests both directions at once: the free box must have no positive price, and the other
        // three must have one.
        EXPECT_EQ(store().priceOf(box) > 0, box != StorePopupType::free);
    }
    EXPECT_LE(store().priceOf(StorePopupType::gem), 550) << "the gem guide's gift must pay for it";

    std::vector<int> packLabels;
    for (const auto& row : store().m_listStoreData) {
        if (row->type == StorePopupType::money) {
            packLabels.push_back(std::stoi(row->name));
        }
    }
    // Order matters: the money rows must follow the table in the sequence of kDiamonds. Their
    // names have to begin with a number, or stoi throws above.
    EXPECT_THAT(packLabels, testing::ElementsAreArray(ItemSKU::kDiamonds));

    // Equal stages collapse in the set: if legend unlocked at 10, five entries would remain
    // instead of six.
    const std::set stages{1, 2, 10, 101, store().m_funUnlockData.legend, store().m_funUnlockData.holy};
    EXPECT_EQ(stages.size(), 6U) << "two features would be introduced at one stage";
}

} // namespace
} // namespace game
