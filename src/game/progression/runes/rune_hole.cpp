/*
 * Looks after one rune slot of a hero: finding the worn rune, drawing it, and dressing, upgrading
 * or removing it. SetHerodate has to run first, because the other steps reach the hero through
 * m_CurHerodata. The rune record is shared with its other holders, while the hero's
 * m_RuneSkillList keeps its own copy of the level, so a change must be written to both before the
 * fight is told by event. A click on an open hole leads to the rune's details, or to the free
 * runes if it is empty.
 */
#include "game/progression/runes/rune_hole.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/progression/runes/rune_workshop.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace game {

REGISTER_COMPONENT(RuneHole);

void RuneHole::configure(engine::Attributes& attributes) {
    Index = attributes.integer("index");
}

void RuneHole::InitComponent() {
    bindClick(this, ".", &RuneHole::RuneBtnListen);
}

void RuneHole::SetHerodate(std::shared_ptr<HeroData> hero) {
    m_CurHerodata = std::move(hero);
    const auto& runes = playerCache().m_RuneDataList;
    // The list mixes the runes of all heroes with free ones, so hero and hole number must both
    // match.
    const auto worn = std::find_if(runes.begin(), runes.end(), [this](const auto& rune) {
        return rune->m_iEquipHeroID == m_CurHerodata->id() && rune->m_Index == Index;
    });
    m_RuneData = worn != runes.end() ? *worn : nullptr;
    draw();
}

void RuneHole::UnLockHole() {
    IsUnLock = false;
    setShown(node(), "Lock", false);
}

void RuneHole::draw() {
    setShown(node(), "Icon", m_RuneData != nullptr);
    setShown(node(), "RuneInfo", m_RuneData != nullptr);
    if (m_RuneData) {
        setImage(node(), "Icon", progression::runeIcon(*m_RuneData));
        setText(node(), "RuneInfo/Level", progression::levelText(m_RuneData->m_iLv));
    }
}

void RuneHole::RuneBtnListen() {
    if (IsUnLock) {
        return;
    }
    if (m_RuneData) {
        showPanel(UIPanelID::ID_RuneInfo);
        UIEventMessage::BroadcastEvent(UIEvent::UIRune_SetRuneHole, this);
        return;
    }

    // Covers all of this hero's holes, so that the rune panel can lock the kinds already worn.
    std::vector<int> wornIds;
    for (const auto& rune : playerCache().m_RuneDataList) {
        if (rune->m_iEquipHeroID == m_CurHerodata->id()) {
            wornIds.push_back(rune->m_RuneID);
        }
    }
    showPanel(UIPanelID::ID_RunePanel);
    UIEventMessage::BroadcastEvent(UIEvent::UIRune_GetRune, this);
    UIEventMessage::BroadcastEvent(UIEvent::UIRune_GetHeroID, m_CurHerodata->id());
    UIEventMessage::BroadcastEvent(UIEvent::UIRune_RuneArray, wornIds);
}

void RuneHole::SetRuneData(std::shared_ptr<RuneData> rune) {
    m_RuneData = std::move(rune);
    // These two fields are what SetHerodate searches by, so the rune is found again the next time
    // this hero is shown.
    m_RuneData->m_Index = Index;
    m_RuneData->m_iEquipHeroID = m_CurHerodata->id();
    draw();
    // The entry copies the level, which is why UpRuneListen has to write it again after an
    // upgrade.
    m_CurHerodata->m_RuneSkillList.push_back(
        std::make_shared<SpeSkillData>(SpeSkillData{m_RuneData->m_SkillID, m_RuneData->m_iLv, Index}));
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateLegend, m_CurHerodata);
}

void RuneHole::UpRuneListen(float price) {
    // A refused upgrade ends here, with the skill list untouched and no event sent.
    if (!m_RuneData || !progression::upgradeRune(*m_RuneData, price)) {
        return;
    }
    draw();
    for (const auto& slot : m_CurHerodata->m_RuneSkillList) {
        // The hole number is compared too, so an entry of the same skill in another hole is not
        // changed.
        if (slot->m_SkillID == m_RuneData->m_SkillID && slot->m_Index == m_RuneData->m_Index) {
            slot->m_SkiiLv = m_RuneData->m_iLv;
            break;
        }
    }
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_UpdateLegend, m_CurHerodata);
}

void RuneHole::UnLoadRuneData() {
    if (!m_RuneData) {
        return;
    }
    auto& slots = m_CurHerodata->m_RuneSkillList;
    const auto last = std::find_if(slots.rbegin(), slots.rend(),
                                   [this](const auto& slot) { return slot->m_SkillID == m_RuneData->m_SkillID; });
    if (last != slots.rend()) {
        // A reverse iterator's base() points one element past its own, so it is advanced once
        // before converting. In a list of skills 7 and 9, a search for 7 has a base() at 9, and
        // std::next brings it back to 7.
        slots.erase(std::next(last).base());
        engine::logDebug("去掉");
    }
    // Must come before the reset, while the hole still has the rune to hand over to the list of
    // free ones.
    UIEventMessage::BroadcastEvent(UIEvent::UIRune_AddTimeRune, m_RuneData);

    // Hero 0 marks a rune as free, and UIRunePanel picks its cells by that value. Both fields are
    // written before the pointer is dropped.
    m_RuneData->m_iEquipHeroID = 0;
    m_RuneData->m_Index = -1;
    m_RuneData.reset();
    draw();
    UIEventMessage::BroadcastEvent(UIEvent::UIScene_TakeLegend, m_CurHerodata);
}

} // namespace game
