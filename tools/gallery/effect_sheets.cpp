/*
 * Films combat effects as rows of six stills taken at chosen moments. For each hero it plays the
 * three blows and then the skills, and afterwards it puts the remaining effect templates on a hero
 * or a monster. Each of these starts its effect and hands over to `film`, which lets the game run
 * on and photographs the field as each moment comes. Effects must be switched off, reset or
 * destroyed after their film, as the same stage serves the next one.
 */
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/field/camera.h"
#include "engine/field/field_visual.h"
#include "engine/resources/resources.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "gallery/stage.h"
#include "game/heroes/hero.h"
#include "game/monsters/effects/particle_manager.h"
#include "game/monsters/monster.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>

namespace gallery {
namespace {

using Moments = std::array<float, 6>;

const std::string kEffectFolder = "Vessbrook/Wendmark/Prefabs/";
// Not an effect's id: it makes `cast` play the failed form of DiJing_01, and has a climax of its
// own in the table below.
constexpr int kDud = -1;

/// The second at which each skill is worth the closest look; for most, when it lands.
const std::map<int, float> kClimaxes{
    {10101, 1.55f}, {10103, 1},    {10201, 1.55f}, {10202, 1.3f},  {10301, 2.3f}, {10401, 1.5f},
    {10402, 1},     {10403, 1.5f}, {10501, 3.2f},  {10503, 2.2f},  {10701, 2.2f}, {kDud, 2.2f},
    {10801, 2.9f},  {10803, 1.8f}, {10902, 2},     {108031, 1.5f}, {10702, 0.9f}, {10603, 0.2f},
};

// Three moments before the climax scale with it and three after it have fixed distances: 1.5 gives
// 0.6, 1.02, 1.38, 1.55, 1.7 and 2. They rise for any positive climax, as `film` needs.
Moments momentsAround(float climax) {
    return {climax * 0.4f, climax * 0.68f, climax * 0.92f, climax + 0.05f, climax + 0.2f, climax + 0.5f};
}

// A skill missing from the table is taken to peak at 0.7 seconds.
Moments momentsOfSkill(int id) {
    return momentsAround(kClimaxes.contains(id) ? kClimaxes.at(id) : 0.7f);
}

class EffectSheets {
public:
    // Six columns match the six entries of `Moments`, so each film fills exactly one row. Changing
    // one means changing the other.
    explicit EffectSheets(const std::string& name)
        : m_sheet(m_stage.driver(), name, {.cellWidth = 320, .columns = 6, .rows = 5}) {}

    void addHero(int id) {
        game::Hero& hero = m_stage.lead(id);
        for (int blow = 1; blow <= 3; ++blow) {
            const std::string clip = fmt::format("Attack{:02}", blow);
            engine::Node& effect = *hero.m_ParticleManager->AttackEffect(blow);
            hero.m_Animator->play(clip);
            effect.setActive(true);
            // The effect is aimed at the hero's current target, so the hero must have one before
            // the blow is filmed.
            game::ParticleManager::AttackBaoDian(effect, hero.m_TargetMonster->node());
            film(fmt::format("{} {}", id, clip), {0.19f, 0.26f, 0.34f, 0.46f, 0.56f, 0.86f});
            effect.setActive(false);
        }
        // This relies on the order of the table: rows ahead of Attack01 are cast as skills, and
        // the loop stops there because the blows were filmed above. A skill listed later would be
        // left out.
        for (const game::EffectRow& row : game::heroEffects(id)) {
            if (row.id == game::EffectId::Attack01) {
                break;
            }
            cast(hero, row.id);
        }
        if (id == game::HeroIDs::DiJing) {
            cast(hero, kDud);
        }
    }

    /// Auras and the like, on a hero or a monster; `lift` is how far above its feet the game puts them.
    void addOn(engine::Node& wearer, const std::string& path, float lift = 0) {
        engine::Node& effect = engine::instantiate(engine::loadTemplate(path), wearer);
        // An effect may destroy itself while it is being filmed, which would leave the reference
        // dangling. The handle tells whether the node is still there to destroy.
        const engine::Handle<engine::Node> shown = effect;
        effect.setLocalPosition({0, lift, 0});
        // The caption drops the folder by its length alone, so `path` must begin with
        // `kEffectFolder`.
        film(path.substr(kEffectFolder.size()), {0.06f, 0.22f, 0.34f, 0.46f, 0.75f, 1.3f});
        if (shown) {
            shown->destroy();
        }
    }

