/*
 * Checks what adverts, gifts, dragons, debris flights and boss awards pay the player. Apart from
 * the stage table, the tests run on the shared economy fixture: they act through play scripts or
 * direct calls, let time pass, and compare the player cache or a GetResInfo snapshot with its
 * earlier value. Several payouts arrive later than the action behind them, so the waits are part
 * of what is tested. Random amounts are held against a range.
 */
#include "economy_test.h"

#include "game/battle_ui/hud/ui_game_panel.h"
#include "game/economy/adverts/ads.h"
#include "game/economy/rewards/coins_animation.h"
#include "game/economy/rewards/gift_box.h"
#include "game/economy/rewards/gift_dragon.h"
#include "game/economy/rewards/reward_amounts.h"
#include "game/economy/rewards/ui_dragon_popup_panel.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/game_ctrl.h"
#include "game/heroes/hero.h"
#include "services/local/stand_in.h"

namespace game {
namespace {

TEST(RewardAmounts, FollowTheStageBands) {
    struct Case {
        int stage;
        float gold;
        float purple;
        int mostAdvertDiamonds;
        int mostAdvertAttack;
    };
    // Gold is the stage times a rate that steps up by band, and some cases sit right at a step: 49
    // * 500 = 24500, but 50 * 650 = 32500. From 200 to 201 the gold rate stays at 4000 while the
    // advert limits change, so the adverts have band edges of their own.
    for (const Case& c : {Case{1, 500, 160, 30, 40}, Case{49, 24500, 160, 30, 40}, Case{50, 32500, 200, 30, 40},
                          Case{200, 800000, 260, 30, 40}, Case{201, 804000, 260, 27, 55},
                          Case{400, 4000000, 320, 36, 65}, Case{1099, 1099 * 220000.0f, 1120, 50, 99},
                          Case{1250, 1250 * 370000.0f, 1248, 50, 107}, Case{1650, 1650 * 650000.0f, 1440, 50, 127}}) {
        SCOPED_TRACE(c.stage);
        EXPECT_FLOAT_EQ(stageGold(c.stage), c.gold);
        EXPECT_FLOAT_EQ(stagePurpleDiamonds(c.stage), c.purple);
        EXPECT_FLOAT_EQ(stageYellowDiamonds(c.stage), c.purple / 2);
        EXPECT_EQ(advertDiamonds(c.stage).high, c.mostAdvertDiamonds);
        EXPECT_EQ(advertAttackPercent(c.stage).high, c.mostAdvertAttack);
    }
}

class Rewards : public EconomyTest {
protected:
    // The advert panel has to be open already. The wait runs past the video, so callers can read
    // the payout as soon as this returns.
    void watch(const std::string& offer) {
        play("tap UIAdvertisingPanel/Window/Scroll/Content/" + offer + "/Button\n wait 5.5");
    }

