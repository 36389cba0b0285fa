#include "game/shell/ui_off_line_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/shell/guide_manager.h"
#include "game/state/game_date_manager.h"

namespace game {

REGISTER_COMPONENT(UIOffLinePanel);

void UIOffLinePanel::offer(float gold) {
    float& pending = GameDateManager::Instance().tmpValue;
    UIBasePanel* open = UIPanelManager::Instance().getUIPanelFromShowedDict(UIPanelID::ID_OffLinePanel);
    if (auto* panel = dynamic_cast<UIOffLinePanel*>(open)) {
        pending = panel->m_Gold + gold;
        panel->showGold(pending);
    } else {
        pending = gold;
        showPanel(UIPanelID::ID_OffLinePanel);
    }
}

void UIOffLinePanel::OnInit() {
    id = UIPanelID::ID_OffLinePanel;
    showMode = UIShowMode::M_Spe2;
    bindClick(this, "Window/ConfirmBtn", &UIOffLinePanel::confirm);
    // A game that is closed while minimised offers the gold to nobody, and its save ends the absence.
    engine::world().quitting.add(this, [this] {
        if (isLive()) {
            confirm();
            GameDateManager::Instance().Save();
        }
    });
}

void UIOffLinePanel::onEnable() {
    showGold(GameDateManager::Instance().tmpValue);
    if (GuideManager::Instance().IsGuide) {
        close();
    }
}

void UIOffLinePanel::showGold(float gold) {
    m_Gold = gold;
    setText(node(), "Window/GoldValue", Util::StringSimple(gold));
}

void UIOffLinePanel::confirm() {
    GameDateManager::Instance().AddGold(m_Gold);
    close();
}

} // namespace game
