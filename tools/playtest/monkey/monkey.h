// A player without sense or patience: random taps, drags, back keys and absences over whatever is shown.
// It never confirms the exit. The game's seed decides what it does, so a failure can be played again.
#pragma once

#include "playtest/driver.h"

namespace playtest {

/// The balances are checked after every action; the way back to the fight now and then, and after the last.
/// Every action is logged.
void monkey(Driver& driver, int actions);

} // namespace playtest
