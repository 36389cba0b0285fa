// One connection to one time server. It logs in, asks for the time once a minute and rebuilds
// itself after any failure, all on a thread of its own. Replies wait in an inbox until the main
// thread takes them, so that nothing else in the game is touched from that thread.
#pragma once

#include "game/state/net/wire_records.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace game {

struct GameSocketTiming {
    /// Zero leaves every request after the first to `requestTime`.
    std::chrono::milliseconds betweenRequests = std::chrono::seconds(60);
    std::chrono::milliseconds beforeReconnect = std::chrono::seconds(5);
};

/// A time reply, and how long it came after its request.
struct TimedReply {
    SERV_REP_TIME reply;
    std::chrono::duration<double> roundTrip{};
};

class GameSocket {
public:
    /// Throws if the login does not fit the protocol's fields.
    explicit GameSocket(const TimeLogin& login, GameSocketTiming timing = {});
    ~GameSocket();

    /// Starts connecting. A second call is logged and changes nothing.
    void Main(const std::string& host, int port, int serverIndex);
    /// The same for every server after the first.
    void GetSrv2(const std::string& host, int port, int serverIndex);

    /// Closes the connection and waits for its thread to end.
    void Quit();

    /// Asks for the time now, if logged in.
    void requestTime();

    /// The replies since the last call, oldest first. If there is none, waits up to `patience` for one.
    std::vector<TimedReply> takeReplies(std::chrono::milliseconds patience = {});

private:
    class Connection;
    std::unique_ptr<Connection> m_connection;
};

} // namespace game
