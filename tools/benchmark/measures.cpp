/*
 * Reads the thread's processor clock and the process's memory figures, and picks percentiles from
 * lists of samples.
 */
#include "measures.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

namespace measure {
namespace {

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

} // namespace

double milliseconds(const std::function<void()>& action) {
    const double start = threadMilliseconds();
    action();
    return threadMilliseconds() - start;
}

// Sorts its own copy and rounds the rank down: of 600 values, percent 99 takes index 599 * 99 /
// 100 = 593. An empty list makes at() throw.
double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

double heapMiB() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own are counted apart from the arenas, hence the sum.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in KiB, so one division by 1024 makes it MiB.
    return static_cast<double>(usage.ru_maxrss) / (1 << 10);
}

} // namespace measure
