// The details of a rune that a hero wears, where it is upgraded or taken off.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

namespace game {

class RuneHole;

class UIRuneInfoPanel : public UIBasePanel {
public:
    void OnInit() override;

private:
    void SetRuneHole(RuneHole* hole);
    void UpbtnLinsten();
    void UnDressBtnLinsten();

    engine::Handle<RuneHole> m_RuneHole;
};

} // namespace game
