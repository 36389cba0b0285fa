#include "game/state/time/server_time_info.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/scene_local.h"
#include "engine/time/clock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace game {
namespace {

constexpr std::chrono::year_month_day kBuildDay{std::chrono::year{FIVEFOLD_BUILD_DAY / 10000},
                                                std::chrono::month{FIVEFOLD_BUILD_DAY / 100 % 100},
                                                std::chrono::day{FIVEFOLD_BUILD_DAY % 100}};
static_assert(kBuildDay.ok(), "FIVEFOLD_BUILD_DAY must be a date, as YYYYMMDD");

} // namespace

std::int64_t ServerTimeInfo::buildDay() {
    static constexpr auto kSeconds = std::chrono::sys_seconds(std::chrono::sys_days(kBuildDay));
    return kSeconds.time_since_epoch().count();
}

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
    // Believing a server that is years behind would stamp the save in the past, and the next honest start would pay
    // a week away for minutes.
    if (reply.timenow < buildDay()) {
        if (!std::exchange(m_toldOfFalseTime, true)) {
            engine::logWarning("Time server {} says {}, which is before this game was built; it is not believed",
                               serverIndex, reply.timenow);
        }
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
