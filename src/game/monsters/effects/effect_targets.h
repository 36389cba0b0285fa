// Lets one effect play on several fighters at once: lightning on every monster, a blessing on every hero.
#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace game {

/// Each time it is shown, stands its node's children on fighters, one each, and hides those left over:
/// `<EffectTargets who="monsters"/>`. They keep to their fighters, at the field's scale whatever their owner's.
class EffectTargets : public engine::Component {
public:
    void configure(engine::Attributes& attributes) override;
    void onEnable() override;
    void onLateUpdate() override;

private:
    /// `Target` is whoever the effect's owner is attacking, and `Others` are the monsters but that one. `Toughest` is
    /// the monster with the most health.
    enum class Who { Monsters, Heroes, Target, Others, Toughest };

    engine::Component* findTarget() const;
    std::vector<engine::Handle<engine::Component>> findFighters() const;

    Who m_who = Who::Monsters;
    std::vector<engine::Handle<engine::Component>> m_fighters;
};

} // namespace game
