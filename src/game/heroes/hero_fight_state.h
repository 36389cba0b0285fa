// What a spell in the party leaves on a hero besides its numbers: states, flags and things that skills switched on.
// It is kept in one record so that leaving the party forgets all of it at once. A new field that a skill writes
// belongs here.
#pragma once

#include "engine/scene/handle.h"
#include "game/records/skills/skill_cfg_data.h"
#include "game/records/skills/skill_watch.h"

#include <array>
#include <map>
#include <vector>

namespace engine {
class Node;
}

namespace game {

class Monster;

/// Events that skill conditions ask about.
struct HeroSkillFlag {
    bool bInFightBoss = false;
    bool bKillBoss = false;
    bool bStartRecSkillKill = false;
    bool bHeroReborn = false;
    bool bEnableOnHeroReborn = false;
    bool bEnableOnHeroDead = false;
    bool bEnableOnNextAttack = false;
};

struct HeroFightState {
    // Buffs and debuffs: one slot for each low state, and a high state for each skill that grants one.
    std::array<StateElement, kLowStateCount> m_StateList;
    std::map<int, StateElement> m_DictHighState;
    /// What each running high state began with. A refresh renews the element, but the end must take back this.
    std::map<int, SkillCfgData> m_appliedHighStates;
    /// The seconds that a blessing took off the cool-down of each entry of the skill list.
    std::vector<float> m_blessedSeconds;

    bool m_bDead = false;
    float m_fDeadTime = 0;
    engine::Handle<engine::Node> m_objHeroDeadEffect;
    bool m_bIsStun = false;
    bool m_bInvincible = false;
    /// Attacks hit every monster.
    bool m_bEMo_AOE = false;
    /// Between two rounds of the main skill: no attacks, and no hits taken.
    bool m_bDoingReleaseSkill = false;
    /// In a skill's state that blocks hits.
    bool m_bDoingSkill01 = false;

    engine::Handle<Monster> m_TargetMonster;
    WatchAttack m_WatchAttack;
    HeroSkillFlag m_HeroSkillFlag;
    std::map<int, WatchHeroReborn> m_DictWatchReborn;
    int m_iCheckedUnderAtkCounts = -1;
    /// When the hero was last hit.
    float m_fCheckedUnderAtkTime = 0;

    // Halidoms.
    bool m_bDontFreeze = false;
    bool m_bDontSlow = false;
    bool m_bDontUseSkill = false;
    float m_Holy509Rate = 0;
    float m_Holy509Percent = 0;
    float m_Holy509MaxLimit = 0;

    // Rune legends.
    std::vector<HurtLater> m_HurtLaterList;
    float m_fLegendAirShieldTime = 0;
    /// All the seconds that kills have added to states so far; a state gains what is added while it runs.
    float m_fLegendAddSkillStillTimeRec = 0;
    /// The same extra seconds for the visual effects, by effect id.
    std::map<int, float> m_DictEffectAddTime;
    SkillCfgData m_LegendLordsAngerSkillRec;
    /// Fighting on at no hit points, for m_fInLordsAngerPasstime more seconds.
    bool m_bChgToLordsAngerState = false;
    float m_fInLordsAngerPasstime = 0;

    bool hasState(LowStateType state) const { return m_StateList.at(idOf(state)).bIsStateOn; }
};

} // namespace game
