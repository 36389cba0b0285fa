// The battle screen: the currency counters, the menu and side buttons, and the fight bag's slide.
// The stage bar and skill buttons (FightCtrl), the tap ring (TapRing) and the online award (OnlineAward) are
// components of their own in its template.
#pragma once

#include "engine/scene/scene_local.h"
#include "game/frame/panels/ui_base_panel.h"

namespace engine {
class Button;
class Text;
class Toggle;
} // namespace engine

namespace game {

class UIGamePanel : public UIBasePanel {
public:
    /// The speed of a fight that nothing has changed.
    static constexpr float kNormalTimeScale = 2;
    /// The number of the next online award, from 1.
    static inline engine::SceneLocal<int> m_iAwardFlag{1};

    void OnInit() override;
    void onEnable() override;
    void onStart() override;

private:
    void findWidgets();
    void BindLinsten();
    void UpdateGoldValue();

    void MenuToggleLinsten(bool open);
    void MainBtnLinsten();
    void FightBagBtnLinsten(bool open);
    void CloseFightBag();
    void AccelerationBtnLinsten();
    void UpdateSpeedStatue(bool itemRuns);
    void showSpeedMark(bool shown);
    void ClearBuff();

    void unlockShopAndMainMenu();
    void MainGuide();
    void ShopGuide();
    void PromationGuide();

    engine::Handle<engine::Text> m_GoldValue;
    engine::Handle<engine::Text> m_DiamonValue;
    engine::Handle<engine::Text> m_PurDiamonValue;
    engine::Handle<engine::Text> m_YeDiamonValue;
    engine::Handle<engine::Button> m_ShopBtn;
    engine::Handle<engine::Button> m_MainBtn;
    engine::Handle<engine::Button> m_RestartFight;
    engine::Handle<engine::Button> m_AccelerationBtn;
    engine::Handle<engine::Toggle> m_MenuToggle;
    engine::Handle<engine::Toggle> m_FightBag;
    engine::Handle<engine::Node> m_FightBagPanel;
    /// Where the bag's top edge stands while it is open.
    engine::Handle<engine::Node> m_MovePos;
    bool isAcc = true;
    /// The speed item runs, and the speed button is locked.
    bool IsSpeedUp = false;
};

} // namespace game
