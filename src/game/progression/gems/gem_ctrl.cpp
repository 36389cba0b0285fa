/*
 * Fills the chosen hero's holes from its worn gems, adds the gems up into the record's
 * `m_GemPropSum`, shows the totals and lights the suits. Holes and the gem info panel ask for a
 * recount with `UIGem_SetGemPropSum`; the new sum is then announced to the scene and to the book's
 * summary. `fillHoles` sets `m_CurHerodata`, on which the totals rely. `SuitEffect` has to come
 * before `TakeGemSuitEffect`, since it would relight the hole that the latter darkens.
 */
#include "game/progression/gems/gem_ctrl.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/gems/gem_hole.h"
#include "game/progression/gems/gem_workshop.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_rules.h"
#include "game/state/hero_data.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using progression::BonusLabel;

constexpr std::array kGemTotals{
    BonusLabel{"Prop/Dmg/Value", &AddPropSum::m_DmgPer},
    BonusLabel{"Prop/Hp/Value", &AddPropSum::m_HpPer},
    BonusLabel{"Prop/Speed/Value", &AddPropSum::m_AtkSpeedPer},
    BonusLabel{"Prop/Gold/Value", &AddPropSum::m_GoldPer},
    BonusLabel{"Prop/Dodge/Value", &AddPropSum::m_DodgePer},
    BonusLabel{"Prop/Cri/Value", &AddPropSum::m_CriPer},
    BonusLabel{"Prop/CriDmg/Value", &AddPropSum::m_CriDmgPer},
    BonusLabel{"Prop/Denf/Value", &AddPropSum::m_DefPer},
    BonusLabel{"Prop/AbsorbHp/Value", &AddPropSum::m_AbsorbHpPer},
    BonusLabel{"Prop/Shield/Value", &AddPropSum::m_ShieldPer},
};

// The hole may be empty, so its gem is tested for null before its type is read.
auto holdsGemOfType(int gemType) {
    return [gemType](const auto& hole) { return hole->m_CurGemData && hole->m_CurGemData->m_iGemType == gemType; };
}

} // namespace

REGISTER_COMPONENT(GemCtrl);

void GemCtrl::onCreate() {
    for (GemHole* hole : node().at("Gemholes").allInChildren<GemHole>()) {
        // The holes keep the order in which the scene lists them, and that order decides which one
        // is the last of its type.
        m_HeroGemHole.emplace_back(hole);
    }
    bindToggle(this, "PropTog", &GemCtrl::PropTogLinsten);
    UIEventMessage::AddListenr(UIEvent::UIGem_SetGemPropSum, this, &GemCtrl::GetGemPropSum);
    UIEventMessage::AddListenr(UIEvent::UIGem_SuitEffect, this, &GemCtrl::SuitEffect);
    UIEventMessage::AddListenr(UIEvent::UIGem_LoadSuitEffect, this, &GemCtrl::LoadSuiteffect);
    UIEventMessage::AddListenr(UIEvent::UIGem_TakeSuitEffect, this, &GemCtrl::TakeGemSuitEffect);
}

void GemCtrl::InitGemHoleInfo(const std::shared_ptr<HeroData>& hero) {
    fillHoles(hero);
    SetGemValue();
    SuitEffect();
    TakeGemSuitEffect();
}

void GemCtrl::SetGemHoleInfo(const std::shared_ptr<HeroData>& hero) {
    fillHoles(hero);
    GetGemPropSum();
}

// A gem lands in the hole whose number it carries: `m_iGemNum` 3 goes to hole 3. Each hole is
// emptied first, or one without a match would go on showing the previous hero's gem. `hero` must
// not be null.
void GemCtrl::fillHoles(const std::shared_ptr<HeroData>& hero) {
    m_CurHerodata = hero;
    for (const auto& hole : m_HeroGemHole) {
        hole->DataInit();
        hole->SetHeroData(hero);
        for (const auto& gem : hero->m_GemList) {
            if (gem->m_iGemNum == hole->m_iGemNum) {
                hole->SetGemUnit(gem);
            }
        }
    }
}

void GemCtrl::GetGemPropSum() {
    if (!m_CurHerodata) {
        return;
    }
    HeroData& hero = *m_CurHerodata;
    // Without the reset each recount would add the same gems on top of the last total.
    hero.m_GemPropSum.Init();
    for (const auto& gem : hero.m_GemList) {
        Util::addGemTo(*gem, hero.m_GemPropSum);
    }
    hero.GetGemSuitProp();

    SetGemValue();
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, m_CurHerodata);
    // Sent only once the sum is complete, because `HB_HeroProp` reads it straight from the record.
    UIEventMessage::BroadcastEvent(UIEvent::UIEquSkill_UpdateHeroProp);
    SuitEffect();
    TakeGemSuitEffect();
}

void GemCtrl::SetGemValue() {
    progression::showBonuses(node(), kGemTotals, {&m_CurHerodata->m_GemPropSum});
}

void GemCtrl::SuitEffect() {
    for (const auto& hole : m_HeroGemHole) {
        hole->SuitEffect();
    }
}

void GemCtrl::TakeGemSuitEffect() {
    for (int type = 1; type <= progression::kGemTypes; ++type) {
        // `hasSpareGem` has counted at least three such holes, so the search from the back finds
        // one. If the first, third and fourth holes hold type 2, the fourth goes dark.
        if (hasSpareGem(type)) {
            (*std::find_if(m_HeroGemHole.rbegin(), m_HeroGemHole.rend(), holdsGemOfType(type)))->ClostSuitEffect();
        }
    }
}

bool GemCtrl::LoadSuiteffect(const std::shared_ptr<GemData>& gem) const {
    return !hasSpareGem(gem->m_iGemType);
}

bool GemCtrl::hasSpareGem(int gemType) const {
    const auto count = std::count_if(m_HeroGemHole.begin(), m_HeroGemHole.end(), holdsGemOfType(gemType));
    // Holes glow for 2, 4 or 6 pieces, so a count of 5 leaves one over. Counts of 0, 1, 2, 4 and 6
    // give false.
    return count == 3 || count == 5;
}

void GemCtrl::PropTogLinsten(bool on) {
    setShown(node(), "Prop", on);
}

} // namespace game
