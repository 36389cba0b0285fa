// The hero book's summary of the chosen hero: its name and what its gems and equipment add.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HeroData;

class HB_HeroProp : public engine::Component {
public:
    void SetValue(std::shared_ptr<HeroData> hero);
    void UpdateHeroProp();

    void onCreate() override;

private:
    std::shared_ptr<HeroData> m_CurHeroData;
};

} // namespace game
