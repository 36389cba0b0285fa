// The back key, which is Escape on a desktop, answers the dialog on top, and asks whether to leave only over none.
#include "game/economy/store/store_data_manager.h"
#include "game/frame/scene/touch_move.h"
#include "game/shell/online/games_service.h"
#include "game/shell/ui_off_line_panel.h"
#include "shell_test.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace game {
namespace {

/// Every dialog that play can open, but for the services' own and a chest that is opening. Each has a way out that the
/// back key takes.
constexpr std::array kDialogs{
    UIPanelID::ID_SelectHeroPanel,  UIPanelID::ID_HeroPanel,
    UIPanelID::ID_GemBag,           UIPanelID::ID_SkillInfoPanel,
    UIPanelID::ID_HaliDomPanel,     UIPanelID::ID_StorePopupPanel,
    UIPanelID::ID_GemInfoPanel,     UIPanelID::ID_Setting,
    UIPanelID::ID_Mission,          UIPanelID::ID_Store,
    UIPanelID::ID_PopupPanel,       UIPanelID::ID_RankPanel,
    UIPanelID::ID_Promotion,        UIPanelID::ID_AdvertisingPanel,
    UIPanelID::ID_OffLinePanel,     UIPanelID::ID_TipsPanel,
    UIPanelID::ID_GamesTipPanel,    UIPanelID::ID_BossAwardPanel,
    UIPanelID::ID_ReplaceHeroPanel, UIPanelID::ID_RunePanel,
    UIPanelID::ID_HalidomTip,       UIPanelID::ID_RuneInfo,
    UIPanelID::ID_DragonPopupPanel, UIPanelID::ID_NewHint,
    UIPanelID::ID_EquipTipsPanel,   UIPanelID::ID_DeleteSavePanel,
    UIPanelID::ID_ExitPanel,
};

class BackKey : public ShellTest {
protected:
    void SetUp() override { startAt(12, {{"/m_listTaskCacheData", support::claimedTasks()}}); }

    void back() { play("back\n wait 0.5"); }

