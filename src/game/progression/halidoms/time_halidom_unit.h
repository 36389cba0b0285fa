// A halidom on loan. Once dressed it gives every hero its first-level skill until its time is up, and then vanishes.
// Its time passes only while the game runs: the record always holds what is left, and a restart goes on from there.
#pragma once

#include "engine/scene/node.h"

#include <memory>

namespace game {

class HalidomManager;
class Timepiece;
struct TimeHalidomData;

class TimeHalidomUnit : public engine::Component {
public:
    void InitComponent();
    void SetTimeData(std::shared_ptr<TimeHalidomData> record, HalidomManager& manager);
    void showTexts();

private:
    void DressBtnLinsten();
    void CoolDown();
    void tick(float secondsLeft);
    void expire();
    void RemoveSkill();

    std::shared_ptr<TimeHalidomData> m_TimeHalidomData;
    engine::Handle<HalidomManager> m_HalidomManager;
    std::shared_ptr<Timepiece> timepiece;
};

} // namespace game
