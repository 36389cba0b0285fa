// The spoils of every fiftieth boss: gold, purple and yellow diamonds. They are paid as the panel opens, and it closes
// by itself so that an unattended game plays on.
#pragma once

#include "game/economy/rewards/reward_cells.h"
#include "game/frame/panels/ui_base_panel.h"

namespace game {

class UIBossAwardPanel : public UIBasePanel {
public:
    void configure(engine::Attributes& attributes) override;
    void OnInit() override;
    void onEnable() override;
    void onDisable() override { m_cells.clear(); }

private:
    float rollDiamonds(int stage) const;
    engine::Routine closeLater();
    void BtnBg() { closeWithSound(); }

    /// A factor on the two kinds of diamonds.
    float m_fCoefficient = 1;
    RewardCells m_cells;
};

} // namespace game
