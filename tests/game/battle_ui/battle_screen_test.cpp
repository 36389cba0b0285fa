// The battle screen and the bag's hero tab in the running game.
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "game/battle_ui/bag/add_hero_unit.h"
#include "game/battle_ui/bag/fight_hero_unit.h"
#include "game/battle_ui/hud/hero_skill_btn.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/text/big_number.h"
#include "game/frame/text/countdown_text.h"
#include "game/monsters/floating_number.h"
#include "game/state/game_date_manager.h"
#include "playtest/autoplay/autoplay.h"
#include "support/game_test.h"
#include "support/party_patch.h"

namespace game {
namespace {

using playtest::battleWidget;

// The countdown drops the fraction and does not pad its seconds, so 65 gives "1:5", while the
// clock pads every part: 1206 is 20 minutes and 6 seconds. The flag of the floating number
// outranks the colour asked for: it doubles the size, replaces the heal colour and drops the plus
// sign.
TEST(BattleTexts, ShowTimesAndNumbers) {
    EXPECT_EQ(countdownText(59.9f), "59");
    EXPECT_EQ(countdownText(65), "1:5");
    EXPECT_EQ(clockText(1206), "00:20:06");
    EXPECT_EQ(floatingNumberText("7", false, NumberColor::Heal), "<size=30><color=#00ff00ff>+7</color></size>");
    EXPECT_EQ(floatingNumberText("7", true, NumberColor::Heal), "<size=60><color=#ffea04ff>7</color></size>");
}

// Runs the whole game on a patched save. `startWith` has to come before the lookups, which search
// the widgets of the running battle screen.
class BattleScreen : public support::GameTest {
protected:
    // `party` lists hero ids in slot order. `more` maps JSON paths in the save to values, such as
    // "/m_gameInfo/m_iWave" to 5.
    void startWith(const std::vector<int>& party, const nlohmann::json& more = nlohmann::json::object()) {
        start({.statePatch = support::partyPatch(party, more)});
    }

    // `slot` counts from 0 while the nodes are named from 1, so `card(0)` is the one under Slot1.
    // The slot has to exist and hold a hero's card, as the result is dereferenced unchecked.
    static FightHeroUnit& card(int slot) {
        return *battleWidget("FightBag/Hero/HeroSc").child(slot).findInChildren<FightHeroUnit>();
    }
    static HeroSkillBtn& firstSkill() { return battleWidget("GS_Fight/Bar/Skills/Skill1").get<HeroSkillBtn>(); }
    static std::string firstSkillTime() { return playtest::textOf(firstSkill().node().at("TimeText")); }

