// A hero on the battlefield. One is made for each configured hero and stays parked out of sight until the party
// takes it; then it attacks, casts, falls and revives on its own.
//
// Its numbers are in HeroStats and its passing states in HeroFightState. The behaviour is split by topic, and each
// group of members below names its file. Everything runs on game time.
#pragma once

#include "engine/scene/node.h"
#include "game/heroes/hero_fight_state.h"
#include "game/heroes/hero_stats.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

enum class NumberColor;
struct CBaseEvent;
struct CooldownCut;
class GameCtrl;
class HeroArtifact;
class HeroHoly;
class HeroHpBar;
class HeroLegend;
class HeroSuit;
class ParticleManager;
class SkillParser;

/// Counters over the hero's whole run.
struct HeroRec {
    int iTotalKillFromStartGame = 0;
    int iCurHeroAliveCount = 0;
    int iTotalAttackFromStartGame = 0;
    int iUnderAttackCounts = 0;
    int iTimeFromBoss = 0;
    int iCritCounts = 0;
    int iSkillKillMonsterCounts = 0;
};

class Hero : public engine::Component, public HeroStats, public HeroFightState {
public:
    /// By skill key; the sub-skills of one skill share a counter.
    using Counters = std::map<int, std::shared_ptr<CountsLog>>;

    static constexpr int kParkedSlot = -100;

    int m_iHeroID = 0;
    /// The record's level when the figure was made.
    int m_iHeroHighLv = 0;
    /// The party slot, from 0.
    int m_iHeroIdx = kParkedSlot;
    engine::Handle<engine::Node> m_objHeroPos;
    bool m_bActiveHero = false;
    /// While set, the hero fires none of its timed skills.
    bool m_bGameStop = false;

    /// Every level of every own skill; the levels in use are the active entries.
    std::vector<SkillCfgData> m_HeroSkills;
    /// The same entries as the table gives them.
    std::vector<SkillCfgData> m_Backup_HeroSkills;
    Counters m_DictAttackCount;
    Counters m_DictUnderAttackCount;
    Counters m_DictKillMonsterCount;
    Counters m_DictCritAttackCount;
    HeroRec m_HeroRec;

    engine::Handle<GameCtrl> m_GameCtrl;
    std::unique_ptr<SkillParser> m_SkillParser;
    std::unique_ptr<ParticleManager> m_ParticleManager;
    engine::Handle<engine::Animator> m_Animator;
    engine::Handle<HeroHpBar> m_HpBar;
    engine::Handle<HeroSuit> m_Suit;
    engine::Handle<HeroArtifact> m_GodArtifact;
    engine::Handle<HeroHoly> m_Holy;
    engine::Handle<HeroLegend> m_Legend;

    Hero();
    ~Hero() override;

    // Life cycle: hero.cpp
    void onCreate() override;
    void onUpdate() override;
    /// Sets the hero up for its record, once, and parks it.
    void CreateSelf(const std::shared_ptr<HeroData>& nhd);
    /// Takes the field, on the slot that the party manager has set.
    void ActiveHero(const std::shared_ptr<HeroData>& nhd);
    /// Leaves the field, and with it everything that the fight did to the hero.
    void HideHero();
    /// Brings the stats in line with the record.
    void UpDateHeroInfo(const HeroData& nhd);
    static constexpr int mainSkillIdOf(int heroId) { return heroId * 100 + 1; }
    int mainSkillId() const { return mainSkillIdOf(m_iHeroID); }

    // What effects ask of their hero: hero_visuals.cpp
    void DelayHideObject(engine::Handle<engine::Node> obj, float fTimer, int iEffectID = 0, bool bCanInterrupt = false);
    void DelayActiveObject(engine::Handle<engine::Node> obj, float fTimer);
    /// Hides the figure and its bar, for a skill whose effect stands in for them.
    void HideBody() { showBody(false); }
    /// Hides the effect after a while and shows the figure again.
    void DelayHideObjectAndResetHeroPos(engine::Handle<engine::Node> obj, float fTimer);
    float GetLegendAddSkillEffectTime(int iEffectID) const;

