// A small time server on the loopback interface. The game starts one when the settings name no
// server, so that time away pays out of the box and the client has only one way of working.
#pragma once

#include "game/state/net/wire_records.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

class TimeServer {
public:
    /// Gives Unix seconds. It is called on the server's thread.
    using Clock = std::function<std::int64_t()>;

    static constexpr const char* kHost = "127.0.0.1";

    /// Listens at once, on a free port unless one is given, and serves the clients that know `login`.
    TimeServer(const TimeLogin& login, Clock clock, int port = 0);
    ~TimeServer();

    int port() const;

private:
    class Listener;
    std::unique_ptr<Listener> m_listener;
};

} // namespace game
