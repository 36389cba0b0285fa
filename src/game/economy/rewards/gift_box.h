// The box that the gift dragon drops. It may offer an advert, and soon bursts into gold.
#pragma once

#include "engine/scene/node.h"

namespace game {

class GiftBox : public engine::Component {
public:
    /// The gold is the stage times a number from `iGetS1` up to but not including `iGetE1`; 10 and 30 if both are 0.
    int iGetS1 = 0;
    int iGetE1 = 0;

    void configure(engine::Attributes& attributes) override;
    void onStart() override;

private:
    engine::Routine WaitPar(int start, int end);
};

} // namespace game
