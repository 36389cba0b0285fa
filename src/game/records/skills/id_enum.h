// Ids travel as plain integers, because one member may hold a value of several enumerations (a property id, a state
// id) and most ids have no name at all. These two helpers let such an integer meet its names without casts:
//
//     if (skill.m_iCfgID == Skill_IDs::Death_03) ...
//     switch (skill.m_iProperty) { case idOf(SkillEID_Gain::AddMaxHP): ... }
#pragma once

#include <concepts>
#include <type_traits>

namespace game {

template <typename E>
concept IdEnum = std::is_enum_v<E> && !std::is_convertible_v<E, int>;

template <IdEnum E>
constexpr int idOf(E name) {
    return static_cast<int>(name);
}

template <std::same_as<int> I, IdEnum E>
constexpr bool operator==(I id, E name) {
    return id == idOf(name);
}

} // namespace game
