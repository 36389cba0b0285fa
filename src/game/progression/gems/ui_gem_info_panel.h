// The details of a gem that a hero wears. What is changed here reaches the hero's totals at once.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class GemHole;

class UIGemInfoPanel : public UIBasePanel {
public:
    void OnInit() override;

private:
    void SetGemHole(GemHole* hole);
    void SetGeminfo();
    void StBtnLinsten();
    void ResetBtnLinsten();
    void UnsnatchBtnLinsten();

    engine::Handle<engine::Node> m_window;
    engine::Handle<GemHole> m_Gemhole;
};

} // namespace game
