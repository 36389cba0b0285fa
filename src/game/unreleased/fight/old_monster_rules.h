// Prototypes that play never reaches: earlier ways of scaling a monster, picking its target and delaying its states.
#pragma once

#include "engine/scene/component.h"
#include "game/records/monster_more_data.h"
#include "game/records/skills/skill_cfg_data.h"

#include <span>

namespace game {

class Hero;
class Monster;

/// Reads a band's rates as factors; one of 1 or less leaves its stat alone.
void SetUpData(MonsterMoreData& stats, const LvUpMonster& band);
/// Compounds one band for each stage, and each wave of this stage, that lies behind.
void SetMonsterByStageIDandLv(MonsterMoreData& stats, int stage, int wave, const BandLookup& band);

/// Running totals of the scaling table.
struct MonsterInfo {
    void MonsterLvUp(const LvUpMonster& band);
    /// Writes the totals over the stats.
    void SetMonster(MonsterMoreData& stats) const;

    float hp = 0;
    float damage = 0;
    float coins = 0;
};

/// Replaces health, damage and gold with the sum of the stage bands up to `stage`.
void SetMonsterInfoByStageB(MonsterMoreData& stats, int stage, const BandLookup& band);
/// The same, with the waves that lie behind in this stage on top.
void SetMonsterInfo(MonsterMoreData& stats, int stage, int wave, const BandLookup& band);

/// The living hero who draws the most attention, else the first; null for an empty party.
Hero* SetByBeTargetMax(std::span<const engine::Handle<Hero>> party);

// Routines to start on the monster. Each acts after the skill's start delay.
engine::Routine CoDoStun(engine::Handle<Monster> monster, SkillCfgData skill, engine::Handle<Hero> hero);
engine::Routine CoDoPoisonClose(engine::Handle<Monster> monster, SkillCfgData skill);
engine::Routine CoDoGetHurt(engine::Handle<Monster> monster, SkillCfgData skill);

} // namespace game
