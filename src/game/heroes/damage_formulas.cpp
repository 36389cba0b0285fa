/*
 * Pure calculations on damage, clip speed and poison time that read the stats they are given and
 * keep no state. The exception is payInstalment, which writes the payment back into the debt
 * passed to it. Each function is one step, and the order of steps is left to the caller.
 */
#include "game/heroes/damage_formulas.h"

#include "game/records/hero_more_data.h"
#include "game/records/skills/skill_watch.h"

#include <algorithm>

namespace game {

float criticalDamage(float damage, const HeroMoreData& stats) {
    // With 100 damage, a critical rate of 0.5 and a one-time rate of 0.2 this gives 100 * 1.5 *
    // 1.2 = 180. A negative one-time rate counts as 0.
    return damage * (1 + stats.m_fCritHurtRate) * (1 + std::max(stats.m_fOnceHurtRate, 0.0f));
}

float attackClipSpeed(float baseInterval, float interval) {
    constexpr float kFastest = 5;
    // Base 2 and interval 1 give a haste of 0.5 and a speed of 1 + 4 * 0.5 = 3. An interval longer
    // than the base gives negative haste, which the clamp lifts to 1.
    const float haste = baseInterval > 0 ? (baseInterval - interval) / baseInterval : 0;
    return std::clamp(1 + (kFastest - 1) * haste, 1.0f, kFastest);
}

float afterMagicResistance(float damage, float resistance) {
    return damage * (1 - std::min(resistance, 1.0f));
}

float thornsDamage(float damage, const HeroMoreData& stats) {
    return damage * stats.m_fAttackFeedback + stats.m_BaseData.m_fMaxHP * stats.m_fAtkFeedbackByMaxHP;
}

float afterDefence(float damage, const HeroMoreData& stats) {
    // Without this early return a miss would reach the last line and cost a point.
    if (damage == 0) {
        return 0;
    }
    const HeroBaseData& body = stats.m_BaseData;
    // The shield is a share of maximum hit points: 100 damage against defence 30 and a shield of
    // 0.1 on 500 leaves 100 - (30 + 50) = 20.
    const float through = damage - (body.m_fPhysicalDefense + stats.m_fCurShield * body.m_fMaxHP);
    if (through > 0) {
        return through;
    }
    return stats.m_fCurShield > 0 ? 0 : 1;
}

float afterReduction(float damage, const HeroMoreData& stats) {
    return damage - damage * std::min(stats.m_fReduceHurt + stats.m_fTempReduceHurtResetOnReborn, kMaxDamageReduction);
}

float payInstalment(HurtLater& debt, float seconds, float now) {
    // More than a second must have passed since the last payment, and a remainder below 1 is never
    // collected. A debt of 100 over 5 seconds pays 20 a time.
    if (debt.bNonHurt || now - debt.fRecTime <= 1 || debt.fCurRemain < 1) {
        return 0;
    }
    // Rounding leaves a crumb of a large debt, which must not cost a whole step more.
    const float step = std::min(debt.fDmg / seconds, debt.fCurRemain);
    debt.fRecTime = now;
    debt.fCurRemain -= step;
    return step;
}

float poisonSecondsToSettle(float startTime, float duration, float now) {
    constexpr float kLongPoison = 19;
    constexpr float kPaidOfLongPoison = 18;
    const float left = std::max(duration - (now - startTime), 0.0f);
    // With 20 seconds left 18 are paid, with 19 left all 19; a poison that has run out pays 0.
    return left > kLongPoison ? kPaidOfLongPoison : left;
}

} // namespace game
