// The game's only wall clock, carried on by real time between the replies of the time servers.
// `NetMsgToGame` feeds it on the main thread.
//
// Each server counts once, by its latest reply, carried on in the same way, and the clock follows the time on which a
// majority of the configured servers agree (`agreedTime`). Until they do, the time is not known. The clock never goes
// back: a time behind the one already known is not believed.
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

    /// How many servers are asked; one unless told. The time is known once more than half of them agree.
    void expectServers(int count) { m_expectedServers = count; }
    /// Whether other servers check the one that tells the time. With only one, whatever it says is believed.
    bool isCrossChecked() const { return m_expectedServers > 1; }
    /// A reply that came `roundTrip` seconds after its request. One from before the build day is no time at all, and
    /// one that took too long tells the time too vaguely: they change nothing.
    void accept(int serverIndex, const SERV_REP_TIME& reply, double roundTrip = 0);

    /// Once, when the servers first agree.
    engine::Event<> becameKnown;

    /// What the clock believes, as of `m_repliedAt`.
    SERV_REP_TIME m_RealSrvTime;
    std::map<int, SERV_REP_TIME> m_DictSrvInfo; ///< The last valid reply of each server.

private:
    struct Heard {
        double at = 0; ///< In the engine's real time.
        double roundTrip = 0;
    };

    /// The time on which a majority of the servers agree, or 0 while they do not.
    std::int64_t agreed(double realNow) const;

    std::map<int, Heard> m_heard; ///< When each reply of `m_DictSrvInfo` came, and how long it took.
    double m_repliedAt = 0;
    int m_expectedServers = 1;
    bool m_toldOfFalseTime = false;
    bool m_toldOfTimeBehind = false;
    bool m_toldOfSlowReply = false;
};

} // namespace game