    engine::Object m_listener;
};

TEST_F(BattleScreen, ATapIsStrongAndAHoldIsAStreamOfWeakTaps) {
    startWith({});
    std::vector<float> taps;
    UIEventMessage::AddListenr(UIEvent::UIMonsterManager_TouchEffect, &m_listener,
                               [&](FactorRange range) { taps.push_back(range.high); });
    play("tap GamePanel\n tap GamePanel\n wait 0.5");
    // A tap reports 0.5 as its upper factor. Two taps give one entry, since the second comes too
    // soon.
    EXPECT_EQ(taps, std::vector{0.5f}) << "the second falls into the cool-down";

    taps.clear();
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_RingAtk, 10.0f);
    play("hold GamePanel 1.1");
    // The hold of 1.1 seconds makes three weak taps of 0.15, each raised tenfold by the broadcast
    // to 1.5.
    EXPECT_EQ(taps, std::vector(3, 0.15f * 10));
}

TEST_F(BattleScreen, TheSpeedButtonAlternatesUnlessTheSpeedItemRuns) {
    startWith({});
    EXPECT_EQ(engine::time().scale(), 2);
    // The battle starts at 2, a speed the button does not return to: from there it goes to 1 and
    // then to and fro between 1.6 and 1.
    for (const float scale : {1.0f, 1.6f, 1.0f}) {
        play("tap GamePanel/Ctr/Ads/SpeedBtn");
        EXPECT_EQ(engine::time().scale(), scale);
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SpeedStatue, true);
    play("tap GamePanel/Ctr/Ads/SpeedBtn");
    // The loop ended at 1, so a button that still alternated would give 1.6 here.
    EXPECT_EQ(engine::time().scale(), 1);
}

TEST_F(BattleScreen, ClosingTheBagRestoresTheBattleVolume) {
    startWith({});
    // The wait lets the bag open. Opening halves the volume from 0.4 to 0.2, and closing has to
    // bring it back.
    play("tap GamePanel/GS_Fight/FightBtn\n wait 0.3");
    EXPECT_FLOAT_EQ(*AudioController::m_iFightVolume, 0.2f);
    play("tap GamePanel/FightBag/ReturnBtn");
    EXPECT_FLOAT_EQ(*AudioController::m_iFightVolume, 0.4f);
}

TEST_F(BattleScreen, ALoadedPartyCanCastAtOnceWithItsOwnCoolDowns) {
    // The ids are deliberately out of numerical order, so a skill bound to the wrong slot shows
    // up. The skill id is the hero's id times 100 plus 1: 104 gives 10401.
    const std::vector party{104, 101, 110};
    startWith(party);
    for (int slot = 0; slot < 3; ++slot) {
        const auto& button = battleWidget("GS_Fight/Bar/Skills").child(slot).get<HeroSkillBtn>();
        EXPECT_TRUE(button.isReady());
        EXPECT_EQ(button.m_SkillCfgData.m_iSkillID, party[slot] * 100 + 1);
        // A cool-down above 0 shows that the skill's data was loaded, so being ready does not
        // merely come from an empty record.
        EXPECT_GT(button.m_SkillCfgData.m_fCoolDown, 0);
        EXPECT_TRUE(button.node().get<engine::Image>("SkillIcon").sprite());
    }
    // With three heroes the fourth skill has no icon to show.
    play("hidden GamePanel/GS_Fight/Bar/Skills/Skill4/SkillIcon");
}

TEST_F(BattleScreen, StagesOpenTheirFeaturesOnce) {
    startWith({}, {{"/m_gameInfo/m_Gem", 1}});
    const FunUnlockData unlocks = StoreDataManager::Instance().m_funUnlockData;
    PlayerCache& player = playerCache();
    // Each stage is paired with the flag that its feature sets in the save.
    for (const auto& [stage, flag] : {std::pair{unlocks.legend, &player.m_Rune},
                                      std::pair{unlocks.holy, &player.m_Halidom}, std::pair{101, &player.m_Rein}}) {
        player.m_iCurLevel = stage;
        // The same wave is announced twice. Only the first may show the hint, and the flag stays 1
        // after both.
        for (const bool first : {true, false}) {
            UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_MonsterWave, 2);
            EXPECT_EQ(UIPanelManager::Instance().isShown(UIPanelID::ID_NewHint), first) << stage;
            EXPECT_EQ(*flag, 1) << stage;
            // Hidden between the rounds, or the second check would see the hint left over from the
            // first.
            hidePanel(UIPanelID::ID_NewHint);
        }
    }
    EXPECT_TRUE(battleWidget("FightBag/Ctr/HaTog").activeSelf());
}

TEST_F(BattleScreen, TheSkillRefundCostsFiveHundredDiamonds) {
    startWith({101}, {{"/m_playerStatue/m_iCurDiamond", 499}, {"/m_HeroSaveDataList/0/m_imHeroData/m_iHighLv", 9}});
    // Kept apart because it is tapped twice: the refusal at 499 leaves the panel open, so the
    // second attempt needs nothing else.
    const std::string confirm = "tap HeroSkillPanel/TipReset/ConfrimBtn\n";
    play("tap GamePanel/GS_Fight/FightBtn\n wait 0.3\n tap GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/info/Frame\n"
         "tap HeroSkillPanel/Ctr/RectSkill/Skill/ReSetBtn\n" +
         confirm);
    EXPECT_EQ(playerCache().m_iCurDiamond, 499);
    playerCache().m_iCurDiamond = 500;
    // The exact price is enough and leaves 0. The panel closes and the hero's card shows its skill
    // count.
    play(confirm + "hidden HeroSkillPanel\n shown GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/info/SkillCount");
    EXPECT_EQ(playerCache().m_iCurDiamond, 0);
}

