/*
 * Creates panels on first demand, opens and closes them by id, and keeps the sound and the camera
 * in step with them. allUIPanelDict holds the created panels and showedUIPanelDict the ids that
 * are open; HideUIPanel takes an id out of the second alone, so the next opening reuses the same
 * node. ShowUIPanel enters the id in both before it calls Show, and HideUIPanel removes it before
 * it calls Hide, so code that runs inside either call already sees the new state.
 */
#include "game/frame/panels/ui_panel_manager.h"

#include "game/economy/rewards/coins_animation.h"
#include "game/frame/assets/pool_manager.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/frame/scene/touch_move.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// These lower the sound. They and the main menu also hold the camera still.
constexpr std::array kDuckingPanels{UIPanelID::ID_Setting,    UIPanelID::ID_Mission,   UIPanelID::ID_Store,
                                    UIPanelID::ID_PopupPanel, UIPanelID::ID_Promotion, UIPanelID::ID_AdvertisingPanel};

/// By show mode.
constexpr std::array kLayerNames{"UIOne", "UIOne", "UIOne", "UITwo", "UIThree", "UIFour"};

bool ducksSound(UIPanelID id) {
    return std::ranges::find(kDuckingPanels, id) != kDuckingPanels.end();
}

} // namespace

REGISTER_COMPONENT(UIPanelManager);

void UIPanelManager::ShowUIPanel(UIPanelID id) {
    if (isShown(id)) {
        return;
    }
    engine::Handle<UIBasePanel> panel = getUIPanelFromAllDict(id);
    const bool isNew = !panel;
    if (isNew) {
        panel = createPanel(id);
    }
    // Nothing has been recorded yet, so a failed creation can simply return.
    if (!panel) {
        return;
    }

    // The panel counts as open before it shows, so that it can close itself again while it is being enabled.
    allUIPanelDict[id] = panel;
    showedUIPanelDict.push_back(id);
    setQuiet(id, true);
    // A panel that was opened before already knows its mode, so the others make room before it
    // shows.
    if (!isNew) {
        UpdateOtherUIPanelState(id, panel->showMode);
    }
    panel->Show();

    // A new panel that is not ready is taken back. HideUIPanel comes first because it finds the
    // panel through both containers and also undoes setQuiet; if the panel has already closed
    // itself, that call does nothing.
    if (isNew && !panel->isReady()) {
        HideUIPanel(id);
        allUIPanelDict.erase(id);
        panel->node().destroy();
        return;
    }
    if (isNew) { // its mode was unknown until it came to life
        UpdateOtherUIPanelState(id, panel->showMode);
    }
    // Closing a panel does not reset this, so it may refer to one that is no longer open.
    curDisplayUIPanel = panel;
}

void UIPanelManager::ShowUIPanelOnTop(UIPanelID id) {
    ShowUIPanel(id);
    // Null here means that the opening failed or that the panel closed itself meanwhile.
    UIBasePanel* panel = getUIPanelFromShowedDict(id);
    if (!panel) {
        return;
    }
    UIShowMode highest = panel->showMode;
    // Comparing modes works because a later mode never has a lower layer in kLayerNames. If mode 0
    // is opened while a panel of mode 4 is open, it goes to "UIThree".
    for (const UIPanelID open : showedUIPanelDict) {
        highest = std::max(highest, getUIPanelFromShowedDict(open)->showMode);
    }
    // The layer is the panel's own again once nothing above it is open.
    engine::Node& layer = node().at(kLayerNames.at(static_cast<std::size_t>(highest)));
    Util::AddChildToParent(layer, panel->node());
    // Order among siblings counts within one parent, so this has to follow the move to the layer.
    panel->node().moveToFront();
}

UIBasePanel* UIPanelManager::createPanel(UIPanelID id) {
    const std::string path = UIPrefabPath::getUIPrefabPath(id);
    if (path.empty()) {
        return nullptr;
    }
    const engine::TemplateRef source = Util::LoadPrefabs(path);
    if (!source) {
        engine::logError("资源{}不存在", path);
        return nullptr;
    }
    // The node starts inactive and stays so until ShowUIPanel has recorded the panel and calls
    // Show.
    engine::Node& root = engine::instantiate(source, node(), engine::Start::Inactive);
    auto* panel = root.findComponent<UIBasePanel>();
    if (!panel) {
        engine::faults().report(fmt::format("The template {} has no panel on its root", path));
        // Without this the useless node would stay under the manager. The null panel is then
        // returned and ends the opening.
        root.destroy();
    }
    return panel;
}

void UIPanelManager::UpdateOtherUIPanelState(UIPanelID opening, UIShowMode mode) {
    if (mode != UIShowMode::M_HideAll && mode != UIShowMode::M_HideAllExceptAbove) {
        return;
    }
    // The loop walks a copy because the body erases from the list. Each id is looked up again, so
    // a panel that was closed by an earlier step is passed over.
    for (const UIPanelID id : std::vector(showedUIPanelDict)) {
        // ShowUIPanel has already listed the opening panel, so it must be left out here.
        UIBasePanel* other = id == opening ? nullptr : getUIPanelFromShowedDict(id);
        if (!other || (mode == UIShowMode::M_HideAllExceptAbove && other->IsAlwaysAbove)) {
            continue;
        }
        std::erase(showedUIPanelDict, id);
        other->Hide();
        if (mode == UIShowMode::M_HideAllExceptAbove) {
            return;
        }
    }
}