    // Attacking: hero_attack.cpp
    /// The monster manager's list of living monsters itself.
    std::vector<engine::Handle<Monster>>& MonsterAttackList() const;

    // Damage, death and rebirth: hero_damage.cpp
    void DoRebornNow(float fRebornHP);

    // Buffs and debuffs: hero_states.cpp
    void HandleAddState(const SkillCfgData& skill);

    // Skill effects: hero_effects.cpp
    void HandleAddProperty(const SkillCfgData& skill);
    /// Whether a skill's message reaches this hero: a parked one takes none, a dead one only gear and revivals.
    bool acceptsSkill(const SkillCfgData& skill) const;
    /// Invincibility also wards off the elemental bosses' skills.
    bool CheckInvincibleAntiDebuff(const SkillCfgData& skill) const;

    // Boosts from items and the interpreter: hero_boosts.cpp
    void TempSpeedUpHeroSkill01(int iHeroID, float fPercent);
    /// A second or less ends the invincibility; nothing else does, the time only sets how long it shows.
    void TempInvincible(float fStillTime);
    void TempAddAllHurtAndHP(float fAddRate, float fStillTime);
    void TempAddHPValue(engine::Node& objHero, float fValue, float fDelay);

    // Which skills are in use: hero_loadout.cpp
    void UpdateHeroSkill(const HeroData& nhd);
    /// Tells the skill button its cool-down.
    static void announceMainSkill(SkillCfgData skill);
    void UpdateGodArtifactSkills(const HeroData& nhd);
    void TakeGodArtifactSkills(const HeroData& nhd);
    void OnUsingSuitSkills(const HeroData& nhd);
    void OnTakeOffSuitSkills(const HeroData& nhd);
    void UsingHolySkills(const HeroData& nhd);
    void TakeOffHolySkills(const HeroData& nhd);
    void UsingLegendSkills(const HeroData& nhd);
    void TakeOffLegendSkills(const HeroData& nhd);

    // Firing skills: hero_triggers.cpp
    /// The player's tap on the main skill.
    void DoReleaseSkill();
    /// Fires the own and gear skills that wait for this event; `takerId` is the skill that caused it, if any.
    void CheckAllSkills(SkillCondition iCondition, int takerId = 0);
    /// Fires the skills that follow the release of this one.
    void OnDoPerSkill(const SkillCfgData& Skill) { CheckAllSkills(SkillCondition::DoPerSkill, Skill.m_iSkillID); }
    engine::Routine DelayOnDoPerSkill(float fWait, SkillCfgData Skill);

    // Skills that improve skills: hero_improve.cpp
    void OnImproveSkill(const CBaseEvent& event);
    void HandleImproveSkill(const SkillCfgData& Skill);
    void DirectChgSkillWarp(const SkillCfgData& getSkillInfo, SkillChange iType);
    void ReduceAllSkillCD(SkillCfgData Skill);
    void UITempResetCD(const SkillCfgData& getSkill, int iChgSkillID, CooldownCut fParam);
    engine::Routine DelayTempResetCD(CooldownCut fParam);
    void ChgAllSkillToAOE(int iSkillID, bool bResetToCfg);

private:
    static constexpr float kAttackAtOnce = -1;

    // hero.cpp
    void InitOtherData(const HeroData& nhd);
    void ResetAllTable();
    void park();
    void step();
    void ResetRebornLog();
    void CheckNonHitTime();
    /// Shows the hit points on the bar and, when their fraction has changed, stores it in the player's record.
    void publishHp();
    /// A routine, so that leaving the field ends it.
    static engine::Routine after(float seconds, std::function<void()> call);
    void nowOrAfter(float seconds, std::function<void()> call);

    // hero_visuals.cpp
    void showBody(bool shown);
    /// Floats a number over the hero.
    void HeroHPPiaoZi(float amount, NumberColor color);
    void ResetAllParticle();
    void FlushShieldBar();
    void PlayAttackAnim(Monster& target);
    engine::Routine hideWhenOver(engine::Handle<engine::Node> obj, float fTimer, int iEffectID, bool bCanInterrupt);