TEST_F(BattleScreen, TheOnlineAwardComesAfterTwentyMinutesOfPlay) {
    startWith({});
    const std::string tapAward = "tap GamePanel/Ctr/Ads/BtnAward/Btn\n";
    // Twenty minutes are 1200 seconds. The mark is still hidden after a wait of 1204 and has to
    // appear within 3 more, so the moment is pinned from both sides.
    play("wait 1204\n hidden GamePanel/Ctr/Ads/BtnAward/bg\n until GamePanel/Ctr/Ads/BtnAward/bg 3\n" + tapAward);
    EXPECT_TRUE(UIPanelManager::Instance().isShown(UIPanelID::ID_DragonPopupPanel));
    // The clock reads 1212 seconds after the award was opened, so it has not gone back to zero.
    play("expect GamePanel/Ctr/Ads/BtnAward/Btn/Text 00:20:12");
}

TEST_F(BattleScreen, ACoolDownStandsStillWhileItsHeroIsDead) {
    startWith({101});
    // Set before the cast, so that the cast starts from a known length.
    firstSkill().m_SkillCfgData.m_fCoolDown = 30;
    play("tap GamePanel/GS_Fight/Bar/Skills/Skill1\n wait 5.25");
    // The battle runs at double speed, so 5.25 seconds take off 10.5. The 19.5 left are shown
    // rounded up.
    EXPECT_EQ(firstSkillTime(), "20");

    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_HeroStatue, {101, false});
    // These 3 seconds must not count. The reduction does reach a dead hero: 19.5 - 5 = 14.5, shown
    // as 15.
    play("wait 3");
    UIEventMessage::BroadcastEvent(UIEvent::UIGanePanel_ReduceCD, {101, 5});
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_HeroStatue, {101, true});
    EXPECT_EQ(firstSkillTime(), "15");
    EXPECT_FALSE(firstSkill().isReady());

    // More than the 14.5 left; the surplus simply ends the cool-down.
    UIEventMessage::BroadcastEvent(UIEvent::UIGanePanel_ReduceCD, {101, 16});
    EXPECT_TRUE(firstSkill().isReady());
}

TEST_F(BattleScreen, DoubleTimeStretchesTheBossTimerEvenWithItsLastCharge) {
    // Wave 5 brings the boss and its timer.
    startWith({}, {{"/m_gameInfo/m_iWave", 5}});
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_DoubleTime, true);
    // Stands in for the item running out: as soon as a charge is counted, the factor goes back to
    // 1. The timer has to be stretched in spite of that.
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_BuffCount, &m_listener,
                               [] { UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_SetTimePer, 1.0f); });
    // 140 game seconds at double speed last 70. The boss is still there after 69 and the button
    // follows within 2; an unstretched timer would have ended at 35.
    play("wait 69\n shown GamePanel/GS_Fight/Bar/Boss/BossTime\n until GamePanel/GS_Fight/Bar/Boss/KillBossBtn 2");
}

TEST_F(BattleScreen, RetriesAreReportedFromTheThirdTimeout) {
    startWith({}, {{"/m_gameInfo/m_iWave", 5}});
    // One entry for each timeout in a row: the first two report nothing, the third 1, the fourth
    // 2. The limit of 40 covers the 35 seconds that an unstretched timer takes at double speed.
    for (const int reported : {0, 0, 1, 2}) {
        play("until GamePanel/GS_Fight/Bar/Boss/KillBossBtn 40\n tap GamePanel/GS_Fight/Bar/Boss/KillBossBtn");
        EXPECT_EQ(GameDateManager::Instance().m_BossAgain, reported);
    }
}

