// The two ways in which the table caches answer. The first matching row wins, and a miss is
// never an error.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace game {

/// A copy of the row, or an all-zero one.
template <class Row, class Match>
Row firstRowOrZero(const std::vector<Row>& rows, Match matches) {
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found != rows.end() ? *found : Row{};
}

/// The stored object whose `key` member equals `id`, or null.
template <class Row>
std::shared_ptr<Row> findById(const std::vector<std::shared_ptr<Row>>& rows, int Row::*key, int id) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return *row.*key == id; });
    return found != rows.end() ? *found : nullptr;
}

/// The stored object, or a new empty one that is not in the table.
template <class Row>
std::shared_ptr<Row> findByIdOrEmpty(const std::vector<std::shared_ptr<Row>>& rows, int Row::*key, int id) {
    const std::shared_ptr<Row> found = findById(rows, key, id);
    return found ? found : std::make_shared<Row>();
}

/// A band whose table entry has no upper end reaches this far.
inline constexpr int kOpenEnded = 1'000'000'000;

/// The tables write an open end as 0.
constexpr int bandEnd(int written) {
    return written == 0 ? kOpenEnded : written;
}

} // namespace game
