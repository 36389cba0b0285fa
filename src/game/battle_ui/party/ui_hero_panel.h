// One fielded hero in detail: its card and skills, the refund of its skill points, and the way to replace it.
#pragma once

#include "engine/ui/pointer.h"
#include "game/frame/panels/ui_base_panel.h"

#include <memory>

namespace game {

class HeroData;
class HeroSkill;

class UIHeroPanel : public UIBasePanel, public engine::PressHandler {
public:
    void OnInit() override;
    void onStart() override;
    /// A press beside the window closes it.
    void onPointerDown(const engine::PointerEvent& event) override;

private:
    void HeroEquAndSKillInfo(const std::shared_ptr<HeroData>& hd);
    void NextHeroLinsten();
    void CloseBtnLinsten();
    void BackBtnLinsten();
    void offerReplacement();
    void ChangeHeroBtnLisnten();
    void ConfirmResetBtnLinsten();

    std::shared_ptr<HeroData> m_tmp;
    engine::Handle<HeroSkill> m_HeroSkillCtrl;
    engine::Handle<engine::Node> m_ResetTip;
};

} // namespace game