    void addTheRest() {
        // Keys are paths below `kEffectFolder`. Whatever is not listed sits at the wearer's feet,
        // with a lift of 0.
        const std::map<std::string, float> lifts{
            {"Buff/State_Taunt", 1.2f}, {"BOSS/9011", 0.5f}, {"BOSS/9014", 1}, {"UI/BOSS", 0.5f}};
        engine::Node& hero = m_stage.lead(Stage::kFirstHero).node();
        engine::Node& monster = m_stage.lead(Stage::kFirstHero).m_TargetMonster->node();
        addOn(hero, kEffectFolder + "101/101@101031_effect");
        for (const char* folder : {"Buff", "Holy", "God", "BOSS", "UI"}) {
            for (const std::string& path : engine::resources().list(kEffectFolder + folder, ".xml")) {
                // The call does the filming as well as the test; true means the artifact is
                // already on the sheet and must not be added a second time.
                if (showArtifact(path)) {
                    continue;
                }
                const auto lift = lifts.find(path.substr(kEffectFolder.size()));
                // Templates ending in "Attack_effect" are worn by the monster, all others by the
                // hero.
                addOn(path.ends_with("Attack_effect") ? monster : hero, path, lift == lifts.end() ? 0 : lift->second);
            }
        }
        m_sheet.finishPage();
    }

private:
    /// False if the template is no artifact's.
    bool showArtifact(const std::string& path) {
        const auto row = std::ranges::find(game::artifactEffects(), path, &game::EffectRow::path);
        if (row == game::artifactEffects().end()) {
            return false;
        }
        game::ParticleManager& effects = *m_stage.lead(Stage::kFirstHero).m_ParticleManager;
        effects.EffectCreate(row->id);
        effects.showArtifact(row->id, true);
        film(path.substr(kEffectFolder.size()), {1, 3, 5, 7, 9, 11});
        effects.showArtifact(row->id, false);
        return true;
    }

    void cast(game::Hero& hero, int id) {
        game::ParticleManager& effects = *hero.m_ParticleManager;
        // Skill clips are named after their number. `kDud` has no clip, so it borrows the one of
        // DiJing_01.
        const std::string clip = std::to_string(id == kDud ? idOf(game::Skill_IDs::DiJing_01) : id);
        hero.m_Animator->play(clip);
        if (id == kDud) {
            effects.DoDiJing01_Fail();
        } else if (id == game::Skill_IDs::DiJing_02) {
            effects.DoDiJing02();
        } else {
            // Only the animation id, the still time and a single target are filled in; the other
            // fields keep their defaults.
            game::SkillCfgData skill;
            skill.m_iAnimationID = id;
            skill.m_fStillTime = 2;
            game::SkillTargetParam targets;
            targets.listMonster = {hero.m_TargetMonster};
            effects.GameParticle(skill, targets);
        }
        film(clip, momentsOfSkill(id));
        // The wait lets the rest of the skill play out after the last still, and the reset then
        // clears the hero's effects before the next cast.
        m_stage.driver().wait(3);
        effects.ResetHeroEffect();
    }

    void film(const std::string& name, const Moments& moments) {
        // The frame hangs on where the world's origin appears on screen and is always 940 by 960
        // points, as one sheet needs equal frames.
        const glm::vec2 middle = engine::Camera::main()->toScreen({0, 0, 0});
        const engine::Box field{middle + glm::vec2(-420, -230), middle + glm::vec2(520, 730)};
        const double start = engine::time().preciseNow();
        for (const float moment : moments) {
            // Every moment is measured from the same start, so delays do not add up. A moment
            // already past is photographed at once, hence the rising order; the caption shows the
            // moment asked for.
            m_stage.driver().waitFor([&] { return engine::time().preciseNow() - start >= moment; });
            m_sheet.add(fmt::format("{} {:.2f}", name, moment), field, engine::drawField);
        }
        // Called after the last still, so that the change of scenery does not fall within a row.
        m_stage.nextScenery();
    }

    // The stage must be declared before the sheet: members are built in this order, and the sheet
    // takes its driver from the stage.
    Stage m_stage;
    ContactSheet m_sheet;
};

} // namespace

void drawEffects(const Request& request) {
    EffectSheets sheets(request.name);
    for (int id = Stage::kFirstHero; id <= Stage::kLastHero; ++id) {
        sheets.addHero(id);
    }
    sheets.addTheRest();
}

} // namespace gallery
