// The hero book's gem page: the holes of the chosen hero and the totals of its gems.
// This is where gem bonuses and suits are worked out and handed to the fight.
#pragma once

#include "engine/scene/node.h"

#include <memory>
#include <vector>

namespace game {

class GemHole;
class HeroData;
struct GemData;

class GemCtrl : public engine::Component {
public:
    /// Shows a hero with the totals and suits that it has.
    void InitGemHoleInfo(const std::shared_ptr<HeroData>& hero);
    /// Shows a hero and recomputes them.
    void SetGemHoleInfo(const std::shared_ptr<HeroData>& hero);

    void onCreate() override;

private:
    void fillHoles(const std::shared_ptr<HeroData>& hero);
    void GetGemPropSum();
    void SetGemValue();
    void SuitEffect();
    /// A third or fifth gem of a type adds nothing to its suit, so the last hole of that type stays dark.
    void TakeGemSuitEffect();
    /// Whether every shown gem of this one's type counts towards a bonus.
    bool LoadSuiteffect(const std::shared_ptr<GemData>& gem) const;
    bool hasSpareGem(int gemType) const;
    void PropTogLinsten(bool on);

    std::vector<engine::Handle<GemHole>> m_HeroGemHole;
    std::shared_ptr<HeroData> m_CurHerodata;
};

} // namespace game
