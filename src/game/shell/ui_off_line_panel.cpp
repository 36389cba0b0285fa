/*
 * Holds gold for the player until it is confirmed, hiding and returning as guides and hints take
 * the screen. GameDateManager's tmpValue carries the amount into the panel: it is filled before
 * showPanel and read in onEnable, and m_Gold holds it from then on. Gold counts as waiting while
 * the panel is live or m_setAside is set, and both offer and waitingGold go by that.
 */
#include "game/shell/ui_off_line_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/shell/guide_manager.h"
#include "game/state/game_date_manager.h"

#include <utility>

namespace game {
namespace {

/// Real seconds between looks at whether the screen is free again.
constexpr float kReturnDelay = 0.5f;

bool screenIsTaken() {
    return GuideManager::Instance().IsGuide || UIPanelManager::Instance().isShown(UIPanelID::ID_NewHint);
}

} // namespace

REGISTER_COMPONENT(UIOffLinePanel);

UIOffLinePanel* UIOffLinePanel::made() {
    return dynamic_cast<UIOffLinePanel*>(UIPanelManager::Instance().getUIPanelFromAllDict(UIPanelID::ID_OffLinePanel));
}

void UIOffLinePanel::offer(float gold) {
    float& pending = GameDateManager::Instance().tmpValue;
    UIOffLinePanel* panel = made();
    // With 300 waiting, an offer of 200 makes 500. A live panel only has its text renewed;
    // otherwise showPanel leads to onEnable, which takes the sum from tmpValue.
    pending = (panel && panel->isWaiting() ? panel->m_Gold : 0) + gold;
    if (panel && panel->isLive()) {
        panel->showGold(pending);
    } else {
        showPanel(UIPanelID::ID_OffLinePanel);
    }
}

void UIOffLinePanel::setAside() {
    if (UIOffLinePanel* panel = made(); panel && panel->isLive()) {
        panel->stepAside();
    }
}

float UIOffLinePanel::waitingGold() {
    const UIOffLinePanel* panel = UIPanelManager::Exists() ? made() : nullptr;
    return panel && panel->isWaiting() ? panel->m_Gold : 0;
}

void UIOffLinePanel::forfeit() {
    // The amount, the flag and the timer are cleared together: a timer left running with the flag
    // set would bring the panel back.
    if (UIOffLinePanel* panel = made()) {
        panel->m_Gold = 0;
        panel->m_setAside = false;
        panel->m_return.stop();
        panel->close();
    }
}

void UIOffLinePanel::OnInit() {
    id = UIPanelID::ID_OffLinePanel;
    showMode = UIShowMode::M_Spe2;
    bindClick(this, "Window/ConfirmBtn", &UIOffLinePanel::confirm);
    // A game that is closed while minimised, or during a guide, offers the gold to nobody, and its save ends the
    // absence.
    engine::world().quitting.add(this, [this] {
        if (isWaiting()) {
            // The gold must be added before the save is written, or that save would not have it in
            // hand.
            confirm();
            GameDateManager::Instance().Save();
        }
    });
}

void UIOffLinePanel::onEnable() {
    m_setAside = false;
    m_return.stop();
    showGold(GameDateManager::Instance().tmpValue);
    // Gold for an absence during a hint waits behind it too, rather than covering it.
    if (screenIsTaken()) {
        stepAside();
    }
}

void UIOffLinePanel::showGold(float gold) {
    m_Gold = gold;
    setText(node(), "Window/GoldValue", Util::StringSimple(gold));
}

void UIOffLinePanel::stepAside() {
    // Set before closing, so that isWaiting stays true throughout and the gold is not missed by a
    // waitingGold call in between.
    m_setAside = true;
    close();
    returnWhenFree();
}

void UIOffLinePanel::returnWhenFree() {
    m_return.stop();
    m_return = callAfterReal(kReturnDelay, [this] {
        if (!m_setAside) {
            return;
        }
        if (screenIsTaken()) {
            returnWhenFree();
        } else {
            // onEnable reads the amount from tmpValue, which may hold something else by now, so it
            // is filled again first.
            GameDateManager::Instance().tmpValue = m_Gold;
            showPanel(id);
        }
    });
}

void UIOffLinePanel::confirm() {
    // Taking the amount and zeroing it in one step means a second confirm adds 0.
    GameDateManager::Instance().AddGold(std::exchange(m_Gold, 0.0f));
    m_setAside = false;
    m_return.stop();
    close();
}

} // namespace game