    /// The question is open and nothing lies over it.
    static bool asksToLeave() { return playtest::canTap(playtest::shownElement("EixtPanel/Window/CancelBtn")); }
};

TEST_F(BackKey, ClosesEveryDialogOnTopWithoutAskingBeneathIt) {
    for (const UIPanelID id : kDialogs) {
        SCOPED_TRACE(static_cast<int>(id));
        showPanel(id);
        play("wait 0.5");
        ASSERT_TRUE(isOpen(id));
        back();
        EXPECT_FALSE(isOpen(id));
        EXPECT_FALSE(isOpen(UIPanelID::ID_ExitPanel));
        UIPanelManager::Instance().HideHintPanel();
    }
}

TEST_F(BackKey, ClosesTheServicesDialogsBeforeThePanelsBeneathThem) {
    GamesService::ShowLeaderboard(*GamesService::m_LeaderName);
    play("until LeaderboardDialog");
    back();
    play("hidden LeaderboardDialog\n hidden EixtPanel");

    playerCache().m_iCurDiamond = 10000;
    play("tap GamePanel/CurrencyValue/Diamon/ShopBtn\n"
         "tap StorePanel/bg/ShopScroll/Other/Bag/BoxGrid/shopUnit6/BuyBtn\n until BillingDialog");
    back();
    play("hidden BillingDialog\n shown StorePanel\n hidden EixtPanel");
    // A chest that is still opening holds its panel against taps, and so against the key.
    play("tap StorePanel/bg/ShopScroll/Other/TreasureChest/BoxGrid/shopUnit3/BuyBtn\n"
         "tap UIStorePopupPanel/bg/frame/btnBuy\n shown UIOpenBoxPanel");
    back();
    play("shown UIOpenBoxPanel\n hidden EixtPanel\n until UIOpenBoxPanel/BG/Continue");
    back();
    play("hidden UIOpenBoxPanel\n shown StorePanel\n hidden EixtPanel");
    back();
    play("hidden StorePanel\n hidden EixtPanel");

    play("tap GamePanel/Ctr/Ads/ADBtn\n tap UIAdvertisingPanel/Window/Scroll/Content/Diamonds/Button\n"
         "until AdvertDialog");
    back();
    play("hidden AdvertDialog\n shown UIAdvertisingPanel\n hidden EixtPanel");
}

TEST_F(BackKey, ClosesTheTipOfAHolyItemBeforeTheStore) {
    const FunUnlockData& unlocked = StoreDataManager::Instance().m_funUnlockData;
    playerCache().m_HistoryLevel = std::max(unlocked.holy, unlocked.legend);
    play("tap GamePanel/CurrencyValue/Diamon/ShopBtn\n tap StorePanel/bg/Single/Shop2\n"
         "tap StorePanel/bg/ShopScroll2/ShopScroll/Other/HolyCell/frame\n shown StorePanel/bg/Tip/TipsPanel");
    back();
    play("hidden StorePanel/bg/Tip/TipsPanel\n shown StorePanel\n hidden EixtPanel");
    back();
    play("hidden StorePanel\n hidden EixtPanel");
}

TEST_F(BackKey, ClosesTheNoticeOfADamagedSaveOverTheTutorialWithoutAskingToLeave) {
    stop();
    std::ofstream(dataFolder() + "/" + GameDateManager::m_DataFileName) << "damaged";
    start({.allowFaults = true});
    play("wait 0.1\n shown SaveTrouble/Fate/Window");
    ASSERT_TRUE(GameDateManager::Instance().IsGuideAction);
    back();
    play("hidden SaveTrouble/Fate\n hidden EixtPanel");
    back();
    play("hidden EixtPanel");
}

TEST_F(BackKey, ClosesAQuestionInsideAPanelBeforeThePanel) {
    play("tap GamePanel/GS_Fight/FightBtn\n wait 0.3\n tap GamePanel/FightBag/Hero/HeroSc/Slot1/Hero/info/Frame\n"
         "tap HeroSkillPanel/Ctr/RectSkill/Skill/ReSetBtn\n shown HeroSkillPanel/TipReset");
    back();
    play("hidden HeroSkillPanel/TipReset\n shown HeroSkillPanel\n hidden EixtPanel");
    back();
    play("hidden HeroSkillPanel\n shown GamePanel/FightBag/ReturnBtn\n hidden EixtPanel");
    // The bag, drawn over the field, is closed by its arrow.
    back();
    play("hidden GamePanel/FightBag/ReturnBtn\n hidden EixtPanel");
    EXPECT_FALSE(*TouchMove::m_bIsFlag);
}

TEST_F(BackKey, TakesTheOnlyWayOutOfTheOfflineReward) {
    const float gold = playerCache().m_fCurGold;
    UIOffLinePanel::offer(1000);
    back();
    EXPECT_FALSE(isOpen(UIPanelID::ID_OffLinePanel));
    EXPECT_EQ(playerCache().m_fCurGold, gold + 1000);
}

TEST_F(BackKey, AsksOverAScreenOrADialogThatCannotBeClosedAndThenClosesTheQuestion) {
    back();
    EXPECT_TRUE(asksToLeave());
    back();
    EXPECT_FALSE(isOpen(UIPanelID::ID_ExitPanel));

    // The game must be updated, so that notice stays; the question comes over it.
    showPanel(UIPanelID::ID_VersionPanel);
    back();
    EXPECT_TRUE(asksToLeave());
    play("tap EixtPanel/Window/CancelBtn");
    EXPECT_TRUE(isOpen(UIPanelID::ID_VersionPanel));
    hidePanel(UIPanelID::ID_VersionPanel);

    // The hero book goes back to the camp, as its arrow does; over the camp the key asks.
    play("tap GamePanel/Ctr/MenuBtn\n tap GamePanel/Ctr/Menus/MainBtn\n until MainPanel\n tap MainPanel/BookBtn");
    back();
    EXPECT_FALSE(isOpen(UIPanelID::ID_HeroBook));
    EXPECT_FALSE(isOpen(UIPanelID::ID_ExitPanel));
    back();
    EXPECT_TRUE(asksToLeave());
    EXPECT_TRUE(isOpen(UIPanelID::ID_MainPanel));
}

} // namespace
} // namespace game
