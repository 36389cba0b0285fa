// The head of a hero's detail panel: portrait, name, level, star frame and occupation.
// It also tells the skill cells whether the hero has the level that a skill needs.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HeroData;

class HeroIcon : public engine::Component {
public:
    void SetHeroIcon(std::shared_ptr<HeroData> hero);

    void onCreate() override;

private:
    bool CompareSkillLV(int level) const;

    std::shared_ptr<HeroData> m_CurHeroData;
};

} // namespace game
