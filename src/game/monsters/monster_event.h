// Sits on a monster's model and returns it to the pool when its "Death" clip has played out.
#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class MonsterEvent : public engine::Component {
public:
    void onStart() override;
};

/// The animator of a monster's model, or null.
engine::Animator* findMonsterAnimator(const engine::Node& model);

} // namespace game
