// A table of names and best stages. No screen opens it: the games service shows the leaderboard itself.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <string>
#include <vector>

namespace game {

struct PlayerRank {
    std::string m_Name;
    int m_Level = 0;
};

class UIRankPanel : public UIBasePanel {
public:
    std::vector<PlayerRank> m_RankList;

    /// Draws `m_RankList`; the lines beyond it show dashes.
    void SetRank();

    void OnInit() override;
    /// The A key fills in sample rows.
    void onUpdate() override;
};

} // namespace game