TEST_F(BattleScreen, AHeroWhoIsNoLongerAffordableIsRefused) {
    // The second entry of the save's hero list is hero 102, unlocked here so that it can be
    // chosen.
    startWith({101}, {{"/m_HeroSaveDataList/1/m_imHeroData/m_iUnLock", 1}});
    auto& slot = battleWidget("FightBag/Hero/HeroSc/Slot2").get<AddHeroUnit>();
    // The slot is named first, then the gold changes, then the hero is picked. The price therefore
    // has to be checked at the pick and not only when the slot was opened.
    const auto chooseWith = [&](float gold) {
        UIEventMessage::BroadcastEvent(UIEvent::UIFB_GetIndex, &slot);
        playerCache().m_fCurGold = gold;
        UIEventMessage::BroadcastEvent(UIEvent::UIHero_AddHero, playerCache().findHero(102));
        return playerCache().findHero(102)->isInParty();
    };
    EXPECT_FALSE(chooseWith(slot.m_AddHeroCost - 1));
    // A refusal takes no gold. The second call shows that the exact price is enough.
    EXPECT_EQ(playerCache().m_fCurGold, slot.m_AddHeroCost - 1);
    EXPECT_TRUE(chooseWith(slot.m_AddHeroCost));
    play("expect GamePanel/CurrencyValue/Gold/GoldValue 0");
}

TEST_F(BattleScreen, TheHeroWhoReplacesADeadOneStartsAfresh) {
    startWith({101}, {{"/m_HeroSaveDataList/1/m_imHeroData/m_iUnLock", 1}});
    // Gives hero 101 a buff, so the last check can tell that it was taken away rather than never
    // there.
    GameDateManager::Instance().GetBuff(ItemEffectType::Atk, 50);
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_Die, {101, false});
    UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_HeroStatue, {101, false});
    // Puts 102 in the place of 101. The checks follow without a wait, so the card and the skill
    // button have to be up to date when the broadcast returns.
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_ReplaceHero, {101, 102});
    EXPECT_FALSE(card(0).IsDie);
    EXPECT_EQ(firstSkill().heroId(), 102);
    EXPECT_TRUE(firstSkill().isReady());
    EXPECT_EQ(playerCache().findHero(101)->m_buffData.m_BuffAdddmg, 0);
}

TEST_F(BattleScreen, ALoadedHeroShowsWhatItsNextStepAdds) {
    startWith({101}, {{"/m_HeroSaveDataList/0/m_imHeroData/m_iHighLv", 30}});
    // No tap comes before this, so the text has to be filled in while loading.
    EXPECT_NE(playtest::textOf(card(0).node().at("GradeBtn/Gain")), "0");
}

TEST_F(BattleScreen, TheGainOnTheLevelButtonIsWhatItsNextTapAdds) {
    startWith({101}, {{"/m_HeroSaveDataList/0/m_imHeroData/m_iHighLv", 32}, {"/m_playerStatue/m_fCurGold", 1e9}});
    // A reference to the live figures, which every tap changes; `before` below is therefore a
    // copy.
    const HeroMoreData& stats = playerCache().findHero(101)->m_HeroData;
    play("tap GamePanel/GS_Fight/FightBtn\n wait 0.3");
    // Through every sub-step, the whole level and on into the next.
    for (int tap = 0; tap < 9; ++tap) {
        SCOPED_TRACE(fmt::format("level {} step {}", stats.m_BaseData.m_iHighLv, stats.m_BaseData.m_iLowLv));
        // Read before the tap, which replaces it with the gain of the step after.
        const std::string shown = playtest::textOf(card(0).node().at("GradeBtn/Gain"));
        const float before = stats.m_fHurt;
        play("tap GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/GradeBtn/LvBtn");
        // Compared as text, because the button shows the number shortened.
        EXPECT_EQ(shown, Util::StringSimple(stats.m_fHurt - before));
    }
    EXPECT_EQ(stats.m_BaseData.m_iHighLv, 33);
}

