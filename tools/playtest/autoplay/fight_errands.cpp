// Fighting: filling the party, levelling it, releasing its skills and tapping the field.
#include "playtest/autoplay/autoplay.h"

#include "engine/time/clock.h"
#include "game/battle_ui/bag/add_hero_unit.h"
#include "game/battle_ui/bag/fight_hero_unit.h"
#include "game/battle_ui/hud/hero_skill_btn.h"
#include "game/battle_ui/party/ui_select_hero_panel.h"
#include "game/state/game_date_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace playtest {
namespace {

/// A slot that costs no more than this many level steps is worth saving for.
constexpr float kStepsWorthAHero = 100;
// Keeps one visit from holding up the other errands when there is gold for a great many steps.
constexpr int kMostStepsPerVisit = 60;
/// The main skills are held back for this many seconds before a challenge.
constexpr double kSkillsSavedFor = 30;
constexpr glm::vec2 kOpenField{540, 1100};

bool isOnTheBench(const game::HeroData& hero) {
    return hero.isUnlocked() && !hero.isInParty();
}

/// The empty slot, if there is a hero to fill it.
game::AddHeroUnit* slotToFill() {
    const game::PlayerCache& player = game::playerCache();
    // The party's size is also the index of the first empty slot: with two heroes, child 2 is the
    // third slot.
    const int next = static_cast<int>(player.m_FightHeroIndexList.size());
    const bool someoneWaits = std::ranges::any_of(player.m_AllHeroList, [](auto& hero) { return isOnTheBench(*hero); });
    if (next >= game::kPartySize || !someoneWaits) {
        return nullptr;
    }
    return &battleWidget("FightBag/Hero/HeroSc").child(next).get<game::AddHeroUnit>();
}

void recruit(Player& player) {
    const game::AddHeroUnit* slot = slotToFill();
    // Price and slot are tested before any tap, so the bag is not opened for a hero that cannot be
    // paid for.
    if (!slot || slot->m_AddHeroCost > game::playerCache().m_fCurGold || !player.openBag("HeroTog") ||
        !player.tap(slot->node().at("AddBtn"))) {
        return;
    }
    engine::Node* panel = findElement("SelectHeroPanel");
    if (!panel) {
        return;
    }
    const auto entries = panel->allInChildren<game::SelectheroUnit>();
    // Compares in order: on the bench, favoured, level. A benched favourite at level 5 thus beats
    // a benched hero at level 80 who is no favourite, and heroes already in the party or still
    // locked come last whatever their level.
    const auto best = std::ranges::max_element(entries, {}, [&](const game::SelectheroUnit* entry) {
        const game::HeroData& hero = *entry->m_HeroData;
        return std::tuple(isOnTheBench(hero), player.favours(hero.id()), hero.level());
    });
    if (best != entries.end() && player.tap((*best)->node())) {
        player.tap(panel->at("Heroinfo/Hero/ChoiceBtn"));
    }
}

void swapInAFavourite(Player& player) {
    const game::PlayerCache& state = game::playerCache();
    const auto& party = state.m_FightHeroIndexList;
    const auto leaving = std::ranges::find_if(party, [&](int id) { return !player.favours(id); });
    const auto joining = std::ranges::find_if(
        state.m_AllHeroList, [&](const auto& hero) { return isOnTheBench(*hero) && player.favours(hero->id()); });
    // Acts on a full party only; while a slot is empty, recruit brings favourites in by itself.
    if (std::ssize(party) < game::kPartySize || leaving == party.end() || joining == state.m_AllHeroList.end()) {
        return;
    }
    // Slots count from 1, hence the added one, while the ReplaceUnit index below counts from 0
    // over all heroes, owned or not.
    const auto card = fmt::format("GamePanel/FightBag/Hero/HeroSc/Slot{}/Hero/info/Frame", leaving - party.begin() + 1);
    if (player.openBag("HeroTog") && player.tap(card) && player.tap("HeroSkillPanel/Ctr/ReplaceBtn")) {
        player.tap(fmt::format("ReplaceHeroPanel/Heros/ReplaceUnit[{}]", joining - state.m_AllHeroList.begin()));
    }
}

/// The card with the cheapest step, if that is worth its price now.
game::FightHeroUnit* cardToLevel() {
    const auto priceOf = [](const game::FightHeroUnit* card) { return card->m_HeroData->m_HeroData.m_fRealUpCost; };
    const auto cards = battleWidget("FightBag/Hero/HeroSc").allInChildren<game::FightHeroUnit>();
    // The cheapest card alone decides: if its step is too dear, no other can be paid for either.
    const auto cheapest = std::ranges::min_element(cards, {}, priceOf);
    if (cheapest == cards.end() || priceOf(*cheapest) > game::playerCache().m_fCurGold) {
        return nullptr;
    }
    const game::AddHeroUnit* slot = slotToFill();
    // Returns nothing while a slot is worth saving for. With a cheapest step of 50, a slot at 5000
    // or less stops the levelling, and one at 6000 does not.
    return slot && slot->m_AddHeroCost <= priceOf(*cheapest) * kStepsWorthAHero ? nullptr : *cheapest;
}

void levelHeroes(Player& player) {
    for (int step = 0; step < kMostStepsPerVisit; ++step) {
        // Chosen anew for each step, since paying for one changes the gold and may change which
        // card is cheapest.
        const game::FightHeroUnit* card = cardToLevel();
        if (!card || !player.openBag("HeroTog") || !player.tap(card->node().at("GradeBtn/LvBtn"))) {
            return;
        }
    }
}

void releaseSkills(Player& player) {
    // With a challenge 20 seconds away nothing is released; with one 45 seconds away, or none
    // planned, the skills go as they become ready.
    if (player.nextChallenge && *player.nextChallenge - engine::time().preciseRealNow() < kSkillsSavedFor) {
        return;
    }
    for (engine::Node* button : battleWidget("GS_Fight/Bar/Skills").children()) {
        if (button->get<game::HeroSkillBtn>().isReady()) {
            player.tap(*button);
        }
    }
}

void tapTheField(Player& player) {
    // Presses a fixed point of the screen instead of a widget, so there is no tap result to act
    // on.
    player.driver().pressAt(kOpenField);
}

/// A prestige leaves the fight at walking pace.
void keepUpThePace(Player& player) {
    engine::Node& button = battleWidget("Ctr/Ads/SpeedBtn");
    // Both tests must pass, so the button is left alone while its first child is showing or time
    // already runs faster than 1.
    if (!button.child(0).activeSelf() && engine::time().scale() <= 1) {
        player.tap(button);
    }
}

} // namespace

// The order counts when several are due in one round: recruit comes before levelHeroes, so a new
// hero has first call on the gold.
std::vector<Errand> fightErrands() {
    return {
        {.pause = 5, .run = recruit},       {.pause = 10, .run = levelHeroes},      {.pause = 1, .run = releaseSkills},
        {.pause = 0.5, .run = tapTheField}, {.pause = 30, .run = swapInAFavourite}, {.pause = 10, .run = keepUpThePace},
    };
}

} // namespace playtest
