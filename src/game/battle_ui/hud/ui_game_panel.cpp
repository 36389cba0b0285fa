/*
 * Runs the battle screen's controls and mostly passes their effects on as events. OnInit finds the
 * widgets, binds the buttons, restores saved unlocks and only then starts to listen for events
 * from the rest of the game. The player state is the source for the counters and for which menu
 * buttons may be pressed. The fight bag and the menu are driven by toggles, so closing them from
 * code goes through the same toggles as a press. Game speed is shared with the speed item, which
 * locks the button while it runs.
 */
#include "game/battle_ui/hud/ui_game_panel.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/battle_ui/bag/ui_fight_bag.h"
#include "game/battle_ui/items/buff_time.h"
#include "game/economy/rewards/coins_animation.h"
#include "game/economy/store/store_data_manager.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/scene/touch_move.h"
#include "game/frame/text/big_number.h"
#include "game/shell/guide_manager.h"
#include "game/shell/online/games_service.h"
#include "game/state/game_date_manager.h"

#include <array>

namespace game {
namespace {

constexpr float kSlowTimeScale = 1;
constexpr float kBriskTimeScale = 1.6f;
constexpr float kBagSlideTime = 0.2f;
constexpr int kLastStageWithoutPrestige = 100;

struct PanelButton {
    const char* path;
    UIPanelID panel;
};

// Buttons that do no more than open a panel; BindLinsten walks this table, so a new one needs just
// a row here. Paths start at the panel's own node.
constexpr std::array kPanelButtons{
    PanelButton{"Ctr/Menus/MissionBtn", UIPanelID::ID_Mission},
    PanelButton{"Ctr/Menus/ShopBtn", UIPanelID::ID_Store},
    PanelButton{"Ctr/Menus/ReinBtn", UIPanelID::ID_Promotion},
    PanelButton{"Ctr/Menus/SetBtn", UIPanelID::ID_Setting},
    PanelButton{"Ctr/Ads/ADBtn", UIPanelID::ID_AdvertisingPanel},
};

} // namespace

REGISTER_COMPONENT(UIGamePanel);

// The widgets must be found first: binding, unlocking and the counters all use the handles that
// findWidgets fills.
void UIGamePanel::OnInit() {
    id = UIPanelID::ID_GamePanel;
    showMode = UIShowMode::M_HideAll;
    findWidgets();
    BindLinsten();
    // The unlock events come only when a stage is reached, so a loaded save has to enable its
    // buttons from the flags.
    if (playerCache().m_ShopGuide != 0) {
        unlockShopAndMainMenu();
    }
    if (playerCache().m_Rein != 0) {
        PromationGuide();
    }
    *CoinsAnimation::m_vecPoint = {
        node().at("CurrencyValue/Gold/Image"),
        node().at("CurrencyValue/YeDiamon/Image"),
        node().at("CurrencyValue/PurDiamon/Image"),
        node().at("CurrencyValue/Diamon/Image"),
        m_FightBag->node(),
    };
    UpdateGoldValue();

    UIEventMessage::AddListenr(UIEvent::UIHero_UpdateGoldValue, this, &UIGamePanel::UpdateGoldValue);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_ResetBuffs, this, &UIGamePanel::ClearBuff);
    UIEventMessage::AddListenr(UIEvent::UIGamePanel_SpeedStatue, this, &UIGamePanel::UpdateSpeedStatue);
    UIEventMessage::AddListenr(UIEvent::UIFB_CloseBag, this, &UIGamePanel::CloseFightBag);
    UIEventMessage::AddListenr(UIEvent::UIGuide_Main, this, &UIGamePanel::MainGuide);
    UIEventMessage::AddListenr(UIEvent::UIGuide_Shop, this, &UIGamePanel::ShopGuide);
    UIEventMessage::AddListenr(UIEvent::UIGuide_Promotion, this, &UIGamePanel::PromationGuide);
    engine::time().setScale(kNormalTimeScale);
}

