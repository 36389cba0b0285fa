// The monsters that the rules single out, and the shape of a stage.
#pragma once

#include "game/records/skills/id_enum.h"

namespace game {

/// The four bosses that join a last wave as a sixth monster.
enum class HardBoss {
    Bulwark = 10008,   ///< Vast health, feeble blows.
    Healer = 10014,    ///< Heals itself on a timer.
    Reflector = 10016, ///< Returns a share of the damage that it takes.
    Warded = 10020,    ///< Shrugs off skills.
};

constexpr bool isHardBoss(int id) {
    return id == HardBoss::Bulwark || id == HardBoss::Healer || id == HardBoss::Reflector || id == HardBoss::Warded;
}

/// An elemental boss and its skill share one id.
constexpr bool isElemental(int id) {
    return id >= 9011 && id <= 9016;
}

/// A boss's chest comes this long after its death, from a routine of the model. Its "Death" clip must last longer,
/// or the model returns to the pool first and takes the chest with it.
constexpr float kChestDropsAfter = 0.8f;

constexpr int kMonstersPerWave = 5;
constexpr int kFirstLongStage = 20;

/// The last wave brings the boss.
constexpr int wavesInStage(int stage) {
    return stage < kFirstLongStage ? 5 : 10;
}

} // namespace game
