// One of a hero's three rune holes. Dressing, upgrading and undressing here keep the rune, the hero's list of rune
// skills and the fight in step.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HeroData;
struct RuneData;

class RuneHole : public engine::Component {
public:
    /// The hole's number, which the rune in it carries too.
    int Index = 0;
    /// Despite its name, true while the hole is closed.
    bool IsUnLock = true;
    /// Null while the hole is empty.
    std::shared_ptr<RuneData> m_RuneData;

    void InitComponent();
    void SetHerodate(std::shared_ptr<HeroData> hero);
    void UnLockHole();

    /// Dresses a free rune on the shown hero.
    void SetRuneData(std::shared_ptr<RuneData> rune);
    void UpRuneListen(float price);
    void UnLoadRuneData();

    void configure(engine::Attributes& attributes) override;

private:
    void RuneBtnListen();
    void draw();

    std::shared_ptr<HeroData> m_CurHerodata;
};

} // namespace game
