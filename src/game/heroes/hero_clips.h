// The animation states that every hero's template has, besides one per skill, named by its animation id.
#pragma once

#include <array>
#include <string_view>

namespace game {

inline constexpr std::string_view kIdleClip = "Idle";
inline constexpr std::string_view kDeathClip = "Death";
inline constexpr std::array<std::string_view, 3> kAttackClips{"Attack01", "Attack02", "Attack03"};

} // namespace game
