// A prototype that play never reaches: the panel around the alchemy grid, and a trial of weighted rolls.
#pragma once

#include "game/frame/panels/ui_base_panel.h"

#include <array>

namespace game {

class AlchemyPanel : public UIBasePanel {
public:
    /// The two tabs change nothing but their own looks.
    void OnInit() override;
};

/// Rolls once, and makes a small grid below itself whatever comes up.
class RandomAlchemy : public engine::Component {
public:
    static constexpr std::array<float, 5> ProbabilityValue{50, 20, 15, 10, 5};

    static std::size_t RandomItem();
    void onStart() override;
};

} // namespace game
