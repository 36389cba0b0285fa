// Keeps a connection to every time server of the settings, and carries their replies to
// `ServerTimeInfo` and the game bus on the main thread. With no server in the settings it starts
// one of our own on the loopback interface, and talks to that.
#pragma once

#include "engine/scene/component.h"
#include "game/state/net/game_socket.h"
#include "game/state/net/time_server.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace game {

class NetMsgToGame : public engine::Component {
public:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override { disconnect(); }

private:
    void collectReplies();
    void exchangeInLockstep();
    static void deliver(int serverIndex, const std::vector<TimedReply>& replies);
    void disconnect();

    /// Under a virtual clock our server tells the time that the main thread last put here, and each
    /// reply is awaited, so that it lands on the same frame in every run.
    std::atomic<std::int64_t> m_virtualTime = 0;
    bool m_lockstep = false;
    std::optional<double> m_lastExchange;

    std::unique_ptr<TimeServer> m_ownServer;
    std::vector<std::unique_ptr<GameSocket>> m_sockets;
    float m_fRecTime = 0; ///< Game time of the last tick on the game bus.
};

} // namespace game
