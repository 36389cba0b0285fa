/*
 * Steps the game at a fixed 60 frames a second and feeds it the touches and keys that a script
 * asks for. The constructor readies a data folder, may write a patched save into it, then starts
 * the application and runs it until the battle scene is up. Gestures and waits are built on
 * frame(), which steps the application and turns a recorded fault into a Failure unless faults are
 * allowed. After the game has quit, frame() does nothing.
 */
#include "playtest/driver.h"

#include "desktop/data_folder.h"
#include "desktop/photographer.h"
#include "desktop/sdl_fonts.h"
#include "desktop/settings.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "game/frame/define.h"
#include "game/state/game_date_manager.h"
#include "game/state/save/json_saver.h"
#include "playtest/temporary_folder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace playtest {
namespace {

using Action = engine::FingerInput::Action;

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;
constexpr int kDragFrames = 20;
constexpr double kRestBeforeLifting = 0.4;

// Rounds to the nearest frame, so that floating error cannot lose one: 0.4 s gives 24 frames, and
// 0.001 s gives none.
std::int64_t framesIn(double seconds) {
    return engine::toInt64(std::round(seconds * Driver::kFramesPerSecond));
}

void feedFinger(Action action, glm::vec2 point) {
    engine::input().feed(engine::FingerInput{.action = action, .position = point});
}

} // namespace

/// What stands in for the player's machine.
struct Driver::Machine {
    // Relies on the order of the fields: temporary must exist before its path is read, and
    // dataFolder must be set before the lock takes it.
    explicit Machine(const std::string& folder)
        : dataFolder(folder.empty() ? temporary.path() : folder), lock(dataFolder) {}

    TemporaryFolder temporary;
    std::string dataFolder;
    desktop::DataFolderLock lock;
    // Lent to both the engine and the photographer. Driver declares the application after
    // m_machine, so the application is destroyed first, while the fonts still stand.
    desktop::SdlFonts fonts;
    /// Made for the first screenshot, as most runs take none.
    std::optional<desktop::Photographer> photographer;
};

Driver::Driver(const Options& options)
    : m_machine(std::make_unique<Machine>(options.dataFolder)), m_allowFaults(options.allowFaults) {
    const std::string content = desktop::contentFolder();
    desktop::Settings settings = desktop::readSettings(content, options.settingsFile);
    const engine::ApplicationOptions setUp{.world = {.contentFolder = content, .seed = options.seed},
                                           .device = {.dataFolder = m_machine->dataFolder,
                                                      .locale = options.locale,
                                                      .settings = std::move(settings.json),
                                                      .settingPlaces = std::move(settings.places),
                                                      .virtualClockStart = options.clock},
                                           .fonts = &m_machine->fonts};
    // Has to come before the application is made, because seedSave() runs an Application of its
    // own and only one world may exist at a time.
    if (!options.statePatch.empty()) {
        seedSave(setUp, options.statePatch);
    }
    m_application = std::make_unique<engine::Application>(setUp);
    engine::device().photographScreen = [this](int width) {
        return photograph(width, [this](engine::DrawList& list) { m_application->draw(list); });
    };
    loadBattle(options.clock);
}

Driver::~Driver() = default;

// Plays a new game in a scratch folder just far enough to get its save document, patches that, and
// writes it into the real data folder.
void Driver::seedSave(const engine::ApplicationOptions& real, const std::string& patch) {
    const TemporaryFolder scratch;
    engine::ApplicationOptions setUp = real;
    setUp.device.dataFolder = scratch.path();
    engine::Application newGame(setUp);

    // Taken before the first frame, in which the tutorial would already leave its marks.
    std::string document;
    const engine::Object listener;
    // state() asks the GameDateManager singleton, so it works here although m_application is still
    // null.
    engine::world().sceneLoaded.add(&listener, [&](const std::string& /*scene*/) { document = state(); });
    engine::world().loadScene(game::kBattleScene);
    newGame.step(kFrameSeconds);
    if (document.empty()) {
        throw Failure("no new game came to be: " + engine::faults().first());
    }
    // Catches text that is no JSON as well as an operation that fails, such as replacing a path
    // that is not there.
    try {
        document = nlohmann::ordered_json::parse(document).patch(nlohmann::ordered_json::parse(patch)).dump();
    } catch (const nlohmann::json::exception& error) {
        throw Failure(fmt::format("the state patch does not apply: {}", error.what()));
    }
    // Must be read while the scratch game is the running one. Cutting off the scratch path leaves
    // the part to add to the real folder: with /tmp/a as scratch, /tmp/a/s.json becomes /s.json.
    const std::string fileName = game::GameDateManager::savePath().substr(scratch.path().size());
    game::JsonSaver::writeDocument(real.device.dataFolder + fileName, document);
}

