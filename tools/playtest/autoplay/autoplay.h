// A sensible player who never pays or watches adverts. It may look at anything, but acts by taps alone.
//
// What it does is a list of errands, each run again once its pause is over. An errand starts on a clear battle
// screen and may leave any panel open, or give up half way when a tap fails. To teach it something, write an errand
// in the file of its topic and add a row to that file's list.
#pragma once

#include "playtest/autoplay/player.h"

#include <vector>

namespace playtest {

struct Errand {
    /// Real seconds from the end of one run to the next.
    double pause = 0;
    void (*run)(Player&) = nullptr;
};

std::vector<Errand> fightErrands();
std::vector<Errand> rewardErrands();
std::vector<Errand> growthErrands();
std::vector<Errand> bookErrands();
std::vector<Errand> storeErrands();
std::vector<Errand> setbackErrands();

bool isWorthWearing(int halidomId);

/// Plays for that many real seconds, and then to the end of the errand in hand. It leaves a clear battle screen.
/// It fields its `favourites`, given by id, as soon as it has them, and otherwise the heroes of the highest level.
void autoplay(Driver& driver, double seconds, std::vector<int> favourites = {});

} // namespace playtest
