/*
 * Plays at random until a number of actions is done or something breaks. Each action rolls one
 * habit by weight, carries it out through the driver and the engine's input, and then has the
 * balances checked; pictures and the way back to the fight come at longer intervals. Widget picks
 * lean on how often a widget was picked before and which panel it led to, a memory that the habits
 * share. A Failure carries the number of the action it happened in.
 */
#include "playtest/monkey/monkey.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "game/frame/define.h"
#include "game/state/game_date_manager.h"
#include "playtest/monkey/soundness.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>

namespace playtest {
namespace {

using engine::Node;
using FingerAction = engine::FingerInput::Action;

constexpr int kActionsBetweenWaysBack = 250;
/// Some faults, such as a missing picture, show only in drawing.
constexpr int kActionsBetweenPictures = 50;
constexpr int kPictureWidth = 180;

constexpr int kWidgetsCompared = 4;
constexpr int kLongestDragFrames = 10;
constexpr float kLongestAbsence = 3 * 24 * 3600;
// Without these two limits every long run would soon be one of the first stages.
constexpr int kLastStageToDeleteSave = 10;
constexpr std::size_t kTriesPerPrestige = 8;

std::string panelOf(const Node& widget) {
    const std::string path = pathOf(widget);
    return path.substr(0, path.find('/'));
}

// An inactive child is left out with all that lies below it. A widget inside another widget is
// gathered as well.
void gatherWidgets(Node& node, std::vector<Node*>& widgets) {
    if (node.findComponent<engine::ClickHandler>() || node.findComponent<engine::PressHandler>()) {
        widgets.push_back(&node);
    }
    for (Node* child : node.children()) {
        if (child->activeSelf()) {
            gatherWidgets(*child, widgets);
        }
    }
}

class Monkey {
public:
    // The seed is drawn once from the game's own generator, so the monkey's choices follow from
    // the game's seed, while its later rolls leave that generator alone.
    explicit Monkey(Driver& driver) : m_driver(driver), m_random(engine::random().bits()) {}

    void act();

private:
    // ledTo is the panel of the widget picked next, which is taken as the place this one led to.
    struct Memory {
        int timesPicked = 0;
        std::string ledTo;
    };

    /// By name, so that the cells of a list count as one.
    Memory& memoryOf(const Node& widget) {
        return m_widgets[fmt::format("{}/{}/{}", panelOf(widget), widget.parent()->name(), widget.name())];
    }

    void tapWidget() { press("tap", pickWidget(), 0); }
    void tapAgain() { press("tap again", m_lastPoint, 0); }
    void tapAnywhere() { press("tap", anywhere(), 0); }
    void hold() { press("hold", pickWidget(), m_random.real(0.2f, 1.5f)); }
    void drag();
    void interruptPress();
    void turnWheel();
    void back();
    void leave();
    void pause();

    glm::vec2 anywhere() { return {m_random.real(0, engine::kScreenSize.x), m_random.real(0, engine::kScreenSize.y)}; }
    glm::vec2 pickWidget();
    bool shiesFrom(std::string_view path);
    bool putDown(std::string_view what, glm::vec2 point, int finger = 0);
    void lift(glm::vec2 point, int finger = 0);
    void press(std::string_view what, glm::vec2 point, double seconds);

