// Stopwatch, percentiles and memory readings for the benchmarks.
#pragma once

#include <functional>
#include <vector>

namespace measure {

/// The processor time of this thread, which other programs on a busy machine do not stretch.
double milliseconds(const std::function<void()>& action);

double percentile(std::vector<double> values, std::size_t percent);

/// What the program has allocated and not freed.
double heapMiB();
/// The most memory that the process has had resident.
double peakResidentMiB();

} // namespace measure
