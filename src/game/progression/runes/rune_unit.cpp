/*
 * Draws one free rune and tracks the two conditions that keep it from being dressed. InitComponent
 * and SetRuneData prepare the cell; the latter also stores the panel, to which clicks and the end
 * of a cooldown are reported.
 */
#include "game/progression/runes/rune_unit.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/frame/timepiece.h"
#include "game/progression/runes/rune_workshop.h"
#include "game/progression/runes/ui_rune_panel.h"

namespace game {

REGISTER_COMPONENT(RuneUnit);

void RuneUnit::InitComponent() {
    bindClick(this, ".", &RuneUnit::RuneBtnLinsten);
}

void RuneUnit::SetRuneData(std::shared_ptr<RuneData> rune, UIRunePanel& panel) {
    m_RuneData = std::move(rune);
    runePanel = panel;
    setImage(node(), "Icon", progression::runeIcon(*m_RuneData));
    UpdateText();
}

void RuneUnit::UpdateText() {
    setText(node(), "Lv", std::to_string(m_RuneData->m_iLv));
}

void RuneUnit::UnMesk(bool show) {
    setShown(node(), "Mesk", show);
}

void RuneUnit::LockUnit(bool lock) {
    m_Lock = lock;
    setShown(node(), "Lock", lock);
}

void RuneUnit::SetCoolDowm(std::shared_ptr<Timepiece> timer) {
    m_Timepiece = std::move(timer);
    // Raised before the timer starts, so that endCoolDown is sure to lower it afterwards.
    m_IsCoolDown = true;
    Timepiece::StartTimePiece(m_Timepiece)->AddCompleteEvent(this, &RuneUnit::endCoolDown);
}

int RuneUnit::secondsLeft() const {
    return m_Timepiece->GetResidueTime();
}

void RuneUnit::endCoolDown() {
    // Lowered before the panel is told, because its redraw reads the flag to choose between dress
    // button and countdown.
    m_IsCoolDown = false;
    runePanel->HideCoolDown(*this);
}

void RuneUnit::RuneBtnLinsten() {
    if (m_Lock) {
        return;
    }
    // This dims all cells, so the clicked one can be lit only afterwards. A cooling cell can still
    // be selected; a locked one cannot.
    runePanel->freshRuneUI();
    UnMesk(false);
    runePanel->SetRuneDataInfo(*this);
}

} // namespace game
