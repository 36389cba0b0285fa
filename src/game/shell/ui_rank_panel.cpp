/*
 * Copies a list of rows into the name and level texts of a window, and fills that list with two
 * samples on a key press.
 */
#include "game/shell/ui_rank_panel.h"

#include "engine/ui/input.h"
#include "game/frame/panels/ui_helpers.h"

namespace game {

REGISTER_COMPONENT(UIRankPanel);

void UIRankPanel::OnInit() {
    id = UIPanelID::ID_RankPanel;
    showMode = UIShowMode::M_Hint;
    bindClick(this, "Window/CloseBtn", &UIRankPanel::closeWithSound);
}

void UIRankPanel::SetRank() {
    const auto names = node().at("Window/Names").allInChildren<engine::Text>();
    const auto levels = node().at("Window/Levels").allInChildren<engine::Text>();
    // The name texts set the number of lines, so rows beyond them are not drawn. `at` throws if a
    // name has no level text at its index.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool filled = i < m_RankList.size();
        names[i]->setText(filled ? m_RankList[i].m_Name : "--");
        levels.at(i)->setText(filled ? std::to_string(m_RankList[i].m_Level) : "--");
    }
}

void UIRankPanel::onUpdate() {
    if (engine::input().keyWentDown(engine::Key::A)) {
        m_RankList = {{"Alder", 120}, {"Briar", 300}};
        SetRank();
    }
}

} // namespace game
