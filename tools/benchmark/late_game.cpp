/*
 * Builds a late-game save in a state rig, hands it to the playtest driver as a patch, then steps
 * that driver for the benchmarks. The constructor leaves the screen cleared, and so do relaunch()
 * and openEveryPanel() when they end. fight() is a run of frame() calls, so both cast skills on
 * the same schedule.
 */
#include "late_game.h"

#include "game/frame/define.h"
#include "game/frame/panels/ui_helpers.h"
#include "game/state/game_date_manager.h"
#include "playtest/autoplay/player.h"
#include "support/state_rig.h"

namespace measure {
namespace {

using game::UIPanelID;

constexpr int kFramesBetweenCasts = 20 * playtest::Driver::kFramesPerSecond;

/// Prototypes, whose components only the tests link.
constexpr std::array kUnreleasedPanels{UIPanelID::ID_ClotherPanel, UIPanelID::ID_HeroEquPanel,
                                       UIPanelID::ID_Achievement, UIPanelID::ID_Alchemy, UIPanelID::ID_FightHero};

// Evaluated as the driver's constructor argument: the rig is destroyed before the driver is built,
// and the progress reaches it as patch text.
playtest::Options lateOptions(int stage, int bagGems) {
    engine::setLogLevel(engine::LogLevel::Warning);
    support::StateRig rig;
    rig.start();
    support::StateRig::playToLateGame(bagGems);
    game::PlayerCache& state = game::playerCache();
    state.m_iCurLevel = stage;
    for (const auto& hero : state.m_AllHeroList) {
        for (game::SkillCfgData& skill : hero->m_NewAllSkillList) {
            skill.m_iLv = skill.m_CurLv = skill.m_iMaxLv;
            skill.m_bIsActive = true;
        }
    }

    // Taken after the stage and skill edits above, so that it can carry them.
    nlohmann::ordered_json save = support::StateRig::document();
    for (const char* passed :
         {"m_IActiceSkillGuide", "m_MainGuide", "m_Replace", "m_property", "m_Rein", "m_Rune", "m_Halidom", "m_Gem"}) {
        save["m_gameInfo"][passed] = 1;
    }
    save["m_gameInfo"]["m_ShopGuide"] = 2;
    // An empty path in a JSON patch means the whole document, so this save replaces the starting
    // one instead of merging with it.
    const nlohmann::ordered_json replacement{{"op", "replace"}, {"path", ""}, {"value", save}};
    return {.statePatch = nlohmann::ordered_json::array({replacement}).dump()};
}

} // namespace

LateGame::LateGame(int stage, int bagGems) : driver(lateOptions(stage, bagGems)) {
    settle();
}

void LateGame::settle() {
    driver.wait(1);
    playtest::Player(driver, {}).clearScreen();
}

void LateGame::relaunch(const std::function<void()>& show) {
    engine::world().loadScene(game::kLoaderScene);
    // The battle may still be the current scene when this starts, so its name counts only once the
    // loader has been seen.
    for (bool loaded = false; !loaded || engine::world().sceneName() != game::kBattleScene;) {
        show();
        loaded = loaded || engine::world().sceneName() == game::kLoaderScene;
    }
    settle();
}

void LateGame::frame() {
    // Goes by the engine's frame number, so frames stepped elsewhere, as in settle(), count
    // towards the interval too.
    if (engine::time().frame() % kFramesBetweenCasts == 0) {
        for (const int hero : game::playerCache().m_FightHeroIndexList) {
            game::UIEventMessage::BroadcastEvent(game::UIEvent::UIScene_ActiveMainSkill, hero);
        }
    }
    driver.frame();
}

void LateGame::fight(double seconds) {
    for (auto left = engine::toInt64(seconds * playtest::Driver::kFramesPerSecond); left > 0; --left) {
        frame();
    }
}

void LateGame::openEveryPanel(const Look& look) {
    for (int number = 1; number <= static_cast<int>(game::kLastPanelID); ++number) {
        const auto id = static_cast<UIPanelID>(number);
        const bool exists = engine::templateExists(game::UIPrefabPath::getUIPrefabPath(id));
        // The game panel is left out because it is what gets shown again after each of the others.
        if (exists && id != UIPanelID::ID_GamePanel && std::ranges::count(kUnreleasedPanels, id) == 0) {
            look(id, [id] { game::showPanel(id); });
            game::hidePanel(id);
            game::showPanel(UIPanelID::ID_GamePanel);
        }
    }
    playtest::Player(driver, {}).clearScreen();
}

} // namespace measure
