/*
 * Pays three currencies and shows one cell for each, then closes on a tap or after eight seconds.
 * Payment happens on enabling, so each time the panel is enabled it pays again, and closing only
 * returns the cells.
 */
#include "game/economy/rewards/ui_boss_award_panel.h"

#include "game/economy/economy_helpers.h"
#include "game/economy/missions/task_manager.h"
#include "game/economy/rewards/reward_amounts.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(UIBossAwardPanel);

void UIBossAwardPanel::configure(engine::Attributes& attributes) {
    m_fCoefficient = attributes.number("coefficient", m_fCoefficient);
}

void UIBossAwardPanel::OnInit() {
    id = UIPanelID::ID_BossAwardPanel;
    showMode = UIShowMode::M_Hint;
    UGUIEventListener::Get(node().at("BG")).onClick.add(this, [this](engine::Node&) { BtnBg(); });
}

void UIBossAwardPanel::onEnable() {
    const int stage = playerCache().m_iCurLevel;
    int place = 0;
    // The order decides which child of the item row each currency fills, so that row needs three
    // children. The two diamond kinds roll their luck separately.
    for (const CoinsType type : {CoinsType::gold, CoinsType::ansab, CoinsType::spar}) {
        const float amount = type == CoinsType::gold ? 3 * stageGold(stage) : rollDiamonds(stage);
        addCurrency(type, amount);
        RewardCells::showAmount(m_cells.add(node().at("BG/items").child(place++)),
                                TaskManager::Instance().currencyIcon(type), amount);
    }
    startRoutine(closeLater());
}

float UIBossAwardPanel::rollDiamonds(int stage) const {
    const Range<float> luck = bossAwardLuck(stage);
    // At stage 50 with a coefficient of 1, the rate is about 2.33, so the amount lies between
    // about 93 and 128.
    return static_cast<float>(stage) * bossAwardRate(stage) * engine::random().real(luck.low, luck.high) *
           m_fCoefficient;
}

engine::Routine UIBossAwardPanel::closeLater() {
    constexpr float kShownSeconds = 8;
    // Game time, so the countdown stands still while the game is paused.
    co_await engine::seconds(kShownSeconds);
    BtnBg();
}

} // namespace game
