// How a host (the desktop program, playtest, a test) starts the game, and what the game knows of that host.
//
//     engine::World world({.contentFolder = content, .seed = seed});
//     game::boot({.settings = game::Settings::load(content, overlay), .dataFolder = folder, .locale = "en_GB"});
//     while (!world.quitRequested()) world.step(seconds);
//     world.quitting(); // saves
#pragma once

#include "game/frame/settings.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

/// Shows a bar while the battle scene loads.
inline const std::string kLoaderScene = "LoadingScenes";
/// A loader that does not wait for its bar.
inline const std::string kQuickLoaderScene = "ProScene";
inline const std::string kBattleScene = "scene_01";

struct Environment {
    Settings settings;
    /// Holds the save, the error dumps and the event log.
    std::string dataFolder;
    /// The player's locale, such as "zh_CN.UTF-8". A new game takes its language from it.
    std::string locale;
    /// The Unix seconds that our own time server hands out; called on that server's thread. Empty for the system clock.
    std::function<std::int64_t()> wallClock;
    /// The game waits for each reply of a time server, so that it lands on the same frame in every run.
    bool awaitTimeReplies = false;
};

/// The current world's environment. It lasts across scenes.
Environment& environment();

/// Gives the current world its environment and asks for the first scene.
void boot(Environment host, const std::string& firstScene = kLoaderScene);

/// True once the battle scene has had its first frame.
bool isBattleRunning();

} // namespace game
