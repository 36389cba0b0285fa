#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/field/camera.h"
#include "engine/field/field_view.h"
#include "engine/field/puppet.h"
#include "engine/resources/resources.h"
#include "gallery/contact_sheet.h"
#include "gallery/sheets.h"
#include "gallery/stage.h"
#include "game/heroes/hero.h"

#include <fmt/format.h>

#include <array>

namespace gallery {
namespace {

/// Shares of a clip's length; the third is where a blow lands.
constexpr std::array kPoses{0.12f, 0.28f, 0.46f, 0.62f, 0.8f, 0.98f};

void addClip(Stage& stage, ContactSheet& sheet, engine::Node& fighter, const std::string& clip) {
    const engine::Camera& camera = *engine::Camera::main();
    const glm::vec2 feet = camera.toScreen(fighter.position());
    const engine::Box frame{feet + glm::vec2(-220, -80), feet + glm::vec2(280, 440)};
    const std::string name = fighter.name().substr(0, fighter.name().find('@'));

    auto& animator = fighter.get<engine::Animator>();
    animator.play(clip);
    for (const float pose : kPoses) {
        stage.driver().waitFor([&] { return animator.normalizedTime() >= pose || !animator.isPlaying(clip); });
        const std::string caption = fmt::format("{} {} {:.2f}", name, clip, pose * animator.stateLength());
        sheet.add(caption, frame, [&](engine::DrawList& list) {
            list.fillQuad({glm::vec2(frame.min.x, frame.max.y), frame.max, {frame.max.x, frame.min.y}, frame.min},
                          {0.6f, 0.75f, 0.5f, 1});
            engine::FieldView view(camera, list);
            fighter.findInChildren<engine::Puppet>()->submit(view);
            view.drawAll();
        });
    }
}

/// The other clips are moves that these are made from.
bool isPlayed(const std::string& clip) {
    return clip == "Idle" || clip == "Run" || clip == "Death" || clip.starts_with("Attack") || clip.starts_with('1');
}

void addFighter(Stage& stage, ContactSheet& sheet, engine::Node& fighter) {
    for (const auto& clip : fighter.get<engine::Animator>().clips()) {
        if (isPlayed(clip->name)) {
            addClip(stage, sheet, fighter, clip->name);
        }
    }
}

} // namespace

void drawFighters(const Request& request) {
    Stage stage;
    ContactSheet sheet(stage.driver(), request.name, {.cellWidth = 160, .columns = 12, .rows = 10});
    for (int id = Stage::kFirstHero; id <= Stage::kLastHero; ++id) {
        addFighter(stage, sheet, stage.lead(id).node());
    }
    sheet.finishPage();

    for (const char* folder : {"Tarn/Anim/Monster/Prefabs", "Tarn/Anim/Monster/Prefabs/boss"}) {
        for (const std::string& path : engine::resources().list(folder, ".xml")) {
            engine::Node& monster = engine::instantiate(engine::loadTemplate(path));
            addFighter(stage, sheet, monster);
            monster.destroy();
        }
    }
    sheet.finishPage();
}

} // namespace gallery
