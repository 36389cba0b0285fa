/*
 * Opens the prototype screens in a running game and works them as a player would, with short
 * scripts of taps and expectations. Most of the flow is the same: put balances or heroes into the
 * player's cache, open a panel, tap through it, then compare both what it shows and what changed
 * in the data. The alchemy, achievement and shop tests also look into the objects behind the
 * screen, often through references that follow each change.
 */
#include "engine/resources/template.h"
#include "game/config/gear_tables.h"
#include "game/state/game_rules.h"
#include "game/state/hero_data.h"
#include "game/unreleased/alchemy/alchemy_grid.h"
#include "game/unreleased/alchemy/alchemy_panel.h"
#include "game/unreleased/leftovers/odds_and_ends.h"
#include "game/unreleased/screens/achievement_prototype.h"
#include "game/unreleased/screens/ui_clother_panel.h"
#include "prototype_test.h"

namespace game {
namespace {

class PrototypeScreens : public PrototypeTest {
protected:
    void SetUp() override { begin(); }
};

TEST_F(PrototypeScreens, EveryRegisteredTemplateCarriesAPanel) {
    // Walks the ids up to and including the last one. An id without a template has an empty path
    // and is skipped.
    for (int id = 0; id <= static_cast<int>(kLastPanelID); ++id) {
        const std::string path = UIPrefabPath::getUIPrefabPath(static_cast<UIPanelID>(id));
        if (path.empty()) {
            continue;
        }
        // Created inactive and destroyed at once, since only the presence of a panel component
        // matters here.
        engine::Node& root = engine::instantiate(engine::loadTemplate(path), engine::Start::Inactive);
        EXPECT_NE(root.findComponent<UIBasePanel>(), nullptr) << path;
        root.destroy();
    }
    open(UIPanelID::ID_FightHero);
    expectFits("HeroFightPanel");
}

TEST_F(PrototypeScreens, TheEarlierBookGivesHeroStarsAwayAndSellsItemStars) {
    HeroData& hero = *playerCache().findHero(101);
    const auto staff = Util::GetEquLvData(101001, 1);
    // The list shares the item that `staff` points to, so the upgrade made in the panel can be
    // read through `staff` later.
    hero.m_EquList = {staff, Util::GetEquLvData(101002, 3)};
    open("Unreleased/HerosPanel");
    play("tap HerosPanel/HeroIco/Heroes/HeroUnit\n tap HerosPanel/HeroIco/Heroes/HeroUnit[1]");
    // However many of the seven taps are needed, the stars must end at the maximum and not go
    // beyond it.
    for (int press = 0; press < 7; ++press) {
        play("tap HerosPanel/HeroProp/AdvanceBtn");
    }
    EXPECT_EQ(hero.m_HeroData.m_iStarLv, hero.m_HeroData.m_iMaxStarLv); // The locked second hero was not chosen.
    EXPECT_EQ(hero.m_StarLvMul, 1);
    expectFits("HerosPanel");

    const std::string upgrade = "tap HeroEquPanel/EquipmentProperty/Ctrl/UpgradeBtn";
    const auto secondStar = EquiUpDataCache::Instance().GetEquiLvUpData(101, 2);
    // One short of the price, so the first tap must change nothing. Adding 1 makes it exact, and
    // the second tap must leave a balance of 0.
    playerCache().m_fCurYeDiamon = static_cast<float>(secondStar->m_iCostOf - 1);
    // The hero has two items, so the third slot is empty and a tap on it must not open the
    // equipment panel.
    play("tap HerosPanel/HeroProp/HeroEqu/Slot3\n hidden HeroEquPanel\n tap HerosPanel/HeroProp/HeroEqu/Slot1\n" +
         upgrade);
    EXPECT_EQ(staff->m_iEquStarLV, 1);
    playerCache().m_fCurYeDiamon += 1;
    play(upgrade);
    EXPECT_EQ(playerCache().m_fCurYeDiamon, 0);
    play("shown HerosPanel/HeroProp/HeroEqu/Slot1/Star2\n"
         "expect HeroEquPanel/EquipmentProperty/Ctrl/Property/Prop1 Health bonus+ " +
         Util::plainNumber(secondStar->m_fEquAddHp));
    expectFits("HeroEquPanel");

    // Stepping on from the first item shows the second, and from there it wraps round to the first
    // again.
    for (const auto& next : {hero.m_EquList[1], staff}) {
        play("tap HeroEquPanel/NextBtn\n expect HeroEquPanel/EquipmentProperty/Ctrl/Property/Name " + next->m_EquName);
    }
    play("tap HeroEquPanel 0 700\n hidden HeroEquPanel\n tap HerosPanel/Toggle/ToggleGem\n"
         "shown HerosPanel/Gem\n hidden HerosPanel/HeroProp");
    expectFits("HerosPanel");
}

TEST_F(PrototypeScreens, TheEarlierBookShowsNothingOfTheHeroBefore) {
    HeroData& first = *playerCache().findHero(101);
    HeroData& second = *playerCache().findHero(102);
    // The first hero has more of everything, three stars to one and two items to one, so anything
    // left over from it would show on the second. The second is unlocked because a locked hero
    // cannot be chosen.
    first.m_EquList = {Util::GetEquLvData(101001, 1), Util::GetEquLvData(101002, 1)};
    first.m_HeroData.m_iStarLv = 3;
    second.m_EquList = {Util::GetEquLvData(102001, 1)};
    second.m_HeroData.m_iStarLv = 1;
    second.m_HeroData.m_iHeroUnLock = 1;
    open("Unreleased/HerosPanel");
    // With a single item, the next button must come back to that same item and not to the first
    // hero's second one.
    play(R"(shown HerosPanel/HeroProp/HeroSart/Star3
            tap HerosPanel/HeroIco/Heroes/HeroUnit[1]
            hidden HerosPanel/HeroProp/HeroSart/Star2
            tap HerosPanel/HeroProp/HeroEqu/Slot1
            tap HeroEquPanel/NextBtn
            expect HeroEquPanel/EquipmentProperty/Ctrl/Property/Name )" +
         second.m_EquList[0]->m_EquName);
}

TEST_F(PrototypeScreens, ACostumeIsBoughtUnlockedAndWorn) {
    const engine::Node& panel = open(Define::ClotherPanelPath);
    // Ember has to be bought before the unlock button appears, then unlocked, then chosen. Grove
    // offers the unlock button straight away.
    play(R"(tap ClotherPanel/Window/Costumes/Content/Grove
            shown ClotherPanel/Window/Info/Buttons/UnlockBtn
            tap ClotherPanel/Window/Costumes/Content/Ember
            hidden ClotherPanel/Window/Info/Buttons/UnlockBtn
            tap ClotherPanel/Window/Info/Buttons/BuyBtn
            tap ClotherPanel/Window/Info/Buttons/UnlockBtn
            tap ClotherPanel/Window/Info/Buttons/ChoiceBtn
            shown ClotherPanel/Window/Costumes/Content/Ember/Worn)");
    const auto& costume = panel.get<hcUnit>("Window/Costumes/Content/Ember");
    EXPECT_TRUE(costume.isDress && !costume.isLock && !costume.isExpenditure);
    expectFits("ClotherPanel");
    play(R"(tap ClotherPanel/Window/Costumes/Content/Storm
            hidden ClotherPanel/Window/Info/Buttons
            tap ClotherPanel/Window/BackBtn
            hidden ClotherPanel)");
}

TEST_F(PrototypeScreens, AlchemyCellsUnlockInOrderAndHoldWhatIsBuilt) {
    float& diamonds = playerCache().m_iCurDiamond;
    // The first cell costs 75. The 89 left over is one short of the 90 for the second, so that tap
    // must fail and the price be coloured.
    diamonds = 75 + 89;
    open(UIPanelID::ID_Alchemy);
    const AlchemyManager& grid = AlchemyManager::Instance();
    const auto cell = [&](std::size_t index) -> engine::Node& { return grid.m_AlchemusList.at(index)->node(); };
    const std::string build = "tap AlchemyPanel/Alchemys/AlchemysBg/Alchemyctr/AlchemyBtn";
    play(build);
    EXPECT_TRUE(grid.m_AlcDataList.empty());

    driver().tap(cell(0).at("Lock"));
    driver().tap(cell(1).at("Lock"));
    EXPECT_EQ(diamonds, 89);
    EXPECT_THAT(cell(1).get<engine::Text>("Lock/LockBg/DimonValue").text(),
                testing::MatchesRegex("<color=#ff.*>90<.color>"));
    expectFits("AlchemyPanel");

    // The prices of cells 1 to 19 rise evenly from 90 to 360, so their sum is 19 × 450 / 2 = 4275.
    // Any price that is off leaves a balance other than 0 or a cell locked.
    diamonds = 19 * (90 + 360) / 2;
    for (std::size_t index = 1; index < 20; ++index) {
        play("wait 0.1");
        driver().tap(cell(index).at("Lock"));
    }
    EXPECT_EQ(diamonds, 0);
    EXPECT_EQ(grid.m_AlchemusList.size(), 20U);

    for (int times = 0; times < 6; ++times) {
        play(build);
    }
    EXPECT_EQ(grid.m_AllPropData.m_GlobalDmg, 60);
    EXPECT_EQ(grid.m_AllPropData.m_GlobalHP, 120);
    EXPECT_EQ(grid.m_AllPropData.m_BossLifeTime, 60);
    // How many of the six builds are 77002 is not fixed, so the expected gold is counted from the
    // grid: two of them would make 60.
    EXPECT_EQ(grid.m_AllPropData.m_GlobalGold,
              30 * std::ranges::count(grid.m_AlcDataList, 77002, &AlchemyData::m_AlchemyID));
    for (const std::size_t index : {0, 5}) {
        driver().tap(cell(index).at("Alchemy"));
        // There is one description for the whole grid, and it moves to the place right after the
        // row of the tapped cell.
        EXPECT_EQ(Alchemysdesc::Instance().node().siblingIndex(), cell(index).parent()->siblingIndex() + 1);
    }
    play("expect AlchemyPanel/Alchemys/Alchemysdesc/All/AlDecs/Line2 Boss time +10\n"
         "tap AlchemyPanel/Up/Toggle/Toggle2\n shown AlchemyPanel/Up/Toggle/Toggle2/On");
    expectFits("AlchemyPanel");
    // Its description is already open, so this second tap on the same cell closes it.
    driver().tap(cell(5).at("Alchemy"));
    play("hidden AlchemyPanel/Alchemys/Alchemysdesc");
}

TEST_F(PrototypeScreens, TheWeightedRollTrialMakesASmallGrid) {
    // A roll on a border belongs to the next entry, so 49.9 gives 0 and 50 gives 1. The top roll
    // of 100 must still give the last entry and not run past the end.
    for (const auto& [roll, index] : {std::pair{0.0f, 0U}, {49.9f, 0}, {50, 1}, {84.9f, 2}, {95, 4}, {100, 4}}) {
        EXPECT_EQ(weightedIndex(RandomAlchemy::ProbabilityValue, roll), index) << roll;
    }
    engine::Node& trial = engine::world().createNode("Trial", &UIPanelManager::Instance().node());
    trial.add<RandomAlchemy>();
    play("wait 0.1\n shown Trial/Alchemys/AlchemysUnit/Cell1/Lock");
    EXPECT_FLOAT_EQ(trial.child(0).localScale().x, 0.6f);
}

TEST_F(PrototypeScreens, TheBuiltInAchievementEarnsALevelPerCall) {
    open(UIPanelID::ID_Achievement);
    const engine::Node& root = playtest::shownElement("AchievementPanel");
    auto& panel = root.get<UIAchievementPanel>();
    const AchievmentData& record = root.get<AchievmentUnit>("UpCtr/Scroll/Ach/Row").m_Ald;
    const std::string row = "AchievementPanel/UpCtr/Scroll/Ach/Row/";
    panel.AchUpdateValue(11001, 25);
    play(fmt::format("tap {0}ConfirmBtn\n tap {0}ConfirmBtn\n expect {0}AchAward/Text +40", row));
    // Together with the call above these are six calls, yet the level must stop at 5.
    for (const int progress : {5, 5, 5, 10, 10}) {
        panel.AchUpdateValue(11001, progress);
    }
    EXPECT_EQ(record.m_CurAchLv, 5);
    expectFits("AchievementPanel");

    // Level 1 was claimed above, so one tap each is left for levels 2 to 5. After that the button
    // gives way to the icon.
    for (int level = 2; level <= 5; ++level) {
        play("tap " + row + "ConfirmBtn");
    }
    play(fmt::format("shown {0}OkIcon\n hidden {0}ConfirmBtn\n shown {0}AchIcon/Level5\n shown {0}AchStar/Star5/Lit",
                     row));
    EXPECT_EQ(record.m_AchAward, 120);
    play("tap AchievementPanel/UpCtr/BackBtn\n hidden AchievementPanel");
    open(UIPanelID::ID_Achievement);
    play("shown AchievementPanel");

    AchievmentManager::m_AchData->emplace_back().SetValue(11001);
    AchievmentManager::AchAnalysis(11001, 25);
    // Here a single call with 25 reaches level 2 at once.
    EXPECT_EQ(AchievmentManager::m_AchData->front().m_AchReachLv, 2);
}

TEST_F(PrototypeScreens, TheMissionShopRowBuysNothing) {
    // The row is written out in the test, so the values compared below can be read off its
    // attributes.
    engine::Node& row = engine::instantiate(engine::parseTemplate(R"(<Node name="ShopRow">
            <Rect size="800 160"/><MissionShopUnit count="5" price="120" name="Gem pack"/>
            <Node name="BuyBtn" style="GreenButton" anchor="right" size="230 110"/>
        </Node>)"),
                                            UIPanelManager::Instance().node().at("UIOne"));
    play("wait 0.1");
    const auto& unit = row.get<MissionShopUnit>();
    EXPECT_EQ(std::tuple(unit.m_ShopCount, unit.m_BuyExpenditure, unit.m_ShopName), std::tuple(5, 120, "Gem pack"));
    ASSERT_TRUE(unit.m_BuyBtn);
    // The row has found its button and attached one handler. The tap below therefore does reach
    // code, and still neither balance may change.
    EXPECT_EQ(unit.m_BuyBtn->onClick.size(), 1U);

    const auto balances = [] { return std::pair(playerCache().m_iCurDiamond, playerCache().m_fCurGold); };
    const auto before = balances();
    play("tap ShopRow(Clone)/BuyBtn\n wait 0.5");
    EXPECT_EQ(balances(), before);
}

} // namespace
} // namespace game
