/*
 * Reads one line of a playtest script, looks its first word up in a table and runs the matching
 * function on the rest. The functions take their arguments from a shared reader that moves forward
 * with each read, so the order of reading is the syntax of the command. They act through the
 * driver, print to the given stream and report a failed expectation by throwing Failure. Words
 * left over after a command has run are an error too.
 */
#include "playtest/script.h"

#include "engine/field/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "playtest/autoplay/autoplay.h"
#include "playtest/autoplay/chronicle.h"
#include "playtest/guide.h"
#include "playtest/monkey/monkey.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <ostream>

namespace playtest {
namespace {

constexpr double kNarrowestShot = 90;
constexpr double kWidestShot = 2160;

// What a command gets to work with. It holds only references, so it must not outlive the
// runCommand that made it. Each accessor takes words from the arguments, so calling one twice
// reads two different things.
struct Call {
    Driver& driver;
    Arguments& arguments;
    std::ostream& out;

    engine::Node& element() const { return shownElement(arguments.word()); }
    engine::Node* optionalElement() const { return arguments.empty() ? nullptr : &element(); }
    // The braces matter: they guarantee that x is read before y, which the arguments of an
    // ordinary call in parentheses would not.
    glm::vec2 distance() const { return glm::dvec2{arguments.number(), arguments.number()}; }
};

void waitUntilShown(const Call& call) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the number might be read before the path.
    const std::string_view path = call.arguments.word();
    call.driver.until(path, call.arguments.number(Driver::kUsualPatience));
}

void tapElement(const Call& call) {
    engine::Node& element = call.element();
    call.driver.tap(element, call.arguments.empty() ? glm::vec2(0) : call.distance());
}

void touchInField(const Call& call) {
    const std::string_view path = call.arguments.word();
    glm::vec3 seen{0};
    const auto inView = [&] {
        const engine::Node* node = engine::world().findNamed(path);
        // The lambda writes the position to the outer variable, so the press below goes where the
        // last look found it. A missing node gives z = 0, which fails the test for being in front
        // of the camera.
        seen = node ? engine::Camera::main()->toScreen(node->position()) : glm::vec3(0);
        return seen.z > 0 && engine::kScreenBox.contains(glm::vec2(seen));
    };
    if (!call.driver.waitFor(inView, call.arguments.number(Driver::kUsualPatience))) {
        throw Failure("it does not come into view");
    }
    call.driver.pressAt(glm::vec2(seen));
}

void holdElement(const Call& call) {
    engine::Node& element = call.element();
    call.driver.hold(element, call.arguments.amount());
}

void dragElement(const Call& call) {
    engine::Node& element = call.element();
    call.driver.drag(element, call.distance());
}

void expectText(const Call& call) {
    const std::string text = textOf(call.element());
    // Compares with the whole rest of the line, so the expected text may contain spaces and needs
    // no quotes.
    if (text != call.arguments.rest()) {
        throw Failure(fmt::format("it reads \"{}\"", text));
    }
}

void expectHidden(const Call& call) {
    const std::string_view path = call.arguments.word();
    if (isOnShow(path)) {
        throw Failure("it is shown");
    }
    // Without this, a misspelt path would pass as hidden.
    if (!couldExist(path)) {
        throw Failure("there is no such element");
    }
}

void expectSaved(const Call& call) {
    const nlohmann::json::json_pointer place{std::string(call.arguments.word())};
    // The place is a JSON pointer, with a slash before each step. at() throws if the state has
    // nothing there.
    const nlohmann::json value = nlohmann::json::parse(call.driver.state()).at(place);
    const std::string_view wanted = call.arguments.rest();
    // Two dots mean a range only when the saved value is a number. For "5..10" they are found at
    // 1, which leaves the bounds 5 and 10, both inclusive: 7 and 10 hold, 11 does not. Anything
    // else is parsed as JSON and must be equal, so a wanted string needs its quotes.
    const auto dots = value.is_number() ? wanted.find("..") : std::string_view::npos;
    const bool holds = dots == std::string_view::npos ? value == nlohmann::json::parse(wanted)
                                                      : value >= nlohmann::json::parse(wanted.substr(0, dots)) &&
                                                            value <= nlohmann::json::parse(wanted.substr(dots + 2));
    if (!holds) {
        throw Failure(fmt::format("it is {}", value.dump()));
    }
}

void expectTextsToFit(const Call& call) {
    // Stops at the first text that overflows, so one run names one culprit.
    for (engine::Node* node : shownElements(call.optionalElement())) {
        if (auto* text = node->findComponent<engine::Text>(); text && text->overflows()) {
            throw Failure(fmt::format("\"{}\" does not fit into {}", textOf(*node), pathOf(*node)));
        }
    }
}

void printTree(const Call& call) {
    for (engine::Node* node : shownElements(call.optionalElement())) {
        const auto* own = node->findComponent<engine::Text>();
        call.out << pathOf(*node) << (own && !own->plainText().empty() ? ' ' + textOf(*node) : "") << '\n';
    }
}

void printCentre(const Call& call) {
    engine::Node& element = call.element();
    const glm::vec2 centre = engine::screenBox(element).centre();
    call.out << fmt::format("{:.0f} {:.0f}\n", centre.x, centre.y);
}

void takeShot(const Call& call) {
    const std::string file(call.arguments.word());
    // Out of range widths are pulled in, not refused: 50 becomes 90 and 5000 becomes 2160.
    const double width = std::clamp(call.arguments.number(Driver::kUsualShotWidth), kNarrowestShot, kWidestShot);
    // With a height, of a window of that size.
    const double height = call.arguments.number(0);
    // A height that is missing, zero or negative is passed on as 0; a positive one is clamped like
    // the width, so 40 becomes 90.
    call.driver.shot(file, engine::toInt(width),
                     height > 0 ? engine::toInt(std::clamp(height, kNarrowestShot, kWidestShot)) : 0);
}

void followTutorial(const Call& call) {
    // Without a number the limit is the largest int, which is as good as none.
    followGuide(call.driver, engine::toInt(call.arguments.number(std::numeric_limits<int>::max())));
}

// Takes every word that is left, so it has to be the last to read. No words give an empty list.
std::vector<int> heroIdsOf(const Call& call) {
    std::vector<int> ids;
    while (!call.arguments.empty()) {
        ids.push_back(engine::toInt(call.arguments.amount()));
    }
    return ids;
}

void playAutomatically(const Call& call) {
    // Has to be read before heroIdsOf, which would take the seconds for a hero.
    const double seconds = call.arguments.amount();
    autoplay(call.driver, seconds, heroIdsOf(call));
}

void playAndChronicle(const Call& call) {
    Chronicle chronicle(call.out);
    playAutomatically(call);
    // Reached only if the play ends without a Failure.
    chronicle.writeLine();
}

// A name and the function behind it. The pointer is a plain one, so a lambda in the table may not
// capture anything.
struct Command {
    std::string_view name;
    void (*run)(const Call&);
    /// It only looks, so it also works after the game has quit.
    bool looksOnly = false;
};

constexpr std::array kCommands{
    Command{"wait", [](const Call& call) { call.driver.wait(call.arguments.amount()); }},
    Command{"until", waitUntilShown},
    Command{"tap", tapElement},
    Command{"touch", touchInField},
    Command{"hold", holdElement},
    Command{"drag", dragElement},
    Command{"back", [](const Call& call) { call.driver.back(); }},
    Command{"away", [](const Call& call) { call.driver.away(call.arguments.amount()); }},
    Command{"guide", followTutorial},
    Command{"autoplay", playAutomatically},
    Command{"chronicle", playAndChronicle},
    Command{"monkey", [](const Call& call) { monkey(call.driver, engine::toInt(call.arguments.amount())); }},
    Command{"expect", expectText, true},
    Command{"shown", [](const Call& call) { call.element(); }, true},
    Command{"hidden", expectHidden, true},
    Command{"saved", expectSaved, true},
    Command{"fits", expectTextsToFit, true},
    Command{"tree", printTree, true},
    Command{"where", printCentre, true},
    Command{"state", [](const Call& call) { call.out << call.driver.state() << '\n'; }, true},
    Command{"shot", takeShot, true},
};

} // namespace

void runCommand(Driver& driver, std::string_view line, std::ostream& out) {
    Arguments arguments(line);
    // Taking the name out of the arguments leaves the command with only its own words.
    const auto* command = std::ranges::find(kCommands, arguments.word(), &Command::name);
    if (command == kCommands.end()) {
        throw Failure("there is no such command");
    }
    if (driver.hasQuit() && !command->looksOnly) {
        throw Failure("the game has quit");
    }
    command->run({driver, arguments, out});
    out.flush();
    // Checked afterwards, because only the command knows how many words it takes. Its effect has
    // happened by then: "wait 1 2" waits for 1 and then fails over the 2.
    if (!arguments.empty()) {
        throw Failure(fmt::format("\"{}\" is too much", arguments.rest()));
    }
}

} // namespace playtest
