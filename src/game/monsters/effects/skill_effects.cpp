// Where each skill's effect is shown, and for how long.
#include "game/monsters/effects/particle_manager.h"

#include "engine/engine.h"
#include "game/frame/assets/audio_controller.h"
#include "game/frame/bus/event_manager.h"
#include "game/heroes/hero.h"
#include "game/monsters/load_animator_events.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_ids.h"

#include <algorithm>

namespace game {
namespace {

/// A place in the field. "Target" is the skill's target; "Foe" is the monster that the hero is attacking.
enum class Spot { Unmoved, Hero, Centre, AboveCentre, Target, TargetChest, Foe };

// Extra steps that playSkill takes for single skills. None of them changes which copy is chosen or
// where it is put.
enum class Flourish { None, Taunt, BladeStorm, Bomb, NoOrb, Lengthened };

constexpr float kBossSkillTime = 1.5f;

/// Shows the bomb either going off at its impact point, or as a dud ("yahuo").
constexpr std::string_view kDudPart = "yahuo";
// playBossSkill looks for a part of this name on a hero as well, to find the chest.
constexpr std::string_view kBlastPart = "baodian";

} // namespace

// One row of the table in findVisual. The rows use designated initialisers, which must follow the
// order of these fields, so moving a field means reordering the rows. A field left out of a row
// keeps its default.
struct ParticleManager::SkillVisual {
    int animation;
    /// The effect, when it is not numbered like the animation.
    EffectId effect{};
    /// Takes copy 0 even while it plays, instead of a free one.
    bool restarts = false;
    Spot origin = Spot::Unmoved;
    /// Where its impact point, the part named "baodian", goes.
    Spot impact = Spot::Unmoved;
    // Moves all parts whose name contains "baodian" instead of the first one with exactly that
    // name.
    bool everyImpactPoint = false;
    /// One copy for each target instead of one for the first.
    bool perTarget = false;
    // Time until the copy is hidden, counted from when it is shown.
    float seconds = 0;
    /// Stays for the skill's own duration on top of `seconds`.
    bool lasts = false;
    /// Ends at once when the hero freezes or dies.
    bool interruptible = false;
    Flourish flourish = Flourish::None;
    // Empty for no sound from here.
    std::string_view sound;
};

// Returns a pointer into a static table, so it stays valid after the call. An animation without a
// row gives null, and GameParticle then shows nothing.
const ParticleManager::SkillVisual* ParticleManager::findVisual(int animationId) {
    using enum Spot;
    // clang-format off
    static constexpr SkillVisual kVisuals[]{
        {.animation = 10101, .restarts = true, .origin = Hero, .impact = Centre, .everyImpactPoint = true, .seconds = 3},
        {.animation = 10103, .origin = Hero, .impact = Target, .lasts = true},
        {.animation = 10201, .origin = Hero, .impact = Centre, .seconds = 8},
        {.animation = 10202, .restarts = true, .origin = Hero, .impact = TargetChest, .everyImpactPoint = true,
         .seconds = 3},
        {.animation = 10301, .restarts = true, .origin = Centre, .seconds = 3.8f, .flourish = Flourish::BladeStorm},
        {.animation = 10302, .restarts = true, .origin = Hero, .seconds = 0.3f, .lasts = true,
         .flourish = Flourish::Taunt},
        {.animation = 10303, .restarts = true, .origin = Hero, .seconds = 1.8f},
        {.animation = 10401, .restarts = true, .origin = Hero, .impact = Centre, .seconds = 4},
        {.animation = 10402, .restarts = true, .impact = Foe, .seconds = 3},
        {.animation = 10403, .restarts = true, .impact = Foe, .seconds = 3},
        {.animation = 10501, .restarts = true, .impact = AboveCentre, .seconds = 4, .interruptible = true},
        {.animation = 10502, .restarts = true, .seconds = 3},
        {.animation = 10503, .impact = AboveCentre, .seconds = 3, .interruptible = true},
        {.animation = 10601, .lasts = true, .flourish = Flourish::Taunt},
        {.animation = 10603, .impact = Centre, .seconds = 3},
        {.animation = 10701, .impact = Centre, .seconds = 3, .flourish = Flourish::Bomb},
        {.animation = 10801, .seconds = 3, .lasts = true, .flourish = Flourish::Lengthened},
        {.animation = 10802, .impact = Target, .perTarget = true, .lasts = true},
        {.animation = 10803, .impact = Target, .perTarget = true, .seconds = 3},
        {.animation = 108031, .impact = TargetChest, .perTarget = true, .seconds = 3},
        {.animation = 10901, .seconds = 2},
        {.animation = 10902, .seconds = 3},
        {.animation = 10903, .seconds = 2},
        {.animation = 11001, .seconds = 2, .interruptible = true},
        {.animation = 11003, .seconds = 2},
        {.animation = 60001, .origin = Hero, .impact = Target, .lasts = true, .flourish = Flourish::NoOrb},
        {.animation = 5000304, .effect = EffectId::AngelsMercy, .restarts = true, .lasts = true,
         .sound = "Holy/5000304"},
        {.animation = 5001002, .origin = Target, .seconds = 2, .sound = "Holy/5001002"},
        {.animation = 600110100, .origin = Hero, .seconds = 1.5f},
    };
    // clang-format on
    const auto* visual = std::ranges::find(kVisuals, animationId, &SkillVisual::animation);
    return visual == std::end(kVisuals) ? nullptr : visual;
}

void ParticleManager::GameParticle(const SkillCfgData& Skill, const SkillTargetParam& TargetParam) {
    // A monster's skills never reach the table; playBossSkill picks out the two ids it knows.
    if (m_Monster) {
        playBossSkill(Skill.m_iAnimationID, TargetParam);
        return;
    }
    const SkillVisual* visual = findVisual(Skill.m_iAnimationID);
    if (!visual) {
        return;
    }
    const auto& targets = TargetParam.listMonster;
    if (!visual->perTarget) {
        // With no targets the effect still plays once, and playSkill falls back to the monsters'
        // centre. A perTarget row plays nothing in that case, since the loop below has nothing to
        // run over.
        playSkill(*visual, Skill.m_fStillTime, targets.empty() ? nullptr : targets.front().get());
        return;
    }
    for (const auto& target : targets) {
        // 10802 on three monsters shows three copies, each with its impact point on its own
        // monster. This relies on perTarget rows not setting `restarts`, or every pass would move
        // the same copy 0.
        playSkill(*visual, Skill.m_fStillTime, target.get());
    }
}

// Chooses a copy, hides it, places it, shows it and sets the timer that hides it again. Hiding
// comes first so that a copy still playing from an earlier use starts over rather than jumping to
// the new place.
void ParticleManager::playSkill(const SkillVisual& visual, float stillTime, Monster* target) {
    // An effect that has lost its monster goes to the middle of their line.
    const auto place = [&](Spot spot) {
        // Foe is read from the hero at this moment and can differ from the target the skill was
        // given.
        const Monster* monster = spot == Spot::Foe ? m_Hero->m_TargetMonster.get() : target;
        switch (spot) {
        case Spot::Hero:
            return owner().position();
        case Spot::AboveCentre:
            return m_vctMonsterCenter + glm::vec3(0, 0.7f, 0);
        case Spot::Target:
        case Spot::Foe:
            return monster ? monster->node().position() : m_vctMonsterCenter;
        case Spot::TargetChest:
            return monster ? monster->node().at("BaoDian").position() : m_vctMonsterCenter;
        default:
            return m_vctMonsterCenter;
        }
    };

    // EffectId{} has the value 0, which no enumerator uses, so it serves as "not set". Animation
    // 5000304 is shown by effect 90018, while 10301 is simply effect 10301.
    const int id = visual.effect == EffectId{} ? visual.animation : idOf(visual.effect);
    engine::Node& copy = visual.restarts ? firstCopy(id) : GetSkillEffect(id);
    copy.setActive(false);
    if (visual.origin != Spot::Unmoved) {
        copy.setPosition(place(visual.origin));
    }
    if (visual.everyImpactPoint) {
        moveEveryImpactPoint(copy, place(visual.impact));
    } else if (visual.impact != Spot::Unmoved) {
        MoveBaoDianToPos(copy, place(visual.impact));
    }
    if (visual.flourish == Flourish::Bomb) {
        // The parts must be switched before the copy is shown, as a reused copy still has the
        // setting of its last use.
        armBomb(copy, true);
    } else if (visual.flourish == Flourish::NoOrb) {
        HideEffectItem(copy, "qiu");
    }
    // From here the copy counts as taken, so the next target in GameParticle's loop gets another
    // one.
    copy.setActive(true);

    // 10302 with a still time of 2 stays for 0.3 + 2 = 2.3; 10303 does not last and stays for 1.8
    // whatever the still time.
    const float seconds = visual.seconds + (visual.lasts ? stillTime : 0);
    if (visual.flourish == Flourish::BladeStorm) {
        m_Hero->HideBody();
        m_Hero->DelayHideObjectAndResetHeroPos(copy, seconds);
    } else {
        // Lengthened passes the effect's id along, 10801 in the table's one such row; all others
        // pass 0.
        m_Hero->DelayHideObject(copy, seconds, visual.flourish == Flourish::Lengthened ? id : 0, visual.interruptible);
    }
    if (visual.flourish == Flourish::Taunt) {
        gameBus().DispatchEvent({EVENT_TARN::ShowTauntIcon, nullptr, {}});
    }
    if (id == EffectId::TitansThunder && m_Hero->m_TargetMonster) {
        engine::logDebug("DoHolyTaiTanZhiLei Monster -- [{}]", m_Hero->m_TargetMonster->node().name());
    }
    if (!visual.sound.empty()) {
        playFightSound(visual.sound);
    }
}

// Shows exactly one of the two parts, blast or dud, and records the outcome in a flag outside this
// object. Both parts are set each time because bomb copies are reused.
void ParticleManager::armBomb(engine::Node& bomb, bool explodes) const {
    if (engine::Node* dud = findPart(bomb, kDudPart)) {
        dud->setPosition(m_vctMonsterCenter + glm::vec3(0, 0.2f, 0));
        dud->setActive(!explodes);
    }
    showPart(bomb, kBlastPart, explodes);
    *LoadAnimatorEvents::m_bIsExplode = explodes;
}

void ParticleManager::DoDiJing01_Fail() {
    engine::Node& bomb = GetSkillEffect(idOf(Skill_IDs::DiJing_01));
    // Must follow GetSkillEffect directly, since the copy it returns may last have been shown as a
    // blast.
    armBomb(bomb, false);
    showFor(bomb, 3);
}

void ParticleManager::DoDiJing02() {
    engine::Node& shot = GetSkillEffect(idOf(Skill_IDs::DiJing_02));
    const Monster* foe = m_Hero->m_TargetMonster.get();
    // The impact point is fixed at the call, before the delayed showing; a foe that moves
    // afterwards is not followed.
    MoveBaoDianToPos(shot, foe ? foe->node().position() : m_vctMonsterCenter);
    m_Hero->DelayActiveObject(shot, 0.7f);
    m_Hero->DelayHideObject(shot, 2);
}

void ParticleManager::playBossSkill(int id, const SkillTargetParam& targets) {
    // Every monster skill arrives here through GameParticle, so other ids are normal and are
    // ignored.
    if (id != EffectId::AirBossSkill && id != EffectId::FireBossSkill) {
        return;
    }
    glm::vec3 position = m_vctHeroCenter + glm::vec3(0, 1, 0);
    // The air boss's effect goes to the first listed hero, at the chest part or else at the hero's
    // own position. The fire boss's, or one without targets, stays 1 above the heroes' centre.
    if (id == EffectId::AirBossSkill && !targets.listHeroes.empty()) {
        engine::Node& hero = targets.listHeroes.front()->node();
        const engine::Node* chest = findPart(hero, kBlastPart);
        position = (chest ? *chest : hero).position();
    }
    // CreateYSBossSkillEffect must have registered the effect by now, or the lookup throws.
    engine::Node& copy = firstCopy(id);
    copy.setPosition(position);
    // It plays among the heroes, at their size rather than the boss's.
    copy.setLocalScale(1.0f / owner().localScale());
    showFor(copy, kBossSkillTime);
}

void ParticleManager::DoBossAttack(int iBossID) {
    if (!isHardBoss(iBossID)) {
        return;
    }
    const EffectRow row = bossAttackEffect(iBossID);
    // Has to come before GetSkillEffect, which throws on an unregistered id. After the first
    // attack, or after adoption in ResetMonsterEffect, it does nothing.
    createMissing({row});
    showFor(GetSkillEffect(row.id), iBossID == HardBoss::Bulwark ? 1.2f : 3);
}

} // namespace game
