#include "game/unreleased/leftovers/odds_and_ends.h"

#include "engine/engine.h"
#include "game/frame/panels/ui_base_panel.h"
#include "game/frame/panels/ui_helpers.h"

namespace game {

REGISTER_COMPONENT(PlayerData);
REGISTER_COMPONENT(CfgHoly);
REGISTER_COMPONENT(MissionShopUnit);
// For the party banner, the one panel that has no class of its own.
REGISTER_COMPONENT(UIBasePanel);

void MissionShopUnit::configure(engine::Attributes& attributes) {
    m_ShopCount = attributes.integer("count");
    m_BuyExpenditure = attributes.integer("price");
    m_ShopName = attributes.text("name");
}

void MissionShopUnit::onStart() {
    m_BuyBtn = bindClick(this, "BuyBtn", &MissionShopUnit::BuyBtnLinsten);
}

} // namespace game
