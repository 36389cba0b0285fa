#include "game/state/time/agreed_time.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

/// Replies carry whole seconds, and servers that keep good time agree far better than this. Absences are paid by the
/// minute and stamped in steps of 128 s, so the few seconds that it lets through cost nothing.
constexpr double kReadingTolerance = 5;

struct ReadingEdge {
    double at = 0;
    bool opens = false;
};

} // namespace

TimeReading readingOf(double reply, double roundTrip, double since) {
    const double told = reply + since;
    return {.earliest = told - kReadingTolerance, .latest = told + roundTrip + kReadingTolerance};
}

std::optional<double> agreedTime(std::span<const TimeReading> readings, int servers) {
    std::vector<ReadingEdge> edges;
    edges.reserve(readings.size() * 2);
    for (const TimeReading& reading : readings) {
        edges.push_back({.at = reading.earliest, .opens = true});
        edges.push_back({.at = reading.latest, .opens = false});
    }
    // Readings that only touch still share that point, so at one moment every stretch opens before any closes.
    std::ranges::sort(edges, [](const ReadingEdge& a, const ReadingEdge& b) {
        return a.at < b.at || (a.at == b.at && a.opens && !b.opens);
    });
    int open = 0;
    int most = 0;
    double from = 0;
    double to = 0;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!edges[i].opens) {
            --open;
        } else if (++open > most) {
            // Every open stretch opened at or before this edge, and the next edge ends their common part or opens
            // another one, which then shares more.
            most = open;
            from = edges[i].at;
            to = edges[i + 1].at;
        }
    }
    if (most * 2 <= servers) {
        return std::nullopt;
    }
    return (from + to) / 2;
}

} // namespace game
