/*
 * Takes a lent halidom from its record to its end: its time stands still until the player dresses
 * it, and then runs down without a pause button. IsActive in the record tells the two phases
 * apart, so a cell built for a running record goes straight on counting. SetTimeData must come
 * before any tap, since it supplies the record and the clock.
 */
#include "game/progression/halidoms/time_halidom_unit.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/frame/text/countdown_text.h"
#include "game/frame/timepiece.h"
#include "game/progression/halidoms/halidom_manager.h"
#include "game/progression/halidoms/halidom_slots.h"
#include "game/progression/progression_ui.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(TimeHalidomUnit);

void TimeHalidomUnit::InitComponent() {
    bindClick(this, "DressBtn", &TimeHalidomUnit::DressBtnLinsten);
}

void TimeHalidomUnit::SetTimeData(std::shared_ptr<TimeHalidomData> record, HalidomManager& manager) {
    m_TimeHalidomData = std::move(record);
    m_HalidomManager = manager;
    const int id = m_TimeHalidomData->m_HalidomID;
    setImage(node(), "Icon", Util::LoadAllTexture(Define::NewWeaponPath, id));
    showTexts();
    timepiece = Timepiece::create(*this, m_TimeHalidomData->m_CurTime, "Time" + std::to_string(id));
    // Called by hand once, so that a halidom not yet dressed also shows its time.
    tick(m_TimeHalidomData->m_CurTime);
    // Resuming only restarts the clock. The slots are given in DressBtnLinsten alone.
    if (m_TimeHalidomData->IsActive) {
        CoolDown();
    }
}

void TimeHalidomUnit::showTexts() {
    const int id = m_TimeHalidomData->m_HalidomID;
    setText(node(), "Name", progression::textsOf(id).m_Name);
    setText(node(), "Desc", progression::describe(SkillCarrier::Holy, id, kLentHalidomLevel));
}

void TimeHalidomUnit::DressBtnLinsten() {
    // A second run would give each hero another slot, while expire takes only one away.
    if (m_TimeHalidomData->IsActive) {
        return;
    }
    m_TimeHalidomData->IsActive = true;
    progression::addHalidomSlot(m_TimeHalidomData->m_SkillID, kLentHalidomLevel);
    CoolDown();
}

void TimeHalidomUnit::CoolDown() {
    setShown(node(), "DressBtn", false);
    timepiece->AddIntervalEvent(this, &TimeHalidomUnit::tick).AddCompleteEvent(this, &TimeHalidomUnit::expire);
    Timepiece::StartTimePiece(timepiece);
}

void TimeHalidomUnit::tick(float secondsLeft) {
    m_TimeHalidomData->m_CurTime = secondsLeft;
    // A value below zero is shown as 0, but the record keeps it as it came.
    setText(node(), "Time", clockText(std::max(engine::toInt(secondsLeft), 0)));
}

void TimeHalidomUnit::expire() {
    RemoveSkill();
    // The manager must drop its handle before the node goes, or its next text update would still
    // go through this cell.
    m_HalidomManager->RemoveTimeHalidomUnit(*this);
    GameDateManager::Instance().RemoveTimeHalidom(m_TimeHalidomData);
    node().destroy();
}

void TimeHalidomUnit::RemoveSkill() {
    progression::removeHalidomSlot(m_TimeHalidomData->m_SkillID, kLentHalidomLevel);
}

} // namespace game
