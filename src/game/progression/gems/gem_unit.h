// One gem's cell in the gem bag.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

struct GemData;

class GemUnit : public engine::Component {
public:
    std::shared_ptr<GemData> m_Gemdate;

    void SetGem(std::shared_ptr<GemData> gem);
    void UpdateLv();
    /// Marks a gem that names a hero as its wearer.
    void SetDressGem();
};

} // namespace game
