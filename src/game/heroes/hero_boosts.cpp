// Boosts that come from no skill row. Each is dressed up as a skill, so that the ordinary handlers apply it.
#include "game/frame/bus/event_manager.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"

namespace game {
namespace {

/// A heal from skill damage waits for the hit, a moment more, and then for its own delay.
constexpr float kHealAfterHitSeconds = 0.2f;
constexpr float kHealDelaySeconds = 0.5f;

// Works on its own copy of the custom row, so the values filled in for one boost do not leak into
// the next. The two builders below do the same.
SkillCfgData CreateImproveSkill(CustomSkills_IDs id, SkillEID_Gain effect, int iForID, float fPercent) {
    SkillCfgData boost = customSkill(id);
    boost.m_iProperty = idOf(effect);
    boost.m_iForSkillID = iForID;
    boost.m_fPercent = fPercent;
    return boost;
}

SkillCfgData CreateStateSkill(CustomSkills_IDs id, HighStateType state, float fPercent, float fStillTime) {
    SkillCfgData boost = customSkill(id);
    boost.m_iState = idOf(state);
    boost.m_fPercent = fPercent;
    boost.m_fStillTime = fStillTime;
    return boost;
}

SkillCfgData CreateAddPropertySkill(CustomSkills_IDs id, SkillEID_Gain effect, float fValue) {
    SkillCfgData boost = customSkill(id);
    boost.m_iProperty = idOf(effect);
    boost.m_fValue = fValue;
    return boost;
}

// The sender is null, so a handler learns which hero is meant from the target alone.
void postBoost(EVENT_TARN code, const SkillCfgData& boost, engine::Handle<engine::Node> hero, float delay = 0) {
    gameBus().DispatchEvent(
        {code,
         nullptr,
         {.skill = std::make_shared<const Skill_Param>(Skill_Param{boost}), .target = hero, .delay = delay}});
}

} // namespace

// iHeroID chooses whose main skill is sped up, while the event is addressed to this hero.
void Hero::TempSpeedUpHeroSkill01(int iHeroID, float fPercent) {
    const SkillCfgData boost = CreateImproveSkill(CustomSkills_IDs::ID_TempSpeedUpSkill,
                                                  SkillEID_Gain::TempSpeedUpSkillCD, mainSkillIdOf(iHeroID), fPercent);
    postBoost(EVENT_TARN::ON_HERO_ImproveSkill, boost, node());
}

void Hero::TempInvincible(float fStillTime) {
    // One second or less clears the flag, even one set by an earlier call; OnHit ignores hits
    // while it is set.
    m_bInvincible = fStillTime > 1;
    if (m_bInvincible) {
        m_ParticleManager->DoInvincible(fStillTime);
    }
}

void Hero::TempAddAllHurtAndHP(float fAddRate, float fStillTime) {
    const SkillCfgData boost = CreateStateSkill(CustomSkills_IDs::ID_TempAddAllHurtAndHP,
                                                HighStateType::ItemAddAllHurtAndHP, fAddRate, fStillTime);
    postBoost(EVENT_TARN::ON_HERO_AddState, boost, node());
}

void Hero::TempAddHPValue(engine::Node& objHero, float fValue, float fDelay) {
    const SkillCfgData boost =
        CreateAddPropertySkill(CustomSkills_IDs::ID_TempAddHPValue, SkillEID_Gain::AddCurHPValue, fValue);
    // A delay of 0 posts at once, and a delay of 1 posts after 1.2 seconds. Either way the event
    // carries a further 0.5, which makes 0.5 and 1.7 seconds. A handle is captured because the
    // node may be gone by then.
    nowOrAfter(fDelay == 0 ? 0 : fDelay + kHealAfterHitSeconds, [boost, hero = engine::Handle<engine::Node>(objHero)] {
        postBoost(EVENT_TARN::ON_HERO_AddProperty, boost, hero, kHealDelaySeconds);
    });
}

} // namespace game
