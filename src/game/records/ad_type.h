// The advert offers that cool down after being watched, and their saved remainders.
#pragma once

#include <array>
#include <cstddef>

namespace game {

enum class ADType { atk, def, diamond, ansab, spar, gold, atkSpeed };

inline constexpr std::array kAllADTypes{ADType::atk,  ADType::def,  ADType::diamond, ADType::ansab,
                                        ADType::spar, ADType::gold, ADType::atkSpeed};

/// Seconds left on each offer's cool-down.
struct CurDisTime {
    float iAtk = 0;
    float iDef = 0;
    float iDiamond = 0;
    float iAnsab = 0;
    float iSpar = 0;
    float iGold = 0;
    float iAtkSpeed = 0;

    float& of(ADType type) {
        const std::array fields{&iAtk, &iDef, &iDiamond, &iAnsab, &iSpar, &iGold, &iAtkSpeed};
        return *fields.at(static_cast<std::size_t>(type));
    }
};

} // namespace game