    static int debrisHeld() {
        int debris = 0;
        for (const auto& halidom : playerCache().m_halidomDataList) {
            debris += halidom->m_CurHadebrisDataCount;
        }
        return debris;
    }
};

// The first flight has three icons and is worth 7 in total, so the balance must end at 7 and not
// 21. The flight with no icons pays nothing, and the atk flight must leave the diamonds alone.
TEST_F(Rewards, AFlightPaysOnceWhenItsLastIconLands) {
    CoinsAnimation::Instance().BeginAnimation(CoinsType::diamond, {0, 1, 0}, 3, 7);
    CoinsAnimation::Instance().BeginAnimation(CoinsType::diamond, {0, 1, 0}, 0, 100);
    CoinsAnimation::Instance().BeginAnimation(CoinsType::atk, {0, 1, 0}, 1, 100);
    play("wait 0.4");
    EXPECT_EQ(diamonds(), 0);
    play("wait 0.2");
    EXPECT_EQ(diamonds(), 7);
    EXPECT_EQ(CoinsAnimation::Instance().node().childCount(), 0);
}

// A flight brings one piece per icon, whatever its amount says: eight flights with an amount of 99
// yield 8.
TEST_F(Rewards, OverlappingDebrisFlightsEachBringWhatTheyShow) {
    std::map<int, int> shown;
    for (int flight = 0; flight < 8; ++flight) {
        CoinsAnimation::Instance().BeginAnimation(CoinsType::holyDebris, {0, 1, 0}, 1, 99);
    }
    // Counted before time passes, because the icons are gone after landing. The active child named
    // after a row id tells which halidom's piece an icon shows.
    for (const HolyData& row : StoreDataManager::Instance().m_listHolyData) {
        for (const engine::Node* icon : CoinsAnimation::Instance().node().children()) {
            const engine::Node* picture = icon->find(std::to_string(row.id));
            shown[row.itemID] += picture && picture->activeSelf() ? 1 : 0;
        }
    }
    play("wait 1.5");
    EXPECT_EQ(debrisHeld(), 8);
    for (const auto& halidom : playerCache().m_halidomDataList) {
        EXPECT_EQ(halidom->m_CurHadebrisDataCount, shown[halidom->m_HalidomID]) << halidom->m_HalidomID;
    }
}

TEST_F(Rewards, TheDebrisDrawPrefersWhatIsNeededAndAlwaysEnds) {
    StoreDataManager& store = StoreDataManager::Instance();
    for (const auto& halidom : playerCache().m_halidomDataList) {
        halidom->m_CurHadebrisDataCount = halidom->m_HalidomID == 50007 ? 0 : halidom->m_MaxHaDebrisCount;
    }
    // 50007 is the sole halidom with room left, so each of the random draws has to pick it.
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(store.RandomHolyDebris().itemID, 50007);
    }
    // The rows that remain belong to full halidoms. A draw that insisted on a needed piece would
    // never end, so it must fall back to some debris row.
    std::erase_if(store.m_listHolyData, [](const HolyData& row) { return row.itemID == 50007; });
    EXPECT_EQ(store.RandomHolyDebris().type, HolyType::Debris);
}

TEST_F(Rewards, AnUntappedDragonStaysAMinuteAndAPrestigeSendsItAway) {
    const auto present = [] { return GiftDragon::Instance().node().at("long").activeSelf(); };
    GiftDragon::Instance().Test();
    play("wait 59");
    EXPECT_TRUE(present());
    play("wait 5");
    EXPECT_FALSE(present());

    GiftDragon::Instance().Test();
    ASSERT_TRUE(present());
    // No time passes between the event and the check, so the dragon must go within the broadcast
    // itself.
    UIEventMessage::BroadcastEvent(UIEvent::UI_HideGiftDragon);
    EXPECT_FALSE(present());
}

TEST_F(Rewards, AnArtifactDropsOneRicherBoxForTheWholeParty) {
    start({.statePatch = support::partyPatch({101, 102})});
    SkillCfgData skill;
    skill.m_Carrier = SkillCarrier::Artifact;
    skill.m_iSkillID = 400002105;
    skill.m_iProperty = idOf(SkillEID_Reward::GetTreasureBox);
    for (const auto& hero : GameCtrl::Instance().m_HeroList) {
        hero->HandleAddProperty(skill);
    }
    // Handles turn false once their object is destroyed, which lets the test ask later whether the
    // box is gone.
    std::vector<engine::Handle<GiftBox>> boxes;
    for (const engine::Node* root : engine::world().roots()) {
        if (auto* box = root->findComponent<GiftBox>()) {
            boxes.emplace_back(box);
        }
    }
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0]->iGetS1, 25);
    EXPECT_EQ(boxes[0]->iGetE1, 55);

    // With the field cleared, the box is all that pays.
    GameCtrl::Instance().ResetFight();
    const float before = playerCache().m_fCurGold;
    play("wait 4");
    EXPECT_FALSE(boxes[0]);
    // The box's end value of 55 is exclusive, so 54 is the most it can pay.
    EXPECT_THAT(playerCache().m_fCurGold - before, testing::AllOf(testing::Ge(25), testing::Le(54)));
}

TEST_F(Rewards, ASkippedOfferIsNotPaidWithTheNextVideo) {
    open(UIPanelID::ID_AdvertisingPanel);
    play("tap UIAdvertisingPanel/Window/Scroll/Content/Diamonds/Button\n wait 1\n tap AdvertDialog/Skip\n wait 0.2");
    // Empties the log, so that the last check sees just what the gift's video reports.
    takeEvents();

    const AnalyticsResInfo before = GameDateManager::Instance().GetResInfo();
    *UIDragonPopupPanel::m_iFlag = UIDragonPopupPanel::kGiftRow;
    open(UIPanelID::ID_DragonPopupPanel);
    play("tap UIDragonPopupPanel/Window/AdsBtn\n wait 5.5\n hidden UIDragonPopupPanel/Window/AdsBtn");

    const AnalyticsResInfo after = GameDateManager::Instance().GetResInfo();
    // Each comparison counts as 0 or 1, so the sum is the number of currencies that grew. A
    // leftover payout in a further currency would make it 3.
    EXPECT_EQ((after.fGold > before.fGold) + (after.fDiamond > before.fDiamond) + (after.fPurStone > before.fPurStone) +
                  (after.fYellowStone > before.fYellowStone),
              2);
    EXPECT_THAT(namesOf(takeEvents()), testing::Not(testing::Contains("LogWatchADS")));
}

