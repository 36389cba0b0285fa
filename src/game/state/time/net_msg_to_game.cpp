/*
 * Opens one socket per server, numbered from 1, and passes on what they receive once per frame.
 * Normally it takes the replies that have already come in; in lockstep it sends the request and
 * waits for the reply within the same frame. Both ways end in deliver(), and both quitting and
 * destruction end in disconnect().
 */
#include "game/state/time/net_msg_to_game.h"

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "game/frame/bus/event_manager.h"
#include "game/state/state_settings.h"
#include "game/state/time/server_time_info.h"

namespace game {
namespace {

constexpr float kSecondsBetweenTicks = 10;
/// After a longer gap between frames, there is no telling how old a waiting reply is.
constexpr float kLongestTrustedGap = 5;
constexpr auto kLockstepPatience = std::chrono::seconds(20);

} // namespace

REGISTER_COMPONENT(NetMsgToGame);

void NetMsgToGame::onStart() {
    const TimeLogin login = timeLoginSetting();
    std::vector<TimeServerAddress> servers = timeServersSetting();
    GameSocketTiming timing;
    if (servers.empty()) {
        const engine::Device& device = engine::device();
        TimeServer::Clock clock = [&device] { return device.unixSeconds(); };
        m_lockstep = device.virtualClockStart.has_value();
        if (m_lockstep) {
            m_virtualTime = device.unixSeconds();
            // The closure holds `this`, so the server must be gone before this component is.
            clock = [this] { return m_virtualTime.load(); };
            timing.betweenRequests = {};
        }
        m_ownServer = std::make_unique<TimeServer>(login, std::move(clock));
        servers.push_back({TimeServer::kHost, m_ownServer->port()});
    }
    // The count has to be set before a reply is delivered: it defaults to one, with which a single
    // server would set the clock alone.
    ServerTimeInfo::Instance().expectServers(static_cast<int>(servers.size()));
    for (const TimeServerAddress& server : servers) {
        GameSocket& socket = *m_sockets.emplace_back(std::make_unique<GameSocket>(login, timing));
        if (const auto index = static_cast<int>(m_sockets.size()); index == 1) {
            socket.Main(server.host, server.port, index);
        } else {
            socket.GetSrv2(server.host, server.port, index);
        }
    }
    engine::world().quitting.add(this, [this] {
        engine::logInfo("Application ending after {} seconds", engine::time().now());
        disconnect();
    });
}

void NetMsgToGame::onUpdate() {
    if (m_lockstep) {
        exchangeInLockstep();
    } else {
        collectReplies();
    }
    if (engine::time().now() - m_fRecTime > kSecondsBetweenTicks) {
        m_fRecTime = engine::time().now();
        gameBus().DispatchEvent({EVENT_TARN::NET_Test_UpdateToCall, nullptr, {.gameTime = m_fRecTime}});
    }
}

void NetMsgToGame::collectReplies() {
    int serverIndex = 0;
    for (const auto& socket : m_sockets) {
        ++serverIndex;
        // Taken even if they are then dropped, so that replies of unknown age do not turn up on
        // the next frame as fresh ones. The new request makes up for them.
        const std::vector<TimedReply> replies = socket->takeReplies();
        if (engine::time().realDelta() > kLongestTrustedGap) {
            socket->requestTime();
        } else {
            deliver(serverIndex, replies);
        }
    }
}

void NetMsgToGame::exchangeInLockstep() {
    const double now = engine::time().preciseRealNow();
    GameSocket& socket = *m_sockets.front();
    // The first request is part of logging in.
    if (m_lastExchange) {
        // The interval is read from a fresh GameSocketTiming, because onStart blanked the one
        // given to the socket.
        if (std::chrono::duration<double>(now - *m_lastExchange) < GameSocketTiming{}.betweenRequests) {
            return;
        }
        // Stored before the request goes out, so that the server answers with the present moment
        // and not that of the last exchange.
        m_virtualTime = engine::device().unixSeconds();
        socket.requestTime();
    }
    m_lastExchange = now;
    std::vector<TimedReply> replies = socket.takeReplies(kLockstepPatience);
    if (replies.empty()) {
        engine::faults().report("our own time server did not answer");
    }
    // The virtual clock stands still while a reply is awaited.
    for (TimedReply& timed : replies) {
        timed.roundTrip = {};
    }
    deliver(1, replies);
}

void NetMsgToGame::deliver(int serverIndex, const std::vector<TimedReply>& replies) {
    for (const auto& [reply, roundTrip] : replies) {
        // The clock comes first, so that listeners to the event can already read the new time. The
        // event carries the server's raw reply, and goes out even if the clock turned that reply
        // down.
        ServerTimeInfo::Instance().accept(serverIndex, reply, roundTrip.count());
        gameBus().DispatchEvent({EVENT_TARN::NET_Test, nullptr, {.serverTime = reply.timenow}});
    }
}

void NetMsgToGame::disconnect() {
    // Lockstep takes the front socket without a check, so it must be off once the list is empty;
    // collectReplies just finds nothing to do. The sockets go before the server they talk to. A
    // second call does no harm.
    m_lockstep = false;
    m_sockets.clear();
    m_ownServer.reset();
}

} // namespace game