    Driver& m_driver;
    engine::Random m_random;
    glm::vec2 m_lastPoint{0};
    std::map<std::string, Memory> m_widgets;
    // Points into m_widgets, which works because a std::map keeps its elements in place when
    // others are inserted.
    Memory* m_lastPicked = nullptr;
    std::map<std::string, int> m_touchesIn;
};

void Monkey::act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    // The weights add up to 100, so each reads as a percentage.
    static constexpr std::array kHabits{
        Habit{58, &Monkey::tapWidget}, Habit{12, &Monkey::tapAgain}, Habit{8, &Monkey::tapAnywhere},
        Habit{1, &Monkey::hold},       Habit{6, &Monkey::drag},      Habit{3, &Monkey::interruptPress},
        Habit{1, &Monkey::turnWheel},  Habit{3, &Monkey::back},      Habit{1, &Monkey::leave},
        Habit{7, &Monkey::pause},
    };
    int roll = m_random.integer(
        0, std::transform_reduce(kHabits.begin(), kHabits.end(), 0, std::plus(), std::mem_fn(&Habit::weight)));
    // Takes off weights until the roll falls below 0: for 65, 65 - 58 = 7, then 7 - 12 = -5, which
    // picks tapAgain.
    for (const Habit& habit : kHabits) {
        if ((roll -= habit.weight) < 0) {
            (this->*habit.act)();
            break;
        }
    }
    // Deleting the save loads the scene anew, which takes a frame to begin.
    m_driver.frame();
    if (!m_driver.waitFor([] { return engine::world().sceneName() == game::kBattleScene; })) {
        throw Failure("the battle scene did not load");
    }
}

/// Of a few widgets within reach the least picked one, or the one that led to the least known panel. Pure chance
/// would seldom get into far corners.
glm::vec2 Monkey::pickWidget() {
    std::vector<Node*> widgets;
    for (const engine::Canvas* canvas : engine::canvases()) {
        gatherWidgets(canvas->node(), widgets);
    }
    const bool seeksPanels = m_random.index(2) == 0;
    // Compared as a pair. The touches in the panel it led to come first, but half the time they
    // are 0 for all widgets, and timesPicked alone decides.
    const auto familiarity = [&](const Node& widget) {
        const Memory& memory = memoryOf(widget);
        return std::pair(seeksPanels ? m_touchesIn[memory.ledTo] : 0, memory.timesPicked);
    };
    Node* best = nullptr;
    // Draws without repeats: a random widget is swapped to the back, tried, and popped. One that
    // cannot be tapped does not use up any of the four comparisons.
    for (int compared = 0; compared < kWidgetsCompared && !widgets.empty(); widgets.pop_back()) {
        std::swap(widgets[m_random.index(widgets.size())], widgets.back());
        if (Node* widget = widgets.back(); canTap(*widget)) {
            ++compared;
            best = !best || familiarity(*widget) < familiarity(*best) ? widget : best;
        }
    }
    if (!best) {
        return anywhere();
    }
    const std::string panel = panelOf(*best);
    ++m_touchesIn[panel];
    // Only now is it known where the previous pick led, so this must come before m_lastPicked
    // moves on.
    if (m_lastPicked) {
        m_lastPicked->ledTo = panel;
    }
    m_lastPicked = &memoryOf(*best);
    ++m_lastPicked->timesPicked;
    // Trying later candidates with canTap() may have scrolled the best one away again.
    scrollIntoView(*best);
    return engine::screenBox(*best).centre();
}

// True means that the press is not made. Deleting the save is let through while m_HistoryLevel is
// at most 10, the PromotionPanel button about once in 8 tries, and the exit button never.
bool Monkey::shiesFrom(std::string_view path) {
    if (path.starts_with("DeleteSavePanel/Window/DeleteBtn")) {
        return game::playerCache().m_HistoryLevel > kLastStageToDeleteSave;
    }
    if (path.starts_with("PromotionPanel/ConfirmBtn")) {
        return m_random.index(kTriesPerPrestige) != 0;
    }
    return path.starts_with("EixtPanel/Window/ExitBtn");
}

bool Monkey::putDown(std::string_view what, glm::vec2 point, int finger) {
    const Node* hit = engine::nodeAt(point);
    const std::string path = hit ? pathOf(*hit) : "the field";
    // Nothing has been fed yet, so on false the caller must not lift the finger either.
    if (shiesFrom(path)) {
        return false;
    }
    engine::logInfo("Monkey: {} at {:.0f} {:.0f} on {}", what, point.x, point.y, path);
    m_lastPoint = point;
    engine::input().feed(engine::FingerInput{FingerAction::Down, finger, point});
    m_driver.frame();
    return true;
}

void Monkey::lift(glm::vec2 point, int finger) {
    engine::input().feed(engine::FingerInput{FingerAction::Up, finger, point});
    m_driver.frame();
}

void Monkey::press(std::string_view what, glm::vec2 point, double seconds) {
    if (putDown(what, point)) {
        m_driver.wait(seconds);
        lift(point);
    }
}

/// The finger lifts in full flight, so lists coast on.
void Monkey::drag() {
    const glm::vec2 from = m_random.index(2) == 0 ? pickWidget() : anywhere();
    const glm::vec2 to = anywhere();
    if (!putDown(fmt::format("drag to {:.0f} {:.0f}", to.x, to.y), from)) {
        return;
    }
    const int frames = m_random.integer(1, kLongestDragFrames + 1);
    for (int frame = 1; frame <= frames; ++frame) {
        // The last move ends at the target: from 0 to 300 in 3 frames, the finger passes 100, 200
        // and 300.
        const glm::vec2 point = glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        engine::input().feed(engine::FingerInput{FingerAction::Move, 0, point});
        m_driver.frame();
    }
    lift(to);
}

/// The back key, an absence or a second finger, while a finger is down.
void Monkey::interruptPress() {
    const glm::vec2 point = pickWidget();
    if (!putDown("keep a finger", point)) {
        return;
    }
    // 0 leaves, 1 goes back, and the other three rolls bring a second finger, numbered 1 to keep
    // it apart from the first.
    if (const std::size_t roll = m_random.index(5); roll == 0) {
        leave();
    } else if (roll == 1) {
        back();
    } else if (const glm::vec2 second = pickWidget(); putDown("tap with another", second, 1)) {
        lift(second, 1);
    }
    // Follows all three kinds of interruption, so that the first finger does not stay down into
    // the next action.
    lift(point);
}

void Monkey::turnWheel() {
    const engine::WheelInput wheel{anywhere(), m_random.real(-10, 10)};
    engine::logInfo("Monkey: wheel {:.1f} at {:.0f} {:.0f}", wheel.notches, wheel.position.x, wheel.position.y);
    // Runs no frame itself; the one at the end of act() follows.
    engine::input().feed(wheel);
}

void Monkey::back() {
    engine::logInfo("Monkey: back");
    m_driver.back();
}

// The roll is an exponent, so a half gives the square root of 259,200, about 509 s, and 0 gives 1
// s.
void Monkey::leave() {
    // Seconds are as likely as hours.
    const float seconds = std::pow(kLongestAbsence, m_random.real());
    engine::logInfo("Monkey: away {:.0f}", seconds);
    m_driver.away(seconds);
}

void Monkey::pause() {
    const float seconds = m_random.real(0.1f, 1.5f);
    engine::logInfo("Monkey: wait {:.1f}", seconds);
    m_driver.wait(seconds);
}

} // namespace

void monkey(Driver& driver, int actions) {
    Monkey monkey(driver);
    for (int action = 1; action <= actions; ++action) {
        try {
            monkey.act();
            if (driver.hasQuit()) {
                throw Failure("the game has quit");
            }
            checkBalances();
            if (action % kActionsBetweenPictures == 0) {
                // The picture itself is dropped. photograph() does not check for faults, so one
                // raised here comes up at the next frame().
                driver.photograph(kPictureWidth, [&](engine::DrawList& list) { driver.application().draw(list); });
            }
            // With 600 actions this happens after 250, 500 and 600.
            if (action % kActionsBetweenWaysBack == 0 || action == actions) {
                checkWayBackToFight(driver);
            }
        } catch (const std::exception& error) {
            throw Failure(fmt::format("action {}: {}", action, error.what()));
        }
    }
}

} // namespace playtest
