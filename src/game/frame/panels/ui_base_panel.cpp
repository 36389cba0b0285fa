/*
 * Carries a panel from creation to display and closing. `onCreate` runs the panel's own setup and
 * then moves it to its layer, while closing goes through the manager by `id`.
 */
#include "game/frame/panels/ui_base_panel.h"

#include "game/frame/assets/audio_controller.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/frame/util.h"
#include "game/state/game_date_manager.h"

namespace game {

void UIBasePanel::onCreate() {
    // `OnInit` must come first because it sets `showMode`, which decides the layer. A panel whose
    // parent is not the manager's node stays where it is.
    OnInit();
    // Only now is the layer known, and `onEnable` must find the panel in it.
    if (UIPanelManager::Exists() && node().parent() == &UIPanelManager::Instance().node()) {
        Util::AddChildToParent(UIPanelManager::Instance().getRootNodeOfPanel(*this), node());
    }
    m_ready = true;
}

void UIBasePanel::Show() {
    node().moveToFront();
    node().setActive(true);
}

void UIBasePanel::Hide() {
    node().setActive(false);
}

void UIBasePanel::close() {
    hidePanel(id);
}

void UIBasePanel::closeWithSound() {
    PlayCloseSoundOne();
    close();
}

void UIBasePanel::PlayOpenSoundOne() {
    playUiSound("UI/1003_switch");
}

void UIBasePanel::PlayOpenSoundTwo() {
    playUiSound("UI/1004_on");
}

void UIBasePanel::PlayCloseSoundOne() {
    playUiSound("UI/1003_goback");
}

void UIBasePanel::PlayCloseSoundTwo() {
    playUiSound("UI/1004_off");
}

// Only ever shows the page: below the level it is left as it was, not hidden.
void UIBasePanel::SetBookmarkPage(int level, engine::Node& page) {
    if (playerCache().m_HistoryLevel >= level) {
        page.setActive(true);
    }
}

} // namespace game
