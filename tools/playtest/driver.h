// Plays the real game without a display, on a virtual clock, through the same input that a player has.
// Scripts and tests both go through it. What does not hold throws a `Failure`, and so does a fault in the game.
#pragma once

#include "engine/app/application.h"
#include "engine/draw/rasteriser.h"
#include "playtest/elements.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace desktop {
class Photographer;
}

namespace playtest {

struct Options {
    /// Empty for a fresh temporary one.
    std::string dataFolder;
    std::string settingsFile;
    /// The text of a JSON Patch for a new game's save; empty starts from the data folder as it is.
    std::string statePatch;
    std::uint64_t seed = 1;
    /// What the server clock reads at the start: 15 January 2027, 08:00 UTC.
    std::int64_t clock = 1'800'000'000;
    std::string locale = "en_US";
    bool allowFaults = false;
};

class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kUsualPatience = 30;
    static constexpr int kUsualShotWidth = 720;

    /// Returns once the battle scene has had its first frame. Only one driver, or any other world, exists at a time.
    explicit Driver(const Options& options = {});
    ~Driver();

    void frame();
    void wait(double seconds);
    /// False if the condition still fails after that many seconds.
    bool waitFor(const std::function<bool()>& condition, double seconds = kUsualPatience);
    void until(std::string_view path, double seconds = kUsualPatience);

    /// At the element's centre plus `offset`, after scrolling it into view; fails if something covers it.
    void tap(engine::Node& element, glm::vec2 offset = {0, 0});
    void tap(std::string_view path) { tap(shownElement(path)); }
    void hold(engine::Node& element, double seconds);
    /// `distance` is in screen points, y up. The finger rests before it lifts, so that a list does not coast on.
    void drag(engine::Node& element, glm::vec2 distance);
    /// The same at a screen point, whatever is there.
    void pressAt(glm::vec2 point, double seconds = 0);
    void dragFrom(glm::vec2 point, glm::vec2 distance);

    void back();
    void away(double seconds);

    /// The JSON document that a save would write now.
    std::string state() const;
    /// Of the screen's shape; or, with a height, of a window of that size, with the field's scenery at its sides.
    void shot(const std::string& file, int width = kUsualShotWidth, int height = 0);
    /// A picture of the screen's shape, of whatever `paint` draws.
    engine::Bitmap photograph(int width, const std::function<void(engine::DrawList&)>& paint);
    /// The same of a window of that many pixels, with the screen in its middle.
    engine::Bitmap photograph(glm::ivec2 window, const std::function<void(engine::DrawList&)>& paint);

    /// Whether the game ended itself. No frames run after that.
    bool hasQuit() const;
    /// The orderly end, which saves. Without it the game just stops, as if it was killed.
    void quit();

    engine::Application& application() { return *m_application; }

private:
    void seedSave(const engine::ApplicationOptions& real, const std::string& patch);
    void loadBattle(std::int64_t clock);
    glm::vec2 aimAt(engine::Node& element, glm::vec2 offset);
    void checkFaults() const;
    desktop::Photographer& photographer();

    struct Machine;
    std::unique_ptr<Machine> m_machine;
    std::unique_ptr<engine::Application> m_application;
    bool m_allowFaults = false;
};

} // namespace playtest
