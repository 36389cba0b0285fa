// What the four gear carriers on a hero have in common. A carrier holds the passive skills that one kind of gear
// grants, polls them every frame through an interpreter of its own, and takes their effects back when the gear goes.
// Event-driven skills in its list are run by the hero.
#pragma once

#include "engine/scene/component.h"
#include "game/records/skills/skill_cfg_data.h"

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

class Hero;
class SkillParser;

class GearCarrier : public engine::Component {
public:
    using SkillList = std::vector<SkillCfgData>;

    GearCarrier();
    ~GearCarrier() override;

    void onStart() override;

    static bool IsIDInSkills(int iSuitSkillID, const SkillList& getSkills);
    /// A copy of the list, for a reader that must not disturb it.
    SkillList GetUpdateSkills() const { return m_UpdateSkills; }

    engine::Handle<Hero> m_CurHero;
    /// Every record that the gear grants now, with its run state.
    SkillList m_UpdateSkills;

protected:
    Hero& hero();
    bool heroCanAct();

    /// Registers the list's watches, counters and caps if it changed since the last call.
    void registerSkills();
    /// Undoes the records that ask to be tested again, so that the next poll fires them afresh.
    void CheckOnHeroLvUp(std::string_view note);
    void poll();

    /// Takes back what the record and its sub-skills gave.
    void AntiInitSkill(const SkillCfgData& Skill);
    /// For carriers that log their undos.
    virtual void noteUndo(const SkillCfgData& /*skill*/) {}

    bool m_bIsUpdateSkills = false;

private:
    std::unique_ptr<SkillParser> m_Parser;
};

/// A carrier of gear that has levels. It remembers the run state of what it withdrew, so that taking a thing off and
/// putting it on again does not reset its cool-down.
class LevelledGearCarrier : public GearCarrier {
public:
    /// Adds the records that are not yet active at their level. It never removes any.
    void OnUsingSkills(const SkillList& Skills);
    /// Withdraws every active record that `Skills`, the records that stay, does not hold at the same level.
    void OnTakeOffSkills(const SkillList& Skills);
    /// Whether the skill is active at a lower level.
    bool WarpIsSkillLvUp(int iSuitSkillID, int iLv) const;

    static bool CheckSkillLvUp(int iSuitSkillID, int iLv, const SkillList& getSkills);
    static bool IsIDAndLvInSkills(int iSuitSkillID, int iLv, const SkillList& getSkills);

protected:
    /// What the carrier writes to the log; an empty text writes nothing.
    struct LogTexts {
        std::string_view badRecord;
        std::string_view upgraded;
        std::string_view takenOff;
    };

    LevelledGearCarrier(SkillCarrier table, LogTexts texts) : m_table(table), m_texts(texts) {}

    /// After records were added or withdrawn.
    virtual void SetUpdateSkills() { m_bIsUpdateSkills = true; }
    virtual void onWithdrawn(const SkillCfgData& /*skill*/) {}

private:
    /// The record as it was withdrawn, or else as the table gives it.
    SkillCfgData recall(int id, int level) const;

    SkillCarrier m_table;
    LogTexts m_texts;
    /// Withdrawn records by skill id.
    std::map<int, SkillCfgData> m_DictSkillsDB;
};

} // namespace game
