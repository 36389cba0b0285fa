// A fighting hero's numbers, and the arithmetic that needs no scene.
// The stats are layered: the player's record gives the base, gear and buffs give a rate per stat, and skills, states
// and stat points file their shares in the property table. Any layer can change; the stat is then recomputed.
#pragma once

#include "game/heroes/property_table.h"
#include "game/records/hero_more_data.h"

#include <deque>
#include <map>

namespace game {

class HeroData;
struct HeroAddSPRatio;

/// The table key of the shield bought with stat points, which no skill can name.
inline constexpr int kStatPointShield = 100001;

/// A record for a bonus that comes from no skill row.
SkillCfgData customSkill(CustomSkills_IDs id);

/// A source takes its effect back by sending its record again without amounts.
inline bool isUndo(const SkillCfgData& skill) {
    return skill.m_fPercent == 0 && skill.m_fValue == 0;
}

/// Whether a skill comes from a gem suit, an artifact, a halidom or a rune.
inline bool isGearSkill(const SkillCfgData& skill) {
    return skill.m_Carrier == SkillCarrier::Suit || skill.m_Carrier == SkillCarrier::Artifact ||
           skill.m_Carrier == SkillCarrier::Holy || skill.m_Carrier == SkillCarrier::Legend;
}

class HeroStats {
public:
    HeroMoreData m_HeroData;        ///< The live stat block.
    HeroMoreData m_Backup_HeroData; ///< What the formulas start from.
    PropertyTable m_DictPropertyAdded;
    PropertyTable m_DictSkillImprove;
    /// How much each capped skill has granted so far, by skill id. The interpreters register the ids.
    std::map<int, WatchSkillPercent> m_DictPercentAddLimit;
    /// The share of each fallen hero's damage that the reaper has collected, by hero id.
    std::map<int, WatchSkillPercent> m_DictSpiritismLimit;

    /// The soul tower: the attack values of the last few monsters killed, which add to the hero's own.
    std::deque<float> m_ListHoly501GetKilledAtk;
    int m_iHoly501GetKilledCount = 0;
    float m_iHoly501GetKilledAtkPercent = 0;

    /// Forgets everything that skills and states wrote, and starts from a stat block.
    void resetStats(const HeroMoreData& block);
    /// Rebuilds the base, the gear rates and the stat points from the record. Skill contributions keep counting.
    void layerRecord(const HeroData& record, const HeroAddSPRatio& pointWorth);

    /// One property's value from its base, its gear rate and the table; the base for a property without a formula.
    float UpdateProperty(int iPropertyType, float fBase, float fUIRate) const;
    /// Files a source's share of a property and recomputes the stat.
    void contribute(int property, const SkillCfgData& source);
    /// Takes the share back and recomputes the stat.
    void withdraw(int property, const SkillCfgData& source);

    /// Counts the record against its skill's cap; false once that is reached.
    bool CheckLessMaxLimit(const SkillCfgData& skill);
    /// Collects one more share of a fallen hero; at the cap the collection starts over and this gives false.
    bool CheckSpiritismMaxLimit(int iHeroID, const SkillCfgData& skill);

    void addSkillShield(const SkillCfgData& skill);
    /// Shortens the attack interval by the share of hit points lost.
    void hastenByLostHp(const SkillCfgData& skill);
    void rememberKill(float monsterAttack);

    /// Damage per hit before crit and variance; the real figure leaves out the factors of passing states.
    float GetTotalHurt(bool bGetRealHurt) const;
    /// In percent points.
    float GetTotalCritRate() const;
    float UIGetAddMaxHP() const;
    float UIGetAddHurt() const { return GetTotalHurt(true); }

    float hp() const { return m_HeroData.m_BaseData.m_fHP; }
    float maxHp() const { return m_HeroData.m_BaseData.m_fMaxHP; }
    float hpFraction() const { return maxHp() > 0 ? hp() / maxHp() : 0; }
    void setHp(float hp) { m_HeroData.m_BaseData.m_fHP = hp; }
    /// The shield's capacity, as a share of maximum HP.
    float GetShieldBarMax() const { return m_HeroData.m_fShield + m_HeroData.m_fSkillShieldMax; }

private:
    void recompute(int property);
    void takeGearRates(const HeroData& record);
    void fileStatPoints(const HeroData& record, const HeroAddSPRatio& pointWorth);
    void followShieldCapacity();

    float m_UIMaxHPRate = 0;
    /// The share of the base attack interval that lost hit points take off now.
    float m_lostHpHaste = 0;
    bool m_iFirstSetUIShield = false;
};

} // namespace game
