/*
 * Judges the running game by its player data and its monsters' health, and throws a `Failure` when
 * a check does not hold. The balance check only reads. The other check plays: each round clears
 * the screen, fields heroes if the party is empty, and otherwise watches for damage, until it sees
 * some or time runs out. Both read the game's global state, so the game must be up first.
 */
#include "playtest/monkey/soundness.h"

#include "engine/time/clock.h"
#include "game/frame/game_ctrl.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/state/game_date_manager.h"
#include "playtest/autoplay/autoplay.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

namespace playtest {
namespace {

/// A fallen party of a very high level takes minutes to rise.
constexpr double kLongestLull = 600;
constexpr double kWatchSeconds = 5;
/// Until the taps that are still on their way have landed.
constexpr double kTapFlightSeconds = 0.5;

// NaN is not below 0, so the sign test alone would let it through. Zero passes.
void checkBalance(std::string_view what, double amount) {
    if (!std::isfinite(amount) || amount < 0) {
        throw Failure(fmt::format("the balance of {} is {}", what, amount));
    }
}

bool seesMonsterHurt(Driver& driver) {
    const game::MonsterManager& monsters = *game::GameCtrl::Instance().m_MonsterManager;
    const auto healthLeft = [&] {
        double sum = 0;
        for (const auto& monster : monsters.m_MonsterList) {
            sum += monster->m_MonsterData.m_BaseData.m_fHP;
        }
        return sum;
    };
    // Moves along with every poll, so a monster that joins does not hide a later hit: with sums of
    // 100, 250 and 240, the last is a drop although it is above the first.
    double before = healthLeft();
    const auto hasDropped = [&] {
        const double now = healthLeft();
        return now < std::exchange(before, now);
    };
    return driver.waitFor(hasDropped, kWatchSeconds);
}

} // namespace

void checkBalances() {
    const game::PlayerCache& player = game::playerCache();
    checkBalance("gold", player.m_fCurGold);
    checkBalance("diamonds", player.m_iCurDiamond);
    checkBalance("yellow diamonds", player.m_fCurYeDiamon);
    checkBalance("purple diamonds", player.m_fCurPurDiamon);
    checkBalance("battle chests", player.m_iFightTreasure);
    for (const auto& item : player.m_ItemDataList) {
        checkBalance("an item", item->m_iItemNum);
    }
    for (const auto& halidom : player.m_halidomDataList) {
        checkBalance("a halidom's debris", halidom->m_CurHadebrisDataCount);
    }
    for (const auto& hero : player.m_AllHeroList) {
        checkBalance("a hero's skill points", hero->m_HeroData.m_BaseData.m_iSkillCount);
    }
}

void checkWayBackToFight(Driver& driver) {
    Player player(driver, {});
    // Looked at only between rounds, so the last round may run past it.
    const double end = engine::time().preciseRealNow() + kLongestLull;
    while (engine::time().preciseRealNow() < end) {
        player.clearScreen();
        if (game::playerCache().m_FightHeroIndexList.empty()) {
            autoplay(driver, kWatchSeconds);
            // Back to clearing the screen and looking at the party anew before any watching.
            continue;
        }
        // Otherwise a late tap's damage could pass for the heroes' own.
        driver.wait(kTapFlightSeconds);
        if (seesMonsterHurt(driver)) {
            return;
        }
    }
    throw Failure(game::playerCache().m_FightHeroIndexList.empty() ? "no hero can be fielded"
                                                                   : "the fight stands still");
}

} // namespace playtest
