// One enemy in the fight. The wave builder adds a fresh Monster to a pooled model, which walks to its stand point,
// strikes a hero on its timer, suffers hits and states from the game bus, and pays out when it dies.
// Its parts: monster.cpp (set-up, frame step), monster_combat.cpp, monster_states.cpp and monster_boss.cpp.
#pragma once

#include "engine/scene/component.h"
#include "game/records/monster_more_data.h"
#include "game/records/skills/skill_cfg_data.h"
#include "game/records/skills/skill_watch.h"

#include <glm/vec3.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

struct CBaseEvent;
class GameCtrl;
class Hero;
class MonsterSlider;
class ParticleManager;
class SkillParser;
enum class NumberColor;
struct EventParams;

/// How much of its health a healing boss regains, and how often.
struct HPRestore {
    float fRatio = 0;
    float fTimer = 0;
};

class Monster : public engine::Component {
public:
    Monster();
    ~Monster() override;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// Gives it the stats of its stage and wave, with the boss ratios or the stage factors on top.
    void SetMonsterByStageIDandLv_ADD(int iStageID);

    /// The damage of one attack; the argument makes no difference for a monster.
    float GetTotalHurt(bool bGetRealHurt) const;
    /// Takes the damage of a tap.
    void OnAtkEffect(float damage);
    void Dead(Hero* HeroKillMe);
    /// Redraws the bars after a change of health and floats the amount over the monster.
    void ChgUIHP(float fRealDamage, bool isCrit, NumberColor color, bool bAddHP);
    void DelayHideEffect(engine::Node& obj, float fTimer);

    /// Takes the skill's state, or its change of a property, at once.
    void HandleAddState(const SkillCfgData& skill, Hero* hero);
    void HandleAddProperty(const SkillCfgData& skill);
    /// Takes more damage for the rest of its life.
    void DoGetHurt(const SkillCfgData& skill);
    /// Bursts the poison: the longer it has worked, the more it takes at once, and the sooner it ends.
    void DoPoisonClose(const SkillCfgData& skill);

    /// Flies off and counts as dead until it is challenged again.
    void LeaveBoss();
    /// Flies back with full health.
    void EnterBoss(engine::Node& transPos);
    /// Returns its model to the pool.
    void WarpDestroy();

    bool isAlive() const { return !m_bDead && m_MonsterData.m_BaseData.m_fHP > 0; }
    StateElement& state(LowStateType type) { return m_StateList.at(idOf(type)); }
    bool isIn(LowStateType type) const { return m_StateList.at(idOf(type)).bIsStateOn; }

    engine::Handle<GameCtrl> m_GameCtrl;
    int m_iMonsterID = 0;
    MonsterMoreData m_MonsterData;
    std::array<StateElement, kLowStateCount> m_StateList{};
    /// By the id of the skill that applied them.
    std::map<int, StateElement> m_DictHighState;
    bool m_bDead = false;
    engine::Handle<Hero> m_TargetHero;
    int m_iPosIdx = 0;
    engine::Handle<engine::Node> m_transStandPos;
    int m_iStageID = 0;
    int m_iWave = 0;
    engine::Handle<MonsterSlider> m_MonsterSlider;
    std::unique_ptr<SkillParser> m_SkillParser;
    std::unique_ptr<ParticleManager> m_ParticleManager;

    bool m_bIsBoss = false;
    float m_fBossHPRatio = 0;
    float m_fBossATTRatio = 0;
    /// The model's id, for every monster; m_MonsterData may carry that of another.
    int m_iBossID = 0;
    int m_iBossAttachSkillID = 0;
    /// The colour of its skin, or empty.
    std::string m_strSkinName;
    HPRestore m_BossSkillsHPRestore;
    /// The share of the damage taken that goes back to the attacker.
    float m_fAttackFeedBack = 0;
    /// The share of skill damage that it ignores.
    float m_fMagicDefense = 0;
    std::vector<SkillCfgData> m_MonsterSkills;

protected:
    static SkillCfgData bossSkill(int id);

private:
    static constexpr float kAtOnce = -1;
    static constexpr float kArrivalDistance = 0.2f;

    /// Whether a message is for this monster. It hears none before its first frame, or once it is dead.
    bool isAddressed(const EventParams& message) const;
    float& hp() { return m_MonsterData.m_BaseData.m_fHP; }
    float maxHp() const { return m_MonsterData.m_BaseData.m_fMaxHP; }

    // Set-up and the frame step
    void setUp();
    void CreateSelf();
    void takeBossForm();
    void createEffects();
    void step();
    void CheckHPLessZero();
    void SetTarget();
    void Move();
    void FireA();
    void DoIdle();

    // Blows given and taken
    void DoAttack();
    engine::Routine PostAtkMsgDelay(engine::Handle<Hero> hero, float damage);
    void OnHit(const CBaseEvent& event);
    engine::Routine delayedHit(EventParams hit, engine::Handle<Hero> hero);
    void DoingHit(const EventParams& hit, Hero* hero);
    void loseHealth(float amount);
    void payBossRewards();
    engine::Routine BossDieTeXiao();
    engine::Routine DelayHideObject(engine::Handle<engine::Node> obj, float fTimer);

    // States and properties
    void OnAddState(const CBaseEvent& event);
    engine::Routine addStateAfter(float delay, SkillCfgData skill, engine::Handle<Hero> hero);
    void beginLowState(LowStateType type, const SkillCfgData& skill, Hero* hero);
    void DoPoison(const SkillCfgData& skill, Hero* hero);
    void DoLegendPoison(const SkillCfgData& skill);
    void spreadPoison(SkillCfgData skill, Hero* hero);
    void DoCheckLowState();
    void DoingLowState();
    void CheckHighStateAndDoing();
    bool survivesTick(StateElement& state);
    void OnAddProperty(const CBaseEvent& event);
    engine::Routine addPropertyLater(SkillCfgData skill);
    void DoReductAtkRate(const SkillCfgData& skill);
    void OnDownHP(const CBaseEvent& event);
    void OnShowTauntIcon(const CBaseEvent& event);

    // The skill phase and the boss's flight
    void DoNonCfgSkill();
    void DoCfgSkills();
    void releaseSkill(SkillCfgData& record);
    void CheckHolyEffect();
    bool isHalidomInUse(int id) const;
    engine::Routine fly(glm::vec3 goal, bool vanish);

    engine::Handle<engine::Animator> m_GetAnim;
    /// When its health was first seen at zero; 0 while it has some.
    float m_fCheckDeadInUpdate = 0;
    float m_fAttackPassTime = kAtOnce;
    float m_fAnimPlayTime = kAtOnce;
    bool m_bReEnterBoss = false;
    float m_fSkillStartTime = 0;
    float m_fBossEnterTime = 0;
    engine::TaskHandle m_flight;
    float m_fLegendPoisonAtkDownRec = 0;
    float m_fLegendFreezeMoreAtkRec = 0;
    float m_fLegendFreezeMoreAtkPercent = 0;
    /// The health that the Orb of Ruin has taken (negative), and the record that took it.
    float m_fHuiMieDownHP = 0;
    SkillCfgData m_iSaveHuiMieSkill;
};

/// The extra monster of some last waves, with a trick of its own.
class Boss : public Monster {
public:
    /// Tunes it by its id; its ratios must be set.
    void InitBoss();
};

} // namespace game
