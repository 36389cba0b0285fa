// How much the rewards are worth at a given stage. Plain arithmetic: whoever pays rolls the dice.
#pragma once

namespace game {

/// Both ends are included.
template <typename T>
struct Range {
    T low{};
    T high{};

    bool operator==(const Range&) const = default;
};

float stageGold(int stage);
float stagePurpleDiamonds(int stage);
float stageYellowDiamonds(int stage);

/// The percent by which the attack advert raises the party's damage.
Range<int> advertAttackPercent(int stage);
Range<int> advertDiamonds(int stage);

/// The purple and the yellow diamonds of a boss award are each `stage × bossAwardRate × luck`.
float bossAwardRate(int stage);
Range<float> bossAwardLuck(int stage);

} // namespace game
