#include "game/state/time/server_time_info.h"

#include "engine/base/math.h"
#include "engine/scene/scene_local.h"
#include "engine/time/clock.h"

#include <cmath>

namespace game {

ServerTimeInfo& ServerTimeInfo::Instance() {
    static engine::SceneLocal<ServerTimeInfo> instance;
    return *instance;
}

std::int64_t ServerTimeInfo::now() const {
    return at(engine::time().preciseRealNow());
}

std::int64_t ServerTimeInfo::at(double realTime) const {
    return isKnown() ? engine::toInt64(static_cast<double>(m_RealSrvTime.timenow) + std::round(realTime - m_repliedAt))
                     : 0;
}

void ServerTimeInfo::accept(int serverIndex, const SERV_REP_TIME& reply) {
    if (reply.timenow <= 0) {
        return;
    }
    const bool wasKnown = isKnown();
    m_RealSrvTime = reply;
    m_DictSrvInfo[serverIndex] = reply;
    m_repliedAt = engine::time().preciseRealNow();
    if (!wasKnown) {
        becameKnown();
    }
}

} // namespace game