void UIGamePanel::findWidgets() {
    const engine::Node& root = node();
    m_GoldValue = root.get<engine::Text>("CurrencyValue/Gold/GoldValue");
    m_DiamonValue = root.get<engine::Text>("CurrencyValue/Diamon/DiamonValue");
    m_PurDiamonValue = root.get<engine::Text>("CurrencyValue/PurDiamon/PDValue");
    m_YeDiamonValue = root.get<engine::Text>("CurrencyValue/YeDiamon/GoldValue");
    m_ShopBtn = root.get<engine::Button>("Ctr/Menus/ShopBtn");
    m_MainBtn = root.get<engine::Button>("Ctr/Menus/MainBtn");
    m_RestartFight = root.get<engine::Button>("Ctr/Menus/ReinBtn");
    m_AccelerationBtn = root.get<engine::Button>("Ctr/Ads/SpeedBtn");
    m_MenuToggle = root.get<engine::Toggle>("Ctr/MenuBtn");
    m_FightBag = root.get<engine::Toggle>("GS_Fight/FightBtn");
    m_FightBagPanel = root.at("FightBag");
    m_MovePos = root.at("GS_Fight/pos");
}

// Joins each control to its handler. Buttons that need panel state use methods, the others short
// lambdas.
void UIGamePanel::BindLinsten() {
    for (const PanelButton& button : kPanelButtons) {
        // The panel id is copied into the lambda, so it does not depend on the loop variable.
        node().get<engine::Button>(button.path).onClick.add(this, [panel = button.panel] {
            PlayOpenSoundOne();
            showPanel(panel);
        });
    }
    // This shortcut to the store is not disabled along with the shop button, so it tests the
    // unlock flag at each click.
    node().get<engine::Button>("CurrencyValue/Diamon/ShopBtn").onClick.add(this, [] {
        if (playerCache().m_ShopGuide != 0) {
            showPanel(UIPanelID::ID_Store);
        }
    });
    node().get<engine::Button>("Ctr/Menus/RankBtn").onClick.add(this, [] {
        GamesService::ShowLeaderboard(*GamesService::m_LeaderName);
    });
    m_MainBtn->onClick.add(this, &UIGamePanel::MainBtnLinsten);
    m_AccelerationBtn->onClick.add(this, &UIGamePanel::AccelerationBtnLinsten);
    m_MenuToggle->onValueChanged.add(this, &UIGamePanel::MenuToggleLinsten);
    m_FightBag->onValueChanged.add(this, &UIGamePanel::FightBagBtnLinsten);
}

void UIGamePanel::onEnable() {
    node().moveToFront();
}

void UIGamePanel::onStart() {
    // The mission rows must exist from the start, to hear of progress.
    showPanel(UIPanelID::ID_Mission);
    hidePanel(UIPanelID::ID_Mission);
    UIEventMessage::BroadcastEvent(UIEvent::BufferLevel, true);
    playMusic("BGM/Fight");
}

// Rereads all four counters whichever currency changed, then has the hero values refreshed as
// well.
void UIGamePanel::UpdateGoldValue() {
    const PlayerCache& player = playerCache();
    m_GoldValue->setText(Util::FiveStringSimple(player.m_fCurGold));
    m_DiamonValue->setText(Util::StringSimple(player.m_iCurDiamond));
    m_PurDiamonValue->setText(Util::StringSimple(player.m_fCurPurDiamon));
    m_YeDiamonValue->setText(Util::StringSimple(player.m_fCurYeDiamon));
    UIEventMessage::BroadcastEvent(UIEvent::UIHero_UpdateHeroAllValue);
}

// Opening the menu also unlocks by the best stage ever reached, apart from the guide flags: a best
// stage of 100 leaves prestige as it was, 101 enables it. The menu and the side buttons take
// turns, so just one of the two groups shows.
void UIGamePanel::MenuToggleLinsten(bool open) {
    const int bestStage = playerCache().m_HistoryLevel;
    if (open && bestStage > 1) {
        unlockShopAndMainMenu();
    }
    if (open && bestStage > kLastStageWithoutPrestige) {
        PromationGuide();
    }
    node().at("Ctr/Menus").setActive(open);
    node().at("Ctr/Ads").setActive(!open);
}

// Leaves for the main menu without hiding the battle screen, which only moves behind its siblings;
// onEnable is what brings it to the front. The bag is closed first, through the event that
// CloseFightBag listens for.
void UIGamePanel::MainBtnLinsten() {
    UIEventMessage::BroadcastEvent(UIEvent::UIFB_CloseBag);
    UIEventMessage::BroadcastEvent(UIEvent::UIHeroBook_UpdateInfo);
    node().setSiblingIndex(0);
    *AudioController::m_iFightVolume = 0;
    UIEventMessage::BroadcastEvent(UIEvent::BufferLevel, false);
    showPanel(UIPanelID::ID_MainPanel);
    GuideManager::Instance().playTransition();
    playUiSound("UI/interlude");
    playMusic("BGM/Main");
}

