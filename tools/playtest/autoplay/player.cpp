/*
 * Turns the errands' wishes into taps that are made only when they can work, and finds the way
 * back to the battle screen from whatever has opened over it. Every tap on an element goes through
 * one check, which refuses while a guide runs; clearScreen therefore follows the guide before it
 * tries anything else. The openers build on that check and report a refusal as false, while a
 * missing battle screen throws Failure. The time spent at a stage is right only if watchStage is
 * called regularly, since that is what starts the clock.
 */
#include "playtest/autoplay/player.h"

#include "engine/time/clock.h"
#include "engine/ui/ui.h"
#include "game/frame/panels/ui_panel_manager.h"
#include "game/shell/guide_manager.h"
#include "game/state/game_date_manager.h"
#include "playtest/guide.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

namespace playtest {
namespace {

/// Long enough for the bag or a panel to come to rest.
constexpr double kSlideSeconds = 0.3;
// With 0.3 seconds of waiting after each attempt, clearScreen gives up after 30 seconds at the
// least, not counting the guides.
constexpr int kMostDismissals = 100;

/// The buttons that lead out of a panel, the likeliest first. Most popups have none, and close at a tap anywhere.
constexpr std::array<std::string_view, 5> kWaysOut{"CloseBtn", "btnClose", "BackBtn", "RightBtn", "FightBtn"};
// The notice of what became of the save is no panel either.
constexpr std::array<std::string_view, 4> kWaysOutOfServices{
    "Services/BillingDialog/Cancel", "Services/AdvertDialog/Skip", "Services/LeaderboardDialog/Close",
    "SaveTrouble/Fate/Window/ConfirmBtn"};
// Serves twice: clearScreen looks here to see which panel lies on top, and dismiss presses here to
// close a popup that has no button out.
constexpr glm::vec2 kBesideAnyWindow{12, 960};

engine::Node* battleScreen() {
    game::UIBasePanel* panel = game::UIPanelManager::Instance().getUIPanelFromShowedDict(game::UIPanelID::ID_GamePanel);
    return panel ? &panel->node() : nullptr;
}

bool isOn(std::string_view toggle) {
    return battleWidget(toggle).get<engine::Toggle>().isOn();
}

} // namespace

engine::Node& battleWidget(std::string_view path) {
    if (const engine::Node* screen = battleScreen()) {
        return screen->at(path);
    }
    throw Failure("the battle screen is not open");
}

Player::Player(Driver& driver, std::vector<int> favourites) : m_driver(driver), m_favourites(std::move(favourites)) {}

bool Player::favours(int heroId) const {
    return std::ranges::count(m_favourites, heroId) > 0;
}

void Player::watchStage() {
    // The exchange stores the new stage and returns the old one, so going from 12 to 13 restarts
    // the clock and a second call at 13 leaves it alone.
    if (std::exchange(m_stage, game::playerCache().m_iCurLevel) != game::playerCache().m_iCurLevel) {
        m_stageBegan = engine::time().preciseRealNow();
    }
}

double Player::secondsAtStage() const {
    // Zero if the stage has changed since the last watchStage, because the stored start still
    // belongs to the stage before.
    return m_stage == game::playerCache().m_iCurLevel ? engine::time().preciseRealNow() - m_stageBegan : 0;
}

bool Player::tap(engine::Node& element) {
    // An element without a Control may still be tapped; only a Control that is present and
    // unusable rules it out.
    const auto* control = element.findComponent<engine::Control>();
    if (game::GuideManager::Instance().IsGuide || (control && !control->isUsable()) || !canTap(element)) {
        return false;
    }
    m_driver.tap(element);
    return true;
}

bool Player::tap(std::string_view path) {
    engine::Node* element = findElement(path);
    return element && tap(*element);
}

bool Player::openBag(std::string_view tab) {
    if (!isOn("GS_Fight/FightBtn")) {
        if (!tap(battleWidget("GS_Fight/FightBtn"))) {
            return false;
        }
        // The bag has to come to rest before its tabs can be hit.
        wait(kSlideSeconds);
    }
    const std::string toggle = fmt::format("FightBag/Ctr/{}", tab);
    // A tab that is already on counts as opened and is not tapped again.
    return isOn(toggle) || tap(battleWidget(toggle));
}

bool Player::openFromMenu(std::string_view button) {
    if (!isOn("Ctr/MenuBtn") && !tap(battleWidget("Ctr/MenuBtn"))) {
        return false;
    }
    const bool opened = tap(battleWidget(fmt::format("Ctr/Menus/{}", button)));
    // Lets the panel come to rest, so that callers can tap inside it straight away, as
    // takePrestige does.
    wait(kSlideSeconds);
    return opened;
}

// Each round takes one step back and then looks again, as closing one panel may uncover another.
// It returns only when the battle screen is on top with both bag and menu shut.
void Player::clearScreen() {
    for (int attempt = 0; attempt < kMostDismissals; ++attempt) {
        followGuide(m_driver);
        engine::Node* top = engine::nodeAt(kBesideAnyWindow);
        auto* panel = top ? top->findInParents<game::UIBasePanel>() : nullptr;
        if (!panel) {
            // A service's dialog is up; or else a curtain is passing, or a panel is still fading in.
            for (const std::string_view button : kWaysOutOfServices) {
                tap(button);
            }
        } else if (&panel->node() != battleScreen()) {
            dismiss(panel->node());
        } else if (isOn("GS_Fight/FightBtn")) {
            tap(battleWidget("FightBag/ReturnBtn"));
        } else if (isOn("Ctr/MenuBtn")) {
            tap(battleWidget("Ctr/MenuBtn"));
        } else {
            return;
        }
        wait(kSlideSeconds);
    }
    const engine::Node* top = engine::nodeAt(kBesideAnyWindow);
    throw Failure(fmt::format("there is no way back to the fight from {}", top ? pathOf(*top) : "an empty screen"));
}

void Player::dismiss(engine::Node& panel) {
    const std::vector<engine::Node*> widgets = shownElements(&panel);
    const auto tapNamed = [&](std::string_view name) {
        // Stops at the first widget that takes the tap. The names are tried in the outer loop, so
        // a CloseBtn anywhere in the panel wins over a BackBtn.
        return std::ranges::any_of(widgets,
                                   [&](engine::Node* widget) { return widget->name() == name && tap(*widget); });
    };
    // Elsewhere that name may spend something, but here it collects the gold for the time away.
    const bool collects = panel.get<game::UIBasePanel>().id == game::UIPanelID::ID_OffLinePanel;
    if (!(collects ? tapNamed("ConfirmBtn") : std::ranges::any_of(kWaysOut, tapNamed))) {
        m_driver.pressAt(kBesideAnyWindow);
    }
}

} // namespace playtest
