// The pooled cells in which a chest or a boss shows what it gave.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

#include <vector>

namespace game {

class RewardCells {
public:
    /// A blank cell in the middle of `place`.
    engine::Node& add(engine::Node& place);
    /// Returns every cell to the pool.
    void clear();

    static void showEquipment(engine::Node& cell, int equipmentId, int stars);
    static void showAmount(engine::Node& cell, engine::Sprite currency, float amount);

private:
    std::vector<engine::Handle<engine::Node>> m_listObj;
};

} // namespace game
