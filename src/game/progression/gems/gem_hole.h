// One of a hero's six gem holes in the hero book. It wears, strengthens and takes off its gem, and glows with the
// highest suit bonus that the gem is part of.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HeroData;
struct GemData;

class GemHole : public engine::Component {
public:
    /// The hole's number, which the gem in it carries too.
    int m_iGemNum = 0;
    std::shared_ptr<HeroData> m_Herodata;
    /// Null while the hole is empty.
    std::shared_ptr<GemData> m_CurGemData;

    /// Shows the hole empty.
    void DataInit();
    void SetHeroData(std::shared_ptr<HeroData> hero) { m_Herodata = std::move(hero); }
    void SetGemUnit(std::shared_ptr<GemData> gem);
    void SuitEffect();
    void ClostSuitEffect();

    /// A gem that is already in the hole goes back to the bag first.
    void WearGem(const std::shared_ptr<GemData>& gem);
    void UnfixGem();
    void DemountBtnLinsten() { UnfixGem(); }
    /// Strengthens the gem, and says whether it could. The caller has the hero's totals recomputed.
    bool AdvanceBtnLinsten();

    void configure(engine::Attributes& attributes) override;
    void onCreate() override;
    void onStart() override;

private:
    void InlayBtnLinsten();
    /// 0 for none.
    void showGlow(int pieces);
};

} // namespace game
