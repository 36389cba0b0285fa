// Opens the box that was just bought. A chest reveals its equipment piece by piece and last a bonus of yellow
// diamonds; the gem box shows its gem. A tap closes the panel once everything is out.
#pragma once

#include "game/economy/rewards/reward_cells.h"
#include "game/frame/panels/ui_base_panel.h"
#include "game/records/store_rows.h"

namespace game {

class UIOpenBoxPanel : public UIBasePanel {
public:
    void OnInit() override;
    void onEnable() override;
    /// However the panel comes to be hidden, the chest's bonus is paid.
    void onDisable() override;

private:
    void openGemBox();
    engine::Routine openChest();
    engine::Node& throwCell(int place);
    engine::Routine turnDuplicate(engine::Handle<engine::Node> cell, float value);
    /// Returns the amount.
    float payBonus();
    void allowClosing(bool allowed);
    void closeIfAllowed();

    /// The kind of box that is shown.
    StorePopupType m_index = StorePopupType::free;
    /// Its picture, and what that showed before a gem took its place.
    engine::Handle<engine::Node> m_rect;
    engine::Sprite m_sprite;
    RewardCells m_cells;
    bool m_bonusOwed = false;
    bool m_bIsClose = false;
};

} // namespace game
