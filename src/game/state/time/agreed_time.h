// How the clock picks the time out of what its servers say, as time daemons pick among their sources: each server's
// latest reply marks a stretch in which the time must lie, and the time is known once the stretches of a majority of
// the configured servers share a point. A server outside that majority is left out, however often it answers.
#pragma once

#include <optional>
#include <span>

namespace game {

/// What one server's latest reply tells of the time at one moment, in Unix seconds: it lies between the two.
struct TimeReading {
    double earliest = 0;
    double latest = 0;
};

/// The stretch of a reply that took `roundTrip` seconds, carried on by the `since` seconds that have passed since it
/// came. The server told the time somewhere within the round trip, so the time lies between its reply and the reply
/// plus the round trip, give or take a tolerance for servers whose clocks differ a little.
TimeReading readingOf(double reply, double roundTrip, double since);

/// The middle of the stretch that the most readings share, if a majority of the `servers` configured share it; of two
/// such stretches, the earlier.
std::optional<double> agreedTime(std::span<const TimeReading> readings, int servers);

} // namespace game
