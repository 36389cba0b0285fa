// What must hold whatever the player has done. Each check throws a `Failure`.
#pragma once

#include "playtest/driver.h"

namespace playtest {

/// No currency, stock or count of points is negative or not finite.
void checkBalances();

/// Closes what is open and fills an empty party, by taps alone, and then waits for the heroes to hurt a monster.
void checkWayBackToFight(Driver& driver);

} // namespace playtest
