/*
 * Photographs fighters pose by pose, each clip at six shares of its length. Heroes come first,
 * then every monster template in two folders, and last the gift dragon. Two sheets are open side
 * by side on one driver: one for the clips of heroes and monsters, the other for monster colours
 * and the dragon. Waiting on the animator moves the game on to the wanted pose, and only then is a
 * picture taken.
 */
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
#include "game/monsters/monster_skins.h"

#include <fmt/format.h>

#include <array>

namespace gallery {
namespace {

/// Shares of a clip's length; the third is where a blow lands.
constexpr std::array kPoses{0.12f, 0.28f, 0.46f, 0.62f, 0.8f, 0.98f};

// "101@idle" gives "101". Without an '@', `find` returns npos and the whole name is kept.
std::string nameOf(const engine::Node& fighter) {
    return fighter.name().substr(0, fighter.name().find('@'));
}

/// The fighter as it stands now.
void addPicture(ContactSheet& sheet, engine::Node& fighter, const std::string& caption) {
    const engine::Camera& camera = *engine::Camera::main();
    const glm::vec2 feet = camera.toScreen(fighter.position());
    // The frame follows the feet, so fighters standing in different places sit alike in their
    // cells. It is always 500 by 520 points.
    const engine::Box frame{feet + glm::vec2(-220, -80), feet + glm::vec2(280, 440)};
    sheet.add(caption, frame, [&](engine::DrawList& list) {
        // A plain backdrop is painted and only this fighter's puppet is submitted, which keeps
        // scenery, effects and other fighters out of the picture.
        list.fillQuad({glm::vec2(frame.min.x, frame.max.y), frame.max, {frame.max.x, frame.min.y}, frame.min},
                      {0.6f, 0.75f, 0.5f, 1});
        engine::FieldView view(camera, list);
        fighter.findInChildren<engine::Puppet>()->submit(view);
        view.drawAll();
    });
}

void addClip(Stage& stage, ContactSheet& sheet, engine::Node& fighter, const std::string& clip) {
    auto& animator = fighter.get<engine::Animator>();
    animator.play(clip);
    for (const float pose : kPoses) {
        // The second condition ends the wait when the animator has left the clip before the pose
        // was reached; without it the wait could go on for a pose that never comes.
        stage.driver().waitFor([&] { return animator.normalizedTime() >= pose || !animator.isPlaying(clip); });
        // The caption gives seconds: the pose 0.46 of a clip lasting 2 seconds reads 0.92.
        addPicture(sheet, fighter, fmt::format("{} {} {:.2f}", nameOf(fighter), clip, pose * animator.stateLength()));
    }
}

/// A monster in its own look and in each of its colours.
void addSkins(Stage& stage, ContactSheet& sheet, engine::Node& monster) {
    const std::string name = nameOf(monster);
    // The name must start with a number, as std::stoi throws otherwise. That is why the dragon
    // goes only through `addFighter`.
    const int id = std::stoi(name);
    // A monster without colours gets no pictures here, not even of its own look.
    if (game::skinColours(id).empty()) {
        return;
    }
    auto& animator = monster.get<engine::Animator>();
    animator.play("Idle");
    // One pose of Idle serves for all the looks, so that the pictures can be compared by colour
    // alone.
    stage.driver().waitFor([&] { return animator.normalizedTime() >= kPoses[1]; });
    addPicture(sheet, monster, name + " own look");
    for (const std::string_view colour : game::skinColours(id)) {
        game::dressInSkin(monster, id, colour);
        addPicture(sheet, monster, fmt::format("{} {}", name, colour));
    }
}

/// The other clips are moves that these are made from.
bool isPlayed(const std::string& clip) {
    // Names starting with '1' are the skill clips, which are called by their number, such as
    // "10101".
    return clip == "Idle" || clip == "Run" || clip == "Death" || clip == "Fly" || clip.starts_with("Attack") ||
           clip.starts_with('1');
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
    // Twelve columns hold two clips of six poses each.
    ContactSheet sheet(stage.driver(), request.name, {.cellWidth = 160, .columns = 12, .rows = 10});
    for (int id = Stage::kFirstHero; id <= Stage::kLastHero; ++id) {
        addFighter(stage, sheet, stage.lead(id).node());
    }
    // Ends the heroes' page so that the monsters start on a new one; the sheet goes on being used
    // and its page numbers run on.
    sheet.finishPage();

    ContactSheet skins(stage.driver(), request.name + "-skins", {.cellWidth = 160, .columns = 12, .rows = 10});
    for (const char* folder : {"Tarn/Anim/Monster/Prefabs", "Tarn/Anim/Monster/Prefabs/boss"}) {
        for (const std::string& path : engine::resources().list(folder, ".xml")) {
            engine::Node& monster = engine::instantiate(engine::loadTemplate(path));
            addSkins(stage, skins, monster);
            addFighter(stage, sheet, monster);
            // Each monster is removed before the next is made, so only one of them stands in the
            // field at a time.
            monster.destroy();
        }
    }
    sheet.finishPage();

    engine::Node& dragon = engine::instantiate(engine::loadTemplate("Mirel/Prefabs/GiftDragonBody"));
    // Captions come from the node's name, so it needs a readable one. It holds no '@' and is
    // therefore shown whole.
    dragon.setName("Gift dragon");
    addFighter(stage, skins, dragon);
    dragon.destroy();
    skins.finishPage();
}

} // namespace gallery
