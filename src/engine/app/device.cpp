#include "engine/app/device.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"

#include <chrono>

namespace engine {

std::int64_t Device::unixSeconds() const {
    if (virtualClockStart) {
        return *virtualClockStart + toInt64(time().preciseRealNow());
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

Device& device() {
    return world().system<Device>();
}

} // namespace engine