TEST_F(Rewards, AdvertsComeBackAfterAFailedLoad) {
    services::localOptions().advertsFail = true;
    ADS::RequestRewardedVideo();
    open(UIPanelID::ID_AdvertisingPanel);
    watch("Diamonds");
    EXPECT_EQ(diamonds(), 0);

    services::localOptions().advertsFail = false;
    // The test makes no new request once adverts work again; the game's own retry has to load one
    // within this delay.
    driver().wait(ADS::kRetrySeconds);
    watch("Diamonds");
    EXPECT_THAT(diamonds(), testing::AllOf(testing::Ge(20), testing::Le(30)));
}

TEST_F(Rewards, EveryAdvertOfferPaysItsOwnKind) {
    playerCache().m_HistoryLevel = StoreDataManager::Instance().m_funUnlockData.holy;
    // Debris is paid once ten videos are counted. From 8, the first HolyDebris video below pays
    // nothing; the second completes the ten, pays one piece and sets the counter back to 0.
    playerCache().m_iHolyDebrisCount = 8;
    const auto hero = playerCache().findHero(101);
    hero->m_HeroData.m_iHeroFight = 1;
    const AnalyticsResInfo before = GameDateManager::Instance().GetResInfo();
    open(UIPanelID::ID_AdvertisingPanel);
    for (const char* offer : {"Attack", "Defence", "Purple", "Yellow", "Gold", "Speed", "HolyDebris"}) {
        watch(offer);
    }
    const auto within = [](float low, float high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); };
    // The range is a fifth either side of 160, the purple amount of the lowest stages: 160 * 0.8 =
    // 128, and 160 * 1.2 = 192 is just out of reach. Yellow is half of that.
    EXPECT_THAT(playerCache().m_fCurPurDiamon - before.fPurStone, within(128, 191));
    EXPECT_THAT(playerCache().m_fCurYeDiamon - before.fYellowStone, within(64, 95));
    EXPECT_THAT(playerCache().m_fCurGold - before.fGold, within(800, 1200));
    EXPECT_THAT(hero->m_buffData.m_BuffAdddmg, within(20, 40));
    EXPECT_THAT(hero->m_buffData.m_BuffAddReduceDmg, within(10, 30));
    EXPECT_THAT(hero->m_buffData.m_BuffAddAtkSpeed, within(10, 30));
    EXPECT_EQ(debrisHeld(), 0);

    watch("HolyDebris");
    play("expect UIAdvertisingPanel/Window/Scroll/Content/HolyDebris/Count 0/10");
    EXPECT_EQ(debrisHeld(), 1);

    // The buff ends in game time, and can be had again once the button has cooled down.
    play("wait 150");
    EXPECT_EQ(hero->m_buffData.m_BuffAdddmg, 0);
    play("wait 110");
    watch("Attack");
    EXPECT_GT(hero->m_buffData.m_BuffAdddmg, 0);
}

TEST_F(Rewards, EachOnlineAwardPaysItsOwnCurrency) {
    const AnalyticsResInfo before = GameDateManager::Instance().GetResInfo();
    *UIDragonPopupPanel::m_iFlag = UIDragonPopupPanel::kOnlineAwardRow;
    // The flag selects the award, so it is set before the panel opens. The five awards share four
    // currencies, and their sums are compared once at the end.
    for (int award = 1; award <= 5; ++award) {
        *UIGamePanel::m_iAwardFlag = award;
        open(UIPanelID::ID_DragonPopupPanel);
        play("tap UIDragonPopupPanel");
    }
    const AnalyticsResInfo after = GameDateManager::Instance().GetResInfo();
    EXPECT_EQ(after.fGold - before.fGold, 50000);
    EXPECT_EQ(after.fYellowStone - before.fYellowStone, 320);
    EXPECT_EQ(after.fPurStone - before.fPurStone, 640);
    EXPECT_EQ(after.fDiamond - before.fDiamond, 100);
}

TEST_F(Rewards, ABossAwardThatWasHiddenFromOutsideLeavesNoCells) {
    for (int showing = 0; showing < 2; ++showing) {
        open(UIPanelID::ID_BossAwardPanel);
        // A cell left over from the first showing would make this 2 on the second pass.
        EXPECT_EQ(playtest::shownElement("UIBossAwardPanel/BG/items/node1").childCount(), 1);
        UIPanelManager::Instance().HideHintPanel();
    }
}

} // namespace
} // namespace game
