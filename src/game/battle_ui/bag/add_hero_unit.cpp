/*
 * Shows the price of a party slot and starts the purchase when its button is clicked. The click
 * only names the slot and opens the hero panel; the gold is taken later, in FB_FightHero::AddHero.
 */
#include "game/battle_ui/bag/add_hero_unit.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/text/big_number.h"
#include "game/frame/text/rich_text.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(AddHeroUnit);

void AddHeroUnit::configure(engine::Attributes& attributes) {
    m_AddHeroCost = attributes.number("cost");
    m_AddBtn = node().at("AddBtn");
    m_GoldValue = attributes.node("price");
}

void AddHeroUnit::onCreate() {
    m_AddBtn->get<engine::Button>().onClick.add(this, &AddHeroUnit::AddHero);
}

void AddHeroUnit::AddHero() {
    if (m_AddHeroCost > playerCache().m_fCurGold) {
        return;
    }
    UIBasePanel::PlayOpenSoundOne();
    // Sent before the panel opens, so that FB_FightHero already holds this slot when a hero is
    // chosen. Its AddHero ignores the choice unless the remembered slot is the first empty one.
    UIEventMessage::BroadcastEvent(UIEvent::UIFB_GetIndex, this);
    showPanel(UIPanelID::ID_SelectHeroPanel);
}

void AddHeroUnit::UpdateValue() {
    const bool affordable = m_AddHeroCost < playerCache().m_fCurGold;
    const std::string price = Util::StringSimple(m_AddHeroCost);
    m_AddBtn->child(0).setActive(!affordable);
    m_GoldValue->get<engine::Text>().setText(affordable ? price : RichText::Create(price, {RichText::Red}));
}

void AddHeroUnit::showAddButton(bool shown) {
    m_AddBtn->setActive(shown);
}

} // namespace game