void UIGamePanel::FightBagBtnLinsten(bool open) {
    playUiSound("UI/bag_open");
    if (open) {
        // The unlock stages are handed over at each opening, so that a tab reached since the last
        // one is up to date.
        SetBookmarkPage(UIFightBag::kArtifactTabStage, m_FightBagPanel->at("Ctr/AlcTog"));
        SetBookmarkPage(StoreDataManager::Instance().m_funUnlockData.holy, m_FightBagPanel->at("Ctr/HaTog"));
        if (auto* artifacts = m_FightBagPanel->at("Alchemy").findInChildren<engine::ScrollView>()) {
            artifacts->setProgress(0);
        }
    }
    // The marker gives x in both directions, but y only for the open bag; the closed one rests at
    // y = 0.
    const glm::vec3 openAt = m_MovePos->position();
    // A quick second press would otherwise leave the old slide running against the new one.
    engine::killTweens(*m_FightBagPanel);
    engine::moveTo(*m_FightBagPanel, {openAt.x, open ? openAt.y : 0, 0}, kBagSlideTime);

    AudioController::Instance().setDucked(open);
    *AudioController::m_bIsVolume = !open;
    *TouchMove::m_bIsRest = open;
    *TouchMove::m_bIsFlag = open;
}

// Only switches the toggles off; the slide, the sound and the swap of button groups belong to
// their onValueChanged handlers.
void UIGamePanel::CloseFightBag() {
    m_FightBag->setOn(false);
    m_MenuToggle->setOn(false);
}

void UIGamePanel::AccelerationBtnLinsten() {
    // Set by UpdateSpeedStatue. While the item runs, a press changes neither the mark nor the time
    // scale, so the item's speed stays in force.
    if (IsSpeedUp) {
        return;
    }
    isAcc = !isAcc;
    if (isAcc) {
        PlayOpenSoundTwo();
    } else {
        PlayCloseSoundTwo();
    }
    showSpeedMark(isAcc);
    engine::time().setScale(isAcc ? kBriskTimeScale : kSlowTimeScale);
}

void UIGamePanel::UpdateSpeedStatue(bool itemRuns) {
    IsSpeedUp = itemRuns;
    showSpeedMark(!itemRuns);
}

// The mark is found by position: it must stay the button's first child in the template.
void UIGamePanel::showSpeedMark(bool shown) {
    m_AccelerationBtn->node().child(0).setActive(shown);
}

// Removes the icons alone. The effects end in BuffTime::ResetBuff, which is not called here.
void UIGamePanel::ClearBuff() {
    showSpeedMark(false);
    for (BuffTime* buff : node().at("GS_Fight/BuffManger").allInChildren<BuffTime>()) {
        // Sent before the node is destroyed, while the buff can still supply its item.
        UIEventMessage::BroadcastEvent(UIEvent::UIADV_SetAdv, buff->m_item);
        buff->node().destroy();
    }
}

void UIGamePanel::unlockShopAndMainMenu() {
    m_ShopBtn->setInteractable(true);
    m_MainBtn->setInteractable(true);
}

void UIGamePanel::MainGuide() {
    if (playerCache().m_MainGuide == 0) {
        m_MainBtn->setInteractable(true);
        playerCache().m_MainGuide = 1;
        GuideManager::Instance().StartGuider("MainGuide");
    }
}

// The event arrives on each visit to the shop's stage, so the flag decides whether the guide
// starts. It is set before the guide begins, and a repeated event then does nothing.
void UIGamePanel::ShopGuide() {
    if (playerCache().m_ShopGuide == 0) {
        unlockShopAndMainMenu();
        playerCache().m_ShopGuide = 1;
        GuideManager::Instance().StartGuider("ShopGuide");
    }
}

// Needs no flag, as enabling the button twice changes nothing. OnInit, the menu toggle and the
// event all call it.
void UIGamePanel::PromationGuide() {
    m_RestartFight->setInteractable(true);
}

} // namespace game
