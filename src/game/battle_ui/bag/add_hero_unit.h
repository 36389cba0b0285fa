// A party slot of the fight bag. While it is empty it offers a hero for gold; later it holds that hero's card.
#pragma once

#include "engine/scene/component.h"

namespace game {

class AddHeroUnit : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onCreate() override;

    /// Redraws the price, in red when it is out of reach.
    void UpdateValue();
    void showAddButton(bool shown);

    float m_AddHeroCost = 0;

private:
    void AddHero();

    engine::Handle<engine::Node> m_AddBtn;
    engine::Handle<engine::Node> m_GoldValue;
};

} // namespace game
