// The game's only wall clock: the last valid reply of any time server, carried on by real time.
// `NetMsgToGame` feeds it on the main thread.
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

    /// A reply from before the build day is no time at all, and changes nothing.
    void accept(int serverIndex, const SERV_REP_TIME& reply);

    /// Once, at the first valid reply.
    engine::Event<> becameKnown;

    SERV_REP_TIME m_RealSrvTime;
    std::map<int, SERV_REP_TIME> m_DictSrvInfo; ///< The last valid reply of each server.

private:
    double m_repliedAt = 0;
    bool m_toldOfFalseTime = false;
};

} // namespace game
