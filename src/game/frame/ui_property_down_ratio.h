// The share of a summed percent bonus (gems, equipment, advert buffs) that reaches a hero's stat.
#pragma once

namespace game::UIPropertyDownRatio {

constexpr float m_fDamageReduction = 0.15f;
constexpr float m_fAttackRate = 0.1f;
constexpr float m_fCritRate = 0.2f;
constexpr float m_fDodge = 0.25f;
constexpr float m_fSuckBlood = 0.2f;

} // namespace game::UIPropertyDownRatio
