/*
 * Waits three real seconds, perhaps opening the advert popup first, then sends eight coins to the
 * gold counter and destroys itself. The flights belong to CoinsAnimation, so they outlive the box.
 */
#include "game/economy/rewards/gift_box.h"

#include "game/economy/adverts/ads.h"
#include "game/economy/rewards/coins_animation.h"
#include "game/economy/rewards/ui_dragon_popup_panel.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(GiftBox);

void GiftBox::configure(engine::Attributes& attributes) {
    iGetS1 = attributes.integer("from");
    iGetE1 = attributes.integer("until");
}

void GiftBox::onStart() {
    startRoutine(iGetS1 == 0 && iGetE1 == 0 ? WaitPar(10, 30) : WaitPar(iGetS1, iGetE1));
}

engine::Routine GiftBox::WaitPar(int start, int end) {
    constexpr int kOfferPercent = 51;
    constexpr int kCoins = 8;

    if (engine::random().integer(0, 100) < kOfferPercent && *ADS::m_bIsRewardADSReady) {
        *UIDragonPopupPanel::m_iFlag = UIDragonPopupPanel::kGiftRow;
        // The row must be set before this call, because the popup reads it when it is enabled.
        showPanel(UIPanelID::ID_DragonPopupPanel);
    }
    co_await engine::realSeconds(3);

    // Multiplied in 64 bits so that a high stage cannot overflow. At stage 120, a roll of 10 gives
    // 1200.
    const auto gold =
        static_cast<float>(std::int64_t{engine::random().integer(start, end)} * playerCache().m_iCurLevel);
    // Each coin is a flight of its own, so the first carries all the gold and the rest carry zero.
    for (int coin = 0; coin < kCoins; ++coin) {
        const glm::vec3 scatter{engine::cosmeticRandom().real(-1, 1), engine::cosmeticRandom().real(-1, 1), 0};
        CoinsAnimation::Instance().BeginAnimation(CoinsType::gold, node().position() + scatter, 1,
                                                  coin == 0 ? gold : 0);
    }
    node().destroy();
}

} // namespace game
