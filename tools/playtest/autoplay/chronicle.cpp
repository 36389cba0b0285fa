/*
 * Listens to game events and keeps running totals, from which it writes one JSON line per change
 * of stage. Balance events feed the accounts and boss escapes a counter; wave events decide when a
 * line is due. The rest of a line is read from the player's state at the moment of writing.
 */
#include "playtest/autoplay/chronicle.h"

#include "engine/time/clock.h"
#include "game/frame/bus/ui_event_message.h"
#include "game/state/game_date_manager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ostream>
#include <utility>

namespace playtest {
namespace {

struct Currency {
    const char* name;
    float game::PlayerCache::*balance;
};

// The position here is also the index into m_accounts, which holds four. A fifth currency needs a
// larger array there, or at() throws.
constexpr std::array kCurrencies{
    Currency{"gold", &game::PlayerCache::m_fCurGold},
    Currency{"diamonds", &game::PlayerCache::m_iCurDiamond},
    Currency{"yellow", &game::PlayerCache::m_fCurYeDiamon},
    Currency{"purple", &game::PlayerCache::m_fCurPurDiamon},
};

nlohmann::ordered_json describeParty() {
    auto party = nlohmann::ordered_json::array();
    for (const int id : game::playerCache().m_FightHeroIndexList) {
        const game::HeroData& hero = *game::playerCache().findHero(id);
        party.push_back({{"id", id},
                         {"level", hero.level()},
                         {"stars", hero.m_HeroData.m_iStarLv},
                         {"items", hero.m_EquList.size()},
                         {"gems", hero.m_GemList.size()}});
    }
    return party;
}

} // namespace

Chronicle::Chronicle(std::ostream& out) : m_out(out), m_began(engine::time().preciseRealNow()) {
    using game::UIEventMessage;
    UIEventMessage::AddListenr(game::UIEvent::UIGamePanel_MonsterWave, &m_listener, [this](int) { noteWave(); });
    UIEventMessage::AddListenr(game::UIEvent::UIMonsterManager_LeaveBoss, &m_listener, [this] { ++m_bossEscapes; });
    // Every currency sends this one.
    UIEventMessage::AddListenr(game::UIEvent::UIHero_UpdateGoldValue, &m_listener, [this] { noteBalances(); });
    // Balances come first, because m_stage starts at 0 and noteWave therefore writes a line at
    // once for any other stage. The other way round, that line would show nothing held. Rising
    // from 0 to the opening balance counts as no spending.
    noteBalances();
    noteWave();
}

void Chronicle::noteWave() {
    // Stores the new stage and compares the old one with it, so further waves of the same stage
    // write nothing. A drop to a lower stage counts as a change too.
    if (std::exchange(m_stage, game::playerCache().m_iCurLevel) != game::playerCache().m_iCurLevel) {
        writeLine();
    }
}

void Chronicle::noteBalances() {
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
        Account& account = m_accounts.at(i);
        const float balance = game::playerCache().*kCurrencies[i].balance;
        // Only a fall adds to the total: 100 to 70 adds 30, and 70 to 90 adds nothing. Income and
        // spending between two notes are netted against each other.
        account.spent += std::max(account.balance - balance, 0.0f);
        account.balance = balance;
    }
}

void Chronicle::writeLine() const {
    const game::PlayerCache& player = game::playerCache();
    nlohmann::ordered_json line{
        {"seconds", engine::time().preciseRealNow() - m_began},
        {"stage", player.m_iCurLevel},
        {"prestiges", player.m_achievementRecord.iRelife},
        {"bossEscapes", m_bossEscapes},
        {"deaths", player.m_achievementRecord.iDie},
        {"party", describeParty()},
        {"runes", player.m_RuneDataList.size()},
        {"halidoms", std::ranges::count_if(player.m_halidomDataList, [](auto& owned) { return owned->m_biActive; })},
    };
    for (std::size_t i = 0; i < kCurrencies.size(); ++i) {
        line["held"][kCurrencies[i].name] = m_accounts.at(i).balance;
        line["spent"][kCurrencies[i].name] = m_accounts.at(i).spent;
    }
    // Flushed line by line, so a run that is cut short still leaves the stages it reached.
    m_out << line.dump() << '\n' << std::flush;
}

} // namespace playtest
