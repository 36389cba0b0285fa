/*
 * Collects the rune holes below its node once, then hands the chosen hero to each and opens as
 * many as the player has unlocked. The unlock event repeats only the opening step.
 */
#include "game/progression/runes/hb_rune_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/progression/runes/rune_hole.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(HB_RunePanel);

void HB_RunePanel::onCreate() {
    for (RuneHole* hole : node().allInChildren<RuneHole>()) {
        hole->InitComponent();
        runeHoles.emplace_back(hole);
    }
    bindClick(this, "ShopBtn", [] { progression::openHolyStore(); });
    UIEventMessage::AddListenr(UIEvent::UIRune_UnLockUnit, this, &HB_RunePanel::UnLockUnit);
}

void HB_RunePanel::SetHerodate(const std::shared_ptr<HeroData>& hero) {
    for (const auto& hole : runeHoles) {
        hole->SetHerodate(hero);
    }
    UnLockUnit();
}

void HB_RunePanel::UnLockUnit() {
    int open = playerCache().m_RuneUnitCount;
    for (const auto& hole : runeHoles) {
        // A count of 2 opens the first two holes in the order they were collected. The others are
        // left as they are, since nothing here closes a hole.
        if (open-- > 0) {
            hole->UnLockHole();
        }
    }
}

} // namespace game
