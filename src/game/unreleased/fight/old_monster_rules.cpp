/*
 * Scales a monster's stats in two ways, picks a hero to attack and delays skill effects. One way
 * multiplies the stats it is given by band after band; the other adds bands up in a `MonsterInfo`
 * and overwrites the stats at the end. Both ask the caller's lookup for each band.
 */
#include "game/unreleased/fight/old_monster_rules.h"

#include "engine/engine.h"
#include "game/heroes/hero.h"
#include "game/monsters/monster.h"

#include <algorithm>

namespace game {

void SetUpData(MonsterMoreData& stats, const LvUpMonster& band) {
    // A rate of 1.2 turns 100 into 120, while 0.8 is raised to 1 and leaves 100.
    const auto grow = [](float& stat, float rate) { stat *= std::max(rate, 1.0f); };
    grow(stats.m_BaseData.m_fMaxHP, band.m_fHPRate);
    grow(stats.m_fHurt, band.m_fHurtRate);
    grow(stats.m_fAccuracyRate, band.m_fAccuracyRate);
    grow(stats.m_fCritHurtRate, band.m_fCritHurtRate);
    grow(stats.m_fCoins, band.m_fGoldRate);
    // This comes after the maximum has grown, so the monster starts at full health.
    stats.m_BaseData.m_fHP = stats.m_BaseData.m_fMaxHP;
}

// Stage 3, wave 2 applies the bands of stages 1 and 2, then the wave band of stage 3 once. Stage
// 1, wave 1 changes nothing.
void SetMonsterByStageIDandLv(MonsterMoreData& stats, int stage, int wave, const BandLookup& band) {
    for (int passed = 1; passed < stage; ++passed) {
        SetUpData(stats, band(passed, MonsterLvType::Stage));
    }
    for (int passed = 1; passed < wave; ++passed) {
        SetUpData(stats, band(stage, MonsterLvType::Wave));
    }
}

// Here the rates are amounts to add, not factors, and have no lower limit.
void MonsterInfo::MonsterLvUp(const LvUpMonster& band) {
    hp += band.m_fHPRate;
    damage += band.m_fHurtRate;
    coins += band.m_fGoldRate;
}

void MonsterInfo::SetMonster(MonsterMoreData& stats) const {
    stats.m_BaseData.m_fHP = stats.m_BaseData.m_fMaxHP = hp;
    stats.m_fHurt = damage;
    stats.m_fCoins = coins;
}

void SetMonsterInfo(MonsterMoreData& stats, int stage, int wave, const BandLookup& band) {
    MonsterInfo totals;
    // The current stage counts too, unlike in `SetMonsterByStageIDandLv`: stage 3 adds bands 1, 2
    // and 3. With stage 0 and wave 1 the totals stay 0 and are still written.
    for (int reached = 1; reached <= stage; ++reached) {
        totals.MonsterLvUp(band(reached, MonsterLvType::Stage));
    }
    for (int passed = 1; passed < wave; ++passed) {
        totals.MonsterLvUp(band(stage, MonsterLvType::Wave));
    }
    totals.SetMonster(stats);
}

void SetMonsterInfoByStageB(MonsterMoreData& stats, int stage, const BandLookup& band) {
    // Wave 1 has no waves behind it, so only stage bands are added.
    SetMonsterInfo(stats, stage, 1, band);
}

Hero* SetByBeTargetMax(std::span<const engine::Handle<Hero>> party) {
    Hero* chosen = nullptr;
    for (const auto& hero : party) {
        // The strict comparison keeps the earlier hero on a tie: rates 1, 3, 3 choose the second.
        if (!hero->m_bDead && (!chosen || hero->m_HeroData.m_fBeTargetRate > chosen->m_HeroData.m_fBeTargetRate)) {
            chosen = hero.get();
        }
    }
    // Reached with nobody chosen and a party that is not empty, this gives the first hero although
    // he is dead.
    return chosen || party.empty() ? chosen : party.front().get();
}

// The parameters are values because the routine outlives the call that starts it; a reference
// could dangle after the wait. The state written below therefore changes only this routine's copy
// of the skill.
engine::Routine CoDoStun(engine::Handle<Monster> monster, SkillCfgData skill, engine::Handle<Hero> hero) {
    co_await engine::seconds(skill.m_fStartDelay);
    skill.m_iState = idOf(LowStateType::Stun);
    monster->HandleAddState(skill, hero.get());
}

engine::Routine CoDoPoisonClose(engine::Handle<Monster> monster, SkillCfgData skill) {
    co_await engine::seconds(skill.m_fStartDelay);
    monster->DoPoisonClose(skill);
}

engine::Routine CoDoGetHurt(engine::Handle<Monster> monster, SkillCfgData skill) {
    co_await engine::seconds(skill.m_fStartDelay);
    monster->DoGetHurt(skill);
}

} // namespace game
