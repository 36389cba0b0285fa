// One skill of the tree in full, with the button that raises it. A tap beside its window closes it.
#pragma once

#include "engine/ui/pointer.h"
#include "game/frame/panels/ui_base_panel.h"

namespace game {

class SkillUnit;

class SkillInfoPanel : public UIBasePanel, public engine::PressHandler {
public:
    void OnInit() override;
    void onPointerUp(const engine::PointerEvent& event) override;

private:
    void SetSkill(SkillUnit* cell);
    void showLevel();
    void UpgradeBtnLinsten();
    /// Renders a description with the numbers of the shown skill.
    std::string skillDesc(const std::string& text) const;

    engine::Handle<SkillUnit> m_CurSkillUnit;
};

} // namespace game
