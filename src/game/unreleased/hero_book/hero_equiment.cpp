/*
 * Shows one item of equipment and raises its star for `m_fCurYeDiamon`. The item arrives by the
 * `UIHeroEqu_SetEquData` event and is held as a shared pointer, so an upgrade here changes the
 * very object that the book's slots show. After an upgrade the panel redraws itself and broadcasts
 * `UIEquSkill_UpdateEquIcon` so that the slots do the same. The next button asks for the
 * neighbouring item through an event whose listener returns it.
 */
#include "game/unreleased/hero_book/hero_equiment.h"

#include "game/config/gear_tables.h"
#include "game/config/language/language_manager.h"
#include "game/frame/panels/event_trigger_listener.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"

#include <array>

namespace game {
namespace {

// Pairs a member of the item with the language key of its label, so that one loop can test all the
// bonuses.
struct ItemBonus {
    float EquData::*amount;
    const char* key;
};

// The order is the priority: an item with both health and crit is described by its health.
constexpr std::array kItemBonuses{
    ItemBonus{&EquData::m_fEquAddHp, "OldBookHealth"},      ItemBonus{&EquData::m_fEquAddDmg, "OldBookDamage"},
    ItemBonus{&EquData::m_fEquAtkSpeedPer, "OldBookSpeed"}, ItemBonus{&EquData::m_fEquCriPer, "OldBookCrit"},
    ItemBonus{&EquData::m_fEquDodgePer, "OldBookDodge"},    ItemBonus{&EquData::m_DefPer, "OldBookDefence"},
};

/// Empty for an item without any.
std::string firstBonusText(const EquData& item) {
    // The skill is named only when no number in the table is above zero.
    for (const ItemBonus& bonus : kItemBonuses) {
        if (item.*bonus.amount > 0) {
            return LanguageManager::Instance().GetText(bonus.key) + "+ " + Util::plainNumber(item.*bonus.amount);
        }
    }
    return item.m_iAddSkillID > 0 ? fmt::format("{}+ {}", item.m_EquSkillName, item.m_iEquSkillLV) : "";
}

// The row's values replace the item's and are not added to them, so a row holds totals for its
// star.
void takeStarValues(EquData& item, const LvUpData& row) {
    item.m_iEquSkillLV = row.m_iEquSkillLV;
    item.m_fEquCriPer = row.m_fEquCriPer;
    item.m_fEquAddHp = row.m_fEquAddHp;
    item.m_fEquAddDmg = row.m_fEquAddDmg;
    item.m_fEquAtkSpeedPer = row.m_fEquAtkSpeedPer;
    item.m_DefPer = row.m_fEquDenfPer;
}

} // namespace

REGISTER_COMPONENT(HeroEquiment);

void HeroEquiment::OnInit() {
    id = UIPanelID::ID_HeroEquPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "EquipmentProperty/Ctrl/UpgradeBtn", &HeroEquiment::EquUpBtnLinsten);
    bindClick(this, "NextBtn", &HeroEquiment::NextBtnLisnten);
    // A click on the panel's own node closes it.
    EventTriggerListener::GetLinsten(node()).m_DelegateOnClick.add(this, &HeroEquiment::close);
    UIEventMessage::AddListenr(UIEvent::UIHeroEqu_SetEquData, this, &HeroEquiment::SetEquimentInfo);
}

// A null item changes nothing, so the panel keeps the one it has.
void HeroEquiment::SetEquimentInfo(const std::shared_ptr<EquData>& item) {
    if (!item) {
        return;
    }
    // The item has to be stored first, because `UpdateValue` and `showStar` read it from the
    // member.
    m_CurEqudata = item;
    setText(node(), "EquipmentProperty/Ctrl/Property/Name", item->m_EquName);
    UpdateValue();
    if (const engine::Sprite icon = Util::LoadAllTexture(Define::EquipIconPath, item->m_iEquID)) {
        setImage(node(), "EquipmentProperty/Ctrl/EquIco", icon);
    }
    showStar();
}

void HeroEquiment::showStar() {
    // A star's first child is the cover that dims it.
    progression::markFirstChildren(node().at("EquipmentProperty/Ctrl/EquStar"), m_CurEqudata->m_iEquStarLV, false);
    // The star doubles as a child index: an item of star 3 shows child 3.
    showOnlyChild(node().at("EquipmentProperty/Ctrl/Icon"), m_CurEqudata->m_iEquStarLV);
}

void HeroEquiment::UpdateValue() {
    if (const std::string text = firstBonusText(*m_CurEqudata); !text.empty()) {
        setText(node(), "EquipmentProperty/Ctrl/Property/Prop1", text);
    }
}

void HeroEquiment::NextBtnLisnten() {
    // `HeroProp` answers with the item of the next filled slot, or with the same item if it finds
    // none. Before an item is set, null comes back and `SetEquimentInfo` ignores it.
    SetEquimentInfo(UIEventMessage::BroadcastEvent(UIEvent::UIEquSkill_GetNextData, m_CurEqudata));
}

void HeroEquiment::EquUpBtnLinsten() {
    if (!m_CurEqudata || m_CurEqudata->m_iEquStarLV >= m_CurEqudata->m_iMaxStarLv) {
        return;
    }
    EquData& item = *m_CurEqudata;
    // Rows are looked up by hero and by the star to be reached, so an item at star 2 pays the
    // price in row 3.
    const auto row = EquiUpDataCache::Instance().GetEquiLvUpData(item.m_iEqHeroID, item.m_iEquStarLV + 1);
    item.m_fEquUpValue = static_cast<float>(row->m_iCostOf);
    // A balance equal to the price is enough: 100 against a price of 100 leaves 0. The return
    // comes before any payment or change of star.
    if (playerCache().m_fCurYeDiamon < item.m_fEquUpValue) {
        engine::logInfo("货币不足");
        return;
    }
    playerCache().m_fCurYeDiamon -= item.m_fEquUpValue;
    ++item.m_iEquStarLV;
    takeStarValues(item, *row);
    // Comes after the star and its values are in the item, so that whatever is worked out from the
    // item sees the new ones.
    GameDateManager::Instance().InitHeroInfo();
    showStar();
    UpdateValue();
    UIEventMessage::BroadcastEvent(UIEvent::UIEquSkill_UpdateEquIcon);
}

} // namespace game