void UIPanelManager::HideUIPanel(UIPanelID id) {
    UIBasePanel* panel = getUIPanelFromShowedDict(id);
    if (!panel) {
        return;
    }
    // The id goes first, so a nested call for the same panel from inside Hide returns at once.
    std::erase(showedUIPanelDict, id);
    panel->Hide();
    setQuiet(id, false);
}

void UIPanelManager::HideHintPanel() {
    for (const UIPanelID id : std::vector(showedUIPanelDict)) {
        if (const UIBasePanel* panel = getUIPanelFromShowedDict(id); panel && panel->showMode == UIShowMode::M_Hint) {
            HideUIPanel(id);
        }
    }
}

void UIPanelManager::HideAllPanel() {
    // HideUIPanel shrinks the list, so the loop needs a copy.
    for (const UIPanelID id : std::vector(showedUIPanelDict)) {
        HideUIPanel(id);
    }
}

void UIPanelManager::setQuiet(UIPanelID id, bool open) {
    if (ducksSound(id)) {
        AudioController::Instance().setDucked(open);
    }
    // Called for any id, because the main menu holds the camera without lowering the sound;
    // SetCameraMove does its own filtering.
    SetCameraMove(id, open);
}

void UIPanelManager::SetCameraMove(UIPanelID id, bool locked) {
    // Locking is unconditional, but freeing waits for the flag: closing the store while m_bIsFlag
    // is set leaves m_bIsRest as it was.
    if ((ducksSound(id) || id == UIPanelID::ID_MainPanel) && (locked || !*TouchMove::m_bIsFlag)) {
        *TouchMove::m_bIsRest = locked;
    }
}

bool UIPanelManager::isShown(UIPanelID id) const {
    return std::ranges::find(showedUIPanelDict, id) != showedUIPanelDict.end();
}

bool UIPanelManager::showsDialog() const {
    return std::ranges::any_of(showedUIPanelDict, [this](UIPanelID id) {
        const UIBasePanel* panel = getUIPanelFromShowedDict(id);
        // This relies on the order of the modes: one placed after M_Hint counts as a dialog too.
        return panel && panel->showMode >= UIShowMode::M_Hint;
    });
}

UIBasePanel* UIPanelManager::getUIPanelFromAllDict(UIPanelID id) const {
    const auto found = allUIPanelDict.find(id);
    return found == allUIPanelDict.end() ? nullptr : found->second.get();
}

UIBasePanel* UIPanelManager::getUIPanelFromShowedDict(UIPanelID id) const {
    return isShown(id) ? getUIPanelFromAllDict(id) : nullptr;
}

engine::Node& UIPanelManager::getRootNodeOfPanel(const UIBasePanel& panel) const {
    // This is the layer of the panel's own mode, even while ShowUIPanelOnTop has it in a higher
    // one.
    return node().at(kLayerNames.at(static_cast<std::size_t>(panel.showMode)));
}

void UIPanelManager::ShowCoinUI(int type, float award) {
    constexpr glm::vec3 kStart{-60, 200, 0};
    constexpr float kPauseSeconds = 0.5f;
    constexpr float kRiseSeconds = 1;

    const engine::TemplateRef& source = CoinsAnimation::Instance().m_pfbCoin.at(static_cast<std::size_t>(type));
    engine::Node& coin = PoolManager::Instance().GetGameObject(type, source);
    Util::AddChildToParent(node(), coin);
    coin.setLocalPosition(kStart);
    engine::Node& label = coin.child(0);
    label.get<engine::Text>().setText("+" + Util::StringSimple(award));
    // A coin from the pool may have been used before, and the end of its last flight switched the
    // label off.
    label.setActive(true);

    engine::tweenValue(coin, 0.0f, kStart.y, kRiseSeconds,
                       [&coin](float y) {
                           coin.setLocalPosition({kStart.x, y, 0});
                       })
        .delay(kPauseSeconds)
        .realTime()
        .onComplete(label, [&coin, &label] {
            label.setActive(false);
            PoolManager::Instance().Recycle(coin);
        });
}

void showPanel(UIPanelID id) {
    UIPanelManager::Instance().ShowUIPanel(id);
}

void hidePanel(UIPanelID id) {
    UIPanelManager::Instance().HideUIPanel(id);
}

void showShortageTip(const std::string& key) {
    // The panel is opened before the broadcast, so that one created by this very call exists when
    // the key goes out.
    showPanel(UIPanelID::ID_TipsPanel);
    UIEventMessage::BroadcastEvent(UIEvent::UI_TipsPanel, key);
}

} // namespace game
