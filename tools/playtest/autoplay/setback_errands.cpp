// What to do about a boss that got away: try again, then use the battle items, and in the end take a prestige.
#include "playtest/autoplay/autoplay.h"

#include "engine/time/clock.h"
#include "game/battle_ui/items/fb_item_unit.h"
#include "game/battle_ui/items/item_effect.h"
#include "game/state/game_date_manager.h"

#include <algorithm>

namespace playtest {
namespace {

using game::BattleItem;

constexpr double kMinute = 60;
// How long it has to be held up before it reaches for each remedy.
constexpr double kPatienceBeforeGoldItems = 3 * kMinute;
constexpr double kPatienceBeforeBossItems = 7 * kMinute;
constexpr double kPatienceBeforePrestige = 20 * kMinute;
/// It hates to end a run no further than the last.
constexpr double kPatienceOnOldGround = 90 * kMinute;

/// Between two tries it gathers gold for a share of the time that the boss has cost so far, within these bounds.
constexpr double kShareToGather = 0.25;
constexpr double kShortestGathering = 35;
constexpr double kLongestGathering = 5 * kMinute;

constexpr int kFirstPrestigeStage = 101;
constexpr double kPrestigeSeconds = 10;
/// The hourglass is kept for the stages that a new run walks over.
constexpr int kLastStageToHurry = 20;

engine::Node& challengeButton() {
    return battleWidget("GS_Fight/Bar/Boss/KillBossBtn");
}

bool isHeldUpFor(const Player& player, double seconds) {
    return challengeButton().isActive() && player.secondsAtStage() >= seconds;
}

void useItem(Player& player, BattleItem kind) {
    for (const game::FB_ItemUnit* row : battleWidget("FightBag/ItemShop").allInChildren<game::FB_ItemUnit>()) {
        const game::ItemData& item = *row->m_ItemData;
        const bool locked = row->node().at("BuyBtn/Btn1/Lock").activeSelf();
        if (game::isItem(item, kind) && !locked && item.m_ConsumeValue <= game::playerCache().m_iCurDiamond &&
            player.openBag("ItemTog")) {
            player.tap(row->node().at("BuyBtn"));
        }
    }
}

void gatherGold(Player& player) {
    if (isHeldUpFor(player, kPatienceBeforeGoldItems)) {
        for (const BattleItem item : {BattleItem::CoinItem, BattleItem::GoldItem, BattleItem::RewardTime}) {
            useItem(player, item);
        }
    }
}

void challenge(Player& player) {
    if (isHeldUpFor(player, kPatienceBeforeBossItems)) {
        for (const BattleItem item :
             {BattleItem::DoubleTime, BattleItem::PromoteRingAtk, BattleItem::DmgImmunity, BattleItem::Overalldamage}) {
            useItem(player, item);
        }
    }
    player.clearScreen();
    player.tap(challengeButton());
}

void faceTheBoss(Player& player) {
    const double now = engine::time().preciseRealNow();
    if (!challengeButton().isActive()) {
        player.nextChallenge.reset();
        return;
    }
    if (!player.nextChallenge) {
        player.nextChallenge =
            now + std::clamp(player.secondsAtStage() * kShareToGather, kShortestGathering, kLongestGathering);
        gatherGold(player);
    } else if (now >= *player.nextChallenge) {
        challenge(player);
    }
}

void takePrestige(Player& player) {
    const int stage = game::playerCache().m_iCurLevel;
    const double patience = stage > player.lastRunsEnd ? kPatienceBeforePrestige : kPatienceOnOldGround;
    if (stage >= kFirstPrestigeStage && isHeldUpFor(player, patience) && player.openFromMenu("ReinBtn") &&
        player.tap("PromotionPanel/ConfirmBtn")) {
        player.lastRunsEnd = stage;
        player.driver().until("MainPanel", kPrestigeSeconds);
    }
}

void hurryANewRun(Player& player) {
    const game::PlayerCache& state = game::playerCache();
    if (state.m_achievementRecord.iRelife > 0 && state.m_iIsFighting == 1 && state.m_iCurLevel <= kLastStageToHurry) {
        useItem(player, BattleItem::SpeedItem);
    }
}

} // namespace

std::vector<Errand> setbackErrands() {
    return {
        {.pause = 5, .run = takePrestige},
        {.pause = 2, .run = faceTheBoss},
        {.pause = 120, .run = hurryANewRun},
    };
}

} // namespace playtest
