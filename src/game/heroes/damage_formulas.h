// The arithmetic of the blows that a hero gives and takes.
#pragma once

namespace game {

struct HeroMoreData;
struct HurtLater;

/// No sum of reductions removes more of a hit than this.
inline constexpr float kMaxDamageReduction = 0.9f;

/// A bonus for the next attack alone counts once more on a critical hit.
float criticalDamage(float damage, const HeroMoreData& stats);
/// How fast the attack clip plays: from 1 at the base interval up to 5.
float attackClipSpeed(float baseInterval, float interval);

float afterMagicResistance(float damage, float resistance);
/// What a hit sends back to the attacker.
float thornsDamage(float damage, const HeroMoreData& stats);
/// Takes off defence and shield. A hit that lands always costs a point unless a shield stops it; a miss costs none.
float afterDefence(float damage, const HeroMoreData& stats);
float afterReduction(float damage, const HeroMoreData& stats);
/// The part of a deferred hit that falls due now, if any: one equal step a second, spread over `seconds`.
float payInstalment(HurtLater& debt, float seconds, float now);

/// The seconds of a poison that are paid out when it is settled at once.
float poisonSecondsToSettle(float startTime, float duration, float now);

} // namespace game
