/*
 * Keeps a queue of unread feature hints and shows the front one as a set of pages. Hints arrive by
 * event, singly or as a list, and leave the queue only through markRead. Whenever the panel is
 * hidden or a guide runs while hints remain, a timer in real time tries again until the panel can
 * be shown. After the last hint, markRead starts the halidom guide if a halidom hint was among
 * those read.
 */
#include "game/shell/ui_new_hint_panel.h"

#include "game/config/language/language_manager.h"
#include "game/economy/missions/popup_manager.h"
#include "game/economy/rewards/ui_dragon_popup_panel.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/shell/guide_manager.h"
#include "game/shell/ui_off_line_panel.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {
namespace {

/// By `HintType`: the name of the hint's pages in the template, and the key of its texts.
constexpr std::array kHintNames{"", "Rune", "Rein", "Halidom", "RePlace", "property", "Item", "Artifact"};

/// Real seconds between looks at whether an unread hint can come back.
constexpr float kHintReturnDelay = 0.5f;

} // namespace

REGISTER_COMPONENT(UINewHintPanel);

void UINewHintPanel::OnInit() {
    id = UIPanelID::ID_NewHint;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/CloseBtn", &UINewHintPanel::markRead);
    bindClick(this, "Window/Func/LeftBtn", &UINewHintPanel::LeftBtnLinsten);
    bindClick(this, "Window/Func/RightBtn", &UINewHintPanel::RightBtnLinsten);
    UIEventMessage::AddListenr(UIEvent::UIHint_SetType, this, &UINewHintPanel::GetHint);
    UIEventMessage::AddListenr(UIEvent::UIHit_QueueHit, this, &UINewHintPanel::SetHQuene);
}

void UINewHintPanel::GetHint(HintType hint) {
    SetHQuene({hint});
}

void UINewHintPanel::SetHQuene(const std::vector<HintType>& hints) {
    for (const HintType hint : hints) {
        // None and hints already waiting are skipped. A queue of Rune that receives Rune and Item
        // becomes Rune, Item, and Rune stays in front.
        if (hint != HintType::None && std::ranges::find(hintTypes, hint) == hintTypes.end()) {
            hintTypes.push_back(hint);
        }
    }
    showUnread();
}

void UINewHintPanel::showUnread() {
    // With a guide running, the queue is kept and the timer set; when it fires, it comes back
    // here, so this repeats every half second until the guide is over. With an empty queue
    // returnWhenFree does nothing and the panel stays closed.
    if (hintTypes.empty() || GuideManager::Instance().IsGuide) {
        close();
        returnWhenFree();
        return;
    }
    showPanel(id);
    SetHintGrap(hintTypes.front());
}

void UINewHintPanel::onDisable() {
    returnWhenFree();
}

void UINewHintPanel::returnWhenFree() {
    if (hintTypes.empty()) {
        return;
    }
    // Replaces a timer that is still running, as both showUnread and onDisable can get here for
    // the same closing.
    m_return.stop();
    m_return = callAfterReal(kHintReturnDelay, [this] {
        // Something else may have shown the panel in the meantime; showing it again would throw
        // the reader back to page 1.
        if (!node().isActive()) {
            showUnread();
        }
    });
}

void UINewHintPanel::SetHintGrap(HintType hint) {
    // The enum's value is the index, so kHintNames must follow the order of HintType, and a value
    // beyond it makes at() throw. The same name finds both the pages' node and the texts.
    const std::string name = kHintNames.at(static_cast<std::size_t>(hint));
    const engine::Node& groups = node().at("Window/Hint");
    CurHintTranfom = groups.at(name);
    showOnlyChild(groups, CurHintTranfom->siblingIndex());

    const LanguageExplain& texts = LanguageManager::Instance().GetDesc(name);
    setText(node(), "Window/HeadLine", texts.m_Name);
    setText(node(), "Window/Desc", texts.m_Desc);
    setShown(node(), "Window/Func", CurHintTranfom->childCount() > 1);
    // Must come after CurHintTranfom is set, because turnTo counts that node's children.
    turnTo(1);
}

// Pages count from 1, children from 0. For page 3 of 3 it shows child 2, writes "3/3" and disables
// the right button. A page out of range changes nothing, so CurCount stays valid for the arrow
// buttons.
void UINewHintPanel::turnTo(int page) {
    const int pageCount = CurHintTranfom->childCount();
    if (page < 1 || page > pageCount) {
        return;
    }
    CurCount = page;
    showOnlyChild(*CurHintTranfom, page - 1);
    setText(node(), "Window/Func/Count", fmt::format("{}/{}", page, pageCount));
    node().get<engine::Button>("Window/Func/LeftBtn").setInteractable(page > 1);
    node().get<engine::Button>("Window/Func/RightBtn").setInteractable(page < pageCount);
}

void UINewHintPanel::markRead() {
    if (!hintTypes.empty()) {
        // Remembered across the queue: with Halidom, Item the first closing sets the flag and
        // shows Item, and the second empties the queue and starts the guide. Started earlier, the
        // guide would hold back the remaining hints.
        m_halidomRead = m_halidomRead || hintTypes.front() == HintType::Halidom;
        hintTypes.pop_front();
    }
    showUnread();
    if (hintTypes.empty() && std::exchange(m_halidomRead, false)) {
        UIEventMessage::BroadcastEvent(UIEvent::UIFB_OpenHalidom);
        GuideManager::Instance().StartGuider("HalidomGuide");
    }
    grantPendingRewards();
}

void UINewHintPanel::grantPendingRewards() {
    if (std::exchange(*PopupManager::m_bIsPopupTaskAward, false)) {
        *PopupManager::m_bIsTempTaskCount = true;
    }
    if (*PopupManager::m_bIsPopupHolyDebrisAward) {
        *UIDragonPopupPanel::m_iFlag = UIDragonPopupPanel::kHolyDebrisRow;
        showPanel(UIPanelID::ID_DragonPopupPanel);
        *PopupManager::m_bIsPopupHolyDebrisAward = false;
    }
}

void showFeatureHint(HintType hint) {
    // The panel registers for UIHint_SetType in its OnInit, so it has to be opened before the
    // event is sent, or the first hint would find no listener.
    showPanel(UIPanelID::ID_NewHint);
    UIEventMessage::BroadcastEvent(UIEvent::UIHint_SetType, hint);
}

void interruptWithHint(HintType hint) {
    // First, before the battle screen that the menu makes way for would close it with its gold.
    UIOffLinePanel::setAside();
    UIEventMessage::BroadcastEvent(UIEvent::UIFB_CloseBag);
    // Must precede showFeatureHint, which opens a hint panel itself. Hints hidden here stay queued
    // and are shown before the new one.
    UIPanelManager::Instance().HideHintPanel();
    UIEventMessage::BroadcastEvent(UIEvent::UIMain_GotoGuide);
    showFeatureHint(hint);
}

} // namespace game
