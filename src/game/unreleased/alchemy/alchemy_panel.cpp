/*
 * Sets up a hint panel whose two toggles restyle their own tabs, and a component that makes a
 * weighted roll on start and then puts the grid prefab under its own node at 0.6 scale.
 */
#include "game/unreleased/alchemy/alchemy_panel.h"

#include "game/frame/panels/ui_helpers.h"
#include "game/progression/progression_ui.h"
#include "game/unreleased/alchemy/alchemy_data.h"

#include <numeric>

namespace game {

REGISTER_COMPONENT(AlchemyPanel);
REGISTER_COMPONENT(RandomAlchemy);

void AlchemyPanel::OnInit() {
    id = UIPanelID::ID_Alchemy;
    showMode = UIShowMode::M_Hint;
    for (const char* tab : {"Up/Toggle/Toggle1", "Up/Toggle/Toggle2"}) {
        bindToggle(this, tab, [this, tab](bool on) { progression::showTabLook(node().at(tab), on); });
    }
}

std::size_t RandomAlchemy::RandomItem() {
    const float sum = std::accumulate(ProbabilityValue.begin(), ProbabilityValue.end(), 0.0f);
    // The roll runs from 0 to the sum of the weights, so they need not be percentages; here they
    // happen to add up to 100.
    return weightedIndex(ProbabilityValue, engine::random().real(0, sum));
}

void RandomAlchemy::onStart() {
    constexpr float kGridScale = 0.6f;
    RandomItem();
    engine::Node& grid = engine::instantiate(Util::LoadPrefabs("Alchemys"), node());
    grid.setLocalPosition(glm::vec3(0));
    grid.setLocalScale(kGridScale);
}

} // namespace game
