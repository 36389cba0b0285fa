/*
 * Runs the cell of one permanent halidom. UpdateHadebris chooses between the collecting view and
 * the view of a whole halidom, whose buttons change the record, the heroes' skill slots and the
 * manager's count of dressed halidoms in step. initUI has to come first, because it fetches the
 * record and makes the timepiece that the other methods use.
 */
#include "game/progression/halidoms/halidom_unit.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/countdown_text.h"
#include "game/frame/timepiece.h"
#include "game/progression/halidoms/halidom_manager.h"
#include "game/progression/halidoms/halidom_slots.h"
#include "game/progression/progression_ui.h"
#include "game/records/skills/skill_ids.h"
#include "game/state/game_date_manager.h"

#include <fmt/format.h>

namespace game {
namespace {

/// Holds the price and the condition for leaving the halidom's level.
SkillCfgData currentHolyRow(const HalidomData& halidom) {
    return progression::skillRow(SkillCarrier::Holy, halidom.m_HalidomID, halidom.m_CurLevel);
}

} // namespace

REGISTER_COMPONENT(HalidomUnit);

void HalidomUnit::initUI(int id, HalidomManager& manager) {
    m_HalidomID = id;
    m_HalidomManager = manager;
    m_tmpData = GameDateManager::Instance().GetHalidomData(id);
    setImage(node(), "IconBtn/Icon", Util::LoadAllTexture(Define::NewWeaponPath, id));
    // The clock is only prepared here and starts when the halidom is undressed. The timed cell
    // passes "Time" plus the id, so the strings of a halidom and its twin on loan differ.
    timepiece = Timepiece::create(*this, kCoolDownSeconds, std::to_string(id));
    timepiece->AddIntervalEvent(this, &HalidomUnit::showSecondsLeft).AddCompleteEvent(this, &HalidomUnit::endCoolDown);

    UpdateHadebris();
    if (m_tmpData->m_biActive) {
        // setDressed runs only on a change, so a halidom that is already dressed when its cell is
        // built must be counted and announced here.
        ++manager.m_CurCount;
        announceSkillBan();
    }

    bindClick(this, "IconBtn", &HalidomUnit::HalidomInfoBtnLinsten);
    bindClick(this, "Info/UpBtn", &HalidomUnit::UpgradesHalidom);
    bindClick(this, "Info/DressBtn", &HalidomUnit::HalidomDressLinsten);
    bindClick(this, "Info/UnloadBtn", &HalidomUnit::HalidomUnloadLinsten);
    bindClick(this, "Debris/ShopBtn", [] { progression::openHolyStore(); });
}

void HalidomUnit::UpdateHadebris() {
    const int debris = m_tmpData->m_CurHadebrisDataCount;
    const int target = m_tmpData->m_MaxHaDebrisCount;
    // With a target of 40, no debris shows the lock and the debris part, 1 to 39 the debris part
    // alone, and 40 or more the info part. A target of 0 counts as whole at 0 debris, so the
    // division further down isn't reached.
    const bool whole = debris >= target;
    setShown(node(), "Debris", !whole);
    setShown(node(), "Info", whole);
    setShown(node(), "IconBtn/Lock", !whole && debris <= 0);
    if (whole) {
        SetHalidonInfo();
        return;
    }
    HalidomDesc();
    setText(node(), "Debris/Count", fmt::format("{}/{}", debris, target));
    setFill(node(), "Debris/Bar/Fill", static_cast<float>(debris) / static_cast<float>(target));
}

void HalidomUnit::SetHalidonInfo() {
    HalidomDesc();
    setText(node(), "Info/Level", progression::levelText(m_tmpData->m_CurLevel));
    setText(node(), "Info/UpBtn/Price", Util::StringSimple(currentHolyRow(*m_tmpData).m_fNextLvCost));
    // At the last level the mark takes the button's place: the last level's row names no condition, so a tap would
    // only open the notice of what an upgrade needs, with nothing true to tell.
    const bool last = m_tmpData->m_CurLevel >= m_tmpData->m_MaxLevel;
    setShown(node(), "Info/Max", last);
    setShown(node(), "Info/UpBtn", !last);
    setShown(node(), "Info/DressBtn", !m_tmpData->m_biActive);
    setShown(node(), "Info/UnloadBtn", m_tmpData->m_biActive);
}

void HalidomUnit::HalidomDesc() {
    setText(node(), "Name", progression::textsOf(m_HalidomID).m_Name);
    setText(node(), "Info/Desc", progression::describe(SkillCarrier::Holy, m_HalidomID, m_tmpData->m_CurLevel));
}

bool HalidomUnit::UnLockUpgradeConditions() const {
    const SkillCfgData row = currentHolyRow(*m_tmpData);
    auto& state = GameDateManager::Instance();
    switch (row.m_iUpType) {
    case SkillUpType::Hero:
        return state.HeroCondition(row.m_iUpID, row.m_iUpLimit);
    case SkillUpType::Artifact:
        return state.ArtifactCondition(row.m_iUpID, row.m_iUpLimit);
    case SkillUpType::StageID:
        return state.StageCondition(row.m_iUpLimit);
    // A row with any other type counts as not met, so no upgrade leads out of its level.
    default:
        return false;
    }
}

void HalidomUnit::HalidomInfoBtnLinsten() {
    showPanel(UIPanelID::ID_HaliDomPanel);
    UIEventMessage::BroadcastEvent(UIEvent::UIHalidom_OpenPanel, m_tmpData);
}

void HalidomUnit::UpgradesHalidom() {
    // The row is copied before the level rises, so the price taken below is still that of the
    // level being left.
    const SkillCfgData row = currentHolyRow(*m_tmpData);
    if (!UnLockUpgradeConditions()) {
        showPanel(UIPanelID::ID_HalidomTip);
        UIEventMessage::BroadcastEvent(UIEvent::UIHalidomTip_Hint, row);
        return;
    }
    // The last checks stand before the first change, so a refused upgrade leaves the level and the
    // slots as they were.
    if (!progression::affordOrTell(progression::Gemstone::Purple, row.m_fNextLvCost) ||
        m_tmpData->m_CurLevel >= m_tmpData->m_MaxLevel) {
        return;
    }

    // The old level is kept because the heroes' slots still carry it. Going from 3 to 4, levelLeft
    // is 3, and raiseHalidomSlot must look for 3 to find them.
    const int levelLeft = m_tmpData->m_CurLevel++;
    GameDateManager::Instance().AddPurDiamon(-row.m_fNextLvCost);
    SetHalidonInfo();
    engine::logDebug("-brask UpgradesHalidom 圣物升级,{}:{}", m_HalidomID, m_tmpData->m_CurLevel);
    // An undressed halidom has no slots to raise. Its new level reaches the heroes when it is next
    // dressed.
    if (m_tmpData->m_biActive) {
        progression::raiseHalidomSlot(m_tmpData->m_SkillID, levelLeft);
    }
}

void HalidomUnit::HalidomDressLinsten() {
    if (IsCoolDown) {
        return;
    }
    // With a cap of 3 and 3 halidoms dressed, the tap opens the notice and changes nothing.
    if (m_HalidomManager->m_CurCount >= playerCache().m_HalidomCount) {
        showPanel(UIPanelID::ID_EquipTipsPanel);
        return;
    }
    progression::addHalidomSlot(m_tmpData->m_SkillID, m_tmpData->m_CurLevel);
    setDressed(true);
}

void HalidomUnit::HalidomUnloadLinsten() {
    if (IsCoolDown) {
        return;
    }
    // This must be the level that the heroes' slots hold, which upgrades keep in step while the
    // halidom is dressed. With another level no slot would match, and the skill would stay on the
    // heroes.
    progression::removeHalidomSlot(m_tmpData->m_SkillID, m_tmpData->m_CurLevel);
    setDressed(false);
    IsCoolDown = true;
    setShown(node(), "Info/CoolDown", true);
    // Writes the full time at once, so the label doesn't wait for the clock's first interval with
    // an old figure.
    showSecondsLeft(kCoolDownSeconds);
    Timepiece::StartTimePiece(timepiece);
}

void HalidomUnit::setDressed(bool dressed) {
    m_HalidomManager->m_CurCount += dressed ? 1 : -1;
    // The redraw and the ban message both read m_biActive from the record, so the state has to
    // change before them.
    GameDateManager::Instance().ActiveHalidom(m_HalidomID, dressed);
    SetHalidonInfo();
    announceSkillBan();
}

void HalidomUnit::announceSkillBan() const {
    // Of all the halidoms only this one sends the message, which carries whether it is dressed
    // now.
    if (m_HalidomID == idOf(HolyIDs::BellOfSilence)) {
        UIEventMessage::BroadcastEvent(UIEvent::UIGamePanel_BanSkill, m_tmpData->m_biActive);
    }
}

void HalidomUnit::showSecondsLeft(float seconds) {
    setText(node(), "Info/CoolDown/Time", clockText(engine::toInt(seconds)));
}

void HalidomUnit::endCoolDown() {
    IsCoolDown = false;
    setShown(node(), "Info/CoolDown", false);
}

} // namespace game
