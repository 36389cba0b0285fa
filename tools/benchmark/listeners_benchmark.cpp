// What it costs to listen: a list of thousands of rows, each of which adds a listener to the same event when it is
// made, as the bag's items and the timed halidoms do at the start.
#include "engine/engine.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace measure {
namespace {

struct Row : engine::Component {
    void hear(int amount) { heard += amount; }
    int heard = 0;
};

/// Each iteration adds every row's listener to a new event, and calls it once.
void listenersOnOneEvent(benchmark::State& state) {
    engine::World world{{}};
    std::vector<Row*> rows;
    for (std::int64_t row = 0; row < state.range(); ++row) {
        rows.push_back(&world.createNode("Row").add<Row>());
    }
    while (state.KeepRunning()) {
        engine::Event<int> event;
        for (Row* row : rows) {
            event.add(row, &Row::hear);
        }
        event(1);
    }
    state.counters = {{"listeners", static_cast<double>(rows.size())}};
}
BENCHMARK(listenersOnOneEvent)->Unit(benchmark::kMillisecond)->Arg(4000);

} // namespace
} // namespace measure
