// A small time server on the loopback interface. The game starts one when the settings name no
// server, so that time away pays out of the box and the client has only one way of working.
#pragma once

#include "game/state/net/wire_records.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace game {

/// Whatever other programs on the machine do to the server, it holds few descriptors, so that the game always has
/// enough for its save and its dumps.
struct TimeServerLimits {
    /// Beyond this many clients, new connections wait in the system's queue until one leaves.
    int mostClients = 8;
    /// A client that has not asked for the time this long after it connected is dropped.
    std::chrono::milliseconds toLogIn = std::chrono::seconds(5);
    /// And one that stops asking; the game asks once a minute.
    std::chrono::milliseconds longestSilence = std::chrono::minutes(10);
};

class TimeServer {
public:
    /// Gives Unix seconds. It is called on the server's thread.
    using Clock = std::function<std::int64_t()>;

    static constexpr const char* kHost = "127.0.0.1";

    /// Whether a reply can carry this time: its year must fit the broken-down time that goes with it.
    static bool canTell(std::int64_t unixSeconds);

    /// Listens at once, on a free port unless one is given, and serves the clients that know `login`.
    TimeServer(const TimeLogin& login, Clock clock, int port = 0, TimeServerLimits limits = {});
    ~TimeServer();

    int port() const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

} // namespace game
