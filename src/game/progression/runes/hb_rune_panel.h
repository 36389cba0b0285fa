// The hero book's rune page: the chosen hero's holes, of which tasks open one after the other.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <vector>

namespace game {

class HeroData;
class RuneHole;

class HB_RunePanel : public engine::Component {
public:
    void SetHerodate(const std::shared_ptr<HeroData>& hero);

    void onCreate() override;

private:
    void UnLockUnit();

    std::vector<engine::Handle<RuneHole>> runeHoles;
};

} // namespace game
