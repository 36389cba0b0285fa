// A developer's experiment that play never reaches: which changes a caller sees in a record that it passed on.
#pragma once

#include <memory>
#include <vector>

namespace game {

struct TmpTest {
    int t1 = 0;
    int t2 = 0;
};

/// Shared by identity.
struct TestC1 {
    int AA = 0;
    int BB = 0;
    std::vector<TmpTest> list1;
};

/// Passed by value.
struct TestS1 {
    int AA = 0;
    int BB = 0;
    std::vector<TmpTest> list1;
    std::vector<TmpTest> ArrayTest;
};

void ChangeC1(const std::shared_ptr<TestC1>& c1);
inline void ChangeS1(TestS1 /*s1*/) {}
inline void TestFunc() {}

/// Passes one record of each kind on, and logs what became of them.
void Test1();

} // namespace game
