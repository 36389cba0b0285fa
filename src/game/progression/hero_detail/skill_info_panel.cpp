/*
 * Shows one skill in full and passes a press of its upgrade button on to the cell that owns the
 * skill. The open-panel event brings that cell in through SetSkill, which keeps a handle to it.
 * The panel has no copy of the skill data, so SetSkill must have run before showLevel or skillDesc
 * can read anything. A raise happens in the cell, after which the level texts are drawn again.
 */
#include "game/progression/hero_detail/skill_info_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/rich_text.h"
#include "game/progression/hero_detail/skill_unit.h"
#include "game/progression/progression_ui.h"
#include "game/skills/cfg_skill_data_cache.h"
#include "game/state/game_date_manager.h"

namespace game {
namespace {

constexpr int kSkillLevelFontSize = 60;

} // namespace

REGISTER_COMPONENT(SkillInfoPanel);

void SkillInfoPanel::OnInit() {
    id = UIPanelID::ID_SkillInfoPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/UpgradeBtn", &SkillInfoPanel::UpgradeBtnLinsten);
    bindClick(this, "Window/CloseBtn", &SkillInfoPanel::close);
    UIEventMessage::AddListenr(UIEvent::UISKillINFO_OPENPANEL, this, &SkillInfoPanel::SetSkill);
}

void SkillInfoPanel::onPointerUp(const engine::PointerEvent& event) {
    // The panel's own node counts as a miss, like no node at all; a release over one of its
    // children leaves it open.
    const engine::Node* under = engine::nodeAt(event.position);
    if (!under || under == &node()) {
        close();
    }
}

void SkillInfoPanel::SetSkill(SkillUnit* cell) {
    // Stored before showLevel is called, because showLevel and skillDesc read the skill through
    // this handle.
    m_CurSkillUnit = cell;
    const SkillCfgData& skill = cell->m_CurSkillData;
    setImage(node(), "Window/Icon", Util::LoadAllTexture(Define::SkillIconPath, skill.m_iSkillID));
    setText(node(), "Window/Name", progression::textsOf(skill.m_iSkillID).m_Name);
    showLevel();

    // A raise needs an open cell, a level below the cap and at least one skill point for the hero.
    // The lock is the exact opposite of the button, so it also appears when the points have run
    // out.
    const bool raisable = cell->isOpen() && skill.m_iLv < skill.m_iMaxLv &&
                          GameDateManager::Instance().GetHeroSkillCount(skill.m_iHeroID) != 0;
    setShown(node(), "Window/UpgradeBtn", raisable);
    setShown(node(), "Window/Lock", !raisable);
}

void SkillInfoPanel::showLevel() {
    const SkillCfgData& skill = m_CurSkillUnit->m_CurSkillData;
    // Only the current level gets the size and colour tags: level 3 of 10 reads "3 / 10" with just
    // the 3 enlarged.
    const std::string level = RichText::Create(std::to_string(skill.m_iLv),
                                               {RichText::Size(kSkillLevelFontSize), RichText::Blod, RichText::Cyan});
    setText(node(), "Window/Level", level + " / " + std::to_string(skill.m_iMaxLv));
    setText(node(), "Window/Desc", skillDesc(progression::textsOf(skill.m_iSkillID).m_Desc));
    setShown(node(), "Window/Max", skill.m_iLv >= skill.m_iMaxLv);
}

void SkillInfoPanel::UpgradeBtnLinsten() {
    if (!m_CurSkillUnit) {
        return;
    }
    playUiSound("UI/jineng_jiadian");
    // SkillActive may refuse or hide this panel; the redraw after it then repeats unchanged
    // values.
    m_CurSkillUnit->SkillActive();
    showLevel();
}

std::string SkillInfoPanel::skillDesc(const std::string& text) const {
    return CfgSkillDataCache::Instance().GetSkillDesc(text, m_CurSkillUnit->m_CurSkillData, SkillCarrier::Hero);
}

} // namespace game
