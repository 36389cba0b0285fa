/*
 * Fills the equipment slots of the hero page and raises an item's stars. The panel empties each
 * slot, hands it the hero and, if the list reaches that far, the item, which the slot then shares
 * with the hero. A click on the upgrade button pays, rewrites the shared item in place, reports it
 * to the game state and broadcasts, so that other panels can follow.
 */
#include "game/progression/book/hb_equ_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"
#include "game/state/game_rules.h"

#include <array>

namespace game {
namespace {

struct EquipmentBonus {
    // A pointer to a member, so that one loop can read whichever field the row names.
    float EquData::*percent;
    std::string (*format)(float);
};

/// An item shows the first of these that it has.
constexpr std::array kEquipmentBonuses{
    EquipmentBonus{&EquData::m_fEquAddHp, Util::StringSimple},
    EquipmentBonus{&EquData::m_fEquAddDmg, Util::StringSimple},
    EquipmentBonus{&EquData::m_fEquAtkSpeedPer, Util::plainNumber},
    EquipmentBonus{&EquData::m_fEquCriPer, Util::plainNumber},
    EquipmentBonus{&EquData::m_fEquDodgePer, Util::plainNumber},
    EquipmentBonus{&EquData::m_DefPer, Util::plainNumber},
};

std::string equipmentBonusText(const EquData& item) {
    const std::string label = progression::textsOf(item.m_iEquID).m_Desc;
    for (const EquipmentBonus& bonus : kEquipmentBonuses) {
        if (item.*bonus.percent > 0) {
            return label + bonus.format(item.*bonus.percent) + "%";
        }
    }
    // With no bonus the skill's level stands in; an item with neither shows nothing, not even its
    // label.
    return item.m_iAddSkillID > 0 ? label + std::to_string(item.m_iEquSkillLV) : std::string();
}

} // namespace

REGISTER_COMPONENT(HB_EquPanel);
REGISTER_COMPONENT(HB_HeroEquiMentUnit);

void HB_EquPanel::SetEquInfo(const std::shared_ptr<HeroData>& hero) {
    const auto slots = node().at("HeroEqu").allInChildren<HB_HeroEquiMentUnit>(engine::Search::IncludeInactive);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slots are reused from hero to hero; without this, one past the end of the list would
        // keep the last hero's item.
        slots[i]->InitInfo();
        slots[i]->SetHeroData(hero);
        if (i < hero->m_EquList.size()) {
            slots[i]->SetEquInfo(hero->m_EquList[i]);
        }
    }
}

void HB_HeroEquiMentUnit::onCreate() {
    bindClick(this, "EquInfo/EquBtn", &HB_HeroEquiMentUnit::UpgradeBtnLinsten);
    bindClick(this, "ShopBtn", [] { ShopBtnLisnten(); });
}

void HB_HeroEquiMentUnit::ShopBtnLisnten() {
    showPanel(UIPanelID::ID_Store);
}

void HB_HeroEquiMentUnit::InitInfo() {
    m_CurEqudata.reset();
    showFilled(false);
}

void HB_HeroEquiMentUnit::showFilled(bool filled) {
    for (const char* part : {"EquInfo", "EquIcon", "EquFrame"}) {
        setShown(node(), part, filled);
    }
    setShown(node(), "ShopBtn", !filled);
}

void HB_HeroEquiMentUnit::SetEquInfo(std::shared_ptr<EquData> item) {
    if (!item) {
        return;
    }
    m_CurEqudata = std::move(item);
    showFilled(true);
    setImage(node(), "EquIcon", Util::LoadAllTexture(Define::EquipIconPath, m_CurEqudata->m_iEquID));
    setText(node(), "EquInfo/EquName", progression::textsOf(m_CurEqudata->m_iEquID).m_Name);
    UpdateValue(*m_CurEqudata);
}

void HB_HeroEquiMentUnit::UpdateValue(const EquData& item) {
    setText(node(), "EquInfo/EquBtn/Icon/Value", Util::StringSimple(item.m_fEquUpValue));
    setText(node(), "EquInfo/EquAtt", equipmentBonusText(item));
    progression::markFirstChildren(node().at("EquInfo/EquStart"), item.m_iEquStarLV, true);
    // Frames count from 0 and stars from 1.
    showOnlyChild(node().at("EquFrame"), item.m_iEquStarLV - 1);
    const bool atTop = item.m_iEquStarLV >= item.m_iMaxStarLv;
    setShown(node(), "EquInfo/EquBtn", !atTop);
    setShown(node(), "EquInfo/MaxImage", atTop);
}

void HB_HeroEquiMentUnit::UpgradeBtnLinsten() {
    // Held locally, so the item stays alive even if one of the broadcasts below leads to this slot
    // being refilled.
    const auto item = m_CurEqudata;
    if (!item || item->m_iEquStarLV >= item->m_iMaxStarLv ||
        !progression::affordOrTell(progression::Gemstone::Yellow, item->m_fEquUpValue)) {
        return;
    }
    playUiSound("UI/levelup");
    node().get<engine::Animator>("EquIcon/Effect").play("EquEffect");

    auto& state = GameDateManager::Instance();
    // Paid before the item is overwritten, because the assignment below also replaces
    // m_fEquUpValue with the value for the next star.
    state.AddYeDiamon(-item->m_fEquUpValue);
    // Made the way that loading makes it, so that it is the same after a restart.
    *item = *Util::GetEquLvData(item->m_iEquID, item->m_iEquStarLV + 1);
    state.UpgradeEquip(item->m_iEquID, item->m_iEquStarLV);
    state.InitHeroInfo();

    UpdateValue(*item);
    // HB_HeroPanel answers this by checking its star-up button again, as both the diamonds and the
    // item's stars have changed.
    UIEventMessage::BroadcastEvent(UIEvent::UIheroBook_StarBtn);
    UIEventMessage::BroadcastEvent(UIEvent::UIEquSkill_UpdateHeroProp);
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateHeroInfo, m_Herodata);
    if (item->m_iAddSkillID > 0) {
        state.AddEquSkill(item);
    }
}

} // namespace game
