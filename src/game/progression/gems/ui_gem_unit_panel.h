// The details of a gem in the bag, where it is strengthened and rerolled. Fitting and recycling are the bag's.
#pragma once

#include "engine/scene/node.h"

namespace game {

class GemUnit;

class UIGemUnitPanel : public engine::Component {
public:
    void SetGemData(GemUnit& cell);

    void onCreate() override;
    void onEnable() override;

private:
    void SetGeminfo();
    void StBtnLinsten();
    void ResetBtnLinsten();
    void ClosebtnLinsten();
    void RecycleBtnLisnte();

    engine::Handle<engine::Node> m_window;
    engine::Handle<GemUnit> m_GemUnit;
};

} // namespace game
