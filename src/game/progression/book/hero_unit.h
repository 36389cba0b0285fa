// One hero's cell in the hero book's list.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HeroData;

class HeroUnit : public engine::Component {
public:
    int m_HeroID = 0;
    std::shared_ptr<HeroData> m_HeroData;

    void SetId(int id) { m_HeroID = id; }
    /// Finds the hero's record and draws the cell.
    void Init();
    void UnLockIcon();
    /// Draws the star frame.
    void SetIcon();
    void showSelected(bool selected);
};

} // namespace game
