/*
 * Tells the wall-clock time and turns a bad setting into an error that points to where it was
 * written. The `Device` is a system of the current world, so `device()` and `refuseSetting` need
 * one.
 */
#include "engine/app/device.h"

#include "engine/resources/content_error.h"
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

void refuseSetting(std::string_view key, std::string_view cause) {
    const auto& places = device().settingPlaces;
    const auto place = places.find(key);
    if (place == places.end()) {
        throw ContentError("settings.json", 0, cause);
    }
    throw ContentError(place->second.file, place->second.line, cause);
}

} // namespace engine
