/*
 * Ties four toggles to their pages and sends the close event when the return button is tapped. The
 * toggles' state at creation sets the first picture, and later changes redraw the page concerned.
 * The halidom tab is revealed either on start, from the player's cache, or by an event while the
 * bag exists.
 */
#include "game/battle_ui/bag/ui_fight_bag.h"

#include "engine/engine.h"
#include "engine/ui/ui.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/frame/panels/ui_base_panel.h"
#include "game/state/game_date_manager.h"

#include <array>

namespace game {
namespace {

struct BagTab {
    const char* toggle;
    const char* page;
};

constexpr std::array kBagTabs{BagTab{"Ctr/HeroTog", "Hero"}, BagTab{"Ctr/ItemTog", "ItemShop"},
                              BagTab{"Ctr/AlcTog", "Alchemy"}, BagTab{"Ctr/HaTog", "Halidom"}};

void showBagTab(const engine::Node& bag, const BagTab& tab, bool shown) {
    bag.at(tab.toggle).child(1).setActive(shown);
    auto& page = bag.get<engine::CanvasGroup>(tab.page);
    // Both settings are needed: a page that is merely transparent would still catch taps meant for
    // the page in view.
    page.setAlpha(shown ? 1 : 0);
    page.setBlocksTaps(shown);
}

} // namespace

REGISTER_COMPONENT(UIFightBag);

void UIFightBag::onCreate() {
    for (const BagTab& tab : kBagTabs) {
        auto& toggle = node().get<engine::Toggle>(tab.toggle);
        // The listener below hears only of changes, so the state the toggle starts with is drawn
        // here.
        showBagTab(node(), tab, toggle.isOn());
        toggle.onValueChanged.add(this, [this, tab](bool on) {
            // When one tab goes off as another comes on, this keeps the sound to one.
            if (on) {
                playUiSound("UI/paging");
            }
            showBagTab(node(), tab, on);
        });
    }
    node().get<engine::Toggle>("Ctr/ItemTog").onValueChanged.add(this, [](bool on) {
        if (on) {
            UIEventMessage::BroadcastEvent(UIEvent::UIItem_SetDesc);
        }
    });
    node().get<engine::Button>("ReturnBtn").onClick.add(this, [] {
        UIEventMessage::BroadcastEvent(UIEvent::UIFB_CloseBag);
    });
    UIEventMessage::AddListenr(UIEvent::UIFB_OpenHalidom, this, &UIFightBag::OpenHalidom);
}

void UIFightBag::onStart() {
    // Covers an unlocking from before this bag was created, which its listener could not hear.
    if (playerCache().m_Halidom != 0) {
        OpenHalidom();
    }
    UIBasePanel::SetBookmarkPage(kArtifactTabStage, node().at("Ctr/AlcTog"));
}

void UIFightBag::OpenHalidom() {
    node().at("Ctr/HaTog").setActive(true);
}

} // namespace game
