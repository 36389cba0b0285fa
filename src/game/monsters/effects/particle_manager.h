// The visual effects of one hero, monster or artifact carrier. Every effect is made ahead of time as a few hidden
// copies under the owner's node (effect_tables.h); a fight only places, shows and hides them.
// particle_manager.cpp keeps the copies, skill_effects.cpp and state_effects.cpp play them.
#pragma once

#include "engine/scene/handle.h"
#include "game/monsters/effects/effect_tables.h"

#include <glm/vec3.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace game {

class Hero;
class Monster;
struct SkillCfgData;
struct SkillTargetParam;

struct ParticleEffectParam {
    std::vector<engine::Handle<engine::Node>> pfbList;
    std::string strPrefab;
};

class ParticleManager {
public:
    /// The `iType` of an artifact carrier; heroes and monsters pass their ids.
    static constexpr int kArtifactCarrier = 400000;

    ParticleManager();

    /// The owner: set one of them before anything else.
    engine::Handle<Hero> m_Hero;
    engine::Handle<Monster> m_Monster;
    std::map<int, ParticleEffectParam> m_Dictionary;

    // The copies

    /// Makes the copies of this kind of owner, leaving out those that were adopted.
    void EffectCreate(int iType);
    /// Registers new copies of one effect in place of any earlier ones.
    void CreateEffectA(const EffectRow& row);
    void CreateYSBossSkillEffect();
    /// Adopts, hidden, the copies that a pooled model still carries. True when none of the monster table is missing.
    bool ResetMonsterEffect(int iMonsterType);
    /// Hides everything.
    void ResetHeroEffect();
    /// A hidden copy: a free one, a new one or, at the limit, the oldest.
    engine::Node& GetSkillEffect(int iSkillID);
    /// A free copy for blow 1, 2 or 3, or null.
    engine::Node* AttackEffect(int iAttackID) const;

    /// Moves every impact point of a blow's effect to the monster's.
    static void AttackBaoDian(engine::Node& objAttack, const engine::Node& objMonster);
    /// Moves the effect's first impact point.
    static void MoveBaoDianToPos(engine::Node& objEffect, glm::vec3 vctPos);
    static void HideEffectItem(engine::Node& objEffect, std::string_view strHide);

    // Skills

    /// Plays the visual that the skill's animation id names, if any.
    void GameParticle(const SkillCfgData& Skill, const SkillTargetParam& TargetParam);
    void DoDiJing01_Fail();
    void DoDiJing02();
    void DoBossAttack(int iBossID);

    // States, shown on the owner for a time

    void DoStun(float fTime);
    void DoPoison(float fTime);
    void DoBleed(float fTime);
    void DoSlow(float fTime);
    void DoFreeze(float fTime);
    void DoGetHurt(float fTime);
    void DoTaunt(float fTime);
    void DoShield(float fTime);
    void DoBingJia(float fStillTime);
    /// The same on every living hero among the targets.
    void DoBingJia(const SkillTargetParam& TargetParam, float fStillTime);
    engine::Node& DoHeroDead(float fTime);
    engine::Node& DoHeroAddHP(float fTime);
    engine::Node& DoHeroAddAttackRate(float fTime);
    engine::Node& DoHeroAddCritRate(float fTime);
    engine::Node& DoInvincible(float fTime);

    /// Shows or hides an artifact beside the hero; other ids do nothing.
    void showArtifact(int artifactId, bool bIsShow);
    /// Show the chalice healing, or scorching.
    void DoShengBeiAddHP();
    void DoShengBeiAtttack();

private:
    struct SkillVisual;

    static const SkillVisual* findVisual(int animationId);
    /// The first of the effect's nodes with that name, in any case, or null.
    static engine::Node* findPart(engine::Node& effect, std::string_view name);
    static void showPart(engine::Node& effect, std::string_view name, bool shown);
    static void moveEveryImpactPoint(engine::Node& effect, glm::vec3 position);

    engine::Node& owner() const;
    void findCentres();
    void createMissing(const EffectTable& table);
    engine::Node& makeCopy(const std::string& path) const;
    bool ReUseEffect(const EffectRow& row);
    /// Copy 0, playing or not: a second use restarts it.
    engine::Node& firstCopy(int id) const;
    engine::Node& showFor(engine::Node& copy, float seconds);
    void showIceArmour(glm::vec3 position, float stillTime);
    void showChalice(bool healing);
    void playSkill(const SkillVisual& visual, float stillTime, Monster* target);
    void playBossSkill(int id, const SkillTargetParam& targets);
    void armBomb(engine::Node& bomb, bool explodes) const;

    glm::vec3 m_vctMonsterCenter{0};
    glm::vec3 m_vctHeroCenter{0};
};

} // namespace game
