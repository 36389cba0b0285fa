#include "game/progression/book/hb_hero_prop.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/state/hero_data.h"

#include <array>

namespace game {
namespace {

struct BookStat {
    const char* path;
    float AddPropSum::*sum;
};

constexpr std::array kBookStats{
    BookStat{"HeroProp2/Herohp/hp", &AddPropSum::m_HpPer},
    BookStat{"HeroProp1/HeroDmg/dmg", &AddPropSum::m_DmgPer},
    BookStat{"HeroProp2/HeroDenf/denf", &AddPropSum::m_DefPer},
    BookStat{"HeroProp1/AbsorbHp/hp", &AddPropSum::m_AbsorbHpPer},
    BookStat{"HeroProp1/HeroCriValue/dmg", &AddPropSum::m_CriDmgPer},
    BookStat{"HeroProp1/HeroGold/Gold", &AddPropSum::m_GoldPer},
    BookStat{"HeroProp2/HeroHit/Hit", &AddPropSum::m_AtkSpeedPer},
    BookStat{"HeroProp2/HeroCri/cri", &AddPropSum::m_CriPer},
    BookStat{"HeroProp2/HeroDodge/dodge", &AddPropSum::m_DodgePer},
    BookStat{"HeroProp1/HeroShield/Shield", &AddPropSum::m_ShieldPer},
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
    if (!m_CurHeroData) {
        return;
    }
    const HeroData& hero = *m_CurHeroData;
    setText(node(), "HeroName/Text", progression::textsOf(hero.id()).m_Name);
    // The fight takes every one of these from the gems and the equipment alike.
    for (const BookStat& stat : kBookStats) {
        setText(node(), stat.path, Util::plainNumber(hero.m_GemPropSum.*stat.sum + hero.m_EquPropSum.*stat.sum));
    }
}

} // namespace game
