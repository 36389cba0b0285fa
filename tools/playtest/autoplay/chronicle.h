// The record from which tools/balance measures the game's pace: while it lives, it writes a line of JSON whenever
// a stage begins. Times are real seconds, and the counts are totals since it was made.
#pragma once

#include "engine/scene/handle.h"

#include <array>
#include <iosfwd>

namespace playtest {

class Chronicle {
public:
    explicit Chronicle(std::ostream& out);

    void writeLine() const;

private:
    /// One currency.
    struct Account {
        float balance = 0;
        double spent = 0;
    };

    void noteWave();
    void noteBalances();

    std::ostream& m_out;
    engine::Object m_listener;
    double m_began = 0;
    int m_stage = 0;
    int m_bossEscapes = 0;
    std::array<Account, 4> m_accounts;
};

} // namespace playtest
