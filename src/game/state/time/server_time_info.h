// The game's only wall clock, carried on by real time between the replies of the time servers.
// `NetMsgToGame` feeds it on the main thread.
//
// Each server's last reply is carried on in the same way, and the clock reads the middle of them, the lower of the two
// middle ones for an even count, so that a few servers outvote a wrong one, and of two servers a lie behind, which the
// next rule stops, wins over a lie ahead, which would stamp the save in the future. The clock never goes back: a
// reading behind the time already known is not believed.
#pragma once

#include "engine/scene/event.h"
#include "game/state/net/wire_records.h"

#include <cstdint>
#include <map>

namespace game {

class ServerTimeInfo {
public:
    static ServerTimeInfo& Instance();

    /// Unix seconds at the start of the day that this build was made. No honest server tells of an earlier time.
    static std::int64_t buildDay();

    bool isKnown() const { return m_RealSrvTime.timenow > 0; }
    /// Unix seconds; 0 until a server has answered. Stamps keep it as a float, which steps in 128 s.
    std::int64_t now() const;
    /// What the clock read, or would have read, at a moment of the engine's real time.
    std::int64_t at(double realTime) const;

    /// How many servers are asked; one unless told. With more, the time is known once more than half of them have
    /// answered, or one of them has answered twice, which takes a round of requests.
    void expectServers(int count) { m_expectedServers = count; }
    /// A reply from before the build day is no time at all, and changes nothing.
    void accept(int serverIndex, const SERV_REP_TIME& reply);

    /// Once, at the first valid reply.
    engine::Event<> becameKnown;

    /// What the clock believes, as of `m_repliedAt`.
    SERV_REP_TIME m_RealSrvTime;
    std::map<int, SERV_REP_TIME> m_DictSrvInfo; ///< The last valid reply of each server.

private:
    /// The middle reading of the servers that were heard from lately, or 0 if there are too few yet.
    std::int64_t vote(double realNow, bool heardTwice) const;

    std::map<int, double> m_heardAt; ///< When each reply of `m_DictSrvInfo` came, in the engine's real time.
    double m_repliedAt = 0;
    int m_expectedServers = 1;
    bool m_toldOfFalseTime = false;
    bool m_toldOfTimeBehind = false;
};

} // namespace game
