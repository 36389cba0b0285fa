/*
 * Offers a prestige and carries it out. Enabling the panel works out the reward for the current
 * stage and stores it, and confirming pays exactly those stored amounts. The confirmation then
 * clears the field, restarts the game's state, drops waiting offline gold, hides the panels and
 * finally counts and reports the prestige. The order matters, since later steps use values that
 * are read or reset by earlier ones.
 */
#include "game/shell/ui_promotion_panel.h"

#include "game/economy/rewards/coins_animation.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/scene/scenes_buffer.h"
#include "game/records/coins_type.h"
#include "game/shell/ui_off_line_panel.h"
#include "game/state/game_date_manager.h"
#include "game/state/time/free_chets_cool_down.h"
#include "game/state/time/time_rewards.h"

namespace game {
namespace {

constexpr float kSecondsBetweenRewards = 0.8f;
constexpr float kPrestigeEffectSeconds = 2;

void playPrestigeEffect() {
    if (const engine::TemplateRef effect = Util::LoadPrefabs("Vessbrook/Wendmark/Prefabs/UI/jingsheng")) {
        const engine::Handle<engine::Node> shown = engine::instantiate(effect);
        shown->setPosition({0, 0, 0});
        // The timer belongs to the manager, not to this panel, which is hidden during the
        // prestige. The handle is tested because the node may have been destroyed before the two
        // seconds are over.
        GameDateManager::Instance().callAfter(kPrestigeEffectSeconds, [shown] {
            if (shown) {
                shown->destroy();
            }
        });
    }
}

} // namespace

REGISTER_COMPONENT(UIPromotionPanel);

void UIPromotionPanel::OnInit() {
    id = UIPanelID::ID_Promotion;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Crtl/CloseBtn", &UIPromotionPanel::CloseBtnLinsten);
    bindClick(this, "ConfirmBtn", &UIPromotionPanel::ConfirmBtnLinsten);
}

void UIPromotionPanel::onEnable() {
    const int stage = playerCache().m_iCurLevel;
    const PrestigeReward reward = prestigeReward(stage);
    m_TmpPurvalue = reward.purple;
    m_TmpYevalue = reward.yellow;
    setText(node(), "Award/PurDimon/Frame/value", Util::StringSimple(m_TmpPurvalue));
    setText(node(), "Award/YeDimon/Frame/value", Util::StringSimple(m_TmpYevalue));
    // The two conditions are opposites, so exactly one button is shown: up to and including
    // kLastStageWithoutPrestige the lock, from the next stage on the confirm button.
    setShown(node(), "LockBtn", stage <= kLastStageWithoutPrestige);
    setShown(node(), "ConfirmBtn", stage > kLastStageWithoutPrestige);
}

void UIPromotionPanel::CloseBtnLinsten() {
    PlayCloseSoundOne();
    close();
}

void UIPromotionPanel::ConfirmBtnLinsten() {
    GameDateManager& manager = GameDateManager::Instance();
    // Read before the restart, because ShadowAgain below is to be told the stage the player left,
    // not the one the new run begins on.
    const int stageLeft = playerCache().m_iCurLevel;
    UIEventMessage::BroadcastEvent(UIEvent::UI_HideGiftDragon);
    engine::time().setScale(1);
    payReward();
    clearField();
    manager.GameInitOnRestart();
    // Without this, gold earned by the ended run could still be confirmed in the new one.
    UIOffLinePanel::forfeit();

    UIPanelManager::Instance().HideAllPanel();
    UIEventMessage::BroadcastEvent(UIEvent::UIFB_CloseBag);
    playMusic("BGM/Main");

    // Counted before the achievement event, so that listeners find the new number, and the same
    // number goes to ShadowAgain: after 2 earlier prestiges both see 3.
    const int prestiges = ++playerCache().m_achievementRecord.iRelife;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Achievement, false);
    manager.ShadowAgain(stageLeft, prestiges);
    playPrestigeEffect();
    manager.PEffect();
}

// Both currencies are added at once; only the second coin display waits 0.8 seconds, so the
// balance does not depend on the delayed call.
void UIPromotionPanel::payReward() {
    GameDateManager::Instance().AddPurDiamon(m_TmpPurvalue);
    GameDateManager::Instance().AddYeDiamon(m_TmpYevalue);
    UIPanelManager::Instance().ShowCoinUI(static_cast<int>(CoinsType::ansab), m_TmpPurvalue);
    callAfter(kSecondsBetweenRewards, [this] { AddYevalue(); });
}

void UIPromotionPanel::AddYevalue() const {
    UIPanelManager::Instance().ShowCoinUI(static_cast<int>(CoinsType::spar), m_TmpYevalue);
}

// Resets the cached scene index together with the scenes themselves, and zeroes the treasure count
// before the event that announces it.
void UIPromotionPanel::clearField() {
    playerCache().m_iScenesIndex = 0;
    ScenesBuffer::SetScenes(0);
    playerCache().m_iFightTreasure = 0;
    UIEventMessage::BroadcastEvent(UIEvent::UI_Treasure, false);
    InitADTime();
    CoinsAnimation::Instance().ResetCoin();
    UIEventMessage::BroadcastEvent(UIEvent::UIGameCtrl_RetFight);
}

void UIPromotionPanel::InitADTime() {
    for (const ADType type : kAllADTypes) {
        FreeChetsCoolDown::Instance().OffLineTime(type, 1, 1);
    }
}

} // namespace game
