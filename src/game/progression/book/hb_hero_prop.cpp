/*
 * Writes the chosen hero's name and its bonus figures on the book's labels. `SetValue` keeps the
 * shared record and draws it at once; later the message `UIEquSkill_UpdateHeroProp`, which
 * `GemCtrl` sends once its totals are done, draws it again. The record is read afresh each time,
 * so the message carries no data.
 */
#include "game/progression/book/hb_hero_prop.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/state/hero_data.h"

#include <array>

namespace game {
namespace {

using progression::BonusLabel;

// The member on the right decides the figure, not the label's path: `HeroHit/Hit` shows
// `m_AtkSpeedPer`.
constexpr std::array kBookStats{
    BonusLabel{"HeroProp2/Herohp/hp", &AddPropSum::m_HpPer},
    BonusLabel{"HeroProp1/HeroDmg/dmg", &AddPropSum::m_DmgPer},
    BonusLabel{"HeroProp2/HeroDenf/denf", &AddPropSum::m_DefPer},
    BonusLabel{"HeroProp1/AbsorbHp/hp", &AddPropSum::m_AbsorbHpPer},
    BonusLabel{"HeroProp1/HeroCriValue/dmg", &AddPropSum::m_CriDmgPer},
    BonusLabel{"HeroProp1/HeroGold/Gold", &AddPropSum::m_GoldPer},
    BonusLabel{"HeroProp2/HeroHit/Hit", &AddPropSum::m_AtkSpeedPer},
    BonusLabel{"HeroProp2/HeroCri/cri", &AddPropSum::m_CriPer},
    BonusLabel{"HeroProp2/HeroDodge/dodge", &AddPropSum::m_DodgePer},
    BonusLabel{"HeroProp1/HeroShield/Shield", &AddPropSum::m_ShieldPer},
};

} // namespace

REGISTER_COMPONENT(HB_HeroProp);

void HB_HeroProp::onCreate() {
    UIEventMessage::AddListenr(UIEvent::UIEquSkill_UpdateHeroProp, this, &HB_HeroProp::UpdateHeroProp);
}

void HB_HeroProp::SetValue(std::shared_ptr<HeroData> hero) {
    m_CurHeroData = std::move(hero);
    UpdateHeroProp();
}

void HB_HeroProp::UpdateHeroProp() {
    // Until `SetValue` has run there is no record to read, so an early message is ignored.
    if (!m_CurHeroData) {
        return;
    }
    const HeroData& hero = *m_CurHeroData;
    setText(node(), "HeroName/Text", progression::textsOf(hero.id()).m_Name);
    // The fight takes every one of these from the gems and the equipment alike.
    progression::showBonuses(node(), kBookStats, {&hero.m_GemPropSum, &hero.m_EquPropSum});
}

} // namespace game