TEST_F(BattleScreen, AutomaticLevellingTakesTurnsAndStopsAtTwenty) {
    startWith({101, 102}, {{"/m_playerStatue/m_fCurGold", 1e12}});
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_AutoLv, true);
    // Counted frame by frame. Both heroes reach level 2 together, whereas serving one until it
    // stopped would leave the other behind.
    for (int frame = 0; frame < 14; ++frame) {
        driver().frame();
    }
    EXPECT_EQ(card(0).m_HeroData->level(), 2);
    EXPECT_EQ(card(1).m_HeroData->level(), 2);
    play("wait 10");
    // Gold is plentiful, so it is the limit that stops the levelling, exactly at 20 with no
    // sub-step begun.
    EXPECT_EQ(card(1).m_HeroData->level(), 20);
    EXPECT_EQ(card(1).m_HeroData->m_HeroData.m_BaseData.m_iLowLv, 0);
}

TEST_F(BattleScreen, AfterAutomaticLevellingTheButtonStillShowsWhatItsNextTapAdds) {
    startWith({101}, {{"/m_playerStatue/m_fCurGold", 1e12}});
    const HeroMoreData& stats = playerCache().findHero(101)->m_HeroData;
    play("tap GamePanel/GS_Fight/FightBtn\n wait 0.3");
    // Stopped with a full bar, a small step or a level behind: each time the next tap is another kind of step.
    for (const int frames : {6, 1, 3}) {
        UIEventMessage::BroadcastEvent(UIEvent::UIHero_AutoLv, true);
        for (int frame = 0; frame < frames; ++frame) {
            driver().frame();
        }
        // Switched off before the text is read; otherwise further steps could land during the tap
        // and spoil the difference.
        UIEventMessage::BroadcastEvent(UIEvent::UIHero_AutoLv, false);
        SCOPED_TRACE(fmt::format("level {} step {}", stats.m_BaseData.m_iHighLv, stats.m_BaseData.m_iLowLv));
        const std::string shown = playtest::textOf(card(0).node().at("GradeBtn/Gain"));
        const float before = stats.m_fHurt;
        play("tap GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/GradeBtn/LvBtn");
        EXPECT_EQ(shown, Util::StringSimple(stats.m_fHurt - before));
    }
}

TEST_F(BattleScreen, AutoplayPassesStageTwentyAndSeesTenWaves) {
    start();
    std::string counterAtTwenty;
    // Notes the counter when the first wave of stage 20 is announced, so the text has to be
    // current by then. If that stage never comes, the string stays empty and the last check fails.
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_MonsterWave, &m_listener, [&](int wave) {
        if (wave == 1 && playerCache().m_iCurLevel == 20) {
            counterAtTwenty = playtest::textOf(battleWidget("GS_Fight/Bar/HP/LvText"));
        }
    });
    // At most 60 rounds, so a run that gets stuck ends in a failed check rather than in an endless
    // loop.
    for (int minute = 0; minute < 60 && playerCache().m_iCurLevel <= 20; ++minute) {
        play("autoplay 60");
    }
    EXPECT_GT(playerCache().m_iCurLevel, 20);
    EXPECT_EQ(counterAtTwenty, "1/10");
}

TEST_F(BattleScreen, OneSeedGivesOneStateWithOrWithoutScreenshots) {
    const auto stateAfter = [this](std::uint64_t seed, const std::string& between) {
        // Each run gets an empty folder of its own, so no save carries over from the run before.
        // `stop` is called while the folder still exists.
        const playtest::TemporaryFolder folder;
        start({.dataFolder = folder.path(), .seed = seed});
        std::string state = play("autoplay 60\n" + between + "\n autoplay 60\n" + between + "\n state");
        stop();
        return state;
    };
    const std::string plain = stateAfter(7, "");
    // Taking pictures must not disturb the state. The run with seed 8 guards the comparison
    // itself: if the seed had no effect, equal states would prove nothing.
    EXPECT_EQ(stateAfter(7, "shot " + dataFolder() + "/fight.png 270"), plain);
    EXPECT_NE(stateAfter(8, ""), plain);
}

} // namespace
} // namespace game
