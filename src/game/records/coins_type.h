// The kinds of reward icon. The first five fly to a counter and credit it; the three buffs are only shown.
#pragma once

namespace game {

enum class CoinsType {
    gold,
    spar,  ///< Yellow diamonds.
    ansab, ///< Purple diamonds.
    diamond,
    holyDebris,
    atk,
    def,
    atkSpeed,
    Null,
};

} // namespace game
