// A battle that stands still: the fighters breathe and play what they are told to, but nobody attacks.
#pragma once

#include "playtest/driver.h"

namespace game {
class Hero;
class Monster;
} // namespace game

namespace gallery {

class Stage {
public:
    static constexpr int kFirstHero = 101;
    static constexpr int kLastHero = 110;

    /// Returns once a wave has taken its stands.
    Stage();

    playtest::Driver& driver() { return m_driver; }
    /// Puts that hero in the party's first slot.
    game::Hero& lead(int heroId);
    const std::vector<engine::Handle<game::Monster>>& wave() const;
    /// Shows the scenery after the present one.
    void nextScenery();

private:
    playtest::Driver m_driver;
    int m_scenery = 0;
};

} // namespace gallery