void Driver::loadBattle(std::int64_t clock) {
    engine::world().loadScene(game::kLoaderScene);
    for (auto left = framesIn(kUsualPatience); engine::world().sceneName() != game::kBattleScene; --left) {
        if (left == 0) {
            throw Failure("the battle scene did not load");
        }
        // The server clock waits for the loader.
        engine::device().virtualClockStart = clock - engine::toInt64(engine::time().preciseRealNow() + kFrameSeconds);
        frame();
        // Content errors stop the run even when faults are allowed and frame() lets them pass.
        if (!engine::faults().firstContentError().empty()) {
            throw Failure(engine::faults().firstContentError());
        }
    }
}

void Driver::checkFaults() const {
    if (!m_allowFaults && engine::faults().count() > 0) {
        throw Failure("fault: " + engine::faults().first());
    }
}

void Driver::frame() {
    if (!hasQuit()) {
        m_application->step(kFrameSeconds);
        checkFaults();
    }
}

void Driver::wait(double seconds) {
    waitFor([this] { return hasQuit(); }, seconds);
}

// Tests the condition before each frame and once after the last, so 30 s means 1800 frames and up
// to 1801 tests, and 0 s means one test and no frame.
bool Driver::waitFor(const std::function<bool()>& condition, double seconds) {
    for (auto left = framesIn(seconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        frame();
    }
    return true;
}

void Driver::until(std::string_view path, double seconds) {
    if (!waitFor([&] { return isOnShow(path); }, seconds)) {
        throw Failure(
            fmt::format("{} is still {} after {} s", path, findElement(path) ? "hidden" : "missing", seconds));
    }
}

glm::vec2 Driver::aimAt(engine::Node& element, glm::vec2 offset) {
    // Scrolls before it measures, since scrolling moves the box.
    scrollIntoView(element);
    const glm::vec2 point = engine::screenBox(element).centre() + offset;
    if (!reaches(element, point)) {
        const engine::Node* cover = engine::nodeAt(point);
        throw Failure(cover ? fmt::format("{} is covered by {}", pathOf(element), pathOf(*cover))
                            : fmt::format("{} takes no tap at {:.0f} {:.0f}", pathOf(element), point.x, point.y));
    }
    return point;
}

void Driver::tap(engine::Node& element, glm::vec2 offset) {
    pressAt(aimAt(element, offset));
}

void Driver::hold(engine::Node& element, double seconds) {
    pressAt(aimAt(element, {0, 0}), seconds);
}

void Driver::drag(engine::Node& element, glm::vec2 distance) {
    dragFrom(aimAt(element, {0, 0}), distance);
}

void Driver::pressAt(glm::vec2 point, double seconds) {
    feedFinger(Action::Down, point);
    // At least one frame passes between Down and Up, even for a press of 0 s.
    wait(std::max(seconds, kFrameSeconds));
    feedFinger(Action::Up, point);
    // The second frame lets the layouts of whatever opened settle.
    wait(2 * kFrameSeconds);
}

void Driver::dragFrom(glm::vec2 point, glm::vec2 distance) {
    feedFinger(Action::Down, point);
    frame();
    for (int step = 1; step <= kDragFrames; ++step) {
        // The last step lands on the end point: with a distance of 100, the finger moves 5 points
        // a frame for 20 frames.
        feedFinger(Action::Move, point + distance * static_cast<float>(step) / static_cast<float>(kDragFrames));
        frame();
    }
    wait(kRestBeforeLifting);
    feedFinger(Action::Up, point + distance);
    frame();
}

void Driver::back() {
    for (const bool down : {true, false}) {
        engine::input().feed(engine::KeyInput{engine::Key::Back, down});
        frame();
    }
}

void Driver::away(double seconds) {
    m_application->goOutOfSight();
    m_application->comeBack(seconds);
    wait(2 * kFrameSeconds);
}

std::string Driver::state() const {
    return game::GameDateManager::Instance().saveDocument();
}

void Driver::shot(const std::string& file, int width, int height) {
    const auto paint = [this](engine::DrawList& list) { m_application->draw(list); };
    desktop::writePng(height > 0 ? photograph({width, height}, paint) : engine::device().photographScreen(width), file);
    // Drawing can raise faults too, and no frame() need follow to report them.
    checkFaults();
}

engine::Bitmap Driver::photograph(int width, const std::function<void(engine::DrawList&)>& paint) {
    return photographer().shoot(width, paint);
}

engine::Bitmap Driver::photograph(glm::ivec2 window, const std::function<void(engine::DrawList&)>& paint) {
    return photographer().shoot(window, paint);
}

desktop::Photographer& Driver::photographer() {
    auto& made = m_machine->photographer;
    return made ? *made : made.emplace(m_machine->fonts);
}

bool Driver::hasQuit() const {
    return engine::world().quitRequested();
}

void Driver::quit() {
    m_application->quit();
    checkFaults();
}

} // namespace playtest
