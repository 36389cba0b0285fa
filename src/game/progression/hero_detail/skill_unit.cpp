/*
 * Draws one cell of the skill tree, works out its lock state and raises its skill. SetSkillData
 * copies a skill in and redraws, and a click opens the info panel and hands it this cell by event.
 * The panel calls SkillActive back, which changes the copy first, then informs listeners and
 * records the new level with GameDateManager.
 */
#include "game/progression/hero_detail/skill_unit.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/rich_text.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(SkillUnit);

void SkillUnit::configure(engine::Attributes& attributes) {
    m_SkillOrder = attributes.integer("order");
}

void SkillUnit::onCreate() {
    bindClick(this, ".", &SkillUnit::openInfo);
}

void SkillUnit::openInfo() {
    UIBasePanel::PlayOpenSoundOne();
    showPanel(UIPanelID::ID_SkillInfoPanel);
    // The panel registers for this event in its OnInit, so it has to be initialised by now for the
    // cell to arrive.
    UIEventMessage::BroadcastEvent(UIEvent::UISKillINFO_OPENPANEL, this);
}

void SkillUnit::SetSkillData(const SkillCfgData& skill) {
    m_CurSkillData = skill;
    SetSkillUnitInfo();
}

void SkillUnit::SetSkillUnitInfo() {
    SkillCfgData& skill = m_CurSkillData;
    // An active skill is unlocked without asking; otherwise the listener's answer for the required
    // level decides.
    const bool unlocked =
        skill.m_bIsActive || UIEventMessage::BroadcastEvent(UIEvent::UISkill_compSkilllv, skill.m_iLimitLV);
    skill.m_iSkillIsUnlock = unlocked ? 1 : 0;
    // The upgrade flag is only raised here. For an inactive skill it keeps the value that came
    // with the data.
    if (skill.m_bIsActive) {
        skill.m_iSkillIsUpgrade = 1;
    }

    setImage(node(), "Icon", Util::LoadAllTexture(Define::SkillIconPath, skill.m_iSkillID));
    setText(node(), "Lv",
            unlocked ? std::to_string(skill.m_iLv)
                     : RichText::Create("Lv" + std::to_string(skill.m_iLimitLV), {RichText::Red}));
    setShown(node(), "Max", skill.m_iLv >= skill.m_iMaxLv);
    setShown(node(), "Lock", !unlocked);
    setShown(node(), "Cannot", skill.m_iSkillIsUpgrade != 1);
}

bool SkillUnit::isOpen() const {
    return m_CurSkillData.m_iSkillIsUnlock == 1 && m_CurSkillData.m_iSkillIsUpgrade == 1;
}

void SkillUnit::SkillActive() {
    SkillCfgData& skill = m_CurSkillData;
    if (skill.m_iLv >= skill.m_iMaxLv || !isOpen()) {
        return;
    }
    // A false answer ends the raise before any field has changed.
    if (!UIEventMessage::BroadcastEvent(UIEvent::UISkill_UpSkill, 1)) {
        hidePanel(UIPanelID::ID_SkillInfoPanel);
        return;
    }

    // m_CurLv counts without the bonus, while m_iLv includes it and is capped. With m_CurLv going
    // from 3 to 4, m_iAddLv 2 and a maximum of 10, m_iLv becomes 6.
    ++skill.m_CurLv;
    skill.m_iLv = std::min(skill.m_CurLv + skill.m_iAddLv, skill.m_iMaxLv);
    skill.m_bIsActive = true;
    if (skill.m_iSortOrder == SkillSortOrder::BIG1) {
        // This listener gets the table row of the new level, marked active here, and not the
        // cell's own copy.
        SkillCfgData row = progression::skillRow(SkillCarrier::Hero, skill.m_iSkillID, skill.m_iLv);
        row.m_bIsActive = true;
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_UpdateSkill, row);
    }
    // Sent after the copy has its new level and active flag, so a listener that reads the cell
    // finds the raised skill.
    UIEventMessage::BroadcastEvent(UIEvent::UISkill_LockSkill, m_SkillOrder);
    GameDateManager::Instance().LvUpSkill(skill.m_iSkillID, skill.m_iLv);
    engine::logDebug("提示升级成功");
}

} // namespace game