    // hero_attack.cpp
    void SearchMonster();
    void FireA();
    void DoIdle();
    void DoAttack();
    bool rollCrit();
    float DoMoreAtk();
    void stealLife(float damage, Monster& target);
    void PostAtkMsgDelay(Monster& target, float damage, bool crit);

    // hero_damage.cpp
    void OnHit(const CBaseEvent& event);
    void reflectThorns(float damage, Monster& attacker);
    void wearShield(float damage);
    void DoLoseShield();
    void chargeHolyArmour(float damage);
    void heal(float amount);
    void LegendDelayHurt();
    void DoUpdateShield();
    void CheckAirShield();
    /// For a hero without hit points: whether its fury keeps it standing for this frame.
    bool fightsOn();
    void Dead();
    void Reborn();
    void ClearDeath109Data();
    void announceAlive(bool alive);

    // hero_states.cpp
    void OnAddState(const CBaseEvent& event);
    void DoCheckLowState();
    void DoCheckHighState();
    bool hasRunOut(const StateElement& state);
    float GetLegendAddSkillTime(const StateElement& state);
    void beginLowState(const SkillCfgData& skill);
    void endLowState(LowStateType type, const StateElement& state);
    void beginHighState(StateElement& state, SkillCfgData& applied);
    void tickHighState(StateElement& state);
    void DoBuffAddCurHP(StateElement& state);
    void endHighState(const SkillCfgData& applied);
    void openCandyBox(StateElement& state, SkillCfgData& applied);
    void beginWarBoost(const SkillCfgData& skill);
    void endWarBoost(const SkillCfgData& skill);

    // hero_effects.cpp
    void OnAddHeroProperty(const CBaseEvent& event);
    bool applyTableEffect(const SkillCfgData& skill);
    bool applyDirectEffect(const SkillCfgData& skill);
    bool applyHealing(const SkillCfgData& skill);
    void addDamageBonus(const SkillCfgData& skill);
    void addMaxHp(const SkillCfgData& skill);
    void addShield(const SkillCfgData& skill);
    void CheckHurtRestore();
    void DoHurtRestore(const std::vector<SkillCfgData>& skills);
    void ResetSkillPercentAddLimitByProperty(int iProperty);
    void ResetSkillPercentAddLimitByPropertySub(const std::vector<SkillCfgData>& CheckList, int iProperty);

    // hero_outward_effects.cpp
    void applyOutwardEffect(const SkillCfgData& skill);
    void applyToTarget(const SkillCfgData& skill, Monster& target);
    void hitMonster(Monster& target, float damage);
    void hitAllMonsters(float damage, float delay);
    void settlePoisons();
    void collectSpirits(const SkillCfgData& skill);
    float GetSpiritismAttackValue() const;
    void dropTreasureBox(const SkillCfgData& skill);

    // hero_loadout.cpp
    void ResetHeroSkills();
    void ResetSkillParser();

    // hero_triggers.cpp
    engine::Routine DoSkills();
    engine::Routine offerSkill(std::size_t index);
    int releaseRound(std::size_t index);
    int pollPassive(std::size_t index);
    /// The reaper casts from beyond the grave.
    bool canCast() const { return !m_bDead || m_iHeroID == HeroIDs::Death; }
    void DoAttackTheSame() { CheckAllSkills(SkillCondition::AttackTheSame); }
    void DoKillPerMonster() { CheckAllSkills(SkillCondition::KillPerMonster); }
    void DoRealTimeSkills(Counters& counters, SkillCondition iCondition);
    void OnKillMonster(const CBaseEvent& event);
    void OnAnyMonsterDead(const CBaseEvent& event);
    void OnHeroReborn(const CBaseEvent& event);

    std::shared_ptr<HeroData> m_record;
    engine::TaskHandle m_SkillIe;
    /// Seconds counted toward the next attack.
    float m_fAttackPassTime = kAttackAtOnce;
    float m_fUpdateUIShieldTick = 0;
    /// The fraction of hit points that the record was last given.
    std::optional<float> m_publishedHp;
};

} // namespace game
