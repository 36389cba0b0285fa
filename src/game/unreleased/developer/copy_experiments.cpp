/*
 * Changes one record through a shared pointer and passes its twin by value, then logs "shared: 99
 * 0, value: 1 2": only the shared change reaches the caller.
 */
#include "game/unreleased/developer/copy_experiments.h"

#include "engine/base/log.h"

namespace game {

void ChangeC1(const std::shared_ptr<TestC1>& c1) {
    c1->AA = 99;
    c1->BB = 0;
}

void Test1() {
    const std::vector<TmpTest> list{{1, 2}};
    const auto shared = std::make_shared<TestC1>(TestC1{1, 2, list});
    const TestS1 value{1, 2, list, list};
    ChangeC1(shared);
    ChangeS1(value);
    engine::logInfo("shared: {} {}, value: {} {}", shared->AA, shared->BB, value.AA, value.BB);
}

} // namespace game
