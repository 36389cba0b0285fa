#include "game/state/time/server_time_info.h"

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/scene/scene_local.h"
#include "engine/time/clock.h"
#include "game/state/time/agreed_time.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace game {
namespace {

constexpr std::chrono::year_month_day kBuildDay{std::chrono::year{FIVEFOLD_BUILD_DAY / 10000},
                                                std::chrono::month{FIVEFOLD_BUILD_DAY / 100 % 100},
                                                std::chrono::day{FIVEFOLD_BUILD_DAY % 100}};
static_assert(kBuildDay.ok(), "FIVEFOLD_BUILD_DAY must be a date, as YYYYMMDD");

/// Requests go once a minute, and a server that answers this late is not keeping time for anyone. A hostile network
/// could also hold a reply back, and the longer the round trip, the more times the reply would agree with.
constexpr double kLongestRoundTrip = 10;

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

void ServerTimeInfo::accept(int serverIndex, const SERV_REP_TIME& reply, double roundTrip) {
    // Believing a server that is years behind would stamp the save in the past, and the next honest start would pay
    // a week away for minutes.
    if (reply.timenow < buildDay()) {
        if (!std::exchange(m_toldOfFalseTime, true)) {
            engine::logWarning("Time server {} says {}, which is before this game was built; it is not believed",
                               serverIndex, reply.timenow);
        }
        return;
    }
    if (!(roundTrip >= 0 && roundTrip <= kLongestRoundTrip)) {
        if (!std::exchange(m_toldOfSlowReply, true)) {
            engine::logWarning("Time server {} took {:.1f} s to answer, which tells the time too vaguely", serverIndex,
                               roundTrip);
        }
        return;
    }
    const double realNow = engine::time().preciseRealNow();
    m_DictSrvInfo[serverIndex] = reply;
    m_heard[serverIndex] = {.at = realNow, .roundTrip = roundTrip};
    const std::int64_t believed = agreed(realNow);
    if (believed == 0) {
        return;
    }
    const bool wasKnown = isKnown();
    if (wasKnown && believed < at(realNow)) {
        // An honest server's replies lag a little behind the clock that they set, as they took time to arrive.
        constexpr std::int64_t kLongestLag = 5;
        if (at(realNow) - believed > kLongestLag && !std::exchange(m_toldOfTimeBehind, true)) {
            engine::logWarning("The time servers say {}, behind the {} already known; the clock does not go back",
                               believed, at(realNow));
        }
        return;
    }
    m_RealSrvTime = {.timenow = believed};
    m_repliedAt = realNow;
    if (!wasKnown) {
        becameKnown();
    }
}

std::int64_t ServerTimeInfo::agreed(double realNow) const {
    std::vector<TimeReading> readings;
    for (const auto& [server, reply] : m_DictSrvInfo) {
        const Heard& heard = m_heard.at(server);
        readings.push_back(readingOf(static_cast<double>(reply.timenow), heard.roundTrip, realNow - heard.at));
    }
    const std::optional<double> time = agreedTime(readings, m_expectedServers);
    return time ? engine::toInt64(std::round(*time)) : 0;
}

} // namespace game
